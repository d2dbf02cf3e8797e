/*
 * Opens and closes the unlock dialog in a small scene and checks its visibility, its sounds and
 * its area picture. DialogScene builds the audio object and the panel, hangs the picture's child
 * under the panel and steps one frame before the test begins. Show passes a row that has only a
 * picture name set, and Sounded reads the clips back from the audio output's shared event list.
 */
#include "ui/build_unlock_panel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/audio_manager.hpp"
#include "framework/resources_load_manager.hpp"
#include "venues/disposal/timed_area.hpp"

namespace {

// The unlock dialog with its area picture, and the sound effects of the run.
struct DialogScene {
    engine::Engine engine;
    engine::GameObject& sounds = engine::GameObject::Create("AudioManager");
    BuildUnlockPanel& panel =
        engine::GameObject::Create("BuildUnlockPanel").AddComponent<BuildUnlockPanel>();
    // Members are initialised in declaration order, so the panel already exists when Part hangs
    // children under it.
    engine::Image& picture = Part("Bg/BuildBg").AddComponent<engine::Image>();

    DialogScene() {
        sounds.AddComponent<engine::AudioSource>();
        sounds.AddComponent<engine::AudioSource>();
        AudioManager& audio = sounds.AddComponent<AudioManager>();
        audio.show_ui = {"show_ui", 0.3f};
        audio.close_ui = {"close_ui", 0.3f};
        engine.StepFrame(0.02f);  // the dialog starts hidden
        // Drops anything the set-up frame sounded, so that the test's list starts with its own
        // first clip.
        engine::AudioOutput::Clear();
    }
    engine::GameObject& Part(const std::string& path) {
        engine::Transform* parent = &panel.transform();
        // Creates one object per path segment, each under the one before. For "Bg/BuildBg" the
        // first pass finds the slash at 2 and makes "Bg"; the second starts at 3, finds no slash,
        // and returns "BuildBg". Nothing is looked up, so a second call with the same prefix would
        // create it again.
        for (std::size_t from = 0;;) {
            const std::size_t slash = path.find('/', from);
            engine::GameObject& step =
                engine::GameObject::Create(path.substr(from, slash - from), parent);
            step.AddComponent<engine::RectTransform>().set_sizeDelta({10, 10});
            if (slash == std::string::npos) return step;
            parent = &step.transform();
            from = slash + 1;
        }
    }
    void Show(const std::string& pictureName) {
        SceneModuleUnlockData row;
        row.bgImageName = pictureName;
        panel.ShowBuildUnlockPanel(row, UnlockState::Lock, nullptr, nullptr, {});
    }
    static std::vector<std::string> Sounded() {
        std::vector<std::string> clips;
        for (const engine::AudioEvent& e : engine::AudioOutput::Events())
            clips.push_back(e.clip);
        return clips;
    }
};

using Clips = std::vector<std::string>;

TEST(BuildUnlockPanel, OpensAndClosesWithTheirSoundsAndShowsTheRegisteredPictureAtItsSize) {
    DialogScene s;
    s.Show("unlock_bg_port");
    EXPECT_TRUE(s.panel.gameObject().activeSelf());
    EXPECT_EQ(DialogScene::Sounded(), Clips{"show_ui"});
    const engine::Sprite registered =
        ResourcesLoadManager::Instance().GetSprite("UI/Unlock/unlock_bg_port");
    ASSERT_TRUE(registered);
    EXPECT_EQ(s.picture.sprite, registered.name);
    // Part gave the rectangle a size of 10 by 10, so a match with the registered size shows that
    // the panel resized it.
    EXPECT_EQ(s.picture.GetComponent<engine::RectTransform>()->sizeDelta(), registered.size);

    s.panel.HideBuildUnlockPanel();
    EXPECT_FALSE(s.panel.gameObject().activeSelf());
    // The event list is not cleared between the steps, so it still holds the opening sound.
    EXPECT_EQ(DialogScene::Sounded(), (Clips{"show_ui", "close_ui"}));

    s.Show("no_such_picture");
    EXPECT_TRUE(s.picture.sprite.empty()) << "a name the registry lacks shows no picture";
}

}  // namespace
