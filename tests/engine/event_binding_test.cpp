// Controls' events bound in content to methods that component types register for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "temp_resources.hpp"

namespace engine {
namespace {

// Stands in for a game's own component as the target of bindings. It counts the calls without a
// value and records those with one, so a test can tell which method ran and what it was given.
struct QuitDialog : Cloneable<QuitDialog> {
    int cancels = 0;
    std::vector<float> volumes;
    void CancelQuit() { ++cancels; }
    void SetVolume(float volume) { volumes.push_back(volume); }
    // Does nothing when called. Its bool parameter is what the tests need: a click carries no
    // value to fill it.
    void SetMuted(bool) {}
    // Content can name only the methods listed here. The names are matched as text, so renaming
    // one breaks the bindings that use it.
    template <class M>
    static void Methods(M& m) {
        m("CancelQuit", &QuitDialog::CancelQuit);
        m("SetVolume", &QuitDialog::SetVolume);
        m("SetMuted", &QuitDialog::SetMuted);
    }
};

// A screen-space canvas over the default screen with a dialog, its button at the screen's centre
// bound to "CancelQuit" and its slider bound to "SetVolume" and to "CancelQuit" (which takes no
// value).
constexpr const char* kDialog = R"({"name": "Dialog", "components": [
    {"type": "RectTransform"}, {"type": "QuitDialog"}], "children": [
    {"name": "No", "components": [
        {"type": "RectTransform", "sizeDelta": {"x": 200, "y": 100}},
        {"type": "Image"},
        {"type": "Button", "onClick": [
            {"target": "PlayCanvas/Dialog", "component": "QuitDialog", "method": "CancelQuit"}]}]},
    {"name": "Volume", "components": [
        {"type": "RectTransform"},
        {"type": "Slider", "onValueChanged": [
            {"target": "PlayCanvas/Dialog", "component": "QuitDialog", "method": "SetVolume"},
            {"target": "PlayCanvas/Dialog", "component": "QuitDialog",
             "method": "CancelQuit"}]}]}]})";

class EventBindingTest : public ::testing::Test {
  protected:
    // The engine member is constructed before this body runs. QuitDialog must be registered before
    // a load, because both the component entries and the bindings look it up by name.
    EventBindingTest() {
        RegisterEngineComponents();
        ComponentRegistry::Register<QuitDialog>("QuitDialog");
        Logger::ClearConsole();
    }
    // Wraps the dialog as the only child of PlayCanvas, which is why binding paths start with
    // "PlayCanvas/Dialog". The source is the name that error messages give for the content.
    bool Load(const std::string& dialog, const std::string& source) {
        return LoadSceneContent(R"({"objects": [{"name": "PlayCanvas", "components": [
            {"type": "RectTransform"}, {"type": "Canvas"}], "children": [)" +
                                    dialog + "]}]}",
                                source);
    }
    // Presses and releases in separate frames at (540, 960), the middle of the default 1080 by
    // 1920 screen, where the dialog's button lies. A click needs both halves on the same control.
    void ClickCentre() {
        for (auto kind : {InputEvent::Kind::MouseDown, InputEvent::Kind::MouseUp}) {
            Input::System().Post(InputEvent::Mouse(kind, {540, 960}));
            engine.StepFrame(1.0f / 60.0f);
        }
    }
    Engine engine;
};

TEST_F(EventBindingTest, AuthoredButtonsAndSlidersCallTheirMethodsAndPassOverADestroyedTarget) {
    ASSERT_TRUE(Load(kDialog, "dialog"));
    EXPECT_FALSE(Logger::ConsoleContains("", LogLevel::Warning));
    QuitDialog* dialog = GameObject::Find("PlayCanvas/Dialog")->GetComponent<QuitDialog>();
    ASSERT_TRUE(dialog);
    engine.StepFrame(1.0f / 60.0f);
    ClickCentre();
    EXPECT_EQ(dialog->cancels, 1);

    Slider* volume = GameObject::Find("PlayCanvas/Dialog/Volume")->GetComponent<Slider>();
    // Setting the value from code raises the event too. Both bindings run: SetVolume receives
    // 0.25, while CancelQuit takes no value and simply drops it, raising its count from 1 to 2.
    volume->set_value(0.25f);
    EXPECT_EQ(dialog->volumes, std::vector<float>{0.25f});
    EXPECT_EQ(dialog->cancels, 2);

    // The bindings hold the dialog by handle: once it is gone a click calls nothing.
    Button* no = GameObject::Find("PlayCanvas/Dialog/No")->GetComponent<Button>();
    int listened = 0;
    // Shows that the later click really reached the button. Without it, a click that missed would
    // look the same as a binding that was passed over.
    no->onClick.AddListener([&] { ++listened; });
    // Only the component goes; its object, and the button under it, stay and can still be clicked.
    // The pointer must not be read after the next frame.
    Destroy(dialog);
    engine.StepFrame(1.0f / 60.0f);
    ClickCentre();
    EXPECT_EQ(listened, 1);
    no->onClick.RemoveAllListeners();  // the code's listeners only
    // The binding is still counted although its target is gone: a dead target is passed over at
    // the call, not removed from the list.
    EXPECT_EQ(no->onClick.bindingCount(), 1);
}

// A copy of a dialog calls its own copy of the dialog's component; a binding to a component
// outside the copied objects stays with it.
TEST_F(EventBindingTest, ACopiedDialogsButtonCallsTheCopy) {
    TempResources resources;
    // In a prefab, targets are paths from the prefab's root: "." is the root itself, not the
    // button's object, and "Keeper" is a child of it.
    resources.Write("Prefabs/Dialog", R"({"name": "Dialog", "components": [
        {"type": "RectTransform"}, {"type": "QuitDialog"}], "children": [
        {"name": "No", "components": [{"type": "RectTransform"}, {"type": "Button", "onClick": [
            {"target": ".", "component": "QuitDialog", "method": "CancelQuit"},
            {"target": "Keeper", "component": "QuitDialog", "method": "CancelQuit"}]}]},
        {"name": "Keeper", "components": [{"type": "QuitDialog"}]}]})");
    GameObject* original = InstantiatePrefab("Prefabs/Dialog");
    ASSERT_TRUE(original);
    EXPECT_FALSE(Logger::ConsoleContains("", LogLevel::Warning));
    GameObject& copy = Instantiate(*original);
    // Invoked directly, since there is no canvas here through which a click could arrive.
    copy.transform().Find("No")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(copy.GetComponent<QuitDialog>()->cancels, 1);
    // A binding still aimed at the original would have counted here instead of on the copy.
    EXPECT_EQ(original->GetComponent<QuitDialog>()->cancels, 0);
    // Keeper lies inside the copied objects, so its binding moves to the copy as well.
    EXPECT_EQ(copy.transform().Find("Keeper")->GetComponent<QuitDialog>()->cancels, 1);
}

TEST_F(EventBindingTest, ABindingThatDoesNotResolveIsAnErrorNamingItsPlace) {
    struct Case {
        std::string binding;
        std::string error;
    };
    // The place given in an error is the object's path, the component, the event and the binding's
    // index in it, counted from 0.
    const std::string button = R"(GameObject "PlayCanvas/Dialog/No" component Button.onClick[0]: )";
    // The rows fail at successive points: the object, the component on it, the component type, the
    // method, the method's parameter, and a binding with a part left out. That last error is
    // matched only from the event's name on.
    const Case cases[] = {
        {R"({"target": "PlayCanvas/Gone", "component": "QuitDialog", "method": "CancelQuit"})",
         button + R"(no object at "PlayCanvas/Gone")"},
        {R"({"target": "PlayCanvas", "component": "QuitDialog", "method": "CancelQuit"})",
         button + R"(no component QuitDialog on "PlayCanvas")"},
        {R"({"target": "PlayCanvas/Dialog", "component": "Quit", "method": "CancelQuit"})",
         button + R"(unknown component type "Quit")"},
        {R"({"target": "PlayCanvas/Dialog", "component": "QuitDialog", "method": "Quit"})",
         button + R"(no method "Quit" on component QuitDialog)"},
        {R"({"target": "PlayCanvas/Dialog", "component": "QuitDialog", "method": "SetMuted"})",
         button +
             R"(method "SetMuted" of component QuitDialog takes a value the event does not carry)"},
        {R"({"target": "PlayCanvas/Dialog", "component": "QuitDialog"})",
         R"(onClick[0]: a binding needs a "target", a "component" and a "method")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.binding);
        // Errors from the previous row would otherwise satisfy the checks for this one.
        Logger::ClearConsole();
        const std::string dialog = R"({"name": "Dialog", "components": [{"type": "QuitDialog"}],
            "children": [{"name": "No", "components": [{"type": "Button", "onClick": [)" +
                                   c.binding + "]}]}]}";
        // A binding that fails to resolve does not fail the load: the scene is still built, and
        // the error is only logged.
        ASSERT_TRUE(Load(dialog, "Scenes/Broken"));
        EXPECT_TRUE(Logger::ConsoleContains("Content Scenes/Broken: ", LogLevel::Error));
        EXPECT_TRUE(Logger::ConsoleContains(c.error, LogLevel::Error));
        // The broken binding is left out rather than kept as an entry that does nothing.
        EXPECT_EQ(GameObject::Find("PlayCanvas/Dialog/No")
                      ->GetComponent<Button>()
                      ->onClick.bindingCount(),
                  0);
        // Each row loads objects with the same names, so the old ones must be gone before the
        // next. Destroying takes effect in the frame stepped below; until then a search by path
        // could still meet them.
        for (Transform* root : engine.scenes().GetActiveScene().roots())
            Destroy(&root->gameObject());
        engine.StepFrame(1.0f / 60.0f);
    }
}

}  // namespace
}  // namespace engine
