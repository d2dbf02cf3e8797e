/*
 * Checks how ChooseBury picks one of four disposals for a funeral leader: burial, second cemetery,
 * cremation or port. ChoiceScene sets up the areas, commits leaders as load through
 * BattalionListAdd and asks for a decision through SetBury, which writes the result into the
 * leader. An idle area is preferred, then one with room, and in a full world a random draw against
 * a share that depends on the stars. Areas must be opened before load is filled in, and the random
 * source is prepared last, just before the decision.
 */
#include "venues/disposal/choose_bury.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "app/game_manager.hpp"
#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/random.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/salute_stand.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

// Distinct from 0, which opens an area with no seats or rooms in it; -1 leaves the area's unlock
// key unwritten.
constexpr int kClosed = -1;
constexpr int kMainRows = 2;

// World 3 with every disposal area registered and closed, a main cemetery of two rows, and the
// unlock rows of the crematorium and second cemetery (1) and of the port (2), whose shares are
// 0, 0.25 and 1 at 0, 1 and 2 stars.
struct ChoiceScene {
    // Declared first because members are initialised in declaration order: the game objects below
    // are created in this engine, and it is destroyed after the other members.
    engine::Engine engine;
    GameManager& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    GameSceneManager& registry =
        engine::GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();
    Cemetery& cemetery = engine::GameObject::Create("Cemetery").AddComponent<Cemetery>();
    Port& port = engine::GameObject::Create("Port").AddComponent<Port>();
    SaluteStand& stand = engine::GameObject::Create("SaluteStand").AddComponent<SaluteStand>();
    Crematorium& crematorium =
        engine::GameObject::Create("Crematorium").AddComponent<Crematorium>();
    Memorial& memorial = engine::GameObject::Create("Memorial").AddComponent<Memorial>();
    SubsidiaryCemetery& second =
        engine::GameObject::Create("SubsidiaryCemetery").AddComponent<SubsidiaryCemetery>();
    ChooseBury& choice = ChooseBury::Instance();

    // Saved keys, the console and the data centre are shared between scenes, so the scene begins
    // from empty preferences and an empty log and brings its own unlock data.
    ChoiceScene() {
        Prefs().DeleteAll();
        engine::Logger::ClearConsole();
        // The world number has to match the keys written by OpenCrematorium and Stars, which use 3
        // as well.
        game.context().worldId = 3;
        registry.cemetery = &cemetery;
        registry.port = &port;
        registry.saluteStand = &stand;
        registry.crematorium = &crematorium;
        registry.memorial = &memorial;
        registry.subsidiaryCemetery = &second;
        for (int row = 0; row < kMainRows; ++row)  // rows of every state count
            cemetery.cemeteryLists.push_back(std::make_shared<CemeteryList>());
        auto gd = std::make_unique<GameData>();
        for (int row : {1, 2}) {
            SceneModuleUnlockData data;
            data.id = row;
            // Indexed by the number of stars, so one star gives 0.25, which lets draws 0 to 24 win
            // out of 100.
            data.ratio = {0, 0.25f, 1};
            gd->sceneModuleUnlockDatasDict[row] = data;
        }
        // Ownership passes to the data centre, which outlives the scene; the destructor resets it
        // so that the next test does not read these rows.
        DataCenter::Instance().gd = std::move(gd);
    }
    ~ChoiceScene() {
        Prefs().DeleteAll();
        DataCenter::Instance().gd.reset();
    }
    static engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

    // Opens the port with `seats` salute seats; kClosed leaves it closed.
    void OpenPort(int seats) {
        // Returns before the unlock key is written, so a closed port differs from an open one with
        // zero seats.
        if (seats == kClosed) return;
        Prefs().SetInt(PrefKeys::PortUnlock, 1);
        for (int k = 0; k < seats; ++k)
            stand.portSeats.emplace_back().id = 25011 + k;
    }
    // Opens the crematorium with `rooms` farewell rooms; kClosed leaves it closed.
    void OpenCrematorium(int rooms, UnlockState state = UnlockState::Unlock) {
        if (rooms == kClosed) return;
        Prefs().SetInt(PrefKeys::CrematoriumUnlock(3), 1);
        // The saved key and the state are set independently. A test can thereby have a crematorium
        // that is unlocked in the preferences but still in another state, and expect it to be
        // passed over.
        crematorium.state = state;
        for (int k = 0; k < rooms; ++k) {
            MemorialRoom room;
            room.unitId = 17011 + k;
            room.unlock = true;
            memorial.memorialRooms.push_back(room);
        }
    }
    // Opens the second cemetery with `rows` rows, `resetting` of them resetting; kClosed leaves
    // it closed.
    void OpenSecond(int rows, int resetting = 0, UnlockState state = UnlockState::Unlock) {
        if (rows == kClosed) return;
        Prefs().SetInt(PrefKeys::SubsidiaryCemeteryUnlock, 1);
        second.state = state;
        for (int k = 0; k < rows; ++k) {
            second.cemeteryLists.push_back(std::make_shared<CemeteryList>());
            second.cemeteryLists.back()->isSubsidiary = true;
            // The first `resetting` rows are marked, so 3 rows with 1 resetting leave 2 that can
            // take a family.
            if (k < resetting) second.cemeteryLists.back()->state = CemeteryListState::Resetting;
        }
    }
    void Stars(int stars) { Prefs().SetInt(PrefKeys::SceneStar(3), stars); }

    Actor& NewLeader(bool vip = false) {
        Actor& leader = engine::GameObject::Create("Leader").AddComponent<Actor>();
        leader.actorType = vip ? ActorType::VipVisitor : ActorType::Visitor;
        return leader;
    }
    // Commits `load[d]` new leaders to disposal d (Burial, SubsidiaryBurial, Cremation, Port).
    void Commit(const std::array<int, 4>& load) {
        // The index is cast straight to the enum, so the four numbers of a load must stay in the
        // order burial, second cemetery, cremation, port. {1, 2, 3, 2} commits eight leaders.
        for (int d = 0; d < 4; ++d)
            for (int k = 0; k < load[d]; ++k)
                choice.BattalionListAdd(NewLeader(), static_cast<AcotrDemand>(d));
    }
    // Every open area and the main cemetery at exactly their capacity.
    void Fill() {
        // Reads the present capacities, so it has to come after the areas are opened. With a port
        // of 2 seats, 3 farewell rooms and 2 rows it commits 2, 2, 3 and 2 leaders; an area left
        // closed has none to fill.
        Commit({kMainRows, second.GetMemorialRoomsCount(), memorial.GetMemorialRoomsCount(),
                static_cast<int>(stand.portSeats.size())});
    }
    // Seeds the engine's source so that its next draw from 0 to 99 is `draw`.
    void NextDraw(int draw) {
        // Tries seeds from 1 upwards on a throwaway generator until the first number drawn is the
        // wanted one, then gives that seed to the engine. The wanted number must lie in 0 to 99,
        // or the search would not end. Anything else that draws between this call and the decision
        // would use the number up.
        for (std::uint64_t seed = 1;; ++seed)
            if (engine::Random(seed).Range(0, 100) == draw) {
                engine.random().Seed(seed);
                return;
            }
    }
    // The new leader is decided but not committed, so asking repeatedly does not change the load.
    AcotrDemand Decide(bool vip = false) {
        Actor& leader = NewLeader(vip);
        leader.actorDemand = AcotrDemand::Cremation;  // overwritten by every decision
        choice.SetBury(leader);
        return leader.actorDemand;
    }
};

constexpr auto kBurial = AcotrDemand::Burial;
constexpr auto kSecond = AcotrDemand::SubsidiaryBurial;
constexpr auto kCremation = AcotrDemand::Cremation;
constexpr auto kPort = AcotrDemand::Port;

TEST(ChooseBury, IdleAreasFirstThenAreasWithRoomInOrderOfAdvance) {
    // Ranking is port, crematorium, second cemetery, main cemetery, first among idle areas and
    // then among those with room. Load {0, 0, 1, 1} shows that idleness outweighs rank: the port
    // still has one of its 2 seats free, yet the idle second cemetery wins.
    const struct {
        const char* label;
        int seats, rooms, rows;   // capacity of port, crematorium, second cemetery, or kClosed
        std::array<int, 4> load;  // committed leaders: burial, second, cremation, port
        AcotrDemand expected;
        // A resetting row takes nobody. In the last case 3 rows less 1 leave room for 2, both
        // committed, so the leader goes to the main cemetery, which has 1 of 2 rows taken.
        int resetting = 0;  // second-cemetery rows resetting
    } cases[] = {
        {"only the main cemetery, idle", kClosed, kClosed, kClosed, {0, 0, 0, 0}, kBurial},
        {"only the main cemetery, far over its rows",
         kClosed,
         kClosed,
         kClosed,
         {9, 0, 0, 0},
         kBurial},
        {"every area idle: the port", 2, 3, 2, {0, 0, 0, 0}, kPort},
        {"port busy: the idle crematorium", 2, 3, 2, {0, 0, 0, 1}, kCremation},
        {"port and crematorium busy: the idle second cemetery", 2, 3, 2, {0, 0, 1, 1}, kSecond},
        {"every area busy: the idle main cemetery", 2, 3, 2, {0, 1, 1, 1}, kBurial},
        {"none idle: the port's room", 2, 3, 2, {1, 1, 1, 1}, kPort},
        {"port full: the crematorium's room", 2, 3, 2, {1, 1, 1, 2}, kCremation},
        {"port and crematorium full: the second cemetery's room", 2, 3, 2, {1, 1, 3, 2}, kSecond},
        {"only the main cemetery has room", 2, 3, 2, {1, 2, 3, 2}, kBurial},
        {"port and crematorium full, main idle", 2, 3, kClosed, {0, 0, 3, 2}, kBurial},
        {"second cemetery idle but every row resetting",
         kClosed,
         kClosed,
         2,
         {1, 0, 0, 0},
         kBurial,
         2},
        {"second cemetery's rows not resetting are its room",
         kClosed,
         kClosed,
         3,
         {1, 1, 0, 0},
         kSecond,
         1},
        {"second cemetery full without its resetting row",
         kClosed,
         kClosed,
         3,
         {1, 2, 0, 0},
         kBurial,
         1},
    };
    for (const auto& c : cases) {
        // A new scene for each case, so that the areas and preferences of one do not carry over
        // into the next.
        ChoiceScene s;
        s.OpenPort(c.seats);
        s.OpenCrematorium(c.rooms);
        s.OpenSecond(c.rows, c.resetting);
        s.Commit(c.load);
        EXPECT_EQ(s.Decide(), c.expected) << c.label;
    }
}

TEST(ChooseBury, AFullWorldSendsAStarDependentShareToTheMostAdvancedOpenArea) {
    // The draw wins when it is below the share times 100. For 0.25 the limit is 25, so 24 wins and
    // 25 is buried; for 0 even draw 0 fails; for 1 the highest draw, 99, still wins.
    const struct {
        const char* label;
        bool port, crematorium, second;  // open, each filled to its capacity
        int stars;                       // share 0, 0.25 or 1
        int draw;                        // the engine's next draw from 0 to 99
        AcotrDemand expected;
        bool vip = false;
        // One value serves both the crematorium and the second cemetery, so in the "Unlocking"
        // case neither can take the share and the leader is buried.
        UnlockState state = UnlockState::Unlock;  // of the crematorium and second cemetery
    } cases[] = {
        {"a quarter: draw 24 goes to the port", true, true, true, 1, 24, kPort},
        {"a quarter: draw 25 is buried", true, true, true, 1, 25, kBurial},
        {"no share loses even draw 0", true, false, false, 0, 0, kBurial},
        {"the whole share wins draw 99", true, false, false, 2, 99, kPort},
        {"a VIP stays buried", true, true, true, 2, 0, kBurial, true},
        {"no port: the crematorium's share", false, true, true, 1, 24, kCremation},
        {"crematorium not in its open state", false, true, true, 2, 0, kBurial, false,
         UnlockState::Unlocking},
        {"only the second cemetery: its share", false, false, true, 1, 24, kSecond},
        {"second cemetery not in its open state", false, false, true, 2, 0, kBurial, false,
         UnlockState::Lock},
    };
    for (const auto& c : cases) {
        ChoiceScene s;
        s.OpenPort(c.port ? 2 : kClosed);
        s.OpenCrematorium(c.crematorium ? 3 : kClosed, c.state);
        s.OpenSecond(c.second ? 2 : kClosed, 0, c.state);
        s.Stars(c.stars);
        // Has to follow the three openings, whose capacities it reads, and leaves no area with
        // room, so that the share is what decides.
        s.Fill();
        s.NextDraw(c.draw);
        EXPECT_EQ(s.Decide(c.vip), c.expected) << c.label;
    }
}

TEST(ChooseBury, ALeaderCountsFromItsHandOffNotFromItsDecision) {
    ChoiceScene s;
    s.OpenPort(2);
    s.OpenCrematorium(3);
    Actor& first = s.NewLeader();
    s.choice.SetBury(first);
    EXPECT_EQ(first.actorDemand, kPort);
    // The port has 2 seats and no committed leader yet, so it still counts as idle although the
    // first family was already sent there.
    EXPECT_EQ(s.Decide(), kPort) << "decided before the first coffin's hand-off";
    s.choice.BattalionListAdd(first, first.actorDemand);
    // Now the port holds one leader. A seat is left, but the crematorium is idle and idle areas
    // come first.
    EXPECT_EQ(s.Decide(), kCremation) << "decided after it";
}

TEST(ChooseBury, ListsAddDeleteAndCountPerDisposal) {
    ChoiceScene s;
    Actor& first = s.NewLeader();
    Actor& second = s.NewLeader();
    s.choice.BattalionListAdd(first, kCremation);
    s.choice.BattalionListAdd(second, kCremation);
    // The same leader may be in a list twice and counts twice, which the deletions below rely on.
    s.choice.BattalionListAdd(first, kCremation);
    s.choice.BattalionListAdd(second, kPort);
    // A demand outside the four disposals is ignored when adding, and below when deleting, without
    // an error in the log.
    s.choice.BattalionListAdd(first, static_cast<AcotrDemand>(7));
    EXPECT_EQ(s.choice.BuryListCount(kCremation), 3);
    EXPECT_EQ(s.choice.BuryListCount(kPort), 1);
    EXPECT_EQ(s.choice.BuryListCount(kBurial), 0);
    EXPECT_EQ(s.choice.BuryListCount(kSecond), 0);

    s.choice.BattalionListDelete(second, kBurial);  // not in that list
    s.choice.BattalionListDelete(first, static_cast<AcotrDemand>(7));
    EXPECT_EQ(s.choice.BuryListCount(kCremation), 3);
    s.choice.BattalionListDelete(first, kCremation);  // its first entry only
    EXPECT_EQ(s.choice.BuryListCount(kCremation), 2);
    s.choice.BattalionListDelete(first, kCremation);
    // The list held first, second, first. The two deletions before this one leave just the second
    // leader, so a third finds nothing and the count stays at 1.
    s.choice.BattalionListDelete(first, kCremation);
    EXPECT_EQ(s.choice.BuryListCount(kCremation), 1);
    EXPECT_EQ(s.choice.BuryListCount(kPort), 1);

    // This check must come before the next line, because counting an unknown demand does log the
    // message, while adding and deleting one did not.
    EXPECT_FALSE(engine::Logger::ConsoleContains("没有找到埋葬队伍"));
    EXPECT_EQ(s.choice.BuryListCount(static_cast<AcotrDemand>(7)), 0);
    EXPECT_TRUE(engine::Logger::ConsoleContains("没有找到埋葬队伍", engine::LogLevel::Error));
}

TEST(ChooseBury, AnOpenAreaWithoutSeatsOrRoomsCountsAsClosed) {
    // An open port with 0 seats carries no load either, so a plain "nobody committed" test would
    // call it idle and send the first leader there. Capacity has to be looked at first.
    const struct {
        const char* label;
        int seats, rooms;         // of the open port and crematorium, or kClosed
        std::array<int, 4> load;  // committed leaders: burial, second, cremation, port
        AcotrDemand expected;
    } cases[] = {
        {"a port without seats: the idle crematorium", 0, 3, {0, 0, 0, 0}, kCremation},
        {"a crematorium without rooms: the main cemetery's room",
         kClosed,
         0,
         {1, 0, 0, 0},
         kBurial},
        {"neither has room for anyone", 0, 0, {0, 0, 0, 0}, kBurial},
        {"a full world's whole share skips the seatless port",
         0,
         3,
         {kMainRows, 0, 3, 0},
         kCremation},
    };
    for (const auto& c : cases) {
        ChoiceScene s;
        s.OpenPort(c.seats);
        s.OpenCrematorium(c.rooms);
        // Two stars make the share 1, and draw 99 is the hardest to win. They matter to the last
        // case, where the main cemetery and the crematorium are full; the others are settled
        // earlier by an idle area or by room.
        s.Stars(2);
        s.Commit(c.load);
        s.NextDraw(99);
        EXPECT_EQ(s.Decide(), c.expected) << c.label;
    }
}

TEST(ChooseBury, ALeaderGoneOrDisabledNoLongerCountsAsLoad) {
    ChoiceScene s;
    s.OpenPort(1);
    Actor& destroyed = s.NewLeader();
    Actor& hidden = s.NewLeader();
    Actor& disabled = s.NewLeader();
    Actor& waiting = s.NewLeader();
    // Four leaders are committed to a single seat, so the port stays full as long as more than
    // none of them is counted.
    for (Actor* leader : {&destroyed, &hidden, &disabled, &waiting})
        s.choice.BattalionListAdd(*leader, kPort);
    // The count drops this leader at once, before the next frame runs, and leaves out the inactive
    // and the disabled one as well, so 4 entries count as 1.
    engine::Destroy(&destroyed.gameObject());
    hidden.gameObject().SetActive(false);
    disabled.set_enabled(false);
    EXPECT_EQ(s.choice.BuryListCount(kPort), 1) << "in the frame of the destruction";
    s.engine.StepFrame(0.02f);
    EXPECT_EQ(s.choice.BuryListCount(kPort), 1);
    // One seat and one counted leader make the port full, and the main cemetery is idle, so the
    // leader is buried without a draw.
    EXPECT_EQ(s.Decide(), kBurial) << "the one seat is the waiting leader's";

    s.choice.BattalionListDelete(waiting, kPort);
    EXPECT_EQ(s.choice.BuryListCount(kPort), 0);
    EXPECT_EQ(s.Decide(), kPort) << "the port is idle again";
}

}  // namespace
