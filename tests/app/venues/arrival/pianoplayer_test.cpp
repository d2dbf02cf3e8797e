/*
 * Checks how the pianist rolls for a note, retries or pauses, draws notes from four pools and
 * takes a tapped one back for money. PianoScene puts the settings in DataCenter, the church's
 * level in BuildingLevelData and the models and landing spots in the Pianoplayer, all before the
 * first frame starts it. The tests then show the pianist, step time and tap a note through its
 * Prop. The last test does the same with the pianist of the world scene.
 */
#include "venues/arrival/pianoplayer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/start_up.hpp"
#include "app/venues/arrival/world_scene_pickups.hpp"
#include "app/wallet_fixture.hpp"
#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "data/data_test_support.hpp"
#include "engine/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/game_scene_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/prop.hpp"
#include "venues/arrival/vault.hpp"

namespace {

constexpr float kFrame = 0.02f;

// A church at level 2 with its pianist, four note models "Note1" .. "Note4" (each with its tap
// collider two levels down), `spots` landing spots, a base tip of 11 and the note settings given.
struct PianoScene : WalletScene {
    GameSceneManager& registry =
        engine::GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();
    Vault& vault = engine::GameObject::Create("Vault").AddComponent<Vault>();
    Pianoplayer& piano = engine::GameObject::Create("Piano").AddComponent<Pianoplayer>();
    engine::GameObject& pianist = engine::GameObject::Create("Pianist");
    engine::GameObject& fx = engine::GameObject::Create("FX_note");
    engine::GameObject& notes = engine::GameObject::Create("PianoLists");

    PianoScene(float chance, float renew, float pause, int cap, int spots) {
        StartUpGame();
        game.context().newbieGuide = false;
        DirecotEffectData::Init({});
        registry.pianoplayer = &piano;
        registry.vault = &vault;
        auto gd = std::make_unique<GameData>();
        // Index 1 holds the chance for a church at level 2, so SetChance writes to that index too.
        gd->propmsg.PianoNotesratio = {0, chance};
        gd->propmsg.PianoNoteRenewTime = renew;
        gd->propmsg.PianoNoteIntervalTime = pause;
        gd->propmsg.PianoNoteMaxNumber = cap;
        DataCenter::Instance().gd = std::move(gd);
        BuildingLevelData::idLevelDict[12] = 2;
        for (int kind = 1; kind <= 4; ++kind) {
            // The digit at the end is the note's kind. When a note is tapped, its name leads it
            // back to its pool: "Note3" belongs to NotesPool[2].
            engine::GameObject& model = engine::GameObject::Create("Note" + std::to_string(kind));
            engine::GameObject& body = engine::GameObject::Create("Body");
            engine::GameObject& collider = engine::GameObject::Create("Collider");
            body.transform().SetParent(&model.transform());
            collider.transform().SetParent(&body.transform());
            collider.AddComponent<engine::BoxCollider>();
            collider.AddComponent<Prop>().propType = PropType::PianoNote;
            model.SetActive(false);
            piano.Notes.emplace_back(&model);
        }
        engine::GameObject& landing = engine::GameObject::Create("Landing");
        for (int k = 0; k < spots; ++k) {
            engine::GameObject& spot = engine::GameObject::Create("Spot");
            spot.transform().SetParent(&landing.transform());
            spot.transform().set_position({static_cast<float>(k), 0, 5});
        }
        piano.transparent = &landing.transform();
        piano.Player = &pianist;
        piano.FX_note = &fx;
        piano.PianoLists = &notes.transform();
        // The models, spots and settings above have to be in place by now, because the pianist
        // sets itself up from them in this frame.
        engine.StepFrame(kFrame);  // the registry starts the pianist
        game.wallet().SetSumOfAllUnits(
            100);  // after the controller has counted the units at its start
        // With coefficients of 1, the 100 units give a base tip of √100 × 1 + 1 = 11, the sum a
        // tapped note is expected to pay.
        WorldScenePickups::UnitCoefficients();
        // Comes last, so that the log lines counted by the tests are their own and not left over
        // from setting up.
        engine::Logger::ClearConsole();
    }
    // Levels, bonuses and configuration are shared by the whole program and would otherwise reach
    // the next test.
    ~PianoScene() {
        BuildingLevelData::idLevelDict.clear();
        DirecotEffectData::directorEffect.clear();
        DataCenter::Instance().Reset();
    }

    void Run(float seconds) {
        // Rounds to whole steps, so 1.5 s is 75 frames even if the division comes out slightly
        // below that.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            engine.StepFrame(kFrame);
    }
    void SetChance(float chance) { DataCenter::Instance().gd->propmsg.PianoNotesratio[1] = chance; }
    // Follows the tree built in the constructor, note to body to collider, since the Prop sits on
    // the collider and not on the note itself.
    static Prop& PropOf(engine::GameObject& note) {
        return *note.transform().GetChild(0)->GetChild(0)->gameObject().GetComponent<Prop>();
    }
};

}  // namespace

TEST(Pianoplayer, PlaysAndRetriesAfterAFailedRollThenPausesAfterEachNoteUpToTheCap) {
    // No chance at first, a retry after 2 s, a pause of 3 s, a cap of 2 and ten spots. The roll at
    // 0 s fails and the retry at 2 s throws the first note. The pause ends at 5 s with the second
    // note, and the next one ends at 8 s, where the cap stops a third.
    PianoScene s(0, 2, 3, 2, 10);
    EXPECT_FALSE(s.pianist.activeSelf()) << "hidden until the church shows it";
    s.piano.ShowPianoPlayer();
    EXPECT_TRUE(s.pianist.activeSelf());
    EXPECT_TRUE(s.piano.isRenewtimer) << "a chance of 0 fails";
    s.Run(1.5f);
    EXPECT_TRUE(s.fx.activeSelf()) << "the pianist keeps playing while it retries";
    EXPECT_EQ(s.piano.LiveNotes(), 0);

    s.SetChance(1);
    s.Run(1);  // the retry at 2 s succeeds
    EXPECT_EQ(s.piano.LiveNotes(), 1);
    EXPECT_TRUE(s.piano.isStarttimer);
    EXPECT_FALSE(s.fx.activeSelf()) << "idle while pausing";
    // Switched on by hand to see whether a later frame of the same pause turns it off again; it
    // must not.
    s.fx.SetActive(true);
    s.Run(kFrame);
    EXPECT_TRUE(s.fx.activeSelf()) << "the pause idles the pianist once, as it starts";
    s.fx.SetActive(false);
    s.Run(2);
    EXPECT_EQ(s.piano.LiveNotes(), 1) << "still pausing";
    s.Run(1);  // the pause ends at 5 s and the next roll succeeds
    EXPECT_EQ(s.piano.LiveNotes(), 2);
    s.Run(3);
    EXPECT_EQ(s.piano.LiveNotes(), 2) << "cap 2";
}

TEST(Pianoplayer, NotesComeFromAllFourPoolsAndATappedNoteGoesBackToThePoolOfItsKind) {
    // A certain roll with no waiting throws a note nearly every frame, and neither the cap of 100
    // nor the 60 spots is reached in 40 frames.
    PianoScene s(1, 0, 0, 100, 60);
    s.piano.ShowPianoPlayer();
    s.Run(40 * kFrame);
    ASSERT_GE(s.piano.LiveNotes(), 30);
    for (std::size_t kind = 0; kind < 4; ++kind)
        EXPECT_GT(s.piano.NotesPool[kind]->LiveCount(), 0u) << "kind " << kind + 1;

    engine::GameObject& tapped = *s.piano.note.get();
    // Zero-based, so that it can index NotesPool: the digit '1' gives 0.
    const std::size_t kind = tapped.name()[Pianoplayer::kKindDigit] - '1';
    const std::size_t freeSpots = s.piano.showtrans.size();
    const int live = s.piano.LiveNotes(), moneyBefore = s.game.wallet().money();
    // With both timers off no new note appears, so the differences below come from the tap alone.
    s.piano.isStarttimer = s.piano.isRenewtimer = false;  // hold the pianist
    PianoScene::PropOf(tapped).TriggerEffect();
    EXPECT_FALSE(tapped.activeSelf());
    EXPECT_EQ(s.piano.NotesPool[kind]->IdleCount(), 1u);
    EXPECT_EQ(s.piano.LiveNotes(), live - 1);
    EXPECT_EQ(s.piano.showtrans.size(), freeSpots + 1);
    EXPECT_EQ(s.game.wallet().money() - moneyBefore, 11);
    // Rewarding the same note a second time must not lower the live count again.
    s.piano.GetNoteReward(tapped);
    EXPECT_EQ(s.piano.LiveNotes(), live - 1) << "a note back in its pool is live no more";

    s.piano.Playani();
    // The kind of the next note is not fixed, so the test keeps throwing for up to 40 frames until
    // the one idle note of this kind is taken.
    for (int k = 0; k < 40 && s.piano.NotesPool[kind]->IdleCount() == 1; ++k)
        s.Run(kFrame);
    EXPECT_EQ(s.piano.NotesPool[kind]->IdleCount(), 0u);
    EXPECT_TRUE(tapped.activeSelf()) << "the next note of that kind reuses it";
}

TEST(Pianoplayer, ANoteOfAnotherNameIsRefusedWithALogLine) {
    struct Case {
        const char* name;
        const char* logged;
    };
    // "Nt1" is too short to have a character at position 4. The digits 9 and 0 lie just outside
    // the kinds 1 to 4, one on either side.
    for (const Case& c : {Case{"Nt1", "has no digit at position 4"},
                          Case{"Note9(Clone)", "is of no kind of the 4 pools"},
                          Case{"Note0", "is of no kind of the 4 pools"}}) {
        // The roll is certain and the pause is 5 s, so there is exactly one note while the case
        // runs.
        PianoScene s(1, 0, 5, 10, 5);
        s.piano.ShowPianoPlayer();
        ASSERT_EQ(s.piano.LiveNotes(), 1);
        engine::GameObject& note = *s.piano.note.get();
        note.set_name(c.name);
        const int moneyBefore = s.game.wallet().money();
        PianoScene::PropOf(note).TriggerEffect();
        // A refused tap leaves the note lying, pays nothing and logs a single line, so a wrong
        // name cannot cost the pool a note.
        EXPECT_TRUE(note.activeSelf()) << c.name;
        EXPECT_EQ(s.piano.LiveNotes(), 1) << c.name;
        EXPECT_EQ(s.game.wallet().money(), moneyBefore) << c.name;
        EXPECT_EQ(data_test::CountConsole(c.logged), 1) << c.name << "\n"
                                                        << data_test::ConsoleText();
    }
}

TEST(Pianoplayer, TheWorldScenesPianistThrowsNotesThatATapReturns) {
    WorldScenePickups s;
    Pianoplayer* piano = s.Find<Pianoplayer>("Church/Pianist");
    ASSERT_TRUE(piano);
    // The registry starts the pianist, so it has to know it before Start is called.
    s.registry.pianoplayer = piano;
    // Both entries are 1, so the first roll succeeds.
    DataCenter::Instance().gd->propmsg.PianoNotesratio = {1, 1};
    BuildingLevelData::idLevelDict[12] = 2;
    s.Start();
    ASSERT_EQ(piano->NotesPool.size(), 4u);
    EXPECT_EQ(piano->showtrans.size(), 6u);
    ASSERT_TRUE(piano->Player);
    EXPECT_FALSE(piano->Player->activeSelf());

    piano->ShowPianoPlayer();
    ASSERT_EQ(piano->LiveNotes(), 1);
    engine::GameObject& note = *piano->note.get();
    EXPECT_EQ(note.transform().parent(), piano->PianoLists.get());
    s.engine.StepFrame(kFrame);
    const int moneyBefore = s.game.wallet().money();
    PianoScene::PropOf(note).TriggerEffect();
    EXPECT_FALSE(note.activeSelf());
    EXPECT_EQ(s.game.wallet().money() - moneyBefore, 11);
    // The throw took one of the six landing spots, and the tap has to give it back.
    EXPECT_EQ(piano->showtrans.size(), 6u);
    // Another second of play, so that errors logged after the tap are caught by the counts below
    // as well.
    for (int k = 0; k < 50; ++k)
        s.engine.StepFrame(kFrame);
    EXPECT_EQ(data_test::CountConsole("Animator"), 0) << data_test::ConsoleText();
    EXPECT_EQ(data_test::CountConsole("Pianoplayer"), 0) << data_test::ConsoleText();
}
