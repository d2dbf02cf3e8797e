#pragma once

// Localisation: `LanguageManager` (texts by key from the current pack, then
// English, then a fixed not-found text; the start language; switches with the replay of the
// reload actions) and the text components `LanguageTypeTextAwake`, `LangugeText`, `GetAllText`
// and `HideSceneText`.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/language_records.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"

// The platform's system-language enumeration: a language by name and number (the
// language files and preferences hold the names, and 41 is Traditional Chinese).
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English = 10,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian = 20,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian = 30,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};
const char* SystemLanguageName(SystemLanguage language);
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);

class LanguageManager : public engine::Cloneable<LanguageManager> {
  public:
    static constexpr const char* kNotFound = "没有找到相应配置";

    // ---- fields ----
    SystemLanguage NowLanguageType = SystemLanguage::English;
    NowLanguageData LanguageData;  // the pack of the current language
    AllLanguageCorresponding allLanguageCorresponding;
    AllLanguagInformation allLanguageInformation;
    // The logo image of the scene, when one is set: shows the sprite at the given path.
    std::function<void(const std::string& spritePath)> LogoImage;
    std::string SpinSprite;  // path of the roulette's logo sprite of the current language

    // ---- injectable settings ----
    // The device's current language (the platform's system language); English by default.
    static std::function<SystemLanguage()> deviceLanguage;
    // Writes a text into the overlay's text control at "Canvas/LoadingText" (the UI provides
    // it); the text is also kept in `overlayText`.
    static std::function<void(engine::Transform& label, const std::string& text)> setLabelText;

    // ---- interfaces ----
    static LanguageManager& Instance();
    static LanguageManager* instance;
    // The text of key `type`: current pack, then English, then the not-found text.
    std::string GetNewLanguage(const std::string& type) const;
    // Switches language; nothing when `type` is current or a switch is running.
    void ChangeText(SystemLanguage type);
    bool InChange() const { return inChange_; }

    // Reload actions: parameterless actions replayed after a switch. An action with an owner is
    // skipped by the replay once its owner no longer exists.
    struct ReloadEntry {
        std::function<void()> action;
        engine::Ref<engine::Object> owner;
        bool owned = false;
    };
    std::vector<ReloadEntry> ReloadAction;
    void AddReloadAction(std::function<void()> action);
    void AddReloadAction(engine::Object& owner, std::function<void()> action);
    void ClearReloadActions() { ReloadAction.clear(); }  // world scene creation

    void InitPhoneLanguage();
    void ShowChangeLanguage();
    engine::Routine WaitChange();
    void DisplayChangeLanguage();
    void Start() override {}
    void InitLanguage() {}

    // Inspection.
    const std::map<std::string, std::string>& CurrentTable() const { return languagePackDic_; }
    const std::map<std::string, std::string>& EnglishTable() const { return englishDic_; }
    const std::map<std::string, std::string>& PackPaths() const { return languageDic_; }
    std::string overlayText;  // the last text written into the overlay
    int replayedActions = 0;  // actions invoked by the last replay

    void Awake() override;
    void OnDestroy() override;

  private:
    // Fills `table` from the pack at `path` and gives the pack (empty when it is missing).
    NowLanguageData ReadPack(const std::string& path, std::map<std::string, std::string>& table);
    // The same into the current table; the pack becomes `LanguageData`.
    void ReadCurrentPack(const std::string& path);
    void ShowLogo(const std::string& languageName);
    std::map<std::string, std::string> languagePackDic_;  // `LanguagePackDic`
    std::map<std::string, std::string> languageDic_;      // `LanguageDic`
    std::map<std::string, std::string> englishDic_;       // `EnglishDic`
    std::map<std::string, std::string> logoDic_;          // `LogoDic`
    std::map<std::string, std::string> spinDic_;          // `SpinDic`
    bool inChange_ = false;                               // `InChange`
    bool created_ = false;
};

// A text control whose text key is set in the scene.
class LanguageTypeTextAwake : public engine::Cloneable<LanguageTypeTextAwake> {
  public:
    std::string Type;  // text key
    std::string text;  // the text shown
    // Writes the text into the text control, when the UI provides one.
    std::function<void(const std::string&)> textControl;
    void Start() override;
    void ReloadLanguage();

  private:
    bool registered_ = false;
};

// Which `UIButtonData` key a `LangugeText` shows.
enum class ButtonUIText {
    Button_Claim = 0,
    Button_Double,
    Button_Unlock,
    Button_Video,
    Button_Triple,
    Button_NoADS,
    Button_NoThanks,
    Button_Max,
    Button_Upgrade,
    Button_GO,
    Button_Free,
    Button_Hire,
    Button_Later,
    Button_RENOVATE,
    Button_BUILD,
    Button_Finish,
    Button_NewCustomer,
    Button_NextTime,
    Button_SUBMIT,
    Button_ACCEPT,
    Button_Refresh,
    Button_Close,
    Button_SPIN,
    Button_RATEUS,
    Button_SKIP,
    Button_SpeedUP,
};
// The UIButtonData key of an id; ids outside 0 to 25 use Button_Free.
const std::string& ButtonTextKey(const UIButtonData& keys, int id);

class LangugeText : public engine::Cloneable<LangugeText> {
  public:
    ButtonUIText Id = ButtonUIText::Button_Claim;
    std::string NowText;  // not read
    std::string text;     // the text shown (`M_Text`'s text)
    std::function<void(const std::string&)> M_Text;
    void OnEnable() override;
    void ReloadLanguage();

  private:
    bool registered_ = false;  // the reload action is registered once, not once per enable
};

class GetAllText : public engine::Cloneable<GetAllText> {
  public:
    static GetAllText* instance;
    std::vector<engine::Ref<engine::GameObject>> AllTexts, AllSceneTexts, RemoveText,
        RemoveSceneText, NowAllTexts, NowAllSceneTexts, InSceneTexts;
    std::vector<std::string> StringAllTexts, StringRemoveTexts, StringAllSceneTexts,
        StringRemoveSceneTexts;
    void Awake() override { instance = this; }
    void OnDestroy() override;
    void getText() {}
};

class HideSceneText : public engine::Cloneable<HideSceneText> {
  public:
    static HideSceneText* instance;
    engine::Ref<engine::Transform> ParentScene;
    std::vector<engine::Ref<engine::GameObject>> Parent;
    engine::Ref<engine::GameObject> sceneSeat;
    std::vector<engine::Ref<engine::GameObject>> Tervalon;
    // Tells a text control; by default an object with a text component of this file.
    static std::function<bool(const engine::GameObject&)> isTextControl;
    void Awake() override;
    void OnDestroy() override;
    void getText();
};
