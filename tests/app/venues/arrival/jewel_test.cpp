/*
 * Runs relic drops from the roll to the tap against a small built scene and, in the last two
 * tests, the world scene. ShowJewel takes a dressing room's unit id, and a drop claims a free spot
 * from showtrans, raises number and starts the cool-down. Triggering the Prop under the relic pays
 * out, reports the find and gives the spot back to the room read from the holder's name. Much of
 * the state is static or a singleton, so RelicScene fills it before the first frame and empties it
 * on destruction.
 */
#include "venues/arrival/jewel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/recording_hand_book.hpp"
#include "app/start_up.hpp"
#include "app/venues/arrival/world_scene_pickups.hpp"
#include "app/wallet_fixture.hpp"
#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "data/data_test_support.hpp"
#include "engine/log.hpp"
#include "engine/temp_resources.hpp"
#include "framework/resources_load_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "ui/hand_book/hand_book_ctrl.hpp"
#include "venues/arrival/objects_show_or_hide.hpp"
#include "venues/arrival/pickup_rules.hpp"
#include "venues/arrival/prop.hpp"
#include "venues/arrival/vault.hpp"

namespace {

constexpr float kFrame = 0.02f;
constexpr int kSpotsPerRoom = 5;
// Serves as both the Id and the dictionary key of the one relic, so the unlock recorded after a
// tap can be traced back to it.
constexpr int kRelicId = 7;

// The relic drops of a morgue at level 1 with six rooms "RelicsRoom_1" .. "RelicsRoom_6", each
// holding its spawn anchor with five landing spots, one droppable relic model, a base tip of 11
// (100 units, coefficients 1 and 1) and a cap of `cap` live relics.
struct RelicScene : WalletScene {
    TempResources resources;
    // These objects exist before the constructor body runs, because members are initialised in the
    // order they are declared. The body relies on that when it hands their addresses to the
    // registry.
    GameSceneManager& registry =
        engine::GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();
    Vault& vault = engine::GameObject::Create("Vault").AddComponent<Vault>();
    Jewel& jewel = engine::GameObject::Create("Jewel").AddComponent<Jewel>();

    explicit RelicScene(std::vector<float> ratios = {1}, float coolDown = 0, int cap = 2) {
        StartUpGame();
        game.context().newbieGuide = false;
        DirecotEffectData::Init({});
        registry.jewel = &jewel;
        registry.vault = &vault;
        auto gd = std::make_unique<GameData>();
        // One entry per morgue level, starting with level 1. The tests rely on a ratio of 1
        // dropping at every roll and a ratio of 0 at none.
        gd->propmsg.Jewelsratio = std::move(ratios);
        gd->propmsg.JewelIntervalTime = coolDown;
        gd->starLevelRelationConfigDict[0].JewelMaxNumber = cap;
        Collectionmsg relic;
        relic.Id = kRelicId;
        relic.model = "Relic_01";
        relic.Name = "Ring";
        gd->collectionRelics.push_back(relic);
        gd->collectionRelicsDict[kRelicId] = relic;
        DataCenter::Instance().gd = std::move(gd);
        // Venue 13 is the morgue, whose dressing rooms have unit ids starting with 13. The level
        // stored here picks the drop chance.
        BuildingLevelData::idLevelDict[13] = 1;
        // The Prop sits on a child of the relic rather than on its root, which is why PropOf goes
        // through child 0 and a tap has to climb several parents to reach the room's holder.
        resources.Write("Model/Jewel/Relic_01", R"({"name": "Relic_01", "children": [
            {"name": "Relic_01", "layer": 13, "components": [{"type": "BoxCollider"},
             {"type": "Prop", "propType": 1}]}]})");
        jewel.Getjewels.push_back(engine::Prefab{"Model/Jewel/Relic_01"});
        // Holder names count from 1 while showtrans and TransbuildId count from 0, so
        // "RelicsRoom_3" belongs to index 2.
        for (int room = 1; room <= Jewel::kRooms; ++room) {
            engine::GameObject& holder =
                engine::GameObject::Create("RelicsRoom_" + std::to_string(room));
            engine::GameObject& anchor = engine::GameObject::Create("Anchor");
            anchor.transform().SetParent(&holder.transform());
            for (int k = 0; k < kSpotsPerRoom; ++k) {
                engine::GameObject& spot = engine::GameObject::Create("Spot");
                spot.transform().SetParent(&anchor.transform());
                // Gives every spot its own x, so a position identifies both room and spot: room 3
                // covers 30 to 34.
                spot.transform().set_position({room * 10.0f + k, 0, 0});
            }
            // The list takes the anchor, not the holder. The holder is the anchor's parent, and
            // its name is what a tap reads.
            jewel.TransbuildId.emplace_back(&anchor.transform());
        }
        engine::GameObject& hints = engine::GameObject::Create("Hints");
        engine::GameObject& items = engine::GameObject::Create("Items");
        items.transform().SetParent(&hints.transform());
        engine::GameObject::Create("RemainsGuide").transform().SetParent(&items.transform());
        hints.AddComponent<ObjectsShowOrHide>();
        // Everything the relic drops read at their start, from the data to the anchors, must be in
        // place before this frame.
        engine.StepFrame(kFrame);  // the registry starts the relic drops
        game.wallet().SetSumOfAllUnits(
            100);  // after the controller has counted the units at its start
        WorldScenePickups::UnitCoefficients();
        // Drops whatever the setup logged, so the tests can expect exact line counts.
        engine::Logger::ClearConsole();
    }
    ~RelicScene() {
        // These containers are static and outlive the scene. Left filled, they would pass this
        // morgue level and these bonuses on to the next scene.
        BuildingLevelData::idLevelDict.clear();
        DirecotEffectData::directorEffect.clear();
        DataCenter::Instance().Reset();
    }

    void Drop(int unitId) {
        DressingRoomSeat room;
        room.unitId = unitId;
        jewel.ShowJewel(room, {0, 1, 0});
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame count. Plain truncation could lose a frame when
        // the float quotient falls just under a whole number, as 0.6 / 0.02 may fall under 30.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            engine.StepFrame(kFrame);
    }
    Prop& PropOf(engine::GameObject& relic) {
        return *relic.transform().GetChild(0)->gameObject().GetComponent<Prop>();
    }
    std::size_t FreeSpots(int room) const { return jewel.showtrans[room].size(); }
};

}  // namespace

TEST(Jewel, LiveRelicsNeverExceedTheCapAndATapMakesRoomForOneMore) {
    RelicScene s;
    for (int drop = 0; drop < 4; ++drop) {
        // Four drops against a cap of 2. Running a frame after each one keeps the cool-down from
        // being the reason the last two are refused.
        s.Drop(13011);
        s.Run(kFrame);  // the cool-down of 0 s ends
    }
    EXPECT_EQ(s.jewel.number, 2) << "cap 2";
    EXPECT_EQ(s.FreeSpots(0), kSpotsPerRoom - 2u);

    ASSERT_TRUE(s.jewel.Jewelobj);
    // Jewelobj refers to the relic dropped last, so this taps the second of the two.
    s.PropOf(*s.jewel.Jewelobj.get()).TriggerEffect();
    s.Run(kFrame);
    EXPECT_EQ(s.jewel.number, 1);
    s.Drop(13011);
    s.Drop(13011);
    EXPECT_EQ(s.jewel.number, 2);
}

TEST(Jewel, ADropStartsTheCoolDownEvenWithoutASpotAndNoRollDropsUntilItEnds) {
    RelicScene s({1}, 1.0f, 10);
    // Empties the spots of unit 13012, index 1. The cap of 10 is far off, so the missing spot
    // alone keeps the relic from appearing.
    s.jewel.showtrans[1].clear();
    s.Drop(13012);
    EXPECT_TRUE(s.jewel.isStarttimer) << "the drop found no spot but still cools down";
    EXPECT_EQ(s.jewel.number, 0);

    s.Run(0.5f);
    // Room 13011 still has all its spots, so half a second into the 1 s cool-down the timer is
    // what refuses this drop.
    s.Drop(13011);
    EXPECT_EQ(s.jewel.number, 0) << "cooling down";
    // Brings the total to 1.1 s, past the end of the cool-down.
    s.Run(0.6f);
    EXPECT_FALSE(s.jewel.isStarttimer);
    // The cool-down is over and spots are free, which leaves the guide as the sole obstacle.
    s.game.context().newbieGuide = true;
    s.Drop(13011);
    EXPECT_EQ(s.jewel.number, 0) << "never during the newbie guide";
    s.game.context().newbieGuide = false;
    s.Drop(13011);
    EXPECT_EQ(s.jewel.number, 1);
}

TEST(Jewel, ARollSucceedsOnlyForADrawBelowTheChanceSoZeroPercentNeverDrops) {
    struct Case {
        float chance;
        int draw;
        bool drops;
    };
    // The comparison is strict and keeps fractions: at a chance of 5, draw 4 wins and draw 5
    // loses, while at 5.5 draw 5 still wins. Chance 0 with draw 0 is the case that a "less or
    // equal" would get wrong.
    for (const Case& c : {Case{0, 0, false}, Case{5, 4, true}, Case{5, 5, false},
                          Case{5.5f, 5, true}, Case{100, 99, true}})
        EXPECT_EQ(PickupRules::RollSucceeds(c.chance, c.draw), c.drops)
            << "chance " << c.chance << ", draw " << c.draw;

    RelicScene s({0});
    for (int roll = 0; roll < 1000; ++roll)
        s.Drop(13011);
    // A successful roll starts the cool-down even when no relic appears, so an idle timer shows
    // that none of the 1000 rolls succeeded.
    EXPECT_FALSE(s.jewel.isStarttimer);
    EXPECT_EQ(s.jewel.number, 0);
}

TEST(Jewel, ARoomOutsideTheSixOrALevelPastTheTableDropsNothingAndSaysSo) {
    struct Case {
        int unitId;
        int morgueLevel;
        const char* logged;
    };
    // The cases sit just outside both ranges: valid units run from 13011 to 13016, and the two
    // ratios cover levels 1 and 2. Such a drop must be refused before the cool-down starts.
    for (const Case& c :
         {Case{13010, 1, "unit 13010 is no dressing room"},
          Case{13017, 1, "unit 13017 is no dressing room"}, Case{13011, 3, "no chance for level 3"},
          Case{13011, 0, "no chance for level 0"}}) {
        RelicScene s({1, 1});
        BuildingLevelData::idLevelDict[13] = c.morgueLevel;
        s.Drop(c.unitId);
        EXPECT_EQ(s.jewel.number, 0) << c.logged;
        EXPECT_FALSE(s.jewel.isStarttimer) << c.logged;
        EXPECT_EQ(data_test::CountConsole(c.logged), 1) << data_test::ConsoleText();
    }
}

TEST(Jewel, ATappedRelicPaysCollectsAndFreesASpotOfTheRoomItsHolderNames) {
    RelicScene s;
    RecordingHandBook book;
    s.Drop(13013);  // room index 2, under "RelicsRoom_3"
    ASSERT_EQ(s.jewel.number, 1);
    engine::GameObject& relic = *s.jewel.Jewelobj.get();
    // Lets the relic finish its flight, so the position read next is the landing spot.
    s.Run(1);
    // Copied by value because the relic is destroyed by the tap, while the position is still
    // compared afterwards.
    const engine::Vector3 landed = relic.transform().position();
    EXPECT_FLOAT_EQ(landed.y, 2) << "relics land at a height of 2";
    const int moneyBefore = s.game.wallet().money();
    const engine::GameObject* hint =
        ObjectsShowOrHide::Instance().nameObjDic.at("RemainsGuide").obj.get();
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->activeSelf()) << "the first relic shows the hint where it lands";
    EXPECT_FLOAT_EQ(hint->transform().position().x, landed.x);

    s.PropOf(relic).TriggerEffect();
    s.Run(kFrame);
    EXPECT_FALSE(s.jewel.Jewelobj) << "the relic is gone";
    EXPECT_EQ(s.game.wallet().money() - moneyBefore, 11) << "the base tip with no bonuses";
    EXPECT_EQ(s.jewel.number, 0);
    ASSERT_EQ(s.FreeSpots(2), std::size_t(kSpotsPerRoom));
    // The freed spot goes to the end of the room's list, so the last entry must have the x where
    // the relic lay.
    EXPECT_FLOAT_EQ(s.jewel.showtrans[2].back().x, landed.x);
    ASSERT_EQ(book.unlocks.size(), 1u);
    EXPECT_EQ(book.unlocks[0].section, "Relics");
    EXPECT_EQ(book.unlocks[0].id, kRelicId);
    int reported = 0;
    // Counts matching events instead of checking the total, since the tap may not be the only
    // thing that reports. "Ring" is the relic's Name, not its model.
    for (const GameGAEvent::Sent& sent : GameGAEvent::SentEvents())
        reported += sent.kind == "Design" && sent.text == "World_1:ShowJewel:Ring" ? 1 : 0;
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(hint->activeSelf()) << "the tap hides the hint";
}

TEST(Jewel, ARelicUnderAHolderOfAnotherNameIsRefusedWithALogLine) {
    // "RelicsRoom_" is 11 characters long, so the room digit belongs at index 11. "Room_3" and
    // "RelicsRoom_" end before it, and "RelicsRoom_x" has a letter there.
    for (const char* name : {"Room_3", "RelicsRoom_x", "RelicsRoom_"}) {
        RelicScene s;
        // A drop finds its room by unit id, so renaming the holder leaves the drop working and
        // shows up at the tap.
        s.jewel.TransbuildId[0]->parent()->gameObject().set_name(name);
        s.Drop(13011);
        ASSERT_TRUE(s.jewel.Jewelobj) << name;
        const int moneyBefore = s.game.wallet().money();
        s.PropOf(*s.jewel.Jewelobj.get()).TriggerEffect();
        s.Run(kFrame);
        EXPECT_TRUE(s.jewel.Jewelobj) << name << ": the relic stays";
        EXPECT_EQ(s.game.wallet().money(), moneyBefore) << name;
        EXPECT_EQ(data_test::CountConsole("has no digit at position 11"), 1)
            << name << "\n"
            << data_test::ConsoleText();
    }
    RelicScene s;
    // This object has no parents at all, so the climb from the Prop to a holder cannot succeed and
    // must end in a log line.
    engine::GameObject& loose = engine::GameObject::Create("Loose");
    Prop& shallow = loose.AddComponent<Prop>();
    shallow.propType = PropType::Jewel;
    shallow.TriggerEffect();
    EXPECT_EQ(data_test::CountConsole("sits too shallow"), 1) << data_test::ConsoleText();
}

TEST(Jewel, TheWorldSceneTakesEachRoomsRelicBackToThatRoomsSpots) {
    WorldScenePickups s;
    RecordingHandBook book;
    Jewel* jewel = s.Find<Jewel>("Morgue/Relics");
    ASSERT_TRUE(jewel);
    s.registry.jewel = jewel;
    DataCenter::Instance().gd->propmsg.Jewelsratio = {1};
    DataCenter::Instance().gd->propmsg.JewelIntervalTime = 0;
    // Raises the cap to six so that one relic per room can be live at the same time.
    DataCenter::Instance().gd->starLevelRelationConfigDict[0].JewelMaxNumber = Jewel::kRooms;
    BuildingLevelData::idLevelDict[13] = 1;
    s.Start();
    jewel->GetShowJewel("Relic_01");
    jewel->GetShowJewel("Relic_01");
    ASSERT_EQ(jewel->Getjewels.size(), 1u) << "a model is added once";

    std::vector<engine::Ref<engine::GameObject>> relics;
    for (int room = 0; room < Jewel::kRooms; ++room) {
        ASSERT_EQ(jewel->showtrans[room].size(), 3u) << "room " << room;
        DressingRoomSeat seat;
        seat.unitId = Jewel::kFirstRoomDataId + room;
        jewel->ShowJewel(seat, {0, 1, 0});
        // Jewelobj is overwritten by the next drop, so each relic is kept here for its own tap.
        relics.push_back(jewel->Jewelobj);
        s.engine.StepFrame(kFrame);
    }
    // Tapping starts once all six relics are out. Every room is then one spot short, and a spot
    // handed to the wrong room would show in the sizes going from 2 to 3.
    for (int room = 0; room < Jewel::kRooms; ++room) {
        ASSERT_TRUE(relics[room]) << "room " << room;
        EXPECT_EQ(jewel->showtrans[room].size(), 2u);
        relics[room]->transform().GetChild(0)->gameObject().GetComponent<Prop>()->TriggerEffect();
        EXPECT_EQ(jewel->showtrans[room].size(), 3u) << "room " << room;
    }
    EXPECT_EQ(book.unlocks.size(), std::size_t(Jewel::kRooms));
    EXPECT_GT(book.unlocks[0].id, 0) << "the book knows the model's name";
    EXPECT_EQ(data_test::CountConsole("Jewel"), 0) << data_test::ConsoleText();
}

TEST(Jewel, TheBooksUnlockTestsHandTheSceneTheRelicsItOpensWith) {
    WorldScenePickups s;
    Jewel* jewel = s.Find<Jewel>("Morgue/Relics");
    ASSERT_TRUE(jewel);
    s.registry.jewel = jewel;
    std::vector<Collectionmsg>& relics = DataCenter::Instance().gd->collectionRelics;
    // With the morgue at level 2, "Init" opens without a level, the second row meets its level
    // exactly and the third is one short.
    const struct {
        const char* model;
        const char* unlockType;
        int unlockLevel;
    } rows[] = {{"Relic_01", "Init", 0}, {"Relic_02", "13", 2}, {"Relic_03", "13", 3}};
    relics.clear();
    for (const auto& row : rows) {
        Collectionmsg relic;
        relic.Id = static_cast<int>(relics.size()) + 1;
        relic.model = row.model;
        relic.UnlockType = row.unlockType;
        relic.UnlockLevel = row.unlockLevel;
        relics.push_back(relic);
    }
    BuildingLevelData::idLevelDict[13] = 2;
    ASSERT_TRUE(jewel->Getjewels.empty());

    engine::GameObject::Create("Book").AddComponent<HandBookCtrl>().initmodel();
    const ResourcesLoadManager& assets = ResourcesLoadManager::Instance();
    ASSERT_EQ(jewel->Getjewels,
              (std::vector<engine::Prefab>{assets.GetGameobject("Model/Jewel/Relic_01"),
                                           assets.GetGameobject("Model/Jewel/Relic_02")}))
        << "the start's relic and the morgue's of level 2, not that of level 3";
    // Two empty prefabs could compare equal above, so this confirms that the asset was really
    // found.
    EXPECT_TRUE(jewel->Getjewels[0]);
    EXPECT_EQ(data_test::CountConsole("Jewel"), 0) << data_test::ConsoleText();
}
