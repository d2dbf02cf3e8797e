/*
 * Finds panels by name, builds unregistered ones from their prefab, and turns show, hide and exit
 * requests into panel callbacks. ShowUI adjusts the stack before it sets the status; HideUI and
 * ExitUI set the status first, then pop the stack, and the panel's own callback comes last.
 * Callbacks may destroy panels, so they are held through engine::Ref, which tests as null once its
 * object is gone.
 */
#include "ui/ui_stack/ui_manager.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/prefab.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "framework/resources_load_manager.hpp"

void UIManager::RegisterType() {
    engine::ComponentRegistry::Register<UIManager>("UIManager");
}

void UIManager::InitUIMessage() {
    m_gobjUIParent = engine::GameObject::Find("Canvas");
    // Walks a copy of the list, so the loop stays valid even if a panel's GetName changes UIList.
    for (const engine::Ref<UIBase>& entry : std::vector<engine::Ref<UIBase>>(UIList))
        if (UIBase* ui = entry.get()) AddUIBase(*ui);
}

void UIManager::AddUIBase(UIBase& ui) {
    const std::string name = ui.GetName();
    if (name.empty()) {
        Log::Warn("UIManager: a panel without a name on " + ui.gameObject().name() +
                  " is not registered");
        return;
    }
    engine::Ref<UIBase>& slot = m_nameUIDict[name];
    // The first live panel keeps the name; a reference to a destroyed panel tests as empty, so a
    // new panel can take its place.
    if (!slot) slot = &ui;
}

UIBase* UIManager::Registered(const std::string& name) const {
    auto it = m_nameUIDict.find(name);
    return it == m_nameUIDict.end() ? nullptr : it->second.get();
}

UIBase* UIManager::GetUIBase(const std::string& name) {
    if (UIBase* ui = Registered(name)) return ui;
    // The prefix and the name are simply joined: "/UI/" and "Shop" ask for "/UI/Shop".
    const engine::Prefab prefab =
        ResourcesLoadManager::Instance().GetGameobject(m_strUIPath + name);
    if (!prefab) return nullptr;
    engine::GameObject* parent = m_gobjUIParent.get();
    engine::GameObject* object = prefab.Instantiate(parent ? &parent->transform() : nullptr);
    if (!object) return nullptr;
    object->SetActive(false);
    UIBase* ui = object->GetComponent<UIBase>();
    if (!ui) {
        Log::Warn("UIManager: the template " + prefab.path + " of " + name + " has no panel");
        engine::Destroy(object);
        return nullptr;
    }
    // Registered found nothing live under this name, so this fills a missing entry or replaces a
    // dead reference.
    m_nameUIDict[name] = ui;
    return ui;
}

UIBase* UIManager::Top() {
    // Destroyed panels drop out of the stack.
    while (!m_uiStack.empty() && !m_uiStack.back())
        m_uiStack.pop_back();
    return m_uiStack.empty() ? nullptr : m_uiStack.back().get();
}

void UIManager::PushStack(UIBase& ui) {
    // Taken before OnPause runs, so that a panel destroyed by that callback is not pushed
    // afterwards.
    engine::Ref<UIBase> pushed(&ui);
    if (UIBase* top = Top()) {
        if (top == &ui) return;
        top->OnPause();
    }
    if (pushed) m_uiStack.push_back(pushed);
}

void UIManager::PopStack(UIBase& ui) {
    if (Top() != &ui) {
        // Below the top: it leaves without waking the panels above or below it.
        std::erase_if(m_uiStack, [&ui](const engine::Ref<UIBase>& entry) { return entry == &ui; });
        return;
    }
    // Top() has already dropped destroyed entries, so the last entry is this panel.
    m_uiStack.pop_back();
    if (UIBase* top = Top()) top->OnResume();
}

void UIManager::ShowUI(const std::string& name, const UIArgs& args) {
    UIBase* found = GetUIBase(name);
    if (!found) {
        Log::Error("ShowUI " + name + " 不存在！");
        return;
    }
    if (found->CurrentStatus() == UIStatus::Show) return;
    engine::Ref<UIBase> ui(found);
    if (found->IsIntoStack()) PushStack(*found);
    if (!ui) return;  // the pause of the panel below destroyed it
    const UIStatus old = ui->CurrentStatus();
    ui->set_CurrentStatus(UIStatus::Show);
    // None means a first opening or one after ExitUI, and gets OnEnter whatever the show type.
    // Only a hidden panel goes by type below.
    if (old == UIStatus::None) {
        ui->OnEnter(args);
        return;
    }
    switch (ui->GetShowType()) {
        case UIShowType::PopUp:
            ui->OnEnter(args);
            break;
        case UIShowType::Normal:
            ui->OnResume();
            if (ui) ui->OnUpdate(args);
            break;
        case UIShowType::Fixed:
            break;
    }
}

void UIManager::HideUI(const std::string& name) {
    UIBase* found = Registered(name);
    if (!found || found->CurrentStatus() != UIStatus::Show) return;
    engine::Ref<UIBase> ui(found);
    // Set before the stack changes, so a second HideUI for this panel from inside the neighbour's
    // OnResume returns early.
    found->set_CurrentStatus(UIStatus::Hide);
    if (found->IsIntoStack()) PopStack(*found);
    if (!ui) return;  // the resume of the panel below destroyed it
    switch (ui->GetShowType()) {
        case UIShowType::PopUp:
            ui->OnExit();
            break;
        case UIShowType::Normal:
            ui->OnPause();
            break;
        case UIShowType::Fixed:
            break;
    }
}

void UIManager::ExitUI(const std::string& name) {
    UIBase* found = Registered(name);
    if (!found || found->CurrentStatus() != UIStatus::Show) return;
    engine::Ref<UIBase> ui(found);
    // None rather than Hide, so the next ShowUI enters the panel afresh, even one of type Normal
    // or Fixed.
    found->set_CurrentStatus(UIStatus::None);
    if (found->IsIntoStack()) PopStack(*found);
    if (ui) ui->OnExit();
}
