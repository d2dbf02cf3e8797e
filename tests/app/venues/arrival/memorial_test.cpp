/*
 * Runs the farewell venue from the waiting line to the furnaces. Coffins enter through
 * IntoCrematorium, wait in memorialActorList and are admitted one per second, or StartFarewell
 * skips the line and starts the coroutine directly. The coroutine glides the coffin in, seats the
 * mourners, runs the progress bar, pays the charge and then asks for a furnace. Timing is measured
 * by counting frames, and speeds, waitTime and the bonuses are static, so MemorialScene sets them
 * up and restores them.
 */
#include "venues/arrival/memorial.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "app/start_up.hpp"
#include "app/venues/disposal/furnace_scene.hpp"
#include "app/wallet_fixture.hpp"
#include "data/data_test_support.hpp"
#include "engine/log.hpp"
#include "engine/particle_system.hpp"
#include "framework/effect_manager.hpp"
#include "framework/particle_template.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/disposal/cremation.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace {

using data_test::CountConsole;
using engine::Vector3;

// A frame of 1/64 s keeps every timer sum exact in single precision.
constexpr float kFrame = 1.0f / 64;

// The farewell rooms with `rooms` rooms of `seats` mourner seats each along +x, the staff lounge
// and the furnaces; a spawner ticks the actors.
struct MemorialScene : WalletScene {
    Factory& factory = engine::GameObject::Create("Factory").AddComponent<Factory>();
    StaffLounge& lounge = engine::GameObject::Create("Lounge").AddComponent<StaffLounge>();
    Cremation& furnaces = engine::GameObject::Create("Cremation").AddComponent<Cremation>();
    Memorial& memorial = engine::GameObject::Create("Memorial").AddComponent<Memorial>();

    MemorialScene(int rooms, int seats) {
        StartUpGame();
        game.context().newbieGuide = false;
        // With all speeds at 1, a second of stepped frames equals a second of service time. Tests
        // that need another pace change serviceSpeed afterwards.
        SpeedManager::ActorSpeed = 1;
        SpeedManager::SpeedCoefficient = 1;
        SpeedManager::serviceSpeed = 1;
        DirecotEffectData::Init({});
        engine::Logger::ClearConsole();
        engine::Transform& venue = memorial.transform();
        engine::Transform& roomsRoot = Child(venue, "Rooms", {0, 0, 0});
        for (int r = 0; r < rooms; ++r) {
            // Rooms stand 10 apart along x at z = 10, and the venue stays at the origin, so local
            // and world positions agree in the checks.
            engine::Transform& room =
                Child(roomsRoot, "Room_" + std::to_string(r + 1), {10.0f * r, 0, 10});
            Child(room, "CoffinSeat", {0, 0.5f, 1});
            Child(room, "Door", {0, 0, -4});
            Child(room, "blackmask", {0, 0, 0});
            engine::Transform& seatRoot = Child(room, "Seats", {0, 0, 0});
            for (int s = 0; s < seats; ++s)
                Child(seatRoot, "Seat_" + std::to_string(s), {-2.0f + s, 0, -2});
            // Pairs the room at index r with data id 17011 + r. Every test relies on this mapping,
            // for example 17013 for index 2.
            memorial.buildIds.push_back({&room, 17011 + r});
        }
        engine::Transform& paths = Child(venue, "Path", {0, 0, 0});
        // Three waiting places with a single point each, at x = -5, -6 and -7. The first in line
        // heads for -5.
        for (int p = 0; p < 3; ++p) {
            engine::Transform& path = Child(paths, "Path_" + std::to_string(p), {0, 0, 0});
            Child(path, "P0", {-5.0f - p, 0, 0});
            memorial.actorPath.emplace_back(&path);
        }
        // The room tree, buildIds and actorPath are complete by now. Init comes after them, and
        // the tests read memorialRooms from then on.
        memorial.Init();
        // Length of a farewell in seconds at normal speed. It is static, so the destructor sets it
        // back to 0, and tests that only need the payment shorten it to 1.
        MemorialRoom::waitTime = 20;
        engine.StepFrame(kFrame);
    }
    ~MemorialScene() {
        SpeedManager::serviceSpeed = 1;
        MemorialRoom::waitTime = 0;
        DirecotEffectData::directorEffect.clear();
        ParticleTemplate::Clear();
    }

    static engine::Transform& Child(engine::Transform& parent, const std::string& name,
                                    Vector3 local) {
        engine::Transform& t = engine::GameObject::Create(name, &parent).transform();
        t.set_localPosition(local);
        return t;
    }
    static Actor& MakeActor(const std::string& name, Vector3 at) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().set_position(at);
        return object.AddComponent<Actor>();
    }
    // A coffin carried by two bearers, with its leader and `family` members, each with a flower.
    Actor& MakeCoffin(int family, bool vip = false) {
        Actor& body = MakeActor("Body", {0, 0, -2});
        Actor& leader = MakeActor("Leader", {0, 0, -3});
        // Body and leader point at each other: Mourners goes from the body to the leader, and the
        // leader's model holds the family.
        body.relatedPerson = &leader;
        leader.relatedPerson = &body;
        if (vip) leader.actorType = ActorType::VipVisitor;
        body.actorModel.coffin = &Child(body.transform(), "Coffin", {0, 0, 0});
        body.actorModel.lifters = std::make_shared<ActorModel::Lifters>();
        for (int i = 0; i < 2; ++i)
            body.actorModel.lifters->emplace_back(&MakeActor("Bearer", {1, 0, -2}));
        for (int i = 0; i < family; ++i)
            leader.actorModel.familys.emplace_back(&MakeActor("Member", {0, 0, -4.0f - i}));
        // Flowers come last because Mourners can list the leader and family only once both are
        // linked.
        for (Actor* mourner : Mourners(body))
            mourner->actorModel.flower = &engine::GameObject::Create("Flower");
        return body;
    }
    // The leader is always first and the family follows in order. The seating and flower checks
    // use this index as the mourner's number.
    static std::vector<Actor*> Mourners(Actor& body) {
        std::vector<Actor*> all{body.relatedPerson.get()};
        for (const auto& m : all.front()->actorModel.familys)
            all.push_back(m.get());
        return all;
    }
    void StartFarewell(Actor& body, std::size_t room) {
        // Skipping the waiting line means no admission has claimed the room, so it is marked as
        // taken here.
        memorial.memorialRooms[room].use = true;
        memorial.StartCoroutine(memorial.MemorialCoroutine(&body, room));
    }
    // Steps frames until `done` holds; the frames it took, or -1 after `limit` frames.
    template <class F>
    int FramesUntil(F done, int limit = 4000) {
        // Steps before testing, so a condition that already holds still costs one frame and
        // returns 1. Multiplying the result by kFrame gives the elapsed seconds exactly.
        for (int frame = 1; frame <= limit; ++frame) {
            engine.StepFrame(kFrame);
            if (done()) return frame;
        }
        return -1;
    }
    void WalkUntilStill(const std::vector<Actor*>& actors) {
        FramesUntil([&actors] {
            for (const Actor* a : actors)
                if (!a->PathZero()) return false;
            return true;
        });
        // An empty path does not mean the scene is at rest. 70 frames add about 1.1 s for what
        // follows the arrival.
        for (int frame = 0; frame < 70; ++frame)  // the arrival callbacks and the tweens
            engine.StepFrame(kFrame);
    }
    bool BarShown(std::size_t room) const {
        return memorial.memorialRooms[room].bar->gameObject().activeSelf();
    }
    // The seat each mourner sits at, by index into the room's seats; -1 for one standing.
    std::vector<int> SeatsTaken(Actor& body, std::size_t room) {
        std::vector<int> taken;
        const auto& seats = memorial.memorialRooms[room].seats;
        for (Actor* mourner : Mourners(body)) {
            int at = -1;
            // Compares positions with a small tolerance, as movement and tweens need not end on
            // the exact float.
            for (std::size_t s = 0; s < seats.size(); ++s)
                if ((mourner->transform().position() - seats[s]->position()).Magnitude() < 1e-3f)
                    at = static_cast<int>(s);
            taken.push_back(at);
        }
        return taken;
    }
};

TEST(Memorial, OneCoffinIsAdmittedPerSecondIntoTheFirstOpenFreeRoom) {
    MemorialScene s(3, 3);
    // Opens the rooms at index 0 and 2 and leaves 17012 between them locked, so admission has to
    // skip a room.
    s.memorial.AddMemorialRoom(17011, 10, true);
    s.memorial.AddMemorialRoom(17013, 10, true);
    Actor& first = s.MakeCoffin(1);
    Actor& second = s.MakeCoffin(0);
    // A short walk of 0.5 keeps this coffin busy when it is handed over, so it must be queued
    // later, on arrival, and not at once.
    second.SetPath(second.transform().position() + Vector3{0.5f, 0, 0}, true, false, true);
    s.memorial.IntoCrematorium(first);
    s.memorial.IntoCrematorium(second);
    ASSERT_EQ(s.memorial.memorialActorList.size(), 1u) << "a walking coffin joins on arrival";
    // Restarts the one-second count. The 60 frames allowed below are under a second, so the second
    // coffin can join before any admission happens.
    s.game.fixedUpdataCount = 0;  // the next one-second tick is a second away
    const Vector3 line{-5, 0, 0};
    std::vector<Actor*> walkers = MemorialScene::Mourners(first);
    walkers.push_back(&first);
    for (const Actor* walker : walkers)
        EXPECT_LT((walker->pathNode.back() - line).Magnitude(), 1e-4f) << "to the line";

    const auto used = [&s] {
        int n = 0;
        for (const auto& room : s.memorial.memorialRooms)
            n += room.use;
        return n;
    };
    ASSERT_GT(s.FramesUntil([&] { return s.memorial.memorialActorList.size() == 2; }, 60), 0);
    ASSERT_GT(s.FramesUntil([&] { return used() == 1; }, 200), 0);
    EXPECT_TRUE(s.memorial.memorialRooms[0].use);
    ASSERT_EQ(s.memorial.memorialActorList.size(), 1u);
    EXPECT_EQ(s.memorial.memorialActorList.front().get(), &second);
    const int secondIn = s.FramesUntil([&] { return used() == 2; }, 200);
    // The tolerance of 0.05 s is about three frames, since the tick need not fall on the very
    // frame where it is observed.
    EXPECT_NEAR(secondIn * kFrame, 1.0f, 0.05f) << "one admission per second";
    EXPECT_TRUE(s.memorial.memorialRooms[2].use) << "the locked room is passed over";
    EXPECT_TRUE(s.memorial.memorialActorList.empty());
    ASSERT_FALSE(first.PathZero());
    const Vector3 stand = s.memorial.memorialRooms[0].coffinSeat->position();
    // The coffin seat is at (0, 0.5, 11), so the walk into the room ends two units beyond it, at
    // (0, 0.5, 13).
    EXPECT_LT((first.pathNode.back() - (stand + Vector3{0, 0, 2})).Magnitude(), 1e-4f);

    Actor& third = s.MakeCoffin(0);
    s.memorial.IntoCrematorium(third);
    // The condition never holds, so this simply runs 130 frames, a little over 2 s and long enough
    // for two admission ticks.
    s.FramesUntil([] { return false; }, 130);
    ASSERT_EQ(s.memorial.memorialActorList.size(), 1u) << "no free room: the coffin waits";
    EXPECT_EQ(s.memorial.memorialActorList.front().get(), &third);
}

TEST(Memorial, TheGlideAndTheFarewellRunOnServiceTimeWithTheEfficiencyBonus) {
    const struct {
        float serviceSpeed, efficiency;
        float glide, farewell;  // seconds
    } cases[] = {{2, 0, 0.5f, 10}, {1, 0.25f, 1, 16}};
    for (const auto& c : cases) {
        MemorialScene s(1, 3);
        s.memorial.AddMemorialRoom(17011, 100, true);
        SpeedManager::serviceSpeed = c.serviceSpeed;
        DirecotEffectData::directorEffect[DirecotEffectData::memorialEfficiency] = c.efficiency;
        Actor& body = s.MakeCoffin(0);
        // The coffin ends on the floor under its seat, 0.5 lower than the marker: (0, 0, 11) for
        // the first room.
        const Vector3 end =
            s.memorial.memorialRooms[0].coffinSeat->position() - Vector3{0, 0.5f, 0};
        s.StartFarewell(body, 0);

        // The bar appears when the glide ends, which makes it the marker between the two phases.
        const int glide = s.FramesUntil([&] { return s.BarShown(0); });
        EXPECT_EQ(glide * kFrame, c.glide) << c.serviceSpeed;
        EXPECT_LT((body.transform().position() - end).Magnitude(), 1e-4f);
        EXPECT_LT((body.actorModel.coffin->position() - end).Magnitude(), 1e-4f);
        ASSERT_EQ(s.lounge.blackMenNotSeat.size(), 1u) << "the bearers are sent home";
        EXPECT_EQ(s.lounge.blackMenNotSeat.front()->size(), 2u);
        EXPECT_FALSE(body.actorModel.HasLifters());

        // Half of 10 s is 320 frames and half of 16 s is 512. Both are whole numbers, so the bar
        // can be checked at exactly 0.5.
        const int half = static_cast<int>(c.farewell / 2 / kFrame);
        for (int frame = 0; frame < half; ++frame)
            s.engine.StepFrame(kFrame);
        EXPECT_FLOAT_EQ(s.memorial.memorialRooms[0].barProgress, 0.5f) << c.efficiency;
        EXPECT_EQ(s.game.wallet().money(), 0);
        const int rest = s.FramesUntil([&] { return s.game.wallet().money() > 0; });
        // Payment marks the end of the farewell, counted from the frame in which the bar appeared.
        EXPECT_EQ((half + rest) * kFrame, c.farewell) << c.efficiency;
        EXPECT_FALSE(s.BarShown(0));
    }
}

TEST(Memorial, TheFarewellPaysTheRoomChargeWithoutTheVipRatioOnTheVipChannel) {
    const struct {
        bool vip;
        float own, allModule;
        int paid;
        const char* channel;
    } cases[] = {
        {true, 0, 0, 100, "vip_memorial"},
        {false, 0.2f, 0.1f, 130, "memorial"},
    };
    for (const auto& c : cases) {
        MemorialScene s(1, 3);
        DataCenter::Instance().gd = std::make_unique<GameData>();
        // A VIP ratio of 2 is present on purpose. The VIP case must still pay 100, not 200, and
        // differ only in its channel.
        DataCenter::Instance().gd->Adsratiomsg.multipleVIPmoney = {2};
        DirecotEffectData::directorEffect[DirecotEffectData::memorialIncome] = c.own;
        DirecotEffectData::directorEffect[DirecotEffectData::allModuleIncome] = c.allModule;
        s.memorial.AddMemorialRoom(17011, 100, true);
        MemorialRoom::waitTime = 1;
        s.StartFarewell(s.MakeCoffin(0, c.vip), 0);
        ASSERT_GT(s.FramesUntil([&] { return s.game.wallet().money() > 0; }), 0);
        EXPECT_EQ(s.game.wallet().money(), c.paid);
        EXPECT_EQ(GameGAEvent::SentEvents().back().itemId, c.channel);
        EXPECT_EQ(s.memorial.Charge(), c.paid);
        // The data lives in a singleton, so it is removed before the next case builds its scene.
        DataCenter::Instance().gd.reset();
    }
}

TEST(Memorial, MournersTakeTheRoomsSeatsAsFarAsTheyGo) {
    const struct {
        const char* label;
        int seats, family;
        std::size_t seated;  // mourners on a seat
    } cases[] = {
        {"five seats lose one at random", 5, 3, 4},
        {"three seats are kept whole", 3, 2, 3},
        {"a family larger than the seats", 3, 4, 3},
    };
    for (const auto& c : cases) {
        std::set<int> emptySeats;
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            MemorialScene s(1, c.seats);
            // Seeded before the farewell starts, so the seat drawn for a given seed is the same on
            // every run.
            s.engine.random().Seed(seed);
            s.memorial.AddMemorialRoom(17011, 10, true);
            Actor& body = s.MakeCoffin(c.family);
            s.StartFarewell(body, 0);
            s.WalkUntilStill(MemorialScene::Mourners(body));

            const std::vector<int> taken = s.SeatsTaken(body, 0);
            std::set<int> distinct;
            for (std::size_t j = 0; j < taken.size(); ++j) {
                // Seats go out in mourner order, so those beyond the seated count must be the ones
                // left standing.
                if (j >= c.seated) {
                    EXPECT_EQ(taken[j], -1) << c.label << ": mourner " << j << " stands";
                    continue;
                }
                EXPECT_GE(taken[j], 0) << c.label << ": mourner " << j;
                distinct.insert(taken[j]);
            }
            // A set smaller than the seated count would mean that two mourners share a seat.
            EXPECT_EQ(distinct.size(), c.seated) << c.label;
            // Collects the unused seats over all six seeds. More than one distinct seat shows that
            // the draw is not fixed.
            for (int k = 0; k < c.seats; ++k)
                if (!distinct.count(k)) emptySeats.insert(k);
            if (c.seats == 3) {
                for (std::size_t j = 0; j < c.seated; ++j)
                    EXPECT_EQ(taken[j], static_cast<int>(j)) << c.label << ": in seat order";
            }
            EXPECT_EQ(CountConsole("the others stand"), c.family + 1 > c.seats ? 1 : 0) << c.label;
        }
        if (c.seats > 3) {
            EXPECT_GT(emptySeats.size(), 1u) << "the empty seat is drawn";
        }
    }
}

TEST(Memorial, FlowersEndOnTheCoffinFannedOutByMourner) {
    MemorialScene s(1, 3);
    s.memorial.AddMemorialRoom(17011, 10, true);
    Actor& body = s.MakeCoffin(2);
    s.StartFarewell(body, 0);
    const std::vector<Actor*> mourners = MemorialScene::Mourners(body);
    s.WalkUntilStill(mourners);
    for (std::size_t j = 0; j < mourners.size(); ++j) {
        const engine::Transform& flower = mourners[j]->actorModel.flower->transform();
        EXPECT_EQ(flower.parent(), body.actorModel.coffin.get()) << j;
        EXPECT_LT((flower.localPosition() - Vector3{0, 2, -0.85f}).Magnitude(), 1e-3f) << j;
        // The yaw steps by 20 degrees per mourner and starts at -20, so three mourners give -20, 0
        // and 20, centred on the coffin.
        const auto want = engine::Quaternion::Euler(90, 20.0f * j - 20, 0);
        EXPECT_LT(engine::Quaternion::Angle(flower.localRotation(), want), 0.1f) << j;
    }
}

TEST(Memorial, OpeningARoomTwicePlaysOneUnlockEffectAndUnknownRoomsAreLogged) {
    MemorialScene s(2, 3);
    engine::GameObject& burst = engine::GameObject::Create("UnlockBurst");
    burst.SetActive(false);
    // One particle at time 0 makes the particle count equal to the number of times the effect
    // played, so a second unlock effect would give 2.
    burst.AddComponent<engine::ParticleSystem>().bursts = {{0, 1}};
    EffectManager::Instance().unlock2 = &burst;

    s.memorial.AddMemorialRoom(17012, 40, false);
    // The same room with a different charge: the repeat must neither play the effect again nor
    // replace 40 with 90.
    s.memorial.AddMemorialRoom(17012, 90, false);
    s.engine.StepFrame(kFrame);
    // Fetches the pooled copy made from the burst, since the effect plays on copies and the
    // template itself stays inactive.
    ParticleTemplate* copy = ParticleTemplate::Warm(burst);
    ASSERT_FALSE(copy->tempPars.empty());
    EXPECT_EQ(copy->tempPars[0]->particles().size(), 1u);
    const MemorialRoom& room = s.memorial.memorialRooms[1];
    EXPECT_TRUE(room.unlock);
    EXPECT_EQ(room.charge, 40) << "an open room does not change";
    EXPECT_FALSE(room.lockMask->gameObject().activeSelf());
    EXPECT_TRUE(s.memorial.memorialRooms[0].lockMask->gameObject().activeSelf());
    EXPECT_EQ(s.memorial.GetMemorialRoomsCount(), 1);

    // The scene has only 17011 and 17012. Opening the unknown id and setting its charge log
    // different messages, and the count of open rooms stays at 1.
    s.memorial.AddMemorialRoom(17019, 10, false);
    s.memorial.InitMemorialRoomCharge(17019, 10);
    EXPECT_EQ(CountConsole("追悼室解锁数量超标"), 1);
    EXPECT_EQ(CountConsole("找不到追思室17019"), 1);
    EXPECT_EQ(s.memorial.GetMemorialRoomsCount(), 1);
}

TEST(Memorial, TheFinishedFarewellAsksForAFurnaceEveryHalfSecondUntilOneIsFree) {
    MemorialScene s(1, 3);
    // Builds one furnace and leaves it locked, so the first request after the farewell has to
    // fail.
    furnace_scene::Build(s.furnaces, 1, {-10, 0, 0}, 0);
    s.memorial.AddMemorialRoom(17011, 10, true);
    MemorialRoom::waitTime = 1;
    Actor& body = s.MakeCoffin(0);
    s.StartFarewell(body, 0);
    ASSERT_GT(s.FramesUntil([&] { return s.game.wallet().money() > 0; }), 0)
        << "paid, then refused: every furnace is locked";
    // Opened right after the refusal. The coffin notices it at the next request, 32 frames or 0.5
    // s later.
    s.furnaces.AddCremationRoom(18011, 10, true);
    const int taken = s.FramesUntil([&] { return s.furnaces.cremationRooms[0].use; });
    EXPECT_EQ(taken * kFrame, 0.5f) << "asked again half a second later";
    EXPECT_TRUE(s.memorial.memorialRooms[0].use) << "the room stays taken for the carrier";
}

TEST(Memorial, ACoffinRemovedDuringItsFarewellLeavesTheRoomFree) {
    MemorialScene s(1, 3);
    s.memorial.AddMemorialRoom(17011, 10, true);
    Actor& body = s.MakeCoffin(1);
    s.StartFarewell(body, 0);
    ASSERT_GT(s.FramesUntil([&] { return s.BarShown(0); }), 0);
    // Removes the coffin while the bar is running. The farewell must then end by releasing the
    // room and hiding the bar, without paying.
    engine::Destroy(&body.gameObject());
    s.FramesUntil([] { return false; }, 3);
    EXPECT_FALSE(s.memorial.memorialRooms[0].use);
    EXPECT_FALSE(s.BarShown(0));
    EXPECT_EQ(s.game.wallet().money(), 0);
}

TEST(Memorial, CameraViewsLookAtTheVenueOrARoom) {
    MemorialScene s(2, 3);
    engine::Transform& point =
        MemorialScene::Child(s.memorial.transform(), "CameraPoint", {1, 0, 1});
    s.memorial.cameraOffsetPoint = &point;
    // The building model names room 17012 as the next to open and room 17011 as the highest.
    struct Rooms : BuildingBase {
        bool TryGetBuildingUnlockDataIdByUnitId(int, int& dataID) override {
            dataID = 17012;
            return true;
        }
        bool TryGetBuildingMaxLevelDataIdByUnitId(int, int& dataID) override {
            dataID = 17011;
            return true;
        }
    };
    s.game.m_upgradeCtrl->memorialBuilding = std::make_unique<Rooms>();
    const Vector3 room0View = s.memorial.buildIds[0].build->position() + Vector3{-20.6f, 20, 12.4f};
    // The venue view is taken from the camera point, here at (1, 0, 1), which gives (-21.6, 20,
    // 23.4). Room views start from the building's own position.
    const Vector3 venueView = point.position() + Vector3{-22.6f, 20, 22.4f};
    const Vector3 room1View = s.memorial.buildIds[1].build->position() + Vector3{-20.6f, 20, 12.4f};
    const struct {
        int key, dataid;
        bool answered;
        Vector3 target;
        float size;
        bool guides;
    } cases[] = {
        {17, 0, true, venueView, 30, false},       {17, 1, true, venueView, 30, true},
        {1701, 2, true, room1View, 13, true},      {1701, 3, true, room0View, 13, true},
        {17, 17012, true, room1View, 13, false},   {1702, 1, true, venueView, 25, true},
        {1702, 17021, true, venueView, 25, false}, {1702, 17099, false, {}, 13, false},
    };
    for (const auto& c : cases) {
        // Starts from a value no view has, so the refused 17099 case also shows that the target is
        // overwritten with zero.
        Vector3 target{9, 9, 9};
        float size = 0;
        CallBack<> finish;
        EXPECT_EQ(s.memorial.TryGetCameraPosition(c.key, c.dataid, target, size, finish),
                  c.answered)
            << c.key << "/" << c.dataid;
        EXPECT_LT((target - c.target).Magnitude(), 1e-4f) << c.key << "/" << c.dataid;
        EXPECT_EQ(size, c.size) << c.key << "/" << c.dataid;
        // A finish callback is handed out for the small data ids 1, 2 and 3, and not for 0 or a
        // full room id.
        EXPECT_EQ(static_cast<bool>(finish), c.guides) << c.key << "/" << c.dataid;
    }
    EXPECT_EQ(CountConsole("无法根据ID 17099,找到相机的偏移位置，请检查配置！"), 1);
    Vector3 target;
    float size = 0;
    CallBack<> finish;
    // Data id -1 returns a stored view instead of looking one up. The venue view from the case
    // before the refused one is still there, now with size 20.
    ASSERT_TRUE(s.memorial.TryGetCameraPosition(17, -1, target, size, finish));
    EXPECT_LT((target - venueView).Magnitude(), 1e-4f) << "the last view stored";
    EXPECT_EQ(size, 20);
}

}  // namespace
