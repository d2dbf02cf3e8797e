#include "ui/toast.hpp"

#include <gtest/gtest.h>

#include <string>

#include "data/data_center.hpp"
#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/toast_manager.hpp"
#include "game/world_hud.hpp"
#include "ui/ui_types.hpp"

namespace {

// A HUD with nothing behind its operations.
class TestHud : public engine::Cloneable<TestHud, WorldHud> {
  public:
    void MissionCompletUpdataUI(int, int) override {}
    void TestFlyStar(int) override {}
    void AllMapProgress(int) override {}
    void BuildingUpgradeUI(bool) override {}
    void NewCustomerPerform() override {}
    void NewCustomerClose() override {}
    void ShowMapControls() override {}
    void ShowManagerButton() override {}
};

// The HUD canvas with the shipped toast, and the refusal texts under their own keys.
struct ToastScene {
    engine::Engine engine;
    engine::GameObject& canvas = engine::GameObject::Create("PlayCanvas");
    Toast* toast = nullptr;

    ToastScene() {
        engine::RegisterEngineComponents();
        RegisterUiTypes();
        static TestHud* hud = nullptr;
        hud = &canvas.AddComponent<TestHud>();
        WorldHud::SetLocator([]() -> WorldHud* { return hud; });
        UIToastData& keys = DataCenter::Instance().Ltext.uIToastData;
        keys.Toast_NO_MONEY = "Toast_NO_MONEY";
        keys.Toast_NO_DIAMOND = "Toast_NO_DIAMOND";
        keys.Toast_NO_COIN = "Toast_NO_COIN";
        engine::GameObject* made =
            engine::InstantiatePrefab("Prefabs/UI/Toast", &canvas.transform());
        if (made) toast = made->GetComponent<Toast>();
        engine.StepFrame(0.05f);
    }
    ~ToastScene() {
        WorldHud::SetLocator(nullptr);
        DataCenter::Instance().Ltext.uIToastData = UIToastData{};
        engine::Time::set_timeScale(1);
    }
    void Play(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f)
            engine.StepFrame(0.05f);
    }
    std::string Shown() const {
        return toast->gameObject().activeSelf() ? toast->toastText->text() : std::string();
    }
    bool Active(const char* path) const {
        engine::Transform* part = toast->toastText->transform().Find(path);
        return part && part->gameObject().activeSelf();
    }
};

}  // namespace

// One toast at a time: one asked for while another shows is dropped, until the first has faded
// in (0.2 s), held (1 s) and faded out (0.2 s); the toast runs on unscaled time, so it also ends
// while the game stands still.
TEST(Toast, OneAtATimeUntilTheFirstHasFadedOut) {
    const struct {
        float timeScale;
        float secondAfter;
        bool secondShows;
    } cases[] = {
        {1, 0, false}, {1, 0.1f, false}, {1, 1.3f, false}, {1, 1.5f, true}, {0, 1.5f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " at " << c.secondAfter);
        ToastScene s;
        ASSERT_TRUE(s.toast);
        engine::Time::set_timeScale(c.timeScale);
        ToastManager::Show("first", 1, ResourcesType::None);
        s.Play(c.secondAfter);
        ToastManager::Show("second", 1, ResourcesType::None);
        EXPECT_EQ(s.Shown(), c.secondShows ? "second" : "first");
        s.Play(0.1f);
        if (c.secondShows) {
            EXPECT_GT(s.toast->cg->alpha(), 0.0f) << "fading in";
        }
        s.Play(1.5f);
        EXPECT_EQ(s.Shown(), "") << "every toast ends";
    }
}

// The icon follows the resource type asked for; without one the refusals of money, diamonds and
// coins show their sprite, told by their text key, and other texts show none.
TEST(Toast, IconByResourceTypeOrRefusalKey) {
    const struct {
        ResourcesType type;
        const char* text;
        const char* icon;    // the icon shown, or null
        const char* sprite;  // the sprite in "Image", or null when it is hidden
    } cases[] = {
        {ResourcesType::Diamond, "Toast_NO_DIAMOND", "IconDiamond", nullptr},
        {ResourcesType::Star, "Toast_NO_STAR", "IconStar", nullptr},
        {ResourcesType::None, "Toast_NO_COIN", nullptr, "icon_diamond"},
        {ResourcesType::None, "Toast_NO_MONEY", nullptr, "icon_money"},
        {ResourcesType::None, "Not enough money :(", nullptr, nullptr},
    };
    ToastScene s;
    ASSERT_TRUE(s.toast);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Text& element = *s.toast->toastText;
        s.toast->SetText(element, c.text, c.type);
        element.set_text(c.text);
        EXPECT_GE(element.GetComponent<engine::RectTransform>()->sizeDelta().x,
                  element.preferredWidth())
            << "the text fits on one line";
        for (const RewardIcon& icon : s.toast->tipIcons)
            EXPECT_EQ(icon.iconObj->activeSelf(),
                      c.icon && icon.iconObj->name() == std::string(c.icon));
        EXPECT_EQ(s.Active("Image"), c.sprite != nullptr);
        if (c.sprite) {
            EXPECT_EQ(s.toast->toastText->transform()
                          .Find("Image")
                          ->gameObject()
                          .GetComponent<engine::Image>()
                          ->sprite,
                      c.sprite);
        }
    }
}

// Each request first puts the toast last under its canvas, over a panel opened since.
TEST(Toast, DrawnAboveWhatOpenedBeforeIt) {
    ToastScene s;
    ASSERT_TRUE(s.toast);
    engine::GameObject& panel = engine::GameObject::Create("Panel", &s.canvas.transform());
    ToastManager::Show("over the panel", 1, ResourcesType::None);
    EXPECT_GT(s.toast->transform().GetSiblingIndex(), panel.transform().GetSiblingIndex());
}
