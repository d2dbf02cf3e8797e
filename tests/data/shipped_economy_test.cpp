// The shipped tables hold values their readers can use: text templates carry the placeholders
// the game substitutes, prices and chances are in the units the readers expect, every star level
// has its row, every repair can show and names a text, and managers of a world do not share an
// effect key.

#include <regex>
#include <set>

#include "data_test_support.hpp"
#include "framework/building_text_ids.hpp"

namespace {

using data_test::DataTest;

std::map<std::string, std::string> Pack(const std::string& path) {
    std::map<std::string, std::string> texts;
    auto pack = DataManager::GetInstance().ReadObject<NowLanguageData>(path);
    EXPECT_TRUE(pack.has_value()) << path;
    if (pack)
        for (const auto& row : pack->datas)
            texts[row.Type] = row.Language;
    return texts;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// Each template and the placeholder its reader replaces (or splits at), with how many times it
// must appear: a reader that splits at "*" into n parts needs n - 1 of them.
TEST_F(DataTest, TextTemplatesCarryThePlaceholdersTheirReadersSubstitute) {
    struct Template {
        const char* key;
        const char* placeholder;
        int count;
    };
    const Template templates[] = {
        {"PlayUI_ExperienceTicketsPanel_Text", "%s", 1},  // the HUD's ticket offer: the price
        {"ShopPanel_TimeMachinePlaneText", "%s", 1},      // time machine window: the customers
        {"BuildUnlock_Skip", "*", 1},                     // area unlock: minutes skipped by an ad
        {"ShopPanel_Offline_Reward", "*", 1},             // offline manager row: 2 parts
        {"ShopPanel_Income_Reward", "*", 1},              // income manager row: 2 parts
        {"ShopPanel_Current_Offline_Reward", "*", 2},     // offline summary: 3 parts
        {"ShopPanel_WatchAdNumberText", "*", 1},          // manager rows: the ads to watch
        {"Ads_Speedexplain", "**", 1},                    // the ad offers: their figure
        {"Ads_Flowsexplain", "**", 1},
        {"Ads_MoveSpeedTitle", "**", 1},
        {"Ads_SpecialEventExplain", "**", 1},
        {"Ads_SpecialEventPercent", "**", 1},
        {"Ads_SpecialEvent2Explain", "**", 1},
        {"Ads_SpecialEvent2Percent", "**", 1},
    };
    for (const char* path : {"GameData/Language/English", "GameData/Language/ChineseSimplified"}) {
        const auto texts = Pack(path);
        for (const Template& t : templates) {
            SCOPED_TRACE(std::string(path) + " " + t.key);
            ASSERT_TRUE(texts.count(t.key));
            const std::string& text = texts.at(t.key);
            const std::string placeholder = t.placeholder;
            if (placeholder == "*")
                EXPECT_EQ(Count(text, "*"), t.count) << text;
            else
                EXPECT_GE(Count(text, placeholder), t.count) << text;
            // A placeholder of another reader would show as it is.
            if (placeholder != "%s") {
                EXPECT_EQ(Count(text, "%s"), 0) << text;
            }
        }
    }
    // The Chinese discount names the share paid: 60 % off is 四折.
    EXPECT_EQ(Pack("GameData/Language/ChineseSimplified").at("Off60Text"), "四折");
}

// Diamond exchanges cost diamonds, store products cost money, and a time machine pays the
// customers of the hours its name promises: no fewer than arrive in an hour at the start, no more
// than arrive in an hour at the top star level with the passenger flow and the new-customer button
// at their best.
TEST_F(DataTest, ShopPricesAndTimeMachinesAreReal) {
    auto shop = DataManager::GetInstance().ReadObject<ShopJsonData>("GameData/ShopData");
    ASSERT_TRUE(shop);
    const ShopData& s = shop->shopData;
    for (const auto* rows : {&s.chestReward, &s.coinDatas})
        for (const auto& p : *rows)
            EXPECT_GT(p.cost, 0) << p.productId;
    for (const auto& p : s.ticketsDatas)
        EXPECT_GT(p.cost, 0) << p.productId;

    ASSERT_TRUE(dc().Load(1));
    const GameData& gd = *dc().gd;
    const auto& flow = gd.idTimeTableDict.at(11031).timeTables;
    const auto& button = gd.idTimeTableDict.at(11041).timeTables;
    ASSERT_FALSE(flow.empty() || button.empty());
    const std::vector<int>& firstDraw = gd.starLevelRelationConfigDict.at(0).SpawnTime;
    const std::vector<int>& topDraw = gd.starLevelRelationConfigDict.at(5).SpawnTime;
    ASSERT_FALSE(firstDraw.empty() || topDraw.empty());
    const double slowestPerHour = 3600.0 / (flow.front().time - firstDraw.front());
    const double fastestPerHour =
        3600.0 / std::max(1.0f, flow.back().time - topDraw.back()) + 3600.0 / button.back().time;
    ASSERT_FALSE(s.timeMachine.empty());
    const std::regex hoursInName(R"((\d+) hours? of income)");
    auto hours = [&hoursInName](const TimeMachineData& p) {
        std::smatch m;
        return std::regex_search(p.productName, m, hoursInName) ? std::stoi(m[1]) : 0;
    };
    const int perHour = hours(s.timeMachine.front())
                            ? s.timeMachine.front().reward / hours(s.timeMachine.front())
                            : 0;
    EXPECT_GE(perHour, slowestPerHour);
    EXPECT_LE(perHour, fastestPerHour);
    for (const auto& p : s.timeMachine) {
        SCOPED_TRACE(p.productId);
        ASSERT_GT(hours(p), 0) << p.productName;
        EXPECT_GT(p.cost, 0);
        EXPECT_EQ(p.reward, hours(p) * perHour);
    }
}

class ShippedEconomy : public DataTest, public ::testing::WithParamInterface<int> {};

// Chances are fractions (the reader multiplies by 100); every star level a world reaches, 0 to
// 5, has its row with positive times and caps; the offline cap is money, above what the longest
// counted absence pays at the start prices; the ad boosts of service speed, customer flow and
// walking speed each change something (the walking factor multiplies the speeds, the others are
// added to 1).
TEST_P(ShippedEconomy, ChancesStarRowsAndOfflineCapAreInTheReadersUnits) {
    const int world = GetParam();
    prefs().SetInt("World", world);
    ASSERT_TRUE(dc().Load(world));
    const GameData& gd = *dc().gd;
    for (const auto* ratios : {&gd.propmsg.Jewelsratio, &gd.propmsg.PianoNotesratio}) {
        ASSERT_FALSE(ratios->empty());
        for (float r : *ratios) {
            EXPECT_GT(r, 0.0f);
            EXPECT_LT(r, 1.0f);
        }
    }
    for (int star = 0; star <= 5; ++star) {
        SCOPED_TRACE(star);
        auto row = gd.starLevelRelationConfigDict.find(star);
        ASSERT_NE(row, gd.starLevelRelationConfigDict.end());
        const StarLevelRelationConfig& r = row->second;
        ASSERT_EQ(r.SpawnTime.size(), 2u);
        EXPECT_GT(r.SpawnTime[0], 0);
        EXPECT_LE(r.SpawnTime[0], r.SpawnTime[1]);
        EXPECT_GT(r.OfflineBurialTime, 0);
        EXPECT_GT(r.OfflineVaultTime, 0);
        EXPECT_GT(r.JewelMaxNumber, 0);
        EXPECT_GT(r.OneSumDiamonds, 0);
        EXPECT_GT(r.OneSumCoins, 0);
    }
    int perCustomer = 0;
    for (int d : {10011, 11011, 12021, 13011, 14031})
        perCustomer += gd.idChargeTableDict.at(d).chargeTables.front().charge;
    const int burials =
        gd.offlineConfig.offlineMaxSeconds / gd.starLevelRelationConfigDict.at(0).OfflineBurialTime;
    EXPECT_GE(gd.offlineConfig.offlineProfitMax, float(burials) * perCustomer);
    EXPECT_GT(gd.Adsratiomsg.Speedsatio, 0.0f);
    EXPECT_GT(gd.Adsratiomsg.Flowssatio, 0.0f);
    EXPECT_GT(gd.Adsratiomsg.MoveSpeedAdd, 1.0f);
}

// Every repair event can show (a star level or a progress sum the world reaches, or a mission of
// the world), and every repair point's name is a unit or building the dialog has a text for.
TEST_P(ShippedEconomy, EveryRepairCanShowAndIsNamed) {
    const int world = GetParam();
    prefs().SetInt("World", world);
    ASSERT_TRUE(dc().Load(world));
    const GameData& gd = *dc().gd;
    const int topProgress = gd.starLevelRelationConfig.back().LevelUpgradeRange;
    std::map<int, const RepairEvent*> events;
    for (const RepairEvent& e : gd.repairEventTable.repairEvents)
        events[e.id] = &e;
    ASSERT_FALSE(gd.repairTable.repairPoints.empty());
    for (const auto& point : gd.repairTable.repairPoints) {
        SCOPED_TRACE("repair point " + std::to_string(point.id));
        EXPECT_NE(UnitTextId(point.name, gd.unitModle, gd.idBuilingDict), "NULL") << point.name;
        for (int id : point.repairEventsId) {
            ASSERT_TRUE(events.count(id)) << id;
            const RepairEvent& e = *events[id];
            switch (e.m_limitType) {
                case RepairLimitType::Star:
                    EXPECT_LE(e.limitValue, 5) << id;
                    break;
                case RepairLimitType::UpgradeValue:
                    EXPECT_LE(e.limitValue, topProgress) << id;
                    break;
                case RepairLimitType::Mission:
                    EXPECT_EQ(e.limitValue / 1000, world) << id;
                    break;
                case RepairLimitType::None:
                    ADD_FAILURE() << "repair event " << id << " has no condition, never shows";
            }
        }
    }
}

// The managers working in a world each write effect keys of their own, so their bonuses add up.
TEST_P(ShippedEconomy, ManagersOfAWorldWriteDistinctEffectKeys) {
    const int world = GetParam();
    prefs().SetInt("World", world);
    ASSERT_TRUE(dc().Load(world));
    auto managers = DataManager::GetInstance().ReadObject<ManagerDataFile>("GameData/managerdata");
    ASSERT_TRUE(managers);
    const std::vector<int>& working = dc().gd->sceneSetting.directorIds;
    std::map<std::string, int> writer;
    for (const auto& d : managers->directorDatas) {
        if (std::find(working.begin(), working.end(), d.id) == working.end()) continue;
        std::set<std::string> own;
        for (const auto& row : d.directorUpgradeData) {
            std::set<std::string> inRow(row.effect.begin(), row.effect.end());
            EXPECT_EQ(inRow.size(), row.effect.size()) << "manager " << d.id << " repeats a key";
            own.insert(inRow.begin(), inRow.end());
        }
        for (const std::string& key : own) {
            auto [it, fresh] = writer.emplace(key, d.id);
            EXPECT_TRUE(fresh) << key << " written by managers " << it->second << " and " << d.id;
        }
    }
    EXPECT_FALSE(writer.count("all_module_income")) << "the shop's income managers write it";
}

INSTANTIATE_TEST_SUITE_P(Worlds, ShippedEconomy, ::testing::Values(1, 2, 3));

}  // namespace
