#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "framework/singleton_auto_mono.hpp"
#include "ui/ui_stack/ui_base.hpp"

// Keeps panels by name and opens, hides and exits them with their notifications. The panels that
// take part in back navigation are kept on a stack while they show: a newly shown one pauses
// the one below it, and the one below resumes when the top one leaves.
class UIManager : public engine::Cloneable<UIManager, SingletonAutoMono<UIManager>> {
  public:
    std::vector<engine::Ref<UIBase>> UIList;  // the scene's panels, for InitUIMessage
    std::map<std::string, engine::Ref<UIBase>> m_nameUIDict;
    std::vector<engine::Ref<UIBase>> m_uiStack;  // the top is the last entry
    engine::Ref<engine::GameObject> m_gobjUIParent;
    std::string m_strUIPath = "/UI/";  // prefix of the registry names of panels to load

    template <class V>
    void Fields(V& v) {
        v("UIList", UIList);
        v("m_strUIPath", m_strUIPath);
    }
    static void RegisterType();

    // Finds the "Canvas" and registers the listed panels.
    void InitUIMessage();
    // Registers the panel under its name unless the name is taken (or empty).
    void AddUIBase(UIBase& ui);
    // The panel of that name; one not registered (or destroyed) is made from the registry's
    // template, under the canvas and inactive. Nothing when neither has it.
    UIBase* GetUIBase(const std::string& name);

    void ShowUI(const std::string& name, const UIArgs& args = {});
    void HideUI(const std::string& name);
    void ExitUI(const std::string& name);

    // Pauses the top panel and pushes this one, unless it is on top already.
    void PushStack(UIBase& ui);
    // Takes the panel out of the stack; when it was on top, the new top resumes.
    void PopStack(UIBase& ui);

  private:
    // The live panel registered under the name, without loading one.
    UIBase* Registered(const std::string& name) const;
    UIBase* Top();
};
