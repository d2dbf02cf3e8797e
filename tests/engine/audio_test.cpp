/*
 * Plays sounds through an AudioSource and checks them by the events AudioOutput records and by the
 * source's own clock. The engine runs frames of 0.125 s to let clips end, loop or start late. The
 * event list is static and outlives a test, so the fixture empties it first. The last test loads
 * clips and sprites from temporary resource files, then a scene that names one of the clips.
 */
#include <gtest/gtest.h>

#include "engine/audio.hpp"
#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "engine/sprite.hpp"
#include "temp_resources.hpp"

using namespace engine;

namespace {

struct AudioFixture {
    TempResources resources;
    Engine engine;
    GameObject& object = GameObject::Create("Speaker");
    AudioSource& source = object.AddComponent<AudioSource>();
    AudioClip tap{"tap", 0.5f};
    AudioClip song{"song", 2};

    AudioFixture() { AudioOutput::Clear(); }
    void Run(double seconds) { engine.RunFor(seconds, 0.125f); }
    // The comparison adds 0 or 1, so the sum is the number of events that match both kind and
    // clip.
    std::size_t Count(AudioEvent::Kind kind, const std::string& clip) const {
        std::size_t n = 0;
        for (const AudioEvent& e : AudioOutput::Events())
            n += e.kind == kind && e.clip == clip;
        return n;
    }
};

TEST(AudioSource, PlayingFollowsTheClipLength) {
    AudioFixture f;
    f.source.clip = f.song;
    f.source.Play();
    EXPECT_TRUE(f.source.isPlaying());
    // One frame short of the 2 s clip; the next frame ends it.
    f.Run(1.875);
    EXPECT_TRUE(f.source.isPlaying());
    f.Run(0.125);
    EXPECT_FALSE(f.source.isPlaying());

    f.source.loop = true;
    f.source.Play();
    f.engine.time().timeScale = 0;  // sound runs on unscaled time
    f.Run(5);
    EXPECT_TRUE(f.source.isPlaying());
    // 5 s of a 2 s loop is two full rounds and 1 s; on scaled time it would still be 0.
    EXPECT_FLOAT_EQ(f.source.time(), 1.0f);
    f.source.Pause();
    EXPECT_FALSE(f.source.isPlaying());
    f.source.Play();  // from the start again
    EXPECT_FLOAT_EQ(f.source.time(), 0.0f);
    // The first Play, the looped one and the one after Pause; a loop starting over records no
    // event.
    EXPECT_EQ(f.Count(AudioEvent::Kind::Play, "song"), 3u);
    f.source.Stop();
    EXPECT_FALSE(f.source.isPlaying());
}

TEST(AudioSource, OneShotsOverlapAndDelayedPlaysReplaceEachOther) {
    AudioFixture f;
    f.source.clip = f.song;
    f.source.Play();
    f.source.PlayOneShot(f.tap, 0.5f);
    f.source.PlayOneShot(f.tap);
    EXPECT_EQ(f.Count(AudioEvent::Kind::OneShot, "tap"), 2u);
    // Event 0 is the song's Play, so the first one-shot is event 1.
    EXPECT_FLOAT_EQ(AudioOutput::Events()[1].volume, 0.5f);
    EXPECT_EQ(f.source.clip, f.song);

    f.source.clip = f.tap;
    f.source.PlayDelayed(1);
    f.Run(0.5);
    // Due at 0.5 + 0.5 = 1 s, the same moment as the first one, so a count of 1 instead of 2 shows
    // that the first was dropped.
    f.source.PlayDelayed(0.5f);  // replaces the one still waiting
    EXPECT_TRUE(f.source.isPlaying());
    f.Run(0.375);
    EXPECT_EQ(f.Count(AudioEvent::Kind::Play, "tap"), 0u);
    f.Run(0.125);
    EXPECT_EQ(f.Count(AudioEvent::Kind::Play, "tap"), 1u);
    EXPECT_EQ(AudioOutput::Events().back().source, "Speaker");
    // Long enough for the 0.5 s tap to end, and for a second start to show up if one were still
    // waiting.
    f.Run(1);
    EXPECT_EQ(f.Count(AudioEvent::Kind::Play, "tap"), 1u);
    EXPECT_FALSE(f.source.isPlaying());
}

TEST(AudioOutput, KeepsTheLatestEventsUpToItsCapacity) {
    AudioFixture f;
    const std::size_t played = AudioOutput::kCapacity + 5;
    for (std::size_t i = 0; i < played; ++i)
        f.source.PlayOneShot(f.tap, static_cast<float>(i));  // the volume tells the order
    const auto& events = AudioOutput::Events();
    ASSERT_EQ(events.size(), AudioOutput::kCapacity);
    // The five oldest events, with volumes 0 to 4, have made room for the newest.
    EXPECT_FLOAT_EQ(events.front().volume, 5.0f);
    EXPECT_FLOAT_EQ(events.back().volume, static_cast<float>(played - 1));
}

TEST(MediaRegistries, ClipsAndSpritesByExactName) {
    TempResources resources;
    resources.Write("Audio/clips", R"({"clips": [{"name": "tap", "length": 0.25}]})");
    resources.Write("Sprites/sprites",
                    R"({"sprites": [{"name": "UI/Money", "size": {"x": 64, "y": 32}}]})");
    // Reads the files written just above, so it has to come after them.
    AudioClips::Reload();
    Sprites::Reload();
    ASSERT_TRUE(AudioClips::Get("tap"));
    EXPECT_FLOAT_EQ(AudioClips::Get("tap")->length, 0.25f);
    // Upper and lower case matter, and a sprite needs the folder part of its name as well.
    EXPECT_FALSE(AudioClips::Get("Tap"));
    ASSERT_TRUE(Sprites::Get("UI/Money"));
    EXPECT_EQ(Sprites::Get("UI/Money")->size, (Vector2{64, 32}));
    EXPECT_FALSE(Sprites::Get("Money"));

    Engine engine;
    // The loader finds components by type name, so AudioSource has to be registered before the
    // scene is loaded.
    RegisterEngineComponents();
    resources.Write("Scenes/Media", R"({"objects": [{"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "tap", "volume": 0.5, "loop": true}]}]})");
    ASSERT_TRUE(LoadSceneContent(*Resources::LoadText("Scenes/Media"), "Scenes/Media"));
    auto* source = GameObject::Find("Speaker")->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip.name, "tap");
    EXPECT_TRUE(source->loop);
    AudioClips::Reload();
    Sprites::Reload();
}

}  // namespace
