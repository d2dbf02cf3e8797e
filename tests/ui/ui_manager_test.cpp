/*
 * Drives the shared UIManager through show, hide and exit calls with panels that log what they are
 * told, then compares the log, the back stack and the panels' own state. Panels sets up an engine
 * and registers RecordingPanels; they all write to one list, so the order of calls between two
 * panels can be checked as well as the calls themselves. Take empties that list, and each check
 * therefore covers what happened since the Take before it. Later tests cover how a panel is found
 * by name: registered by hand, listed by the scene or built from a template. The last one checks
 * how UIType picks its name.
 */
#include "ui/ui_stack/ui_manager.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/temp_resources.hpp"
#include "framework/resources_load_manager.hpp"
#include "ui/ui_stack/ui_panel_base.hpp"
#include "ui/ui_stack/ui_type.hpp"

namespace {

using Calls = std::vector<std::string>;

// A panel that names itself and writes each notification it hears to a shared list.
class RecordingPanel : public engine::Cloneable<RecordingPanel, UIPanelBase> {
  public:
    std::string panelName;
    UIShowType showType = UIShowType::Normal;
    bool stacked = true;
    // Null for a panel built from a template, since Fields does not carry it; Record then writes
    // nothing.
    Calls* calls = nullptr;

    // Visits panelName alone, the key the JSON template in the Map test sets; the other members
    // keep their defaults there: Normal, stacked, no list.
    template <class V>
    void Fields(V& v) {
        v("panelName", panelName);
    }

    std::string GetName() const override { return panelName; }
    UIShowType GetShowType() const override { return showType; }
    bool IsIntoStack() const override { return stacked; }
    // Each override logs before it calls the base, so the list holds the order in which
    // notifications start, and the base behaviour still runs for the status and touch checks.
    // OnUpdate only logs.
    void OnEnter(const UIArgs& args) override {
        Record("OnEnter");
        UIPanelBase::OnEnter(args);
    }
    void OnPause() override {
        Record("OnPause");
        UIPanelBase::OnPause();
    }
    void OnResume() override {
        Record("OnResume");
        UIPanelBase::OnResume();
    }
    void OnExit() override {
        Record("OnExit");
        UIPanelBase::OnExit();
    }
    void OnUpdate(const UIArgs& /*args*/) override { Record("OnUpdate"); }

  private:
    // Entries read like "A.OnPause": the panel's name, a dot, the notification.
    void Record(const char* what) {
        if (calls) calls->push_back(panelName + "." + what);
    }
};

// The engine is the first member, so it exists before the manager is fetched and before Add
// creates any object.
struct Panels {
    engine::Engine engine;
    Calls calls;
    UIManager& manager = UIManager::Instance();

    // Makes an object with a panel and registers it. The object is switched off first, so a later
    // activeSelf check shows that ShowUI turned it on. The name must be set before AddUIBase,
    // because panels are looked up by it.
    RecordingPanel& Add(const std::string& name, UIShowType type = UIShowType::Normal,
                        bool stacked = true) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.SetActive(false);
        RecordingPanel& panel = object.AddComponent<RecordingPanel>();
        panel.panelName = name;
        panel.showType = type;
        panel.stacked = stacked;
        panel.calls = &calls;
        manager.AddUIBase(panel);
        return panel;
    }
    // Hands over the log and leaves an empty one. Call it after a set-up step too, or its entries
    // show up in the next check.
    Calls Take() { return std::exchange(calls, {}); }
    // Names from the bottom of the stack to the top: showing A and then B gives {"A", "B"}.
    Calls Stack() const {
        Calls names;
        for (const auto& ui : manager.m_uiStack)
            names.push_back(ui->GetName());
        return names;
    }
};

// A paused panel stays visible, so whether it lets touches through is read from its canvas group
// and not from its active flag.
bool TakesTouches(const RecordingPanel& panel) {
    return panel.canvasGroup->blocksRaycasts();
}

// Follows B through its states above A. Showing B pauses A first; hiding or exiting B wakes A
// before B hears of its own change. The exact order is part of the check, as the lists are
// compared element by element.
TEST(UIManager, AShownPanelPausesTheOneBelowWhichResumesWhenItHides) {
    Panels s;
    RecordingPanel& a = s.Add("A");
    RecordingPanel& b = s.Add("B");
    s.manager.ShowUI("A");
    EXPECT_EQ(s.Take(), Calls{"A.OnEnter"});
    EXPECT_TRUE(a.gameObject().activeSelf());
    s.manager.ShowUI("B");
    EXPECT_EQ(s.Take(), (Calls{"A.OnPause", "B.OnEnter"}));
    EXPECT_EQ(s.Stack(), (Calls{"A", "B"}));
    EXPECT_FALSE(TakesTouches(a));
    EXPECT_TRUE(a.gameObject().activeSelf()) << "a paused panel stays active";

    // B is already on top and "Nobody" was never added; neither call may log or disturb the stack,
    // which the HideUI("B") below relies on.
    s.manager.ShowUI("B");
    s.manager.HideUI("Nobody");
    EXPECT_TRUE(s.Take().empty()) << "showing a shown panel, hiding an unknown one: nothing";

    s.manager.HideUI("B");
    // Hiding a Normal panel reaches it as OnPause, not OnExit, and its status becomes Hide. That
    // status decides what the next ShowUI does.
    EXPECT_EQ(s.Take(), (Calls{"A.OnResume", "B.OnPause"}));
    EXPECT_EQ(b.CurrentStatus(), UIStatus::Hide);
    EXPECT_EQ(s.Stack(), Calls{"A"});
    EXPECT_TRUE(TakesTouches(a));
    s.manager.HideUI("B");
    EXPECT_TRUE(s.Take().empty()) << "hiding a hidden panel: nothing";

    // From Hide, showing resumes the panel and then passes the arguments through OnUpdate. ExitUI
    // takes the status back to None, so the show after it logs OnEnter instead.
    s.manager.ShowUI("B");
    EXPECT_EQ(s.Take(), (Calls{"A.OnPause", "B.OnResume", "B.OnUpdate"}));
    s.manager.ExitUI("B");
    EXPECT_EQ(s.Take(), (Calls{"A.OnResume", "B.OnExit"}));
    EXPECT_EQ(b.CurrentStatus(), UIStatus::None);
    s.manager.ShowUI("B");
    EXPECT_EQ(s.Take(), (Calls{"A.OnPause", "B.OnEnter"})) << "an exited panel enters again";
}

// A stacked panel that is hidden or exited below the top leaves the stack at once, quietly: the
// panel below it is not woken then, and it is not woken itself when the top one goes.
TEST(UIManager, APanelHiddenOrExitedBelowTheTopLeavesTheStack) {
    // Both ways out run through the same steps, each with a fresh Panels; they differ just in B's
    // own notification, OnExit or OnPause.
    for (bool exit : {false, true}) {
        SCOPED_TRACE(exit ? "exit" : "hide");
        Panels s;
        // B is registered first but shown second: the stack follows the order of showing, A, B, C,
        // not the order of registering.
        RecordingPanel& b = s.Add("B");
        s.Add("A");
        s.Add("C");
        for (const char* name : {"A", "B", "C"})
            s.manager.ShowUI(name);
        // Drops the entries from the three shows, so the next check sees only what leaving the
        // middle of the stack causes.
        s.Take();
        exit ? s.manager.ExitUI("B") : s.manager.HideUI("B");
        EXPECT_EQ(s.Take(), exit ? Calls{"B.OnExit"} : Calls{"B.OnPause"});
        EXPECT_EQ(s.Stack(), (Calls{"A", "C"}));
        // With B gone the stack is A, C, so hiding C must wake A. Had B kept its entry, B would be
        // the one to resume.
        s.manager.HideUI("C");
        EXPECT_EQ(s.Take(), (Calls{"A.OnResume", "C.OnPause"}));
        EXPECT_FALSE(TakesTouches(b));

        // C is hidden by now, which leaves A alone; B goes on top of it. An old entry for B would
        // make this three names long.
        s.manager.ShowUI("B");
        EXPECT_EQ(s.Stack(), (Calls{"A", "B"})) << "shown again, it is on the stack once";
    }
}

// Hiding and showing again by show type; a panel outside back navigation never touches the stack.
TEST(UIManager, HideAndShowAgainByShowType) {
    // One row per show type. Normal is paused and resumed, PopUp is exited and entered afresh, and
    // Fixed ignores the hide, so showing it again finds it already shown and logs nothing.
    const struct {
        UIShowType type;
        Calls hidden, shownAgain;
    } cases[] = {
        {UIShowType::Normal, {"P.OnPause"}, {"P.OnResume", "P.OnUpdate"}},
        {UIShowType::PopUp, {"P.OnExit"}, {"P.OnEnter"}},
        {UIShowType::Fixed, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Panels s;
        s.Add("Base");
        // P is not stacked, so showing it above Base gives Base no OnPause, and Base stays the
        // single stack entry throughout.
        s.Add("P", c.type, false);
        s.manager.ShowUI("Base");
        s.manager.ShowUI("P");
        EXPECT_EQ(s.Take(), (Calls{"Base.OnEnter", "P.OnEnter"}));
        s.manager.HideUI("P");
        EXPECT_EQ(s.Take(), c.hidden);
        // The second show carries an argument, so the Fixed row also proves that new arguments
        // alone do not cause an OnUpdate on a shown panel.
        s.manager.ShowUI("P", {std::string("page 2")});
        EXPECT_EQ(s.Take(), c.shownAgain);
        EXPECT_EQ(s.Stack(), Calls{"Base"});
    }
}

// "Shop" is already registered when InitUIMessage walks the scene list. The list offers a second
// "Shop", a panel without a name and a null entry; none of them gets in, so the dictionary stays
// at one entry and still points at the first panel.
TEST(UIManager, RegistersTheSceneListFirstNameWinsAndNamelessPanelsStayOut) {
    Panels s;
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    RecordingPanel& first = s.Add("Shop");
    engine::GameObject& copy = engine::GameObject::Create("SecondShop");
    RecordingPanel& second = copy.AddComponent<RecordingPanel>();
    second.panelName = "Shop";
    UIPanelBase& nameless = engine::GameObject::Create("Nameless").AddComponent<UIPanelBase>();
    s.manager.UIList = {&second, &nameless, nullptr};
    // Clears earlier output so that the error found below can only come from InitUIMessage.
    engine::Logger::ClearConsole();
    s.manager.InitUIMessage();
    // The object has nothing but its name "Canvas", and that is enough for it to become the parent
    // of loaded panels.
    EXPECT_EQ(s.manager.m_gobjUIParent.get(), &canvas);
    EXPECT_EQ(s.manager.GetUIBase("Shop"), &first);
    EXPECT_EQ(s.manager.m_nameUIDict.size(), 1u);
    EXPECT_TRUE(engine::Logger::ConsoleContains("does not name itself", engine::LogLevel::Error));
}

// A panel not registered is made from the registry's template "/UI/" + name under the canvas,
// inactive; a name neither has logs on showing.
TEST(UIManager, LoadsAMissingPanelFromTheRegistryAndLogsANameNoOneHas) {
    Panels s;
    // The template names its component by this string, so the type must be registered before the
    // panel is loaded.
    engine::ComponentRegistry::Register<RecordingPanel>("RecordingPanel");
    ResourcesLoadManager& registry = ResourcesLoadManager::Instance();
    // The registry is shared, so asset data that is already there is kept and the two entries are
    // added to it.
    if (!registry.prefAssetItem) registry.prefAssetItem.emplace();
    registry.prefAssetItem->m_GameObjectAssets.push_back({"/UI/Map", {"Prefabs/TestMap"}});
    registry.prefAssetItem->m_GameObjectAssets.push_back({"/UI/Plain", {"Prefabs/TestPlain"}});
    TempResources resources;
    resources.Write("Prefabs/TestMap", R"({"name": "MapPanel", "components": [)"
                                       R"({"type": "RecordingPanel", "panelName": "Map"}]})");
    resources.Write("Prefabs/TestPlain", R"({"name": "Plain"})");
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    // Runs after the canvas exists, since this is where the manager picks up the parent for loaded
    // panels.
    s.manager.InitUIMessage();

    // The name "Map" leads to the entry "/UI/Map", on to the resource "Prefabs/TestMap", and so to
    // an object called MapPanel whose panel names itself "Map".
    UIBase* map = s.manager.GetUIBase("Map");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->transform().parent(), &canvas.transform());
    EXPECT_FALSE(map->gameObject().activeSelf());
    EXPECT_EQ(s.manager.GetUIBase("Map"), map) << "registered: made once";
    s.manager.ShowUI("Map");
    EXPECT_TRUE(map->gameObject().activeSelf());
    EXPECT_EQ(map->CurrentStatus(), UIStatus::Show);

    // The template loads but carries no panel, so the lookup gives null and leaves no entry under
    // that name.
    EXPECT_EQ(s.manager.GetUIBase("Plain"), nullptr) << "a template without a panel";
    EXPECT_EQ(s.manager.m_nameUIDict.count("Plain"), 0u);
    engine::Logger::ClearConsole();
    s.manager.ShowUI("Nowhere");
    EXPECT_TRUE(
        engine::Logger::ConsoleContains("ShowUI Nowhere 不存在！", engine::LogLevel::Error));
}

// The name is what follows the last slash: "UI/Panels/Map" gives "Map", and a path without a slash
// is used whole. A given name wins over the path, as "Shop" does over "UI/ShopPanel".
TEST(UIType, IsNamedAfterTheLastSegmentOfItsPathWithoutAName) {
    const struct {
        const char* path;
        std::optional<std::string> name;
        const char* expected;
    } cases[] = {
        {"UI/ShopPanel", std::nullopt, "ShopPanel"},
        {"ShopPanel", std::nullopt, "ShopPanel"},
        {"UI/Panels/Map", std::nullopt, "Map"},
        {"UI/ShopPanel", "Shop", "Shop"},
    };
    for (const auto& c : cases) {
        const UIType type(c.path, c.name, true, UIShowType::PopUp);
        EXPECT_EQ(type.Name, c.expected) << c.path;
        EXPECT_EQ(type.Path, c.path);
        EXPECT_TRUE(type.IsIntoStack);
        EXPECT_EQ(type.ShowType, UIShowType::PopUp);
    }
    // Built from a name alone, the type has no path at all, as opposed to an empty one.
    const UIType named("Toast", false, UIShowType::Fixed);
    EXPECT_EQ(named.Name, "Toast");
    EXPECT_FALSE(named.Path);
}

}  // namespace
