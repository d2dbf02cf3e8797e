/*
 * Runs the dialog that asks whether to quit the game. Start finds the parts by their paths under
 * BG, binds the three buttons and registers the texts for language changes; until it has found BG
 * there is no panel to show. ShowPanel and HidePanel work on two levels: the BG object is switched
 * on and off, while the window inside it is scaled. Both report to PanelStatus.
 */
#include "ui/return_game_ui.hpp"

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "framework/log.hpp"
#include "game/world.hpp"
#include "ui/panel_status.hpp"

namespace {

// The path is relative to the owner given. A wrong path is logged by name and yields null, which
// the callers pass on to code that has to accept it.
template <class T>
T* Part(const engine::Component& owner, const char* path) {
    engine::Transform* found = owner.transform().Find(path);
    if (!found) {
        Log::Warn(std::string("ReturnGameUI: no part ") + path);
        return nullptr;
    }
    return found->gameObject().GetComponent<T>();
}

// Ties a button to a member function through a reference tested at each click, so a click after
// the dialog is gone does nothing. A missing button is skipped.
void Bind(engine::Button* button, const engine::Ref<ReturnGameUI>& self,
          void (ReturnGameUI::*op)()) {
    if (!button) return;
    button->onClick.AddListener([self, op] {
        if (ReturnGameUI* dialog = self.get()) (dialog->*op)();
    });
}

// The window inside the panel: its first child.
engine::Transform* Window(const engine::GameObject& panel) {
    return panel.transform().childCount() > 0 ? panel.transform().GetChild(0) : nullptr;
}

}  // namespace

void ReturnGameUI::RegisterType() {
    engine::ComponentRegistry::Register<ReturnGameUI>("ReturnGameUI");
}

ReturnGameUI* ReturnGameUI::Existing() {
    return engine::FindObjectOfType<ReturnGameUI>();
}

void ReturnGameUI::Start() {
    engine::Transform* bg = transform().Find("BG");
    // Leaves panel empty and binds nothing, so a later ShowPanel only logs.
    if (!bg) {
        Log::Warn("ReturnGameUI: no part BG, the quit dialog cannot show");
        return;
    }
    panel = &bg->gameObject();
    // These paths start below BG, while those in ReloadLanguage start at the dialog itself and so
    // begin with "BG/".
    yesButton = Part<engine::Button>(*bg, "bg/YesButton");
    noButton = Part<engine::Button>(*bg, "bg/NoButton");
    closeButton = Part<engine::Button>(*bg, "bg/CloseButton");
    const engine::Ref<ReturnGameUI> self(this);
    Bind(noButton.get(), self, &ReturnGameUI::CancelQuit);
    Bind(closeButton.get(), self, &ReturnGameUI::CancelQuit);
    Bind(yesButton.get(), self, &ReturnGameUI::Quit);
    ReloadLanguage();
    // The texts are written once directly above; this repeats it on each language change.
    LanguageManager::Instance().AddReloadAction(*this, [self] {
        if (ReturnGameUI* dialog = self.get()) dialog->ReloadLanguage();
    });
}

// Finds the labels again at each call, so no reference to them is kept.
void ReturnGameUI::ReloadLanguage() {
    const UITextData& keys = DataCenter::Instance().Ltext.uITextData;
    dialog::SetText(Part<engine::Text>(*this, "BG/bg/YesButton/YesText"),
                    dialog::Localized(keys.Return_Yes));
    dialog::SetText(Part<engine::Text>(*this, "BG/bg/NoButton/NoText"),
                    dialog::Localized(keys.Return_No));
    dialog::SetText(Part<engine::Text>(*this, "BG/bg/Bg2/Bg3/Content"),
                    dialog::Localized(keys.Return_Content));
    dialog::SetText(Part<engine::Text>(*this, "BG/bg/Title"), dialog::Localized(keys.Return_Title));
}

// Switches only the image component, so the BG object and the window inside it stay active while
// the backdrop disappears.
void ReturnGameUI::SetBackground(bool shown) {
    if (engine::GameObject* bg = panel.get())
        if (auto* image = bg->GetComponent<engine::Image>()) image->set_enabled(shown);
}

void ReturnGameUI::ShowPanel() {
    engine::GameObject* bg = panel.get();
    if (!bg) {
        Log::Warn("ReturnGameUI::ShowPanel: no dialog to show");
        return;
    }
    SetBackground(true);
    // A close leaves the window at scale 0, and a close still shrinking would hide it again.
    if (engine::Transform* window = Window(*bg)) {
        // The kill comes before the scale is reset; in the other order a running shrink could
        // overwrite the full size.
        engine::tweens::Kill(*window);
        window->set_localScale(engine::Vector3::One());
    }
    bg->SetActive(true);
    PanelStatus::ShowPopQueue(*this);
}

// The backdrop goes and PanelStatus is told at once, while the window takes kCloseSeconds to
// shrink and taps are banned for as long.
void ReturnGameUI::HidePanel() {
    if (engine::GameObject* bg = panel.get()) {
        if (engine::Transform* window = Window(*bg)) {
            const engine::Ref<engine::GameObject> ref(bg);
            // BG is switched off only when the shrink completes; doing it now would hide the
            // window before it could be seen to close.
            engine::tweens::Scale(*window, 0.0f, kCloseSeconds).OnComplete([ref] {
                if (engine::GameObject* o = ref.get()) o->SetActive(false);
            });
        } else {
            // With no window there is no animation to wait for.
            bg->SetActive(false);
        }
    }
    if (World* world = World::Current()) world->taps().BanMouseClick(kCloseSeconds);
    SetBackground(false);
    PanelStatus::HidePanelInform(*this, false);
}

// Asks the engine to quit and leaves the dialog as it is, without going through HidePanel.
void ReturnGameUI::Quit() {
    engine::Engine::Current().Quit();
    Log::Debug("退出游戏");
}
