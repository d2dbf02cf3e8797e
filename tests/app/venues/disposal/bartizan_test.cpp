/*
 * Sets up a tower with archer entries and lets ships sail in front of it while the engine is
 * stepped frame by frame. TowerScene builds the parts and then calls the tower's Init; AddArchers
 * fills entries, Sail registers a ship as a target, and FramesUntil runs the engine until a
 * condition holds. A shot lowers the ship's hit points at once, while fire, bar and pay follow
 * when the arrow lands, and the tests keep those moments apart. Reload time, maximum hit points
 * and director effects are static and outlive a scene, so they have to be put back.
 */
#include "venues/disposal/bartizan.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "actors/npc.hpp"
#include "app/start_up.hpp"
#include "app/venues/arrival/camera_view_probe.hpp"
#include "app/wallet_fixture.hpp"
#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "data/data_test_support.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/ui/image.hpp"
#include "progression/direcot_effect_data.hpp"
#include "sdk/game_ga_event.hpp"

namespace {

using data_test::CountConsole;
using engine::Vector3;

// A power of two is exact in a float, so frame times add up without rounding and tests can demand
// exact counts: 64 frames are 1 s, 128 are 2 s.
constexpr float kFrame = 1.0f / 64;

// The tower with `archers` archer entries in a row at the quay's edge, a platform template whose
// standing point is 2 up, the arrow template, and ships to shoot at 5 units out to sea.
struct TowerScene : WalletScene {
    Bartizan& tower = engine::GameObject::Create("Bartizan").AddComponent<Bartizan>();
    std::vector<PortSeat> seats;

    explicit TowerScene(int entries = 3) {
        StartUpGame();
        DirecotEffectData::Init({});
        engine::Logger::ClearConsole();
        BartizanSeat::fireTime = 2;
        // One range line per archer. An archer reaches ships whose z is below its line, so 100
        // puts the ships of these tests in reach, and three lines allow three archers.
        tower.ArcheryRangeMin = {100, 100, 100};
        for (int k = 0; k < entries; ++k) {
            engine::Transform& entry =
                Child(tower.transform(), "ArcherItem_" + std::to_string(k + 1), {1.0f * k, 0, 0});
            engine::Transform& archer = Child(entry, "Archer", {});
            archer.gameObject().AddComponent<NPC>();
            Child(archer, "Figure", {}).gameObject().SetActive(false);
            Child(entry, "Lock", {});
            tower.builds.push_back({&entry, 26011 + k});
        }
        engine::Transform& platform = Child(tower.transform(), "Platform", {});
        Child(platform, "Model", {});
        Child(platform, "Stand", {0, 2, 0});
        platform.gameObject().SetActive(false);
        tower.PagodaModel.push_back(&platform.gameObject());
        engine::Transform& arrow = Child(tower.transform(), "Arrow", {});
        arrow.gameObject().SetActive(false);
        tower.arrow = &arrow.gameObject();
        tower.scnenCurLevel = 1;
        // Comes last, as the entries, the templates and the level have to be in place when the
        // tower starts up.
        tower.Init();
    }
    ~TowerScene() {
        DirecotEffectData::directorEffect.clear();
        BartizanSeat::fireTime = 0;
    }

    static engine::Transform& Child(engine::Transform& parent, const std::string& name,
                                    Vector3 local) {
        engine::Transform& t = engine::GameObject::Create(name, &parent).transform();
        t.set_localPosition(local);
        return t;
    }
    // Entry k has the id 26011 + k. The charge is set by hand, so that pay can be worked out
    // without level data.
    void AddArchers(int count, int charge = 50) {
        for (int k = 0; k < count; ++k) {
            tower.AddBartizan(26011 + k, true);
            tower.SetCharge(26011 + k, charge);
        }
    }
    // A ship with its hit-point bar and fire, registered as a target as the port does when it
    // lets the ship sail.
    std::shared_ptr<BartizanShipSeat> Sail(Vector3 at = {0, 0, 5}, bool vip = false) {
        // The returned target is shared, so a test can still read its hit points after the tower
        // has dropped it from its list.
        engine::GameObject& ship = engine::GameObject::Create("Ship");
        ship.transform().set_position(at);
        Actor& crew = ship.AddComponent<Actor>();
        if (vip) crew.actorType = ActorType::VipVisitor;
        engine::Transform& bar = Child(Child(ship.transform(), "Canvas", {}), "BarObj", {});
        for (const char* image : {"Bar", "RedBar"})
            Child(bar, image, {}).gameObject().AddComponent<engine::Image>();
        Child(ship.transform(), "Fire", {}).gameObject().SetActive(false);
        PortSeat seat;
        seat.ship = &ship.transform();
        return tower.SetPortSeatAim(seat);
    }
    // Looks the part up through the ship, so it may be called only while the ship exists and has
    // that path.
    static engine::Transform& Part(const BartizanShipSeat& target, const char* path) {
        return *target.ship->Find(path);
    }
    static float Fill(const BartizanShipSeat& target, const char* image) {
        return target.bar->Find(image)->gameObject().GetComponent<engine::Image>()->fillAmount();
    }
    // Steps frames until `done`, giving the frame count, -1 after `limit`.
    template <class F>
    int FramesUntil(F done, int limit = 4000) {
        // The frame comes before the question, so at least one passes even if the condition
        // already holds. A condition that is never true makes this a plain wait, with the -1
        // ignored: a limit of 64 waits 1 s.
        for (int frame = 1; frame <= limit; ++frame) {
            engine.StepFrame(kFrame);
            if (done()) return frame;
        }
        return -1;
    }
};

// A reload of 3 s with a 0.5 bonus becomes 3 / 1.5 = 2 s, or 128 frames. Five hit points take five
// shots, and the four gaps between them make 8 s. The ship is half sunk from the third hit, when 2
// of 5 points are left.
TEST(Bartizan, ArchersShootOnTheirReloadUntilTheShipSinksAndThePortFreesTheSeatAtHalf) {
    TowerScene s;
    BartizanSeat::fireTime = 3;
    DirecotEffectData::directorEffect[DirecotEffectData::bartizanEfficiency] = 0.5f;
    s.AddArchers(1);
    const auto target = s.Sail();
    std::vector<int> shotFrames;
    std::vector<bool> halfSunk;
    for (int frame = 1; frame <= 1000 && target->hp > 0; ++frame) {
        const int before = target->hp;
        s.engine.StepFrame(kFrame);
        if (target->hp < before) {
            shotFrames.push_back(frame);
            halfSunk.push_back(target->HalfSunk());
        }
    }
    ASSERT_EQ(shotFrames.size(), 5u) << "one hit point per shot";
    for (std::size_t k = 1; k < shotFrames.size(); ++k)
        EXPECT_EQ(shotFrames[k] - shotFrames[k - 1], 128) << "2 s apart with the 0.5 bonus";
    EXPECT_EQ(shotFrames.back() - shotFrames.front(), 512) << "sunk 8 s after the first shot";
    EXPECT_EQ(halfSunk, (std::vector<bool>{false, false, true, true, true}))
        << "the seat is free from the third hit on";
    EXPECT_TRUE(s.tower.bartizanShipSeats.empty()) << "a sunk ship is no target";
}

// A ship may sail while there are fewer targets than archers: with two archers, 0 and 1 targets
// allow it and 2 do not. Having no archers is a case of its own and allows it whatever the number
// of targets, since no one is there to sink them.
TEST(Bartizan, ShipsSailWhileFewerAreTargetedThanThereAreArchers) {
    const struct {
        int archers;
        std::vector<bool> canSailAfterEachTarget;  // before any, then after each new target
    } cases[] = {
        {0, {true, true, true}},  // nothing to wait for: the port never stalls
        {1, {true, false, false}},
        {2, {true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.archers) + " archers");
        TowerScene s;
        s.tower.ArcheryRangeMin = {0, 0, 0};  // out of reach: the targets stay
        s.AddArchers(c.archers);
        std::vector<bool> canSail{s.tower.IsCanSail()};
        for (int k = 1; k < static_cast<int>(c.canSailAfterEachTarget.size()); ++k) {
            s.Sail();
            canSail.push_back(s.tower.IsCanSail());
        }
        EXPECT_EQ(canSail, c.canSailAfterEachTarget);
    }
    // With one archer, the next ship sails once the first has sunk, or once a ship out of reach
    // is gone.
    TowerScene s;
    s.AddArchers(1);
    const auto first = s.Sail();
    EXPECT_FALSE(s.tower.IsCanSail());
    EXPECT_GT(s.FramesUntil([&] { return first->hp <= 0; }), 0);
    EXPECT_TRUE(s.tower.IsCanSail());
    // The archer already stands, so a new line must take effect without adding the archer again.
    s.tower.ArcheryRangeMin = {0, 0, 0};
    const auto unreached = s.Sail();
    s.FramesUntil([] { return false; }, 64);
    EXPECT_FALSE(s.tower.IsCanSail());
    // Destroying the ship must be enough to free its place, even though the test still holds the
    // target; the tower gets two frames to notice.
    engine::Destroy(&unreached->ship->gameObject());
    s.FramesUntil([] { return false; }, 2);
    EXPECT_TRUE(s.tower.IsCanSail());
}

// An archer needs both an entry and a range line, so four entries with three lines give three
// archers. The refused fourth logs once, and the extra id 29999 makes it twice.
TEST(Bartizan, ArchersAreCappedByEntriesAndRangeLinesAndEachKeepsToItsOwnLine) {
    TowerScene s(4);
    s.AddArchers(4);
    EXPECT_EQ(s.tower.bartizanSeats.size(), 3u) << "a fourth archer has no range line";
    EXPECT_EQ(CountConsole("海葬箭塔位置超过上限"), 1);
    s.tower.AddBartizan(29999, true);
    EXPECT_EQ(CountConsole("海葬箭塔位置超过上限"), 2);

    // Archer 0 reaches below z 10, the others below z 2: a ship at z 5 is shot by archer 0 only.
    s.tower.ArcheryRangeMin = {10, 2, 2};
    const auto target = s.Sail({0, 0, 5});
    // Within 3 s the archer shoots at the start and again 2 s later, which takes 2 of the 5 hit
    // points.
    s.FramesUntil([] { return false; }, 64 * 3);
    EXPECT_EQ(target->hp, BartizanShipSeat::maxHp - 2) << "one archer, 2 s reload, 3 s";
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_LE(s.tower.bartizanSeats[i].curFireTime, 0) << "archer " << i << " never shot";
}

// Farther out means a lower z, so the ship at -3 is shot until it sinks, whichever sailed first.
// The line then decides about the one at 3: it is below 10 and gets shot, but it is not below 0
// and stays whole.
TEST(Bartizan, AnArcherShootsTheShipFarthestOutOnceItIsBelowItsLine) {
    const struct {
        const char* name;
        int line;
        float z[2];  // in the order the ships set sail
        int farthest;
        bool otherShotAfter;
    } cases[] = {
        {"both in reach, the nearer sailed first", 10, {3, -3}, 1, true},
        {"both in reach, the farther sailed first", 10, {-3, 3}, 0, true},
        {"the nearer above the line", 0, {3, -3}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TowerScene s;
        s.tower.ArcheryRangeMin = {c.line, c.line, c.line};
        s.AddArchers(1);
        const std::shared_ptr<BartizanShipSeat> ships[] = {s.Sail({0, 0, c.z[0]}),
                                                           s.Sail({0, 0, c.z[1]})};
        const BartizanShipSeat& far = *ships[c.farthest];
        const BartizanShipSeat& other = *ships[1 - c.farthest];
        ASSERT_GT(s.FramesUntil([&] { return far.hp <= 0; }), 0);
        EXPECT_EQ(other.hp, BartizanShipSeat::maxHp) << "every shot went to the ship farthest out";
        s.FramesUntil([] { return false; }, 64 * 9);  // four more reloads
        EXPECT_EQ(other.hp < BartizanShipSeat::maxHp, c.otherShotAfter);
    }
}

// The bar shows the hit points left out of 5, so 4 gives 0.8 and 1 gives 0.2. The fire grows by
// 0.2 a hit from 0.6 and stays at 1 from the third hit on.
TEST(Bartizan, EachHitGrowsTheFireAndLowersTheBarByTheShareOfHpLeft) {
    TowerScene s;
    s.AddArchers(1);
    const auto target = s.Sail();
    const struct {
        int hp;
        float fire, bar;
    } cases[] = {{4, 0.6f, 0.8f}, {3, 0.8f, 0.6f}, {2, 1, 0.4f}, {1, 1, 0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("hp " + std::to_string(c.hp));
        // The arrow lands some 0.6 s after the shot; its red bar shrinks for another 0.5 s.
        ASSERT_GT(s.FramesUntil([&] { return target->hp == c.hp; }), 0);
        // 80 frames are 1.25 s: enough for the flight and the shrinking bar, about 1.1 s together,
        // and short of the 2 s reload, so the next shot has not changed the values.
        s.FramesUntil([] { return false; }, 80);
        EXPECT_TRUE(s.Part(*target, "Fire").gameObject().activeSelf());
        EXPECT_NEAR(s.Part(*target, "Fire").localScale().x, c.fire, 1e-5f);
        EXPECT_NEAR(s.Fill(*target, "Bar"), c.bar, 1e-5f);
        EXPECT_NEAR(s.Fill(*target, "RedBar"), c.bar, 1e-5f) << "the red part has caught up";
    }
}

// Hit points reach 0 when the last arrow is shot, but the pay comes when it lands: 50 x 1.2 = 60.
// With three archers other arrows can still be in the air, and the ship must pay only once.
TEST(Bartizan, OnlyTheArrowThatSinksTheShipPaysOnTheSaluteStandChannel) {
    const struct {
        bool vip;
        int archers;
        const char* channel;
    } cases[] = {{false, 1, "salute_stand"},
                 {true, 1, "vip_salute_stand"},
                 {false, 3, "salute_stand"}};  // arrows still under way at the sinking pay nothing
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel + std::string(" ") + std::to_string(c.archers));
        TowerScene s;
        DirecotEffectData::directorEffect[DirecotEffectData::bartizanIncome] = 0.2f;
        s.game.wallet().Put(ResourcesType::Money, 0);
        s.AddArchers(c.archers);
        const auto target = s.Sail({0, 0, 5}, c.vip);
        ASSERT_GT(s.FramesUntil([&] { return target->hp <= 0; }), 0);
        EXPECT_EQ(s.game.wallet().money(), 0) << "no pay before the sinking arrow lands";
        ASSERT_GT(s.FramesUntil([&] { return s.game.wallet().money() > 0; }, 128), 0);
        EXPECT_EQ(s.game.wallet().money(), 60) << "charge 50 with the 0.2 bonus";
        EXPECT_EQ(GameGAEvent::SentEvents().back().itemId, c.channel);
        EXPECT_FALSE(target->bar->gameObject().activeSelf());
        // Four more seconds let arrows still in the air come down, so a second payment would show.
        s.FramesUntil([] { return false; }, 256);
        EXPECT_EQ(s.game.wallet().money(), 60) << "a ship pays once";
    }
}

// With one hit point the first shot sinks the ship, so the pay hangs on a single arrow. Losing the
// ship before or after the hit must end that arrow with one log line and no pay.
TEST(Bartizan, AShipGoneUnderAnArrowEndsItWithoutPay) {
    // The maximum is static; the destructor puts 5 back even if an ASSERT leaves the test early.
    struct OneHitShips {
        OneHitShips() { BartizanShipSeat::maxHp = 1; }
        ~OneHitShips() { BartizanShipSeat::maxHp = 5; }
    } oneHit;
    for (const bool hit : {false, true}) {
        SCOPED_TRACE(hit ? "gone while its red bar shrinks" : "gone while the arrow flies");
        TowerScene s;
        s.game.wallet().Put(ResourcesType::Money, 0);
        s.AddArchers(1);
        // At z 20 the flight is longer than at the usual 5, so the ship can be removed with the
        // arrow still on its way.
        const auto target = s.Sail({0, 0, 20});
        s.engine.StepFrame(kFrame);
        ASSERT_EQ(target->hp, 0);
        const auto burning = [&] { return s.Part(*target, "Fire").gameObject().activeSelf(); };
        if (hit) {
            ASSERT_GT(s.FramesUntil(burning), 0) << "the arrow has hit";
        }
        engine::Destroy(&target->ship->gameObject());
        s.FramesUntil([] { return false; }, 256);
        EXPECT_EQ(CountConsole("小船消失"), 1);
        EXPECT_EQ(s.game.wallet().money(), 0);
    }
}

// The charge comes from the level data as the archer is added, without waiting for an upgrade. The
// data is reset before the checks, so levelCharge is read beforehand and the archer must hold its
// own value.
TEST(Bartizan, ANewArcherStandsOnItsPlatformAndEarnsItsLevelsChargeAtOnce) {
    TowerScene s;
    engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
    DataCenter::Instance().Reset();
    ASSERT_TRUE(DataCenter::Instance().Load(3));
    BuildingLevelData::InitUnitLevel(3);
    BuildingLevelData::dataIDLevelDict[26011] = 1;  // as the purchase leaves it
    const int levelCharge = BuildingLevelData::GetChargeByDataID(26011);
    s.tower.AddBartizan(26011, false);
    DataCenter::Instance().Reset();
    BuildingLevelData::InitUnitLevel(3);

    ASSERT_EQ(s.tower.bartizanSeats.size(), 1u);
    const BartizanSeat& archer = s.tower.bartizanSeats[0];
    EXPECT_GT(levelCharge, 0);
    EXPECT_EQ(archer.charge, levelCharge) << "no purchase earns nothing until an upgrade";
    EXPECT_EQ(s.tower.Charge(), levelCharge);
    ASSERT_TRUE(archer.build);
    EXPECT_EQ(archer.archer->transform().position(), archer.charactorPos->position());
    // Child 0 is the figure, hidden by the scene and now shown, while the lock goes the other way.
    EXPECT_TRUE(archer.archer->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(archer.seat->Find("Lock")->gameObject().activeSelf());

    // A new level puts a fresh platform under every archer, who stands on it.
    const engine::Transform* old = archer.build.get();
    // The old pointer is only compared and never followed, since the upgrade replaces the platform
    // it points to.
    s.tower.UpgradeScene(2, false);
    EXPECT_NE(s.tower.bartizanSeats[0].build.get(), old);
    s.tower.SetCharge(26019, 1);
    EXPECT_EQ(CountConsole("敬礼台没有找到要更改的收入 26019"), 1);
}

// Key 2602 sets its view off from the camera point: (10, 0, 10) plus (-20, 20, 22) gives (-10, 20,
// 32) for id 0. Key 2601 goes by an upgrade point: Point_1 at (0, 8, 0) plus (-14, 20, 14) gives
// (-14, 28, 14).
TEST(Bartizan, CameraViewsOfTheTowerItsArchersAndItsReloadTime) {
    TowerScene s;
    s.tower.cameraOffsetPoint = &s.Child(s.tower.transform(), "CameraPoint", {10, 0, 10});
    s.tower.upgradePointList = {{&s.Child(s.tower.transform(), "Point_1", {0, 8, 0}), 26011},
                                {&s.Child(s.tower.transform(), "Point_2", {2, 8, 0}), 26012}};
    using Sent = std::vector<std::string>;
    const struct {
        int unitKey, dataId;
        Vector3 target;
        float size;
        Sent sent;
    } cases[] = {
        {26, 0, {55, 20, -87}, 28, {}},
        {26, 1, {55, 20, -87}, 28, {"look 10,10", "select 26,26"}},
        {26, -1, {55, 20, -87}, 20, {}},  // back to the last stored view
        {26, 7, {}, 20, {}},
        {2602, 0, {-10, 20, 32}, 32, {}},
        {2602, 1, {-2, 20, 24}, 24, {"look 10,10", "select 26,26021"}},
        {2601, 1, {-14, 28, 14}, 18, {}},
        {2601, 26012, {-14, 28, 16}, 15, {}},
        {2601, 26019, {-14, 28, 14}, 18, {}},  // no such point: the first one
        {27, 0, {}, 20, {}},
    };
    EventProbe probe;
    probe.Listen();
    s.engine.StepFrame(kFrame);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.unitKey) + "/" + std::to_string(c.dataId));
        probe.seen.clear();
        Vector3 target;
        float size = 0;
        CallBack<> finish;
        // Returns true even where there is no view, as for 27/0 or 26/7, with a zero target and
        // size 20. The size starts at 0 here, so the 20 comes from the call.
        EXPECT_TRUE(s.tower.TryGetCameraPosition(c.unitKey, c.dataId, target, size, finish));
        if (finish) finish();
        EXPECT_LT((target - c.target).Magnitude(), 1e-4f);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(probe.seen, c.sent);
    }
    // The probe is destroyed before the scene, so it has to stop listening first.
    probe.StopListening();
    s.engine.StepFrame(kFrame);
}

}  // namespace
