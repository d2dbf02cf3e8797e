/*
 * Fills one shared dialog for whichever timed area asks for it. ShowUnlockPanel wraps the area's
 * actions in callbacks and passes them to ShowBuildUnlockPanel, which finds the parts by path,
 * rebinds the buttons and picks the visible parts by state and star count. The area is then given
 * the time bar and the finish label to keep current, until HideBuildUnlockPanel takes them back.
 * Since the dialog is reused, each showing has to replace the button actions of the one before.
 */
#include "ui/build_unlock_panel.hpp"

#include <string>
#include <utility>

#include "buildings/build_unlock.hpp"
#include "buildings/dialog_support.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/audio_manager.hpp"
#include "framework/g.hpp"
#include "framework/game_util.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_load_manager.hpp"
#include "framework/stored_star.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world.hpp"
#include "ui/panel_status.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

// Looks a part up by its path below the panel; a missing one is logged and comes back as null.
engine::GameObject* PartObject(engine::Component& panel, const char* path) {
    engine::Transform* found = panel.transform().Find(path);
    if (!found) Log::Warn(std::string("BuildUnlockPanel: no part ") + path);
    return found ? &found->gameObject() : nullptr;
}

// Null both when the path is missing, which is logged, and when the object has no T, which is not.
template <class T>
T* Part(engine::Component& panel, const char* path) {
    engine::GameObject* object = PartObject(panel, path);
    return object ? object->GetComponent<T>() : nullptr;
}

GameSceneManager* Registry() {
    return engine::FindObjectOfType<GameSceneManager>();
}

// Runs `action` on a button tap after the buttons' earlier actions were removed.
void Rebind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // An empty action leaves the button without listeners, so a tap on it does nothing.
    if (action) button->onClick.AddListener(std::move(action));
}

// The area's picture from the asset registry at its own size; no picture when it is not registered.
void ShowPicture(engine::Image& picture, const SceneModuleUnlockData& row) {
    const engine::Sprite sprite =
        ResourcesLoadManager::Instance().GetSprite("UI/Unlock/" + row.bgImageName);
    // Assigned before the check, so an unregistered sprite still replaces the previous area's
    // picture; only the size then stays as it was.
    picture.sprite = sprite.name;
    if (!sprite) return;
    if (auto* rect = picture.gameObject().GetComponent<engine::RectTransform>())
        rect->set_sizeDelta(sprite.size);
}

}  // namespace

void BuildUnlockPanel::RegisterType() {
    engine::ComponentRegistry::Register<BuildUnlockPanel>("BuildUnlockPanel");
}

void BuildUnlockPanel::Start() {
    engine::Ref<BuildUnlockPanel> self(this);
    // Closing is the same for every area, so this button is bound once here, while the unlock,
    // finish and skip buttons are bound anew at each showing.
    Rebind(Part<engine::Button>(*this, "CloseButton"), [self] {
        if (BuildUnlockPanel* panel = self.get()) panel->HideBuildUnlockPanel();
    });
    ReloadLanguage();
    gameObject().SetActive(false);
}

void BuildUnlockPanel::ReloadLanguage() {
    dialog::SetText(CrematoriumUnlockPanel_NeedText, dialog::Localized("Text_UnlockNeed"));
}

void BuildUnlockPanel::ShowUnlockPanel(TimedArea* area) {
    if (!area) return;
    // The callbacks outlive this call, so they hold Refs and look the area and the panel up again
    // when tapped.
    engine::Ref<TimedArea> ref(area);
    engine::Ref<BuildUnlockPanel> self(this);
    ShowBuildUnlockPanel(
        area->sceneModuleUnlockData, area->state,
        [ref] {
            if (TimedArea* a = ref.get()) a->UnlockPanel();
        },
        [ref, self] {
            if (TimedArea* a = ref.get()) a->CostDiamondUnlock();
            if (BuildUnlockPanel* panel = self.get()) panel->HideBuildUnlockPanel();
        },
        area->buildUnlock);
    // An area that is already open makes the call above close the dialog and return, and a closed
    // dialog must not be linked to a countdown.
    if (gameObject().activeSelf()) area->SetUITimeText(needTimeImage, compleButtonText);
}

void BuildUnlockPanel::ShowBuildUnlockPanel(const SceneModuleUnlockData& row, UnlockState state,
                                            std::function<void()> unlock,
                                            std::function<void()> finish,
                                            engine::Ref<BuildUnlock> widget) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Show_UI();
    if (state == UnlockState::Unlock) {
        HideBuildUnlockPanel();
        return;
    }
    gameObject().SetActive(true);
    engine::Ref<BuildUnlockPanel> self(this);
    Rebind(Part<engine::Button>(*this, "UnlockButton"), [self, unlock] {
        // Hiding comes first because it unlinks the areas and reports to the panel queue; done
        // after the action, it would also undo whatever the action had linked or shown.
        if (BuildUnlockPanel* panel = self.get()) panel->HideBuildUnlockPanel();
        if (unlock) unlock();
    });
    Rebind(Part<engine::Button>(*this, "CompletButton"), finish);
    dialog::SetText(Part<engine::Text>(*this, "TopText"), dialog::Localized(row.NameLangId));
    dialog::SetText(Part<engine::Text>(*this, "Bg/ExplainTextBg/ExplainText"),
                    dialog::Localized(row.explainText));
    if (auto* picture = Part<engine::Image>(*this, "Bg/BuildBg")) ShowPicture(*picture, row);
    engine::Text* money = Part<engine::Text>(*this, "NeedImage/MoneyText");
    dialog::SetText(money, G::FormatNum(row.cost));

    // The skip refresh: the ad skip shows while counting down with skips left.
    auto refresh = [self, state, widget] {
        if (BuildUnlockPanel* panel = self.get()) panel->PlaceSkip(state, widget.get());
    };
    // Run once now for the first layout; the same function is handed to the widget below for
    // later. It keeps the state the dialog was opened with, but asks the widget for its skip count
    // each time.
    refresh();
    Rebind(Part<engine::Button>(*this, "SkipButton"), [widget, refresh] {
        BuildUnlock* w = widget.get();
        if (!w) return;
        // Stored before the tap is passed on, so the widget already holds the refresh while its ad
        // button's listeners run.
        w->action = refresh;
        if (engine::Button* ad = w->adButton.get()) ad->onClick.Invoke();
    });
    if (const BuildUnlock* w = widget.get())
        dialog::SetText(Part<engine::Text>(*this, "SkipButton/Text"), w->skipText);

    engine::GameObject* moneyHolder = PartObject(*this, "NeedImage");
    engine::GameObject* timeHolder = PartObject(*this, "NeedImage/UnlockingBg");
    engine::GameObject* unlockButton = PartObject(*this, "UnlockButton");
    engine::GameObject* finishButton = PartObject(*this, "CompletButton");
    // Unlock has returned above, so anything other than Lock gets the countdown layout.
    const bool locked = state == UnlockState::Lock;
    if (money) {
        // Fits the width to the price and keeps the height. The measurement reads the text itself,
        // so the price has to be written before this point.
        if (locked)
            if (auto* rect = money->gameObject().GetComponent<engine::RectTransform>())
                rect->set_sizeDelta(
                    {static_cast<float>(GameUtil::CalculateLengthOfText(money->text(), *money)),
                     rect->sizeDelta().y});
        money->gameObject().SetActive(locked);
    }
    // NeedImage is the parent of both the price and the time bar, so it is on in either state and
    // its children decide what is seen.
    dialog::SetActive(moneyHolder, true);
    dialog::SetActive(timeHolder, !locked);
    dialog::SetActive(unlockButton, locked);
    dialog::SetActive(finishButton, !locked);

    const World* world = World::Current();
    // Without a world the count is 0, so a row that needs any star is treated as short.
    const int stars = world ? StoredStar(world->context().worldId) : 0;
    // Exactly enough stars will do: with 5 needed, 4 are short and 5 are not.
    const bool starsShort = stars < row.needStar;
    dialog::SetActive(PartObject(*this, "NeedStar"), starsShort);
    if (starsShort) {
        dialog::SetText(Part<engine::Text>(*this, "NeedStar/StarText"),
                        std::to_string(row.needStar));
        // Overrides the choice made by state above, so it has to come after it: an area short of
        // stars offers no unlock button and shows no price.
        dialog::SetActive(unlockButton, false);
        dialog::SetActive(moneyHolder, false);
    }
    PanelStatus::ShowPopQueue(*this);
}

void BuildUnlockPanel::ShowPanel() {
    gameObject().SetActive(true);
    PanelStatus::ShowPopQueue(*this);
}

// The skip needs a running countdown, a widget and skips left. With it shown, the finish button
// moves to x = 133 to make room; without it, the finish button returns to x = 0.
void BuildUnlockPanel::PlaceSkip(UnlockState state, const BuildUnlock* widget) {
    const bool skip = state == UnlockState::Unlocking && widget && !widget->SkipCountOver();
    dialog::SetActive(PartObject(*this, "SkipButton"), skip);
    if (engine::GameObject* finish = PartObject(*this, "CompletButton"))
        finish->transform().set_localPosition({skip ? 133.0f : 0.0f, -364, 0});
}

void BuildUnlockPanel::HideBuildUnlockPanel() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Close_UI();
    gameObject().SetActive(false);
    if (GameSceneManager* registry = Registry()) {
        // Clears the links of these three areas without tracking which one opened the dialog.
        // Empty references tell an area it has no dialog texts to update. A further kind of timed
        // area has to be added to this list to be unlinked.
        for (TimedArea* area : {static_cast<TimedArea*>(registry->crematorium.get()),
                                static_cast<TimedArea*>(registry->subsidiaryCemetery.get()),
                                static_cast<TimedArea*>(registry->port.get())})
            if (area) area->SetUITimeText({}, {});
    }
    PanelStatus::HidePanelInform(*this, false);
}
