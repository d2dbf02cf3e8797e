/*
 * Shows signs over locked parts of the scene and takes them down when their building reaches the
 * needed level. Signs enter a shared map by building when enabled or started and leave it when
 * destroyed; UpdateStatus and NewbieGuideAfter work through that map. Start picks the newbie or
 * the level form from the guide's stored flag, and signs in newbie form ignore level changes until
 * NewbieGuideAfter clears the mark. The requirement text is built at start and again on a language
 * reload.
 */
#include "buildings/lock/lock_ui.hpp"

#include <algorithm>

#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "data/language_manager.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/text.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "game/world.hpp"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

std::string BuildingNameKey(BuildingType building) {
    const GameData* data = G::dc.gd.get();
    const int id = static_cast<int>(building);
    if (data) {
        auto it = data->idBuilingDict.find(id);
        if (it != data->idBuilingDict.end()) return it->second.LanguageId;
    }
    Log::Warn("LockUI: no buildingModle row for building " + std::to_string(id));
    return "";
}

}  // namespace

void LockUI::RegisterType() {
    engine::ComponentRegistry::Register<LockUI>("LockUI");
}

void LockUI::Register() {
    // Runs from both OnEnable and Start, so the search keeps a sign from being listed twice.
    // OnDestroy looks under buildingType again, so the type must not change once the sign is
    // registered.
    std::vector<engine::Ref<LockUI>>& signs = buildingLockDic[buildingType];
    if (std::find(signs.begin(), signs.end(), engine::Ref<LockUI>(this)) == signs.end())
        signs.emplace_back(this);
}

void LockUI::OnEnable() {
    Register();
    // A fallen sign that is enabled again hides itself here, because LeveLTipStatus still sees
    // isHide.
    if (isShow && !IsNewbie) LeveLTipStatus(true);
}

void LockUI::Start() {
    Register();
    const int world = WorldContext::CurrentWorld();
    if (engine::PreferenceStore::Current().GetInt(PrefKeys::NewbieGuide(world)) == 1) {
        StartCoroutine(HideObjectsAfterTwoFrames());
    } else {
        IsNewbie = true;
        SetActive(levelTip, false);
        SetActive(lockTip, true);
    }
    ReloadLanguage();
    // The reload action holds a Ref instead of a bare this, so a language change after the sign is
    // destroyed does nothing.
    engine::Ref<LockUI> self(this);
    LanguageManager::Instance().AddReloadAction(*this, [self] {
        if (self) self->ReloadLanguage();
    });
}

void LockUI::OnDestroy() {
    auto it = buildingLockDic.find(buildingType);
    if (it == buildingLockDic.end()) return;
    std::erase_if(it->second,
                  [this](const engine::Ref<LockUI>& sign) { return !sign || sign.get() == this; });
    // An empty list is dropped, so a building whose signs are gone has no entry.
    if (it->second.empty()) buildingLockDic.erase(it);
}

engine::Routine LockUI::HideObjectsAfterTwoFrames() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    for (const engine::Ref<engine::GameObject>& object : hideShowObjs)
        SetActive(object, false);
}

void LockUI::UpdateStatus(int buildingID, int level) {
    auto it = buildingLockDic.find(static_cast<BuildingType>(buildingID));
    if (it == buildingLockDic.end()) return;
    // A copy: a sign shown or hidden meanwhile may register or leave.
    const std::vector<engine::Ref<LockUI>> signs = it->second;
    for (const engine::Ref<LockUI>& sign : signs) {
        // Reaching the level exactly is enough: a sign needing 3 stays at level 2 and falls at 3.
        if (!sign || sign->IsNewbie || level < sign->focusOnBuildingLevel) continue;
        // Set first, since LeveLTipStatus reads it to switch the whole sign off.
        sign->isHide = true;
        sign->LeveLTipStatus(false);
    }
}

void LockUI::NewbieGuideAfter() {
    // Gathered before any object is switched, because SetActive can run handlers that add or
    // remove signs in the map.
    std::vector<engine::Ref<LockUI>> all;
    for (const auto& [building, signs] : buildingLockDic)
        all.insert(all.end(), signs.begin(), signs.end());
    for (const engine::Ref<LockUI>& sign : all) {
        if (!sign) continue;
        const bool levelForm = sign->focusOnBuildingLevel > 1;
        SetActive(sign->levelTip, levelForm);
        SetActive(sign->lockTip, !levelForm);
        sign->IsNewbie = false;
        for (const engine::Ref<engine::GameObject>& object : sign->hideShowObjs)
            SetActive(object, false);
    }
}

void LockUI::LeveLTipStatus(bool enable) {
    engine::Ref<LockUI> self(this);
    if (!enable && gameObject().activeInHierarchy())
        for (const engine::Ref<engine::GameObject>& object : hideShowObjs)
            SetActive(object, true);
    // Showing the objects may have destroyed this sign, and its members must not be touched then.
    if (!self) return;
    if (!isShow) gameObject().SetActive(false);
    SetActive(levelTip, enable);
    SetActive(lockTip, !enable);
    if (isHide) gameObject().SetActive(false);
}

void LockUI::ReloadLanguage() {
    engine::Text* label = gameObject().GetComponentInChildren<engine::Text>(true);
    if (!label) {
        Log::Warn("LockUI: no text under " + gameObject().name());
        return;
    }
    const LanguageManager& language = LanguageManager::Instance();
    label->set_text(LockRequirementText(
        language.NowLanguageType, buildingType, language.GetNewLanguage("Text_Need"),
        language.GetNewLanguage(BuildingNameKey(buildingType)),
        language.GetNewLanguage("Text_Level") + std::to_string(focusOnBuildingLevel)));
}

std::string LockRequirementText(SystemLanguage language, BuildingType building,
                                const std::string& need, const std::string& name,
                                const std::string& level) {
    // With need "Need", name "Dock" and level "Lv3", the default layout gives "Need Dock Lv3" for
    // a one-line building and three lines for others. Japanese and Korean put the need last and
    // keep the break after the name even for one-line buildings.
    const bool oneLine = building == BuildingType::Parking || building == BuildingType::WhiteCar;
    switch (language) {
        case SystemLanguage::Japanese:
        case SystemLanguage::Korean:
            return name + "\n" + level + (oneLine ? " " : "\n") + need;
        case SystemLanguage::ChineseTraditional:
            return oneLine ? need + name + level : need + "\n" + name + "\n" + level;
        default:
            return oneLine ? need + " " + name + " " + level : need + "\n" + name + "\n" + level;
    }
}
