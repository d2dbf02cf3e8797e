/*
 * Picks the shown language, loads its text pack and refreshes texts when the language changes. At
 * its first Awake the manager reads the language tables and settles the start language from the
 * device and the preferences; texts are then looked up by key in the current pack and next in the
 * English one. Text components fetch their text when they start or are enabled and register a
 * reload action. ChangeText swaps the pack, shows the overlay and replays those actions in a
 * coroutine, with inChange_ turning away further changes until the replay ends.
 */
#include "data/language_manager.hpp"

#include <array>

#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/transform.hpp"
#include "framework/pref_keys.hpp"

namespace {

// The position is the SystemLanguage value, cast both ways below: index 10 is English. An entry
// inserted here without the same change in the enum shifts every later language. The names are
// also keys of the language tables and stored preference values, so respelling one breaks both
// matches.
constexpr std::array<const char*, 43> kLanguageNames{"Afrikaans",
                                                     "Arabic",
                                                     "Basque",
                                                     "Belarusian",
                                                     "Bulgarian",
                                                     "Catalan",
                                                     "Chinese",
                                                     "Czech",
                                                     "Danish",
                                                     "Dutch",
                                                     "English",
                                                     "Estonian",
                                                     "Faroese",
                                                     "Finnish",
                                                     "French",
                                                     "German",
                                                     "Greek",
                                                     "Hebrew",
                                                     "Hungarian",
                                                     "Icelandic",
                                                     "Indonesian",
                                                     "Italian",
                                                     "Japanese",
                                                     "Korean",
                                                     "Latvian",
                                                     "Lithuanian",
                                                     "Norwegian",
                                                     "Polish",
                                                     "Portuguese",
                                                     "Romanian",
                                                     "Russian",
                                                     "SerboCroatian",
                                                     "Slovak",
                                                     "Slovenian",
                                                     "Spanish",
                                                     "Swedish",
                                                     "Thai",
                                                     "Turkish",
                                                     "Ukrainian",
                                                     "Vietnamese",
                                                     "ChineseSimplified",
                                                     "ChineseTraditional",
                                                     "Unknown"};

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

// The value of `name` in a table by language name, or "" when the language has no row.
std::string Of(const std::map<std::string, std::string>& table, const std::string& name) {
    auto it = table.find(name);
    return it == table.end() ? "" : it->second;
}

}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
    int i = static_cast<int>(language);
    if (i < 0 || i >= static_cast<int>(kLanguageNames.size())) return "Unknown";
    return kLanguageNames[i];
}

// Exact, case-sensitive match: "english" gives nullopt. "Unknown" is itself an entry and gives a
// value, so nullopt means a name outside the array.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i)
        if (name == kLanguageNames[i]) return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

void TipMsg::OnAfterRead() {
    if (!iconType.empty()) ParseResourcesType(iconType, resourcesType, "TipMsg");
}

// ---- LanguageManager ----

LanguageManager* LanguageManager::instance = nullptr;
std::function<SystemLanguage()> LanguageManager::deviceLanguage;
std::function<void(engine::Transform&, const std::string&)> LanguageManager::setLabelText;

// Reuses the cached manager, then one found by type, and creates one last. An instance being
// destroyed counts as absent, since the pointer stays set until OnDestroy clears it.
LanguageManager& LanguageManager::Instance() {
    if (instance && !instance->IsDestroying()) return *instance;
    if (auto* found = engine::FindObjectOfType<LanguageManager>(true)) {
        instance = found;
        return *found;
    }
    engine::GameObject& object =
        engine::GameObject::Create(std::string("Singleton of") + "LanguageManager");
    auto& manager = object.AddComponent<LanguageManager>();
    instance = &manager;
    return manager;
}

void LanguageManager::Awake() {
    // A second manager returns before reading anything, so its tables stay empty; callers reach
    // the first through Instance.
    if (instance && instance != this && !instance->IsDestroying()) {
        engine::LogWarning("LanguageManager: 已存在实例，忽略重复的 " + gameObject().name());
        return;
    }
    instance = this;
    if (created_) return;
    created_ = true;
    engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
    // 1.
    DataManager& dm = DataManager::GetInstance();
    if (auto v = dm.ReadObject<AllLanguageCorresponding>("GameData/Language_data"))
        allLanguageCorresponding = std::move(*v);
    else
        engine::LogError("LanguageManager: 缺少 GameData/Language_data");
    if (auto v = dm.ReadObject<AllLanguagInformation>("GameData/Language_Setting"))
        allLanguageInformation = std::move(*v);
    else
        engine::LogError("LanguageManager: 缺少 GameData/Language_Setting");
    // The text keys go to DataCenter, not to this object: the button texts and the overlay read
    // them there. As with the two files above, a missing file is logged and start-up goes on.
    if (auto v = dm.ReadObject<LanguageTextData>("GameData/Language_Text"))
        DataCenter::Instance().Ltext = std::move(*v);
    else
        engine::LogError("LanguageManager: 缺少 GameData/Language_Text");
    // 2. A name may appear only once: the first row of a name is kept.
    for (const LanguageCorresponding& row : allLanguageCorresponding.languageCorrespondings) {
        if (languageDic_.count(row.Language)) {
            engine::LogError("LanguageManager: 语言重复 " + row.Language);
            continue;
        }
        // The three maps are filled from the same row, so a duplicate cannot give a language the
        // pack of one row and the logo of another. They must be complete before InitPhoneLanguage
        // looks up the start language.
        languageDic_[row.Language] = row.LanguageJson;
        logoDic_[row.Language] = row.LanguageLogo;
        spinDic_[row.Language] = row.LanguageSpin;
    }
    // 3.
    InitPhoneLanguage();
}

// The test keeps a duplicate's destruction from clearing the pointer to the manager in use.
void LanguageManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Fills `table` by key and hands back the pack itself. A missing pack leaves the table empty, so
// lookups in languagePackDic_ then fall through to English.
NowLanguageData LanguageManager::ReadPack(const std::string& path,
                                          std::map<std::string, std::string>& table) {
    // The table is emptied before a pack is read, so a key the new pack lacks falls back to
    // English.
    table.clear();
    auto pack = DataManager::GetInstance().ReadObject<NowLanguageData>(path);
    if (!pack) {
        engine::LogError("LanguageManager: 缺少语言包 " + path);
        return {};
    }
    for (const auto& row : pack->datas)
        table[row.Type] = row.Language;
    return std::move(*pack);
}

void LanguageManager::ReadCurrentPack(const std::string& path) {
    LanguageData = ReadPack(path, languagePackDic_);
}

void LanguageManager::ShowLogo(const std::string& languageName) {
    if (!LogoImage) return;
    auto it = logoDic_.find(languageName);
    if (it == logoDic_.end()) return;
    engine::LogDebug("LanguageManager: logo " + it->second);
    LogoImage(it->second);
}

void LanguageManager::InitPhoneLanguage() {
    const std::string stored = Prefs().GetString(PrefKeys::Language, "");
    const std::string storedSystem = Prefs().GetString(PrefKeys::SystemLanguage, "");
    const SystemLanguage device = deviceLanguage ? deviceLanguage() : SystemLanguage::English;
    const std::string deviceName = SystemLanguageName(device);
    std::string chosen;
    // A stored choice holds only while the device language is the one recorded with it. With
    // French stored and German recorded, a German device starts in French; once the device is
    // Spanish, both preferences become Spanish and the French choice is dropped. On a first run
    // both are empty and the device decides.
    if (!storedSystem.empty() && storedSystem == deviceName) {
        if (stored.empty()) {
            chosen = deviceName;
            Prefs().SetString(PrefKeys::Language, chosen);
        } else {
            chosen = stored;
        }
    } else {
        chosen = deviceName;
        Prefs().SetString(PrefKeys::Language, chosen);
        Prefs().SetString(PrefKeys::SystemLanguage, chosen);
    }
    // A language without a pack shows English; the stored name stays as it is.
    auto language = SystemLanguageFromName(chosen);
    // Both tests are needed: a stored string may be no enum name, and a known language may have no
    // row. A Basque device without a Basque row shows English while the preference still says
    // Basque.
    const bool hasPack = language && languageDic_.count(chosen);
    NowLanguageType = hasPack ? *language : SystemLanguage::English;
    const std::string shown = hasPack ? chosen : "English";
    ReadCurrentPack(Of(languageDic_, shown));
    ShowLogo(shown);
    SpinSprite = Of(spinDic_, shown);
    // English is the fallback table, so it is loaded in either case; when it is the shown language
    // the table is copied instead of read twice.
    if (shown == "English")
        englishDic_ = languagePackDic_;
    else
        ReadPack(Of(languageDic_, "English"), englishDic_);
}

// The key "-1" gives an empty text, while an empty key gives kNotFound. An entry found in the
// current pack is returned even if its text is empty; only a missing key moves on to English.
std::string LanguageManager::GetNewLanguage(const std::string& type) const {
    if (type == "-1") return "";
    if (type.empty()) return kNotFound;
    if (auto it = languagePackDic_.find(type); it != languagePackDic_.end()) return it->second;
    if (auto it = englishDic_.find(type); it != englishDic_.end()) return it->second;
    return kNotFound;
}

void LanguageManager::AddReloadAction(std::function<void()> action) {
    ReloadAction.push_back({std::move(action), {}, false});
}

void LanguageManager::AddReloadAction(engine::Object& owner, std::function<void()> action) {
    // The flag tells an entry whose owner has gone from one that never had an owner; the reference
    // tests as empty in both.
    ReloadAction.push_back({std::move(action), engine::Ref<engine::Object>(owner), true});
}

// The pack is swapped before the overlay appears, because the overlay's loading text is looked up
// in the new language. Selecting the current language, or any language during a replay, does
// nothing.
void LanguageManager::ChangeText(SystemLanguage type) {
    // 1.
    if (type == NowLanguageType || inChange_) return;
    // 2.
    NowLanguageType = type;
    auto pack = languageDic_.find(SystemLanguageName(type));
    if (pack != languageDic_.end()) {
        ReadCurrentPack(pack->second);
    } else {
        // Unlike at start-up, the preference written below names the language really shown, so a
        // choice without a pack is stored as English.
        NowLanguageType = SystemLanguage::English;
        ReadCurrentPack(Of(languageDic_, "English"));
    }
    // 3.
    const std::string name = SystemLanguageName(NowLanguageType);
    SpinSprite = Of(spinDic_, name);
    // The SystemLanguage preference is left alone, so at the next start InitPhoneLanguage keeps
    // this choice unless the device language has changed.
    Prefs().SetString(PrefKeys::Language, name);
    // 4.
    ShowChangeLanguage();
    // 5.
    inChange_ = true;
    // inChange_ is already set here, so a reload action that calls ChangeText returns at once,
    // even if the routine starts running inside StartCoroutine.
    engine::RoutineHandle handle = StartCoroutine(WaitChange());
    if (!handle) inChange_ = false;  // an inactive manager cannot run the replay
}

void LanguageManager::ShowChangeLanguage() {
    engine::Transform& t = transform();
    if (t.childCount() == 0) return;
    engine::Transform* child = t.GetChild(0);
    child->gameObject().SetActive(true);
    overlayText = GetNewLanguage(DataCenter::Instance().Ltext.uITextData.Prepareloading_Loading);
    if (engine::Transform* label = child->Find("Canvas/LoadingText"))
        if (setLabelText) setLabelText(*label, overlayText);
}

// Looping over a copy also matters because an action may call AddReloadAction; growing the vector
// under the loop could leave `entry` dangling.
engine::Routine LanguageManager::WaitChange() {
    // The list as it was when the replay started; actions added meanwhile wait for the next one.
    std::vector<ReloadEntry> actions = ReloadAction;
    replayedActions = 0;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const ReloadEntry& entry = actions[i];
        if (entry.owned && !entry.owner) continue;  // its object no longer exists
        if (entry.action) {
            entry.action();
            ++replayedActions;
        }
        // Pauses after each fifth position so the work is not done in one go: 12 live entries
        // pause twice, 0.1 s in all. A dead entry at a fifth position brings no pause, as
        // `continue` jumps over this line.
        if ((i + 1) % 5 == 0) co_await engine::WaitForSeconds{0.05f};
    }
    co_await engine::WaitForSeconds{1.0f};
    DisplayChangeLanguage();
}

void LanguageManager::DisplayChangeLanguage() {
    engine::Transform& t = transform();
    if (t.childCount() > 0) {
        // Held as a checked reference, as the overlay may be destroyed during the one-second
        // delay.
        engine::Ref<engine::GameObject> overlay(t.GetChild(0)->gameObject());
        auto hide = [overlay] {
            if (overlay) overlay->SetActive(false);
        };
        // The manager's own routine, not GameManager::DelayAction: the manager and its overlay
        // outlive scene loads while the controller's delays end with its scene, and asking for
        // the controller would create one in a scene that has none (the loading scene).
        StartCoroutine([](std::function<void()> action) -> engine::Routine {
            // The lambda captures nothing and takes the action by value, which puts it in the
            // coroutine frame. A captured action would belong to the temporary lambda, gone before
            // this wait ends.
            co_await engine::WaitForSeconds{1.0f};
            action();
        }(hide));
    }
    // Cleared also when there is no overlay; otherwise later ChangeText calls would be refused.
    inChange_ = false;
}

// ---- text components ----

void LanguageTypeTextAwake::ReloadLanguage() {
    text = LanguageManager::Instance().GetNewLanguage(Type);
    if (textControl) textControl(text);
}

void LanguageTypeTextAwake::Start() {
    ReloadLanguage();
    if (registered_) return;
    registered_ = true;
    // The entry may outlast the component: WaitChange skips it once the owner is gone, and the
    // action tests `self` again before using it.
    LanguageManager::Instance().AddReloadAction(*this,
                                                [self = engine::Ref<LanguageTypeTextAwake>(*this)] {
                                                    if (self) self->ReloadLanguage();
                                                });
}

// Maps a button id to its text key in `k`, not to the text. An id that matches no case falls out
// of the switch and gives the Button_Free key. The result refers into `k`, so `k` must outlive it.
const std::string& ButtonTextKey(const UIButtonData& k, int id) {
    switch (static_cast<ButtonUIText>(id)) {
        case ButtonUIText::Button_Claim:
            return k.Button_Claim;
        case ButtonUIText::Button_Double:
            return k.Button_Double;
        case ButtonUIText::Button_Unlock:
            return k.Button_Unlock;
        case ButtonUIText::Button_Video:
            return k.Button_Video;
        case ButtonUIText::Button_Triple:
            return k.Button_Triple;
        case ButtonUIText::Button_NoADS:
            return k.Button_NoADS;
        case ButtonUIText::Button_NoThanks:
            return k.Button_NoThanks;
        case ButtonUIText::Button_Max:
            return k.Button_Max;
        case ButtonUIText::Button_Upgrade:
            return k.Button_Upgrade;
        case ButtonUIText::Button_GO:
            return k.Button_GO;
        case ButtonUIText::Button_Free:
            return k.Button_Free;
        case ButtonUIText::Button_Hire:
            return k.Button_Hire;
        case ButtonUIText::Button_Later:
            return k.Button_Later;
        case ButtonUIText::Button_RENOVATE:
            return k.Button_RENOVATE;
        case ButtonUIText::Button_BUILD:
            return k.Button_BUILD;
        case ButtonUIText::Button_Finish:
            return k.Button_Finish;
        case ButtonUIText::Button_NewCustomer:
            return k.Button_NewCustomer;
        case ButtonUIText::Button_NextTime:
            return k.Button_NextTime;
        case ButtonUIText::Button_SUBMIT:
            return k.Button_SUBMIT;
        case ButtonUIText::Button_ACCEPT:
            return k.Button_ACCEPT;
        case ButtonUIText::Button_Refresh:
            return k.Button_Refresh;
        case ButtonUIText::Button_Close:
            return k.Button_Close;
        case ButtonUIText::Button_SPIN:
            return k.Button_SPIN;
        case ButtonUIText::Button_RATEUS:
            return k.Button_RATEUS;
        case ButtonUIText::Button_SKIP:
            return k.Button_SKIP;
        case ButtonUIText::Button_SpeedUP:
            return k.Button_SpeedUP;
    }
    return k.Button_Free;
}

void LangugeText::ReloadLanguage() {
    const std::string& key =
        ButtonTextKey(DataCenter::Instance().Ltext.UIButtonTextData, static_cast<int>(Id));
    text = LanguageManager::Instance().GetNewLanguage(key);
    if (M_Text) M_Text(text);
}

void LangugeText::OnEnable() {
    ReloadLanguage();
    // The reload action is registered once, not once per enable.
    if (registered_) return;
    registered_ = true;
    LanguageManager::Instance().AddReloadAction(*this, [self = engine::Ref<LangugeText>(*this)] {
        if (self) self->ReloadLanguage();
    });
}

GetAllText* GetAllText::instance = nullptr;

void GetAllText::OnDestroy() {
    if (instance == this) instance = nullptr;
}

HideSceneText* HideSceneText::instance = nullptr;
std::function<bool(const engine::GameObject&)> HideSceneText::isTextControl;

void HideSceneText::Awake() {
    instance = this;
    getText();
}

void HideSceneText::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Collects the grandparents of texts placed directly under an object named LevelTip: for
// Shop/LevelTip/Label the Shop object is added. Two texts under one LevelTip add it twice. Without
// a ParentScene the list stays as it is.
void HideSceneText::getText() {
    if (!ParentScene) return;
    auto isText = [](const engine::GameObject& o) {
        // The hook, when set, decides alone; the component test serves only without it.
        if (isTextControl) return isTextControl(o);
        return o.GetComponent<LanguageTypeTextAwake>() != nullptr ||
               o.GetComponent<LangugeText>() != nullptr;
    };
    std::vector<engine::Transform*> stack{ParentScene.get()};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        // Children are pushed before the text test, so texts below non-text objects are still
        // reached.
        for (int i = 0; i < t->childCount(); ++i)
            stack.push_back(t->GetChild(i));
        if (!isText(t->gameObject())) continue;
        engine::Transform* parent = t->parent();
        if (parent && parent->gameObject().name() == "LevelTip" && parent->parent())
            Parent.push_back(engine::Ref<engine::GameObject>(parent->parent()->gameObject()));
    }
}
