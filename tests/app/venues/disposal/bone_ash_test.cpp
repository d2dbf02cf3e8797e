/*
 * Plays the columbarium in a small built scene and checks urn counts, payments, shown boxes,
 * stored preferences and camera views. The scene builds the rooms, opens the venue and steps
 * frames; a test then reserves a room, stores an urn or calls the one-second cooling step itself.
 * Opening again destroys the venue and builds another while the preferences stay, which is how a
 * restart is played. Service speed and director effects are global, so the scene puts them back
 * when it ends.
 */
#include "venues/disposal/bone_ash.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "actors/actor.hpp"
#include "app/start_up.hpp"
#include "app/venues/arrival/camera_view_probe.hpp"
#include "app/wallet_fixture.hpp"
#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "data/data_test_support.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/resources.hpp"
#include "framework/pref_keys.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/white_car.hpp"

namespace {

using data_test::CountConsole;
using engine::Vector3;

// A power of two, so sums of frame times are exact in floating point: 64 frames make exactly one
// second.
constexpr float kFrame = 1.0f / 64;

// The columbarium with `rooms` rooms side by side, each with a full cabinet of 27 boxes, and the
// shuttle cars that take the families home; a spawner ticks the actors.
struct ColumbariumScene : WalletScene {
    // The factory and the shuttle are member initialisers, so both exist before the constructor
    // body runs StartUpGame.
    Factory& factory = engine::GameObject::Create("Factory").AddComponent<Factory>();
    WhiteCar& cars = engine::GameObject::Create("WhiteCar").AddComponent<WhiteCar>();
    // Follows the latest Open. A room reference taken before another Open belongs to the destroyed
    // venue, so fetch it again through room().
    engine::Ref<BoneAsh> venue;
    int rooms;

    explicit ColumbariumScene(int roomCount) : rooms(roomCount) {
        cars.unlock = true;  // the shuttle takes riders; with no cars here a rider stays queued
        StartUpGame();
        SpeedManager::serviceSpeed = 1;
        // Runs before a test writes its own bonus into directorEffect; a bonus is therefore set
        // after the scene is made.
        DirecotEffectData::Init({});
        // Drops the start-up output, so the console counts in the tests begin with the building of
        // the venue.
        engine::Logger::ClearConsole();
        Open();
    }
    ~ColumbariumScene() {
        SpeedManager::serviceSpeed = 1;
        DirecotEffectData::directorEffect.clear();
    }

    BoneAsh& columbarium() { return *venue; }
    BoneAshRoom& room(std::size_t i) { return venue->boneAshRooms[i]; }

    // A new columbarium as a world start makes it: the rooms, every room bought, the reset time,
    // then the size of `rows` rows.
    void Open(int rows = 3, float coolTime = 30) {
        game.fixedUpdataCount = 0;  // no one-second tick while the venue is rebuilt
        // On the first call venue is still empty and nothing is destroyed. On later calls a frame
        // passes between Destroy and the creation of the next venue.
        if (venue) engine::Destroy(&venue->gameObject());
        engine.StepFrame(kFrame);
        BoneAsh& made = engine::GameObject::Create("BoneAsh").AddComponent<BoneAsh>();
        venue = &made;
        // The names matter: the camera test finds the rooms by the path BoneAshRoom/Room_1.
        engine::Transform& root = Child(made.transform(), "BoneAshRoom", {});
        for (int r = 0; r < rooms; ++r) {
            engine::Transform& object =
                Child(root, "Room_" + std::to_string(r + 1), {10.0f * r, 0, 0});
            for (const char* name : {"Door", "blackmask", "StoragePoint"})
                Child(object, name, {});
            engine::Transform& covers = Child(object, "LockMask", {});
            // Nine covers match the full cabinet: 9 rows of 3 urns are its 27 boxes.
            for (int row = 0; row < 9; ++row)
                Child(covers, "Row_" + std::to_string(row), {});
            Child(object, "SizeText", {}).gameObject().AddComponent<engine::Text>();
            engine::Transform& paths = Child(object, "Path", {});
            for (int p = 0; p < 2; ++p)
                Child(Child(paths, "Path_" + std::to_string(p), {}), "P0", {0, 0, -1.0f - p});
        }
        // Must come before the loop below, which indexes boneAshRooms and so needs an entry for
        // every room object.
        made.Init();
        for (int r = 0; r < rooms; ++r) {
            engine::Transform& cabinet = Child(made.transform(), "Cabinet", {});
            // Boxes start hidden, so a box that BoxShown finds active was switched on by the
            // venue.
            for (int b = 0; b < BoneAshRoom::kCabinetBoxes; ++b)
                Child(cabinet, "Box_" + std::to_string(b), {}).gameObject().SetActive(false);
            made.boneAshRooms[static_cast<std::size_t>(r)].boxParent = &cabinet;
            // Unit ids count up from 20011, so room(1) is unit 20012. The 50 is the income of one
            // urn before bonuses: the payment test expects 50 * 1.5 = 75 with a bonus of 0.5.
            made.AddBoneAshRoom(20011 + r, 50, true);
        }
        made.InitBoneAshRoomCoolTime(coolTime);
        made.InitBoneAshRoomSize(rows, true);
        engine.StepFrame(kFrame);
    }

    static engine::Transform& Child(engine::Transform& parent, const std::string& name,
                                    Vector3 local) {
        engine::Transform& t = engine::GameObject::Create(name, &parent).transform();
        t.set_localPosition(local);
        return t;
    }
    // A family leader carrying the urn box of his corpse.
    static Actor& MakeLeader(bool vip = false) {
        Actor& leader = engine::GameObject::Create("Leader").AddComponent<Actor>();
        Actor& body = engine::GameObject::Create("Body").AddComponent<Actor>();
        leader.relatedPerson = &body;
        body.relatedPerson = &leader;
        body.actorModel.boneAshBox = &Child(body.transform(), "BoneAshBox", {});
        if (vip) leader.actorType = ActorType::VipVisitor;
        return leader;
    }
    template <class F>
    int FramesUntil(F done, int limit = 2000) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine.StepFrame(kFrame);
            if (done()) return frame;
        }
        return -1;
    }
    // Goes through BoxIndex because urn places and cabinet children are numbered differently. The
    // place must lie in 0 to 26; outside that BoxIndex gives -1, which is no child.
    bool BoxShown(std::size_t r, int place) {
        return room(r).boxParent->GetChild(BoneAshRoom::BoxIndex(place))->gameObject().activeSelf();
    }
    // The default of -1 tells a count that was not written from a stored zero.
    static int StoredCount(int unitId) {
        return Prefs().GetInt(PrefKeys::BoneAshUrns(unitId, 1), -1);
    }
};

// A place is split into row and column: box = (place % 3) * 9 + place / 3. Place 5 is column 2 of
// row 1, so box 2 * 9 + 1 = 19. Places outside 0 to 26 give -1.
TEST(BoneAsh, UrnPlacesMapColumnByColumnOntoTheCabinet) {
    const struct {
        int place, box;
    } cases[] = {{0, 0}, {1, 9}, {2, 18}, {3, 1}, {5, 19}, {26, 26}, {27, -1}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(BoneAshRoom::BoxIndex(c.place), c.box) << c.place;
}

TEST(BoneAsh, RoomsHoldThreeUrnsPerRowAndReservationsCountTowardFull) {
    const struct { int rows, places; } cases[] = {{3, 9}, {7, 21}};
    for (const auto& c : cases) {
        ColumbariumScene s(2);
        s.columbarium().InitBoneAshRoomSize(c.rows, true);
        EXPECT_EQ(s.columbarium().size, c.places);
        // Each call reserves one more place in room 0, which stays the answer until stored and
        // reserved urns together reach the size.
        for (int k = 0; k < c.places; ++k)
            ASSERT_EQ(s.columbarium().ApplyIntoBoneAshRoom(), &s.room(0)) << c.rows << "/" << k;
        EXPECT_TRUE(s.room(0).Full(c.places));
        EXPECT_EQ(s.room(0).readyLoadCount, c.places);
        EXPECT_EQ(s.columbarium().ApplyIntoBoneAshRoom(), &s.room(1)) << "the next room";
        EXPECT_EQ(s.room(0).sizeText->text(), "0/" + std::to_string(c.places))
            << "reservations are not stored urns";
    }
    ColumbariumScene s(1);
    // Sets the stored count directly: 8 stored plus the next reservation fill the 9 places, and
    // with a single room the second request has nowhere to go and gets null.
    s.room(0).count = 8;
    ASSERT_NE(s.columbarium().ApplyIntoBoneAshRoom(), nullptr);
    EXPECT_EQ(s.columbarium().ApplyIntoBoneAshRoom(), nullptr) << "8 stored and 1 reserved of 9";
}

// The pay is 50 * (1 + own bonus): 75 with 0.5 and 50 with 0. The first case triples the service
// speed and still expects two seconds, so the speed must not shorten the storing.
TEST(BoneAsh, StoringTakesTwoSecondsOfFrameTimePaysAndSendsTheFamilyToTheCars) {
    const struct {
        bool vip;
        float serviceSpeed, own;
        int paid;
        const char* channel;
    } cases[] = {{false, 3, 0.5f, 75, "boneAsh"}, {true, 1, 0, 50, "vip_boneAsh"}};
    for (const auto& c : cases) {
        ColumbariumScene s(1);
        SpeedManager::serviceSpeed = c.serviceSpeed;
        // Written after the scene exists, because its constructor runs DirecotEffectData::Init.
        DirecotEffectData::directorEffect[DirecotEffectData::boneashIncome] = c.own;
        Actor& leader = ColumbariumScene::MakeLeader(c.vip);
        BoneAshRoom* reserved = s.columbarium().ApplyIntoBoneAshRoom();
        ASSERT_NE(reserved, nullptr);
        s.columbarium().IntoBoneAshRoom(leader, *reserved);
        // The bar appears when the leader has reached the room, so the walk is left out of the two
        // seconds measured next.
        const int arrived = s.FramesUntil([&] { return s.room(0).bar->gameObject().activeSelf(); });
        ASSERT_GT(arrived, 0);
        const int stored = s.FramesUntil([&] { return s.game.wallet().money() > 0; });
        // Two frames of slack, 1/32 s, cover the frames on which the bar and the money are
        // noticed.
        EXPECT_NEAR(stored * kFrame, 2.0f, 2 * kFrame) << c.serviceSpeed;
        EXPECT_EQ(s.game.wallet().money(), c.paid);
        EXPECT_EQ(GameGAEvent::SentEvents().back().itemId, c.channel);
        EXPECT_EQ(s.room(0).count, 1);
        // The reservation has turned into a stored urn; were it kept, the same urn would take two
        // places.
        EXPECT_EQ(s.room(0).readyLoadCount, 0);
        EXPECT_EQ(s.room(0).sizeText->text(), "1/9");
        EXPECT_TRUE(s.BoxShown(0, 0));
        EXPECT_FALSE(leader.relatedPerson->actorModel.boneAshBox->gameObject().activeSelf());
        EXPECT_FALSE(s.room(0).bar->gameObject().activeSelf());
        ASSERT_GT(s.FramesUntil([&] { return !s.cars.actorQueue.empty(); }), 0);
        EXPECT_EQ(s.cars.actorQueue.front().get(), &leader) << "queued for a car";
        // Runs 200 frames, a little over 3 s: long enough for a second two-second storing to show
        // up as a second payment.
        s.FramesUntil([] { return false; }, 200);
        EXPECT_EQ(s.game.wallet().money(), c.paid) << "paid once";
    }
}

TEST(BoneAsh, StoredCountsSurviveARestartAndAResetStoresZero) {
    ColumbariumScene s(2);
    // Makes the reservation by hand, since the storing coroutine is started directly and
    // ApplyIntoBoneAshRoom would have picked room 0.
    s.room(1).readyLoadCount = 1;
    s.columbarium().StartCoroutine(
        s.columbarium().StorageOfBoneAshe(&ColumbariumScene::MakeLeader(), 20012));
    ASSERT_GT(s.FramesUntil([&] { return s.room(1).count == 1; }), 0);
    EXPECT_EQ(ColumbariumScene::StoredCount(20012), 1);

    // The new venue reads the counts back from the preferences. It opens with 7 rows, so the one
    // stored urn shows as 1 of 21.
    s.Open(7);
    EXPECT_EQ(s.room(0).count, 0);
    EXPECT_EQ(s.room(1).count, 1);
    EXPECT_EQ(s.room(1).sizeText->text(), "1/21");
    s.columbarium().ResetBoneAsh(s.room(1));
    s.Open(7);
    EXPECT_EQ(s.room(1).count, 0);
    // Zero rather than -1: the reset writes the key instead of leaving it out.
    EXPECT_EQ(ColumbariumScene::StoredCount(20012), 0);
}

// The countdown is not kept: a room full at a start counts down the whole reset time again, and
// the seconds an earlier version stored are ignored and no longer written.
TEST(BoneAsh, AFullRoomRestartsItsResetCountdownFromTheFullTime) {
    ColumbariumScene s(1);
    const std::string oldSeconds = "bone_ash_reset_20011_1";  // written by earlier versions
    // Nine urns fill the 3 rows, and the key has to be set before Open, where the venue reads it.
    WalletScene::Prefs().SetInt(PrefKeys::BoneAshUrns(20011, 1), 9);
    WalletScene::Prefs().SetFloat(oldSeconds, 25);
    s.Open(3, 30);
    ASSERT_TRUE(s.room(0).cooling) << "a room full at the start counts down";
    EXPECT_EQ(s.room(0).curCoolingTime, 0) << "the stored seconds are ignored";
    // One call stands for one second, so the test counts seconds without waiting for the game's
    // own tick.
    for (int second = 0; second < 10; ++second)
        s.columbarium().BoneAshCooling();
    EXPECT_FLOAT_EQ(WalletScene::Prefs().GetFloat(oldSeconds), 25) << "nothing written";

    s.Open(3, 30);
    ASSERT_TRUE(s.room(0).cooling);
    EXPECT_EQ(s.room(0).curCoolingTime, 0) << "the countdown starts over";
    // After 29 of the 30 seconds the room is still full; the next call is the thirtieth and
    // empties it.
    for (int second = 0; second < 29; ++second)
        s.columbarium().BoneAshCooling();
    EXPECT_EQ(s.room(0).count, 9);
    s.columbarium().BoneAshCooling();
    EXPECT_EQ(s.room(0).count, 0);
    EXPECT_FALSE(s.room(0).cooling);

    s.Open(3, 30);
    EXPECT_FALSE(s.room(0).cooling) << "emptied: nothing to count down";
}

TEST(BoneAsh, ASizeBeyondTheCabinetIsRefusedWithALogLine) {
    ColumbariumScene s(1);
    s.columbarium().InitBoneAshRoomSize(7, false);
    // Ten rows would need 30 places, so the size stays at the 21 set just before. Nine rows,
    // exactly 27, are still accepted below.
    s.columbarium().InitBoneAshRoomSize(10, false);
    EXPECT_EQ(s.columbarium().size, 21) << "the last size that fits stays";
    EXPECT_EQ(CountConsole("beyond the 27 urn boxes"), 1);
    EXPECT_EQ(CountConsole("数组越界"), 0);
    s.columbarium().InitBoneAshRoomSize(9, false);
    EXPECT_EQ(s.columbarium().size, 27);
}

// Reads the real game data: if an upgrade table or a starting size grows past nine rows in either
// world, this test fails before a player meets a refused size.
TEST(BoneAsh, TheTopCapacityOfEveryShippedWorldFitsTheCabinet) {
    engine::Engine engine;
    engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
    for (int world : {1, 2}) {
        DataCenter::Instance().Reset();
        ASSERT_TRUE(DataCenter::Instance().Load(world));
        const GameData& gd = *DataCenter::Instance().gd;
        const UnitData& capacity = gd.idUnitDict.at(20021);
        int top = 0;
        // unitDataIDList and maxLevel run in parallel, and the unit can stand in several rows, so
        // the highest level found counts.
        for (const BuildingDataTable& row : *gd.BuildingTable(20))
            for (std::size_t i = 0; i < row.unitDataIDList.size(); ++i)
                if (row.unitDataIDList[i] == 20021) top = std::max(top, row.maxLevel[i]);
        bool isMax = false;
        const auto count =
            BuildingLevelData::GetUnlockCountTable(capacity.upgradeDataID, top, isMax);
        ASSERT_TRUE(count) << "world " << world;
        // Every unlocked count adds two rows to the world's starting size, and a row holds three
        // urns, so at most 9 rows pass.
        const int rows = gd.originBuildData.boneAshSize + count->curLevelCount * 2;
        EXPECT_LE(rows * 3, BoneAshRoom::kCabinetBoxes) << "world " << world << " level " << top;
    }
    // The data center outlives the test, so the loaded world is dropped for whichever test runs
    // next.
    DataCenter::Instance().Reset();
}

TEST(BoneAsh, CameraViewsFrameTheVenueItsRoomsAndItsSettings) {
    ColumbariumScene s(2);
    BoneAsh& venue = s.columbarium();
    venue.buildIds = {{&venue.transform().Find("BoneAshRoom/Room_1")->transform(), 20011},
                      {&venue.transform().Find("BoneAshRoom/Room_2")->transform(), 20012}};
    // The building model names room 20012 as the next to open and room 20011 as the highest.
    struct Rooms : BuildingBase {
        bool TryGetBuildingUnlockDataIdByUnitId(int, int& dataID) override {
            dataID = 20012;
            return true;
        }
        bool TryGetBuildingMaxLevelDataIdByUnitId(int, int& dataID) override {
            dataID = 20011;
            return true;
        }
    };
    s.game.m_upgradeCtrl->boneAshBuilding = std::make_unique<Rooms>();
    // The cases share one venue and their order matters: the Back case expects the position left
    // by the room 20012 case just above it. Room views add the room's place to one offset, so room
    // 2 at x 10 gives -21.6 + 10 = -11.6.
    const struct {
        int unitKey, dataid;
        bool answered;
        Vector3 target;  // the camera point and room 1 stand at the origin, room 2 at x 10
        float size;
        std::vector<std::string> sent;
    } cases[] = {
        {20, CameraView::Overview, true, {-20.6f, 20, 20.4f}, 30, {}},
        {20, CameraView::Guide, true, {-20.6f, 20, 20.4f}, 30, {"look 0,0", "select 20,20"}},
        {2001,
         CameraView::NextUnlock,
         true,
         {-11.6f, 20, 12.4f},
         13,
         {"look 6,-4", "select 20,20012"}},
        {2001, CameraView::MaxLevel, true, {-21.6f, 20, 12.4f}, 13, {"select 20,20011"}},  // look
                                                                                           // queued
        {2003, CameraView::Guide, true, {-22.6f, 20, 22.4f}, 23, {"look 0,0", "select 20,20031"}},
        {20, 20012, true, {-11.6f, 20, 12.4f}, 13, {}},
        {20, CameraView::Back, true, {-11.6f, 20, 12.4f}, 20, {}},
        {2003, 20031, true, {-21.6f, 20, 21.4f}, 22, {}},
        {2001, 20019, false, {}, 13, {}},
    };
    EventProbe probe;
    probe.Listen();
    s.engine.StepFrame(kFrame);
    for (const auto& c : cases) {
        probe.seen.clear();
        // Starts at zero for every case, so the refused id 20019 must leave the target alone
        // although it still sets the size to 13.
        Vector3 target;
        float size = 0;
        CallBack<> finish;
        EXPECT_EQ(venue.TryGetCameraPosition(c.unitKey, c.dataid, target, size, finish), c.answered)
            << c.unitKey << "/" << c.dataid;
        // The look and select events are sent by this callback, so it has to run before the probe
        // is compared. Views without a guide may leave it empty.
        if (finish) finish();
        EXPECT_LT((target - c.target).Magnitude(), 1e-4f) << c.unitKey << "/" << c.dataid;
        EXPECT_EQ(size, c.size) << c.unitKey << "/" << c.dataid;
        EXPECT_EQ(probe.seen, c.sent) << c.unitKey << "/" << c.dataid;
    }
    EXPECT_EQ(CountConsole("无法根据ID 20019,找到相机的偏移位置，请检查配置！"), 1);
    probe.StopListening();
    s.engine.StepFrame(kFrame);
}

}  // namespace
