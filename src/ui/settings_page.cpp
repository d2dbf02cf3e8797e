/*
 * Drives a settings page of sliding switches, translated labels and a language list for the two
 * base classes instantiated at the end. StartPage wires the pointer events, fills the list and
 * loads labels and switch values; the tracks and knobs are drawn later, when InitSettingUI runs. A
 * tap goes through Toggle and the end of a drag through Set, and both finish in Apply, which
 * stores the value, redraws the track and starts the knob's coroutine. Press, drag and release
 * share oldpos and one drag flag per switch, so a press has to come before the drag steps measured
 * from it. Callbacks hold engine::Ref handles and do nothing once the page is gone.
 */
#include "ui/settings_page.hpp"

#include <cmath>
#include <optional>
#include <utility>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_utility.hpp"
#include "framework/audio_manager.hpp"
#include "framework/link_opener.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "game/panel_haviour_handler.hpp"

namespace {

// A switch left out of this list gets no pointer entries, no value loaded from the store and no
// drawn track. The knob loop in InitSettingUI has a list of its own, so a new switch goes into
// both.
constexpr SettingSwitch kSwitches[] = {SettingSwitch::Audio, SettingSwitch::Haptics,
                                       SettingSwitch::Bgm, SettingSwitch::Guide,
                                       SettingSwitch::Camera};

// Where a switch is kept in the preference store, and the value to read when the store has none.
struct StoredSwitch {
    const char* key;
    int defaultValue;
};

// Sound, haptics and music start on and the other two start off, until Apply has written a value
// for them.
StoredSwitch StorageOf(SettingSwitch which) {
    switch (which) {
        case SettingSwitch::Audio:
            return {PrefKeys::Audio, 1};
        case SettingSwitch::Haptics:
            return {PrefKeys::Haptics, 1};
        case SettingSwitch::Bgm:
            return {PrefKeys::Bgm, 1};
        case SettingSwitch::Guide:
            return {PrefKeys::Guide, 0};
        case SettingSwitch::Camera:
            return {PrefKeys::Camera, 0};
    }
    // Reached only by a value outside the enumerators.
    return {PrefKeys::Audio, 1};
}

// Null passes through, so callers test the result once for both a missing knob and a missing rect.
engine::RectTransform* RectOf(const engine::Button* knob) {
    return knob ? knob->GetComponent<engine::RectTransform>() : nullptr;
}

engine::Text* FirstTextUnder(const engine::Component* owner) {
    return owner ? owner->gameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
}

// Takes only the sprite's name over into the image; an object that is null or has no image is left
// alone.
void SetSprite(engine::GameObject* object, const engine::Sprite& sprite) {
    if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr)
        image->sprite = sprite.name;
}

}  // namespace

// Returns the field itself, not a copy: Toggle, Set and ReloadLanguage assign through it.
template <class Base>
bool& SettingsPage<Base>::On(SettingSwitch which) {
    switch (which) {
        case SettingSwitch::Audio:
            return audioOn;
        case SettingSwitch::Haptics:
            return hapticsOn;
        case SettingSwitch::Bgm:
            return bgmOn;
        case SettingSwitch::Guide:
            return guideOn;
        case SettingSwitch::Camera:
            return cameraOn;
    }
    // A reference has to name some field, so a value outside the enumerators lands on the audio
    // one.
    return audioOn;
}

// ButtonDown clears this flag, ButtonDrap sets it, and both the click entry and ButtonUp read it
// to tell a tap from a drag.
template <class Base>
bool& SettingsPage<Base>::Dragged(SettingSwitch which) {
    switch (which) {
        case SettingSwitch::Audio:
            return audioisdrap;
        case SettingSwitch::Haptics:
            return hapticdrap;
        case SettingSwitch::Bgm:
            return bgmisdrap;
        case SettingSwitch::Guide:
            return guidedrag;
        case SettingSwitch::Camera:
            return cameradrag;
    }
    return audioisdrap;
}

// Null when the reference is empty or its button is gone; callers then skip the knob but still
// handle the value and the track.
template <class Base>
engine::Button* SettingsPage<Base>::Knob(SettingSwitch which) const {
    switch (which) {
        case SettingSwitch::Audio:
            return audioSwitch.get();
        case SettingSwitch::Haptics:
            return hapticsSwitch.get();
        case SettingSwitch::Bgm:
            return bgmSwitch.get();
        case SettingSwitch::Guide:
            return guideSwitch.get();
        case SettingSwitch::Camera:
            return cameraSwitch.get();
    }
    return nullptr;
}

template <class Base>
engine::GameObject* SettingsPage<Base>::Track(SettingSwitch which) const {
    switch (which) {
        case SettingSwitch::Audio:
            return AudioSwith.get();
        case SettingSwitch::Haptics:
            return HapticSwitch.get();
        case SettingSwitch::Bgm:
            return BgmSwitch.get();
        case SettingSwitch::Guide:
            return GuideSwitch.get();
        case SettingSwitch::Camera:
            return CameraSwitch.get();
    }
    return nullptr;
}

// Gives (64, 0) for on and (4, 0) for off. The y is fixed at 0, so a finished slide leaves the
// knob at y 0, while a drag keeps the y it finds.
template <class Base>
engine::Vector2 SettingsPage<Base>::EndOf(bool on) {
    return {on ? kKnobOn : kKnobOff, 0};
}

// ---- start ----

template <class Base>
void SettingsPage<Base>::AddEventTriggerFun(PointerEventRelay& relay,
                                            PointerEventRelay::EventType type,
                                            PointerEventRelay::Action action) {
    // Entries are added and none is replaced, so running StartPage twice would leave two sets on
    // each relay.
    relay.triggers.push_back({type, {std::move(action)}});
}

template <class Base>
void SettingsPage<Base>::BindClick(const engine::Ref<engine::Button>& button,
                                   void (SettingsPage::*action)()) {
    engine::Button* live = button.get();
    if (!live) return;
    // The action is a member pointer, so a virtual one such as RestoreClick runs the override of
    // the actual panel. The page is looked up at the click, not kept alive by the listener.
    live->onClick.AddListener([self = engine::Ref<SettingsPage>(this), action] {
        if (SettingsPage* page = self.get()) (page->*action)();
    });
}

template <class Base>
void SettingsPage<Base>::StartPage() {
    using EventType = PointerEventRelay::EventType;
    const engine::Ref<SettingsPage> self(this);
    for (SettingSwitch which : kSwitches) {
        engine::GameObject* track = Track(which);
        auto* relay = track ? track->GetComponent<PointerEventRelay>() : nullptr;
        if (!relay) {
            Log::Warn("SettingsPage: switch " + std::to_string(static_cast<int>(which)) +
                      " has no track with a pointer-event relay");
            // Only this switch goes without pointer entries; the remaining ones are still bound.
            continue;
        }
        // ButtonUp leaves the drag flag set, so a click delivered after the release of a drag does
        // not flip the value that the release has just set.
        AddEventTriggerFun(*relay, EventType::PointerClick,
                           [self, which](engine::PointerEventData&) {
                               if (SettingsPage* page = self.get(); page && !page->Dragged(which))
                                   page->Toggle(which);
                           });
        AddEventTriggerFun(*relay, EventType::PointerDown,
                           [self, which](engine::PointerEventData& pointer) {
                               if (SettingsPage* page = self.get())
                                   page->ButtonDown(which, pointer);
                           });
        AddEventTriggerFun(*relay, EventType::Drag,
                           [self, which](engine::PointerEventData& pointer) {
                               if (SettingsPage* page = self.get())
                                   page->ButtonDrap(which, pointer);
                           });
        AddEventTriggerFun(*relay, EventType::PointerUp, [self, which](engine::PointerEventData&) {
            if (SettingsPage* page = self.get()) page->ButtonUp(which);
        });
    }
    // The reload action added below covers later language changes only, so the first labels and
    // switch values need this direct call to ReloadLanguage. It is virtual, so a panel's own
    // labels are written as well.
    BtnInit();
    ReloadLanguage();
    LanguageManager::Instance().AddReloadAction(*this, [self] {
        if (SettingsPage* page = self.get()) page->ReloadLanguage();
    });
}

template <class Base>
void SettingsPage<Base>::ReloadLanguage() {
    const UITextData& keys = DataCenter::Instance().Ltext.uITextData;
    // The pairs hold addresses, so neither references nor key strings are copied. The title of the
    // language page shares its key with the language label.
    const std::pair<const engine::Ref<engine::Text>*, const std::string*> labels[] = {
        {&Setting_Text, &keys.SettingsUI_Setting_Text},
        {&Language_Text, &keys.SettingsUI_Language_Text},
        {&LanguagePanel_Title_Text, &keys.SettingsUI_Language_Text},
        {&PrivacyPolocy_Text, &keys.SettingsUI_PrivacyPolocy_Text},
        {&UserTerms_Text, &keys.SettingsUI_UserTerms_Text},
        {&RESULT_Text, &keys.SettingsUI_RESULT},
        {&Music_Text, &keys.SettingsUI_Music},
        {&Sound_Text, &keys.SettingsUI_Sound},
        {&Haptic_Text, &keys.SettingsUI_Haptics},
        {&Guide_Text, &keys.SettingsUI_Guide},
        {&NoGuide_Text, &keys.SettingsUI_NoGuide},
        {&Camera_Text, &keys.SettingsUI_Camera},
        {&NoMoving_Text, &keys.SettingsUI_NoMoving},
    };
    for (const auto& [text, key] : labels)
        dialog::SetText(*text, dialog::Localized(*key));
    const engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    for (SettingSwitch which : kSwitches) {
        // A switch without a stored value keeps what it has in memory, so a language change does
        // not reset it.
        if (!Stored(which)) continue;
        const StoredSwitch stored = StorageOf(which);
        // Only exactly 1 counts as on; a stored 2 would read as off. Nothing is redrawn here.
        On(which) = prefs.GetInt(stored.key, stored.defaultValue) == 1;
    }
}

// ---- switches ----

template <class Base>
void SettingsPage<Base>::DrawTrack(SettingSwitch which) {
    SetSprite(Track(which), On(which) ? siwtchON : siwtchOFF);
}

// The knobs slide in from the opposite end whatever their present position: a switch that is on
// runs from 4 to 64 each time this is called.
template <class Base>
void SettingsPage<Base>::InitSettingUI() {
    for (SettingSwitch which : kSwitches)
        DrawTrack(which);
    for (SettingSwitch which : {SettingSwitch::Bgm, SettingSwitch::Audio, SettingSwitch::Haptics,
                                SettingSwitch::Guide, SettingSwitch::Camera})
        if (engine::Button* knob = Knob(which)) SwitchButtonMove(*knob, On(which));
}

// The state has to flip before Apply, which reads the new value from On. The slide then starts at
// the end being left.
template <class Base>
void SettingsPage<Base>::Toggle(SettingSwitch which) {
    On(which) = !On(which);
    Apply(which, false);
}

// Runs all of Apply even when the value stays the same, because a knob dropped between the ends
// still has to slide home. Dragged from 64 to 40 and released, it slides from 40 back to 64.
template <class Base>
void SettingsPage<Base>::Set(SettingSwitch which, bool on) {
    On(which) = on;
    Apply(which, true);
}

// Expects On(which) to hold the new value already. It is the one place where a change by the
// player reaches the store.
template <class Base>
void SettingsPage<Base>::Apply(SettingSwitch which, bool fromWhereItIs) {
    const bool on = On(which);
    if (Stored(which)) engine::PreferenceStore::Current().SetInt(StorageOf(which).key, on ? 1 : 0);
    DrawTrack(which);
    if (engine::Button* knob = Knob(which)) {
        // The number of arguments picks the overload: with three the slide starts at the knob's
        // present position. The value of the third is ignored.
        if (fromWhereItIs)
            SwitchButtonMove(*knob, on, false);
        else
            SwitchButtonMove(*knob, on);
    }
    // PlayBgm is given no value, so it comes after the state and the store have been updated.
    if (which == SettingSwitch::Bgm) {
        if (AudioManager* audio = AudioManager::instance.get()) audio->PlayBgm();
    }
    if (which == SettingSwitch::Guide) OnGuideSwitched();
}

// Without this reset the flag of an earlier drag would make the next tap count as a drag and be
// ignored.
template <class Base>
void SettingsPage<Base>::ButtonDown(SettingSwitch which, const engine::PointerEventData& pointer) {
    Dragged(which) = false;
    oldpos = {pointer.position.x, pointer.position.y, 0};
}

template <class Base>
float SettingsPage<Base>::PointerTravel(const engine::RectTransform& knob,
                                        const engine::PointerEventData& pointer) const {
    // The knob moves in its parent's units, which are screen pixels only on a canvas drawn at
    // scale 1: both pointer positions are taken into the parent's rect first.
    const engine::RectTransform* track = knob.parentRect();
    const engine::Camera* camera = pointer.pressEventCamera.get();
    engine::Vector2 before, now;
    // With no parent rect, or when either point cannot be converted, the travel is 0 and the knob
    // stays where it is.
    if (!track ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *track, {oldpos.x, oldpos.y}, camera, before) ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, pointer.position,
                                                                          camera, now))
        return 0;
    // Both points are in the same rect, so its origin cancels out. On a canvas drawn at scale 2, a
    // move of 20 pixels gives a travel of 10.
    return now.x - before.x;
}

template <class Base>
void SettingsPage<Base>::ButtonDrap(SettingSwitch which, const engine::PointerEventData& pointer) {
    // Set before the knob is looked up, so a drag on a switch without a knob is still no tap.
    Dragged(which) = true;
    engine::RectTransform* knob = RectOf(Knob(which));
    if (!knob) return;
    const engine::Vector2 at = knob->anchoredPosition();
    // A knob at 60 with a travel of 10 would reach 70 and is held at 64.
    const float x = engine::mathf::Clamp(at.x + PointerTravel(*knob, pointer), kKnobOff, kKnobOn);
    // Has to follow the PointerTravel call, which measures from the old position; moved above it,
    // each travel would be 0. It advances even while the knob is held at an end, so the knob
    // follows as soon as the pointer turns back.
    oldpos = {pointer.position.x, pointer.position.y, 0};
    knob->set_anchoredPosition({x, at.y});
}

// A release without a drag is left to the click entry, which does the toggling.
template <class Base>
void SettingsPage<Base>::ButtonUp(SettingSwitch which) {
    if (!Dragged(which)) return;
    const engine::RectTransform* knob = RectOf(Knob(which));
    if (!knob) return;
    const float x = knob->anchoredPosition().x;
    // The tie goes to on: at 34 both distances are 30. At 33 they are 29 to the off end and 31 to
    // the on end, so the switch turns off.
    Set(which, std::abs(x - kKnobOff) >= std::abs(x - kKnobOn));
}

template <class Base>
void SettingsPage<Base>::SwitchButtonMove(engine::Button& knob, bool on) {
    this->StartCoroutine(Slide(engine::Ref<engine::Button>(knob), EndOf(!on), EndOf(on)));
}

template <class Base>
void SettingsPage<Base>::SwitchButtonMove(engine::Button& knob, bool on, bool /*Inoldpos*/) {
    const engine::RectTransform* rect = RectOf(&knob);
    // A knob without a rect has no position to start from, so the opposite end stands in; Slide
    // then moves nothing but still runs its time.
    const engine::Vector2 from = rect ? rect->anchoredPosition() : EndOf(!on);
    this->StartCoroutine(Slide(engine::Ref<engine::Button>(knob), from, EndOf(on)));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned.
// The knob is looked up again at each use, since it may be destroyed between two frames.
template <class Base>
engine::Routine SettingsPage<Base>::Slide(engine::Ref<engine::Button> knob, engine::Vector2 from,
                                          engine::Vector2 to) {
    if (engine::Button* button = knob.get()) button->interactable = false;
    float remaining = kSlideSeconds;
    while (remaining > 0) {
        // Time is taken off before the knob is placed, so it moves in the very first step. With a
        // frame of 0.05 s, 0.15 s remain, t is 0.25 and a knob going from 4 to 64 stands at 19.
        remaining -= engine::Time::deltaTime();
        // The last frame usually overshoots: with -0.01 s remaining the ratio is 1.05. The clamp
        // makes it 1, which puts the knob exactly on its end.
        const float t = engine::mathf::Clamp01(1 - remaining / kSlideSeconds);
        if (engine::RectTransform* rect = RectOf(knob.get()))
            rect->set_anchoredPosition(from + (to - from) * t);
        co_await engine::NextFrame{};
    }
    if (engine::Button* button = knob.get()) button->interactable = true;
}

// ---- web pages ----

template <class Base>
void SettingsPage<Base>::PrivacyPolicyClick() {
    // Both parts are plain character pointers, which cannot be added, so the first is made a
    // string.
    LinkOpener::Open(std::string(kWebHost) + kPrivacyPolicyPath);
}

template <class Base>
void SettingsPage<Base>::UserTermsClick() {
    LinkOpener::Open(std::string(kWebHost) + kUserTermsPath);
}

// ---- languages ----

template <class Base>
void SettingsPage<Base>::SetLanguageLabel(const std::string& text) {
    dialog::SetText(FirstTextUnder(Language.get()), text);
}

template <class Base>
void SettingsPage<Base>::BtnInit() {
    engine::GameObject* entryTemplate = Lang_Btn.get();
    engine::GameObject* content = Language_content.get();
    if (!entryTemplate || !content) {
        Log::Warn("SettingsPage: no language entry template or list, no languages to choose");
        return;
    }
    // With nothing stored, the entry named English is the selected one. If no entry has the stored
    // name, none is drawn selected and the label keeps its text.
    const std::string stored =
        engine::PreferenceStore::Current().GetString(PrefKeys::Language, "English");
    const engine::Ref<SettingsPage> self(this);
    for (const LanguagInformation& info :
         LanguageManager::Instance().allLanguageInformation.languageInformation) {
        engine::GameObject& copy = engine::Instantiate(*entryTemplate, &content->transform());
        // The object name is the entry's identity: MarkLanguage later compares it with the chosen
        // language.
        copy.set_name(info.LanguageName);
        copy.SetActive(true);
        auto* button = copy.GetComponent<engine::Button>();
        // Each copy comes from the same template, so the others would lack a button too: this one
        // is removed and the loop ends.
        if (!button) {
            Log::Warn("SettingsPage: the language entry template has no button");
            engine::Destroy(&copy);
            return;
        }
        LanguageList.emplace_back(button);
        const bool selected = stored == info.LanguageName;
        SetSprite(&copy, selected ? languageON : LanguageOFF);
        if (selected) SetLanguageLabel(info.des);
        // The name is copied into the listener, which therefore does not depend on the language
        // table later on.
        button->onClick.AddListener([self, name = info.LanguageName] {
            if (SettingsPage* page = self.get()) page->ChangeLanguageTo(name);
        });
        if (copy.transform().childCount() > 0)
            dialog::SetText(copy.transform().GetChild(0)->gameObject().GetComponent<engine::Text>(),
                            info.des);
    }
}

template <class Base>
void SettingsPage<Base>::ChangeLanguageTo(const std::string& name) {
    const std::optional<SystemLanguage> language = SystemLanguageFromName(name);
    // An entry whose name is not a system language changes nothing and only closes the language
    // page.
    if (!language) {
        Log::Warn("SettingsPage: \"" + name + "\" names no language of the system");
        LanguageClose();
        return;
    }
    LanguageManager::Instance().ChangeText(*language);
    LanguageClose();
    // The selection is drawn from the name passed in, so it does not depend on when the language
    // is stored.
    MarkLanguage(name);
}

// Goes through the whole list, so the entry selected before gets its plain sprite back in the same
// pass. Entries whose button is gone are skipped.
template <class Base>
void SettingsPage<Base>::MarkLanguage(const std::string& name) {
    for (const engine::Ref<engine::Button>& entry : LanguageList) {
        engine::Button* button = entry.get();
        if (!button) continue;
        engine::GameObject& object = button->gameObject();
        const bool selected = object.name() == name;
        SetSprite(&object, selected ? languageON : LanguageOFF);
        // The label repeats the entry's own text, the description BtnInit wrote there, and not the
        // name used for matching.
        if (selected && object.transform().childCount() > 0)
            if (auto* text =
                    object.transform().GetChild(0)->gameObject().GetComponent<engine::Text>())
                SetLanguageLabel(text->text());
    }
}

// The member bodies are in this source file, so a page on another base needs its own line here or
// it will not link.
template class SettingsPage<engine::Component>;
template class SettingsPage<PanelHaviourHandler>;
