/*
 * Keeps the test values in one dictionary shared by all AbData objects and mirrors them in the
 * preference store. An answer or the defaults go from the dictionary to the store, and Init then
 * rebuilds the dictionary from the store, so values must be stored before Init runs. A stored flag
 * marks that a group has been taken; after that an answer can change only part of the values. Init
 * also reports the group to analytics and reloads game tables that are already loaded.
 */
#include "data/ab_test.hpp"

#include <climits>

#include "data/data_center.hpp"
#include "data/shop_records.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"

std::map<std::string, int> AbData::abDataDic;
std::shared_ptr<AbData> AbTest::abData;
std::function<ShopData*()> AbTest::loadedShopCatalogue;
AbTest::Analytics AbTest::analytics;

// Ten kinds, numbered 1 to 11 without 4. AdOfferKeys and Keys are built from this list, so a kind
// added here is also zeroed, stored and loaded.
const std::vector<AdOfferKind>& AdOfferKinds() {
    static const std::vector<AdOfferKind> kinds{
        {1, AbData::ads_ASumOfMoneyUI_retime, AbData::ads_ASumOfMoneyUI_notime,
         AbData::ads_ASumOfMoneyUI},
        {2, AbData::ads_ASumOfDiamondsUI_retime, AbData::ads_ASumOfDiamondsUI_notime,
         AbData::ads_ASumOfDiamondsUI},
        {3, AbData::ads_SpeedFastUI_retime, AbData::ads_SpeedFastUI_notime,
         AbData::ads_SpeedFastUI},
        {5, AbData::ads_CustomerFlowsUI_retime, AbData::ads_CustomerFlowsUI_notime,
         AbData::ads_CustomerFlowsUI},
        {6, AbData::ads_VIPUI_retime, AbData::ads_VIPUI_notime, AbData::ads_VIPUI},
        {7, AbData::ads_ReduceCostsUI_retime, AbData::ads_ReduceCostsUI_notime,
         AbData::ads_ReduceCostsUI},
        {8, AbData::ads_ASumOfCoin_retime, AbData::ads_ASumOfCoin_notime, AbData::ads_ASumOfCoin},
        {9, AbData::ads_MoveSpeed_retime, AbData::ads_MoveSpeed_notime, AbData::ads_MoveSpeed},
        {10, AbData::ads_SpecialEven_retime, AbData::ads_SpecialEven_notime,
         AbData::ads_SpecialEven},
        {11, AbData::ads_SpecialEven2_retime, AbData::ads_SpecialEven2_notime,
         AbData::ads_SpecialEven2},
    };
    return kinds;
}

// The time and no-ads keys kind by kind, then the lock keys: 10 × 2 + 10 = 30. A returning
// player's answer may update these.
const std::vector<std::string>& AbData::AdOfferKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const AdOfferKind& kind : AdOfferKinds()) {
            k.push_back(kind.timeKey);
            k.push_back(kind.noAdsKey);
        }
        for (const AdOfferKind& kind : AdOfferKinds())
            k.push_back(kind.lockKey);
        return k;
    }();
    return keys;
}

// The keys that are zeroed, stored and read back: 16, the 30 offer keys and 19 more, 65 in all. A
// key missing here is not loaded by Init.
const std::vector<std::string>& AbData::Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k{building_upgrade,
                                   mission_collection,
                                   chest_manager,
                                   manager_diomond,
                                   nopass,
                                   noroulette,
                                   inter_openlevelup,
                                   startappad,
                                   banner,
                                   income,
                                   money,
                                   diamond,
                                   coin,
                                   starReward,
                                   originmoney,
                                   origindiamond};
        for (const std::string& ad : AdOfferKeys())
            k.push_back(ad);
        for (const char* key :
             {upgrade_ad, vip_nod, shopad_diamond, shop_diamondx2, scene_diamond, scene_coin, rate,
              Timemachine, noadsgift, taskcoin, x2diamond, IAPdiamond, neigou, resourcepack_open,
              xinshou, monetizatioin, diamond_ad_need, manager_ad_need, newbee})
            k.push_back(key);
        return k;
    }();
    return keys;
}

// Writes to the shared dictionary, so constructing any AbData this way wipes the values that all
// readers see. Init relies on this to start from 0.
AbData::AbData() {
    for (const std::string& key : Keys())
        abDataDic[key] = 0;
}

bool AbData::HasKey(const std::string& key) {
    return abDataDic.count(key) > 0;
}

// An absent key reads as 0, just like a key whose value is 0; HasKey tells them apart.
int AbData::Get(const std::string& key) {
    auto it = abDataDic.find(key);
    return it == abDataDic.end() ? 0 : it->second;
}

// Index 3 gives the DTest folder; 8 and 9 share one, and 0, negative numbers and those above 9
// fall back to the plain folder.
std::string AbData::GetPath(int index) {
    switch (index) {
        case 1:
            return "GameData/BTest/";
        case 2:
            return "GameData/CTest/";
        case 3:
            return "GameData/DTest/";
        case 4:
            return "GameData/ETest/";
        case 5:
            return "GameData/FTest/";
        case 6:
            return "GameData/GTest/";
        case 7:
            return "GameData/HTest/";
        case 8:
        case 9:
            return "GameData/ITest/";
        default:
            return "GameData/";
    }
}

namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

void StoreKey(const std::string& key) {
    Prefs().SetInt(PrefKeys::AbTestValue(key), AbData::Get(key));
}

std::string Digit(int v) {
    return std::to_string(v);
}

void SetCustomDimension(const std::string& value, int dimension) {
    if (AbTest::analytics.setCustomDimension)
        AbTest::analytics.setCustomDimension(value, dimension);
}

void SetDimensionValues(const std::vector<std::string>& values, int dimension) {
    if (AbTest::analytics.setDimensionValues)
        AbTest::analytics.setDimensionValues(values, dimension);
}

// Dimension 2: np, nr, cm, md over "nopass", "noroulette", "chest_manager", "manager_diomond".
void ReportDimension2() {
    // Sends all 16 combinations as the possible values and the player's own as the current one:
    // values 1, 0, 0, 1 give "np1_nr0_cm0_md1". A value other than 0 or 1 matches no combination,
    // so then only the list is sent.
    const int np = AbData::Get(AbData::nopass), nr = AbData::Get(AbData::noroulette),
              cm = AbData::Get(AbData::chest_manager), md = AbData::Get(AbData::manager_diomond);
    std::vector<std::string> labels;
    for (int a = 0; a <= 1; ++a)
        for (int b = 0; b <= 1; ++b)
            for (int c = 0; c <= 1; ++c)
                for (int d = 0; d <= 1; ++d) {
                    std::string text = "np" + Digit(a) + "_" + "nr" + Digit(b) + "_" + "cm" +
                                       Digit(c) + "_" + "md" + Digit(d);
                    if (a == np && b == nr && c == cm && d == md) SetCustomDimension(text, 2);
                    // Moved from last, since the comparison above still needs the text.
                    labels.push_back(std::move(text));
                }
    SetDimensionValues(labels, 2);
}

// Dimension 3: io, ba, sa over "inter_openlevelup", "banner", "startappad".
void ReportDimension3() {
    // Works like dimension 2 with three flags and so 8 labels; values 1, 0, 1 give "io1_ba0_sa1".
    const int io = AbData::Get(AbData::inter_openlevelup), ba = AbData::Get(AbData::banner),
              sa = AbData::Get(AbData::startappad);
    std::vector<std::string> labels;
    for (int a = 0; a <= 1; ++a)
        for (int b = 0; b <= 1; ++b)
            for (int c = 0; c <= 1; ++c) {
                std::string text = "io" + Digit(a) + "_" + "ba" + Digit(b) + "_" + "sa" + Digit(c);
                if (a == io && b == ba && c == sa) SetCustomDimension(text, 3);
                labels.push_back(std::move(text));
            }
    SetDimensionValues(labels, 3);
}

void ApplyToLoadedShop() {
    if (!AbTest::loadedShopCatalogue) return;
    if (ShopData* shop = AbTest::loadedShopCatalogue()) shop->Abtest();
}

}  // namespace

bool AbTest::IsAbTest() {
    return Prefs().GetInt(PrefKeys::AbTestData, 0) == 1;
}

// Loads on first use. Init replaces the object, so the reference should not be kept across a call
// to it.
AbData& AbTest::GetVersion() {
    if (!abData) Init();
    return *abData;
}

void AbTest::Init() {
    // Assigned before anything else, so a GetVersion call made during the rest of Init finds an
    // object and does not start Init again. The constructor zeroes the dictionary, which makes 0
    // the default for keys not yet stored.
    abData = std::make_shared<AbData>();
    // A value is a group or a number of the test's own (a price, a time): any int.
    for (const std::string& key : AbData::Keys())
        AbData::abDataDic[key] = StoredNumber::ReadInt(PrefKeys::AbTestValue(key),
                                                       AbData::abDataDic[key], INT_MIN, INT_MAX);
    const bool hasGroup = IsAbTest();
    if (analytics.init) analytics.init();
    if (hasGroup) {
        ReportDimension2();
        ReportDimension3();
    }
    DataCenter& dc = DataCenter::Instance();
    // Tables already loaded were read under the earlier values, so they are dropped and loaded
    // again for the stored world. Tables not loaded yet are left alone.
    if (dc.gd) {
        dc.gd.reset();
        dc.Load(StoredNumber::ReadInt(PrefKeys::World, 1, 1, PrefKeys::WorldCount));
    }
}

void AbTest::Init(const AbData* answer) {
    if (!answer) return;
    if (IsAbTest()) {
        // A returning player takes only the ad timings, the locks and the monetisation flag.
        for (const std::string& key : AbData::AdOfferKeys())
            StoreKey(key);
        StoreKey(AbData::monetizatioin);
        // Reads the store back over the dictionary, which undoes whatever else the answer brought:
        // with income stored as 0 and answered as 1, it is 0 again afterwards.
        Init();
        return;
    }
    Prefs().SetInt(PrefKeys::AbTestData, 1);
    // A copy does not run the zeroing constructor, so the dictionary still holds the answer's
    // values while the loop below stores them. Calling Init before that loop would lose them.
    abData = std::make_shared<AbData>(*answer);
    for (const std::string& key : AbData::Keys())
        StoreKey(key);
    Init();
    ApplyToLoadedShop();
}

// Takes the values now in the dictionary as the player's group, with 0 for absent keys. The flag
// is set here too, so an answer arriving later is treated as one for a returning player.
void AbTest::DefaultInit() {
    if (IsAbTest()) return;
    engine::LogInfo("AbTest : 默认赋值");
    Prefs().SetInt(PrefKeys::AbTestData, 1);
    for (const std::string& key : AbData::Keys())
        StoreKey(key);
    Init();
    // Comes after Init so that the shop is adjusted with the values just loaded.
    ApplyToLoadedShop();
}

// A key not in the dictionary is ignored, which includes every key while the dictionary is empty.
// The group flag is not touched, so without a group the change is not reported to analytics.
void AbTest::GMSetData(const std::string& key, int index) {
    if (!AbData::HasKey(key)) return;
    Prefs().SetInt(PrefKeys::AbTestValue(key), index);
    abData.reset();
    Init();
}

// Reads the dictionary without loading it, so the answer is false until the values are there.
bool AbTest::IsMonetizatioin() {
    return AbData::Get(AbData::monetizatioin) == 1;
}

// Clears only what is in memory: stored preferences and the analytics and shop hooks stay, and the
// next GetVersion loads from the store again.
void AbTest::ResetForTests() {
    abData.reset();
    AbData::abDataDic.clear();
}
