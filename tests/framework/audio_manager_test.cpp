/*
 * Checks the audio manager through the events that the audio output records and the state of its
 * two sources, one for music and one for effects. The fixture builds a configured manager and runs
 * one frame so that it starts up; tests then change stored preferences, call the manager and let
 * time pass in fixed steps. Preferences are shared state, so they are cleared before and after
 * each test.
 */
#include <gtest/gtest.h>

#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "framework/audio_manager.hpp"
#include "test_world_controller.hpp"

namespace {

using engine::AudioEvent;

struct AudioFixture {
    // The members depend on this order: the engine comes first, then the object, then the music
    // source before the effects source, and the manager last.
    engine::Engine engine;
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    engine::GameObject& object = engine::GameObject::Create("AudioManager");
    engine::AudioSource& music = object.AddComponent<engine::AudioSource>();
    engine::AudioSource& effects = object.AddComponent<engine::AudioSource>();
    AudioManager& audio = Make(object);

    static AudioManager& Make(engine::GameObject& object) {
        auto& a = object.AddComponent<AudioManager>();
        a.tap = {"tap", 0.25f};
        a.money = {"money", 0.5f};
        a.bgm = {{"world1", 30}, {"world2", 40}};
        return a;
    }
    AudioFixture() {
        prefs.DeleteAll();
        engine::AudioOutput::Clear();
        // 0.125 is exact in binary, so repeated steps add up without drift and the timing checks
        // can sit right on a boundary.
        engine.StepFrame(0.125f);  // Start picks the sources
    }
    ~AudioFixture() { prefs.DeleteAll(); }
    void Run(double seconds) { engine.RunFor(seconds, 0.125f); }
    std::vector<std::string> Played(AudioEvent::Kind kind) const {
        std::vector<std::string> clips;
        for (const AudioEvent& e : engine::AudioOutput::Events())
            if (e.kind == kind) clips.push_back(e.clip);
        return clips;
    }
};

using Clips = std::vector<std::string>;

TEST(AudioManager, EffectsObeyTheAudioSwitch) {
    AudioFixture f;
    ASSERT_EQ(AudioManager::instance, &f.audio);
    f.audio.Tap();
    f.audio.Money();  // same frame: both sound
    EXPECT_EQ(f.Played(AudioEvent::Kind::OneShot), (Clips{"tap", "money"}));

    // With no delay this is a one-shot, the third and last one counted below. It also leaves its
    // clip and volume on the effects source.
    f.audio.PlaySfx(f.audio.tap, 0, 0.5f);
    f.prefs.SetInt("Audio", 0);
    f.audio.Money();
    // A delayed effect would show up as a Play event, so the run past its one second proves that
    // it was never scheduled.
    f.audio.PlaySfx(f.audio.money, 1, 1);
    f.Run(1.5);
    EXPECT_EQ(f.Played(AudioEvent::Kind::OneShot).size(), 3u);
    EXPECT_TRUE(f.Played(AudioEvent::Kind::Play).empty());
    EXPECT_EQ(f.effects.clip.name, "tap");  // untouched while off
    EXPECT_FLOAT_EQ(f.effects.volume, 0.5f);
}

TEST(AudioManager, ALaterDelayedEffectReplacesTheWaitingOne) {
    AudioFixture f;
    f.audio.PlaySfx(f.audio.tap, 0.5f, 1);
    f.audio.PlaySfx(f.audio.money, 0.5f, 1);
    f.Run(1);
    EXPECT_EQ(f.Played(AudioEvent::Kind::Play), (Clips{"money"}));
}

TEST(AudioManager, MusicFollowsTheWorldAndTheBgmSwitch) {
    AudioFixture f;
    f.audio.PlayBgm();  // no game controller yet: world 1's music
    EXPECT_EQ(f.music.clip.name, "world1");
    EXPECT_TRUE(f.music.isPlaying());
    EXPECT_TRUE(f.music.loop);

    f.prefs.SetInt("World", 2);
    f.audio.PlayBgm();  // still no controller: the index stays
    EXPECT_EQ(f.music.clip.name, "world1");
    engine::GameObject::Create("Game").AddComponent<TestWorldController>();
    f.audio.PlayBgm();
    EXPECT_EQ(f.music.clip.name, "world2");

    // Playback has to move off zero for the later check of a restart to mean something, yet stay
    // short of the automatic start at three seconds.
    f.Run(2);
    f.prefs.SetInt("Bgm", 0);
    f.audio.PlayBgm();
    EXPECT_FALSE(f.audio.BgmNotPlaying());
    f.prefs.SetInt("Bgm", 1);
    f.audio.PlayBgm();
    EXPECT_TRUE(f.audio.BgmNotPlaying());
    EXPECT_FLOAT_EQ(f.music.time(), 0.0f);  // from the start

    // World 3 becomes index 2, while the fixture lists only two tracks, at 0 and 1.
    f.prefs.SetInt("World", 3);  // no music for world 3: logged, the music plays on
    f.audio.PlayBgm();
    EXPECT_TRUE(
        engine::Logger::ConsoleContains("no music for world index 2", engine::LogLevel::Warning));
    EXPECT_EQ(f.music.clip.name, "world2");
    EXPECT_TRUE(f.music.isPlaying());
}

TEST(AudioManager, StartsTheMusicThreeSecondsAfterStartAndStaysSingle) {
    AudioFixture f;
    // Startup happened in the fixture's frame, so this stops at 2.75 seconds and the next quarter
    // reaches exactly three.
    f.Run(2.75);
    EXPECT_FALSE(f.music.isPlaying());
    f.Run(0.25);
    EXPECT_EQ(f.Played(AudioEvent::Kind::Play), (Clips{"world1"}));

    engine::GameObject& second = engine::GameObject::Create("AudioManager again");
    second.AddComponent<AudioManager>();
    // The second manager removes its whole object within a frame, and the shared instance still
    // points to the first.
    f.engine.StepFrame(0.125f);
    EXPECT_EQ(engine::GameObject::Find("AudioManager again"), nullptr);
    EXPECT_EQ(AudioManager::instance, &f.audio);
}

}  // namespace
