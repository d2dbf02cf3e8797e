#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "ui/widgets/pointer_event_relay.hpp"

namespace engine {
class RectTransform;
}

// The five switches of a settings page, in the order their tracks are bound.
enum class SettingSwitch { Audio, Haptics, Bgm, Guide, Camera };

// What the two settings panels share: the page with its five on/off switches, the language list
// and the two web pages. A switch is a track (an image and a pointer-event relay) and a knob (a
// button sliding along it, its anchored x 4 at the off end and 64 at the on end); a tap on the
// track toggles it, a drag moves the knob and the release sets the switch to the nearer end. The
// switch values live in the preference store, written as 1 or 0 and read as on while they hold 1.
// `Base` is the component the panel is: the queue's panel handler for SettingsUI, a plain
// component for NewSetting.
template <class Base>
class SettingsPage : public Base {
  public:
    static constexpr float kKnobOff = 4, kKnobOn = 64;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr const char* kWebHost = "https://www.vantro.example";
    static constexpr const char* kPrivacyPolicyPath = "/index/vantro/index";
    static constexpr const char* kUserTermsPath = "/index/vantro/user";

    engine::Ref<engine::GameObject> panel;          // the settings page, active while open
    engine::Ref<engine::GameObject> LanguagePanel;  // the language page
    engine::Ref<engine::Button> audioSwitch, hapticsSwitch, bgmSwitch;  // knobs
    engine::Ref<engine::Button> privacyPolicy, userTerms;
    engine::Ref<engine::Button> Language;  // its first text shows the current language
    engine::Ref<engine::Button> restore;
    engine::Ref<engine::Button> guideSwitch, cameraSwitch;  // knobs
    std::vector<engine::Ref<engine::Button>> LanguageList;  // the entries made at start
    engine::Sprite siwtchON, siwtchOFF;                     // a track that is on, off
    engine::Sprite languageON, LanguageOFF;                 // the selected entry, the others
    bool audioOn = false, hapticsOn = false, bgmOn = false, guideOn = false, cameraOn = false;
    engine::Ref<engine::GameObject> AudioSwith, HapticSwitch, BgmSwitch;  // tracks
    engine::Ref<engine::GameObject> Language_content;  // the parent of the entries
    engine::Ref<engine::GameObject> Lang_Btn;  // an entry: a button whose first child is its text
    engine::Ref<engine::GameObject> GuideSwitch, CameraSwitch;  // tracks
    // The knob of that switch was dragged since the last press on its track.
    bool audioisdrap = false, hapticdrap = false, bgmisdrap = false, guidedrag = false,
         cameradrag = false;
    engine::Vector3 oldpos;  // the pointer at the last press or drag step, in screen pixels
    engine::Ref<engine::Text> Setting_Text, Language_Text, LanguagePanel_Title_Text,
        PrivacyPolocy_Text, UserTerms_Text, RESULT_Text, Music_Text, Sound_Text, Haptic_Text,
        Guide_Text, NoGuide_Text, Camera_Text, NoMoving_Text;

    // Draws every track from its state and slides every knob from the opposite end to its
    // state's end.
    void InitSettingUI();
    // Makes an entry per language of the language table, the stored language selected.
    void BtnInit();
    // Writes the labels in the current language and reloads the switches from the store; the
    // next opening redraws them.
    virtual void ReloadLanguage();

    // A toggle (no argument) or a set: the state, its stored value, the track and the knob's
    // slide; the music switch restarts or pauses the music, the hint switch places the hint hand.
    void Toggle(SettingSwitch which);
    void Set(SettingSwitch which, bool on);
    void SwitchAudio() { Toggle(SettingSwitch::Audio); }
    void SwitchAudio(bool on) { Set(SettingSwitch::Audio, on); }
    void SwitchHaptics() { Toggle(SettingSwitch::Haptics); }
    void SwitchHaptics(bool on) { Set(SettingSwitch::Haptics, on); }
    void SwitchBgm() { Toggle(SettingSwitch::Bgm); }
    void SwitchBgm(bool on) { Set(SettingSwitch::Bgm, on); }
    void SwitchGuide() { Toggle(SettingSwitch::Guide); }
    void SwitchGuide(bool on) { Set(SettingSwitch::Guide, on); }
    void SwitchCamera() { Toggle(SettingSwitch::Camera); }
    void SwitchCamera(bool on) { Set(SettingSwitch::Camera, on); }

    // The pointer on a track: a press clears the drag flag and notes the pointer; a drag step
    // moves the knob by the pointer's horizontal travel in the track's units, within the ends;
    // a release after a drag sets the switch to the nearer end (34 turns it on).
    void ButtonDown(SettingSwitch which, const engine::PointerEventData& pointer);
    void ButtonDrap(SettingSwitch which, const engine::PointerEventData& pointer);
    void ButtonUp(SettingSwitch which);

    // Appends to `relay` an entry of `type` that runs `action`.
    static void AddEventTriggerFun(PointerEventRelay& relay, PointerEventRelay::EventType type,
                                   PointerEventRelay::Action action);

    // The knob's slide over 0.2 s to the end of `on`: from the other end, or (the second form)
    // from where it is. The knob ignores taps while it slides.
    void SwitchButtonMove(engine::Button& knob, bool on);
    void SwitchButtonMove(engine::Button& knob, bool on, bool Inoldpos);

    // The publisher's privacy-policy and user-terms pages.
    void PrivacyPolicyClick();
    void UserTermsClick();

    virtual void LanguageClick() = 0;
    virtual void LanguageClose() = 0;
    virtual void RestoreClick() = 0;
    // Switches to the language `name` (a system-language name), closes the language page and
    // draws the entry of that name selected.
    void ChangeLanguageTo(const std::string& name);

    bool& On(SettingSwitch which);
    bool& Dragged(SettingSwitch which);
    engine::Button* Knob(SettingSwitch which) const;
    engine::GameObject* Track(SettingSwitch which) const;

    template <class V>
    void PageFields(V& v) {
        v("panel", panel);
        v("LanguagePanel", LanguagePanel);
        v("audioSwitch", audioSwitch);
        v("hapticsSwitch", hapticsSwitch);
        v("bgmSwitch", bgmSwitch);
        v("privacyPolicy", privacyPolicy);
        v("userTerms", userTerms);
        v("Language", Language);
        v("restore", restore);
        v("guideSwitch", guideSwitch);
        v("cameraSwitch", cameraSwitch);
        v("siwtchON", siwtchON);
        v("siwtchOFF", siwtchOFF);
        v("languageON", languageON);
        v("LanguageOFF", LanguageOFF);
        v("AudioSwith", AudioSwith);
        v("HapticSwitch", HapticSwitch);
        v("BgmSwitch", BgmSwitch);
        v("Language_content", Language_content);
        v("Lang_Btn", Lang_Btn);
        v("GuideSwitch", GuideSwitch);
        v("CameraSwitch", CameraSwitch);
        v("Setting_Text", Setting_Text);
        v("Language_Text", Language_Text);
        v("LanguagePanel_Title_Text", LanguagePanel_Title_Text);
        v("PrivacyPolocy_Text", PrivacyPolocy_Text);
        v("UserTerms_Text", UserTerms_Text);
        v("RESULT_Text", RESULT_Text);
        v("Music_Text", Music_Text);
        v("Sound_Text", Sound_Text);
        v("Haptic_Text", Haptic_Text);
        v("Guide_Text", Guide_Text);
        v("NoGuide_Text", NoGuide_Text);
        v("Camera_Text", Camera_Text);
        v("NoMoving_Text", NoMoving_Text);
    }

  protected:
    // The start shared by both panels, after their own click bindings: the four pointer entries
    // of each track, the language list, the labels and the reload after a language change.
    void StartPage();
    // Binds a click of `button` to `action` on this page, while both exist.
    void BindClick(const engine::Ref<engine::Button>& button, void (SettingsPage::*action)());
    // Whether the switch keeps its value in the store; one that does not starts off.
    virtual bool Stored(SettingSwitch /*which*/) const { return true; }
    // The hint switch has changed: what the HUD's hint hand does.
    virtual void OnGuideSwitched() = 0;

  private:
    // The knob's anchored position at the end of `on`.
    static engine::Vector2 EndOf(bool on);
    void Apply(SettingSwitch which, bool fromWhereItIs);
    void DrawTrack(SettingSwitch which);
    void MarkLanguage(const std::string& name);
    void SetLanguageLabel(const std::string& text);
    // The pointer's horizontal travel since `oldpos`, in the units of the knob's parent.
    float PointerTravel(const engine::RectTransform& knob,
                        const engine::PointerEventData& pointer) const;
    engine::Routine Slide(engine::Ref<engine::Button> knob, engine::Vector2 from,
                          engine::Vector2 to);
};
