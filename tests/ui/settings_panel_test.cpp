// The shipped settings panels on a canvas drawn at twice the reference scale: their defaults and
// language list, the knobs dragged by the pointer, and what sets the second panel apart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/world_hud.hpp"
#include "recording_panel.hpp"
#include "ui/new_setting.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "ui/settings_ui.hpp"
#include "ui/ui_types.hpp"
#include "ui/widgets/pointer_event_relay.hpp"

namespace {

constexpr float kScale = 2;  // screen pixels per canvas unit

class SettingsPanels : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::RegisterEngineComponents();
        RegisterUiTypes();
        engine::PreferenceStore::SetCurrent(store.get());
        engine::Screen::SetResolution(1500, 2668);
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>().set_scaleFactor(kScale);
    }
    void TearDown() override {
        WorldHud::SetLocator(nullptr);
        PanelStatus::Clean();
        engine::PreferenceStore::SetCurrent(nullptr);
    }

    // The shipped tree, started and opened, its knobs at rest.
    template <class Panel>
    Panel& Open(const char* tree) {
        engine::GameObject* made =
            engine::InstantiatePrefab(std::string("Prefabs/UI/") + tree, &canvas.transform());
        EXPECT_TRUE(made);
        engine.StepFrame(0.05f);
        Panel& panel = *made->GetComponent<Panel>();
        if constexpr (std::is_same_v<Panel, SettingsUI>)
            panel.ShowPanel();
        else
            panel.Show();
        Settle();
        return panel;
    }
    void Settle() {
        for (int k = 0; k < 6; ++k)
            engine.StepFrame(0.05f);
    }
    static float KnobX(const engine::Button* knob) {
        return knob->GetComponent<engine::RectTransform>()->anchoredPosition().x;
    }
    static const std::string& TrackSprite(const engine::GameObject* track) {
        return track->GetComponent<engine::Image>()->sprite;
    }
    static std::string LanguageLabel(const SettingsUI& settings) {
        return settings.Language->gameObject().GetComponentInChildren<engine::Text>()->text();
    }
    int Stored(const char* key) const { return store->GetInt(key, -1); }

    engine::Engine engine;
    std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::OpenInMemory();
    engine::GameObject& canvas = engine::GameObject::Create("TestCanvas");
};

TEST_F(SettingsPanels, AnEmptyStoreShowsSoundHapticsAndMusicOnAndEnglishSelected) {
    SettingsUI& settings = Open<SettingsUI>("SettingsUI");
    ASSERT_TRUE(settings.panel->activeSelf());
    const SettingSwitch all[] = {SettingSwitch::Audio, SettingSwitch::Haptics, SettingSwitch::Bgm,
                                 SettingSwitch::Guide, SettingSwitch::Camera};
    for (SettingSwitch which : all) {
        const bool on = which != SettingSwitch::Guide && which != SettingSwitch::Camera;
        SCOPED_TRACE(static_cast<int>(which));
        EXPECT_EQ(settings.On(which), on);
        EXPECT_EQ(TrackSprite(settings.Track(which)),
                  on ? "Button_Activation" : "Button_Not activated");
        EXPECT_FLOAT_EQ(KnobX(settings.Knob(which)), on ? 64 : 4);
        EXPECT_TRUE(settings.Knob(which)->interactable) << "the slide is over";
    }
    EXPECT_EQ(Stored("Audio"), -1) << "opening stores nothing";
    ASSERT_EQ(settings.LanguageList.size(), 2u);
    EXPECT_EQ(settings.LanguageList[0]->gameObject().GetComponent<engine::Image>()->sprite,
              "Button_Light up");
    EXPECT_EQ(LanguageLabel(settings), "English");
}

// The language entries drawn selected, and the language button's label, by the stored language.
TEST_F(SettingsPanels, TheStoredLanguageAloneIsSelected) {
    struct Case {
        const char* stored;
        std::vector<bool> selected;  // English, Chinese
        const char* label;
    };
    const Case cases[] = {
        {"English", {true, false}, "English"},
        {"ChineseSimplified", {false, true}, "简体中文"},
        {"Klingon", {false, false}, ""},  // the label keeps the content's text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store->SetString("Language", c.stored);
        SettingsUI& settings = Open<SettingsUI>("SettingsUI");
        ASSERT_EQ(settings.LanguageList.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_EQ(settings.LanguageList[i]->GetComponent<engine::Image>()->sprite,
                      c.selected[i] ? "Button_Light up" : "Button_Not activated")
                << i;
        EXPECT_EQ(LanguageLabel(settings), c.label);
        engine::Destroy(&settings.gameObject());
        engine.StepFrame(0.05f);
    }
}

// The hint switch (off) dragged by `units` canvas units, in pixels of a screen drawn at twice
// the reference scale, and released: it ends at the nearer end, and the tap that the release
// also makes on the track does not toggle it again.
TEST_F(SettingsPanels, ADraggedKnobFollowsThePointerInCanvasUnitsAndSettlesAtTheNearerEnd) {
    struct Case {
        float units;
        float draggedTo;
        bool on;
    };
    const Case cases[] = {
        {0, 4, false},  {29.9f, 33.9f, false}, {30, 34, true},
        {60, 64, true}, {200, 64, true},       {-50, 4, false},
    };
    SettingsUI& settings = Open<SettingsUI>("SettingsUI");
    auto* relay = settings.GuideSwitch->GetComponent<PointerEventRelay>();
    ASSERT_TRUE(relay);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        settings.SwitchGuide(false);
        Settle();
        engine::PointerEventData pointer;
        pointer.position = {1000, 1300};
        relay->OnPointerDown(pointer);
        pointer.position.x += c.units * kScale / 2;  // in two drag steps
        relay->OnDrag(pointer);
        pointer.position.x += c.units * kScale / 2;
        relay->OnDrag(pointer);
        EXPECT_NEAR(KnobX(settings.guideSwitch.get()), c.draggedTo, 1e-3f);
        relay->OnPointerUp(pointer);
        relay->OnPointerClick(pointer);
        Settle();
        EXPECT_EQ(settings.guideOn, c.on);
        EXPECT_EQ(Stored("Guide"), c.on ? 1 : 0);
        EXPECT_FLOAT_EQ(KnobX(settings.guideSwitch.get()), c.on ? 64 : 4);
    }
    // A tap with no drag toggles.
    engine::PointerEventData tap;
    relay->OnPointerDown(tap);
    relay->OnPointerUp(tap);
    relay->OnPointerClick(tap);
    EXPECT_TRUE(settings.guideOn);
}

// The second panel's hint switch keeps "Guide" as the first does (1: hints off); turning hints
// off hides a hint hand that shows, turning them on leaves a hidden one hidden. Its camera switch
// is only drawn.
TEST_F(SettingsPanels, TheSecondPanelsHintSwitchFollowsTheStoredValueAndTheHand) {
    static engine::Ref<PlayUI> hud;
    hud = &engine::GameObject::Create("Hud").AddComponent<PlayUI>();
    hud->handGuideImage = &engine::GameObject::Create("Hand");
    WorldHud::SetLocator([]() -> WorldHud* { return hud.get(); });
    store->SetInt("Guide", 1);
    store->SetInt("Camera", 1);

    NewSetting& settings = Open<NewSetting>("NewSetting");
    EXPECT_TRUE(settings.guideOn);
    EXPECT_FALSE(settings.cameraOn);
    EXPECT_FLOAT_EQ(KnobX(settings.guideSwitch.get()), 64);

    settings.SwitchGuide();  // hints on
    EXPECT_EQ(Stored("Guide"), 0);
    EXPECT_TRUE(hud->handGuideImage->activeSelf());
    settings.SwitchGuide();  // hints off
    EXPECT_EQ(Stored("Guide"), 1);
    EXPECT_FALSE(hud->handGuideImage->activeSelf());
    settings.SwitchGuide(false);
    EXPECT_FALSE(hud->handGuideImage->activeSelf()) << "a hidden hand stays hidden";

    settings.SwitchCamera();
    EXPECT_TRUE(settings.cameraOn);
    EXPECT_EQ(Stored("Camera"), 1) << "untouched";
    hud = nullptr;
}

// Closing the second panel frees the scene's taps only when it locked them, and not while a
// queue panel still shows.
TEST_F(SettingsPanels, TheSecondPanelLeavesTheTapsLockedForAQueuePanel) {
    NewSetting& settings = Open<NewSetting>("NewSetting");
    settings.Hide();
    EXPECT_FALSE(PanelStatus::IsPopUpShow()) << "opened alone";

    auto& queued = engine::GameObject::Create("QueuedPanel").AddComponent<RecordingPanel>();
    PanelStatus::ShowPanelQueue(queued, nullptr);
    PanelStatus::SetIsPopUpShow(true);
    settings.Show();
    settings.Hide();
    EXPECT_TRUE(PanelStatus::IsPopUpShow()) << "opened over a queue panel";

    queued.HidePanel();
    PanelStatus::SetIsPopUpShow(false);
    settings.Show();
    PanelStatus::ShowPanelQueue(queued, nullptr);
    settings.Hide();
    EXPECT_TRUE(PanelStatus::IsPopUpShow()) << "a queue panel opened over it";
}

}  // namespace
