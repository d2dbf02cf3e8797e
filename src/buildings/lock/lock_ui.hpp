#pragma once

#include <map>
#include <string>
#include <vector>

#include "buildings/building_type_content.hpp"
#include "data/enums.hpp"
#include "engine/component.hpp"
#include "engine/content_values.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "framework/process_static.hpp"

enum class SystemLanguage;

// A world-space sign over a part of the scene that opens when a building reaches a level. While
// the lock stands the sign tells what is needed and the objects behind it stay hidden; once the
// building reaches the level the sign goes for good and those objects show. During the newbie
// guide the sign shows a plain lock. Every sign registers itself by building, so the building
// models and the guide reach all of them.
class LockUI : public engine::Cloneable<LockUI> {
  public:
    engine::Ref<engine::GameObject> levelTip;  // the level requirement
    engine::Ref<engine::GameObject> lockTip;   // a plain lock
    // Hidden while the lock stands, shown when it falls.
    std::vector<engine::Ref<engine::GameObject>> hideShowObjs;
    BuildingType buildingType = BuildingType::None;  // the building whose level is needed
    int focusOnBuildingLevel = 0;                    // the level needed
    bool isShow = true;     // when false the sign hides itself whenever its tip changes
    bool IsNewbie = false;  // the newbie-guide form
    bool isHide = false;    // the requirement is met; the sign stays hidden

    // Every live sign by the building it waits for.
    static inline ProcessStatic<std::map<BuildingType, std::vector<engine::Ref<LockUI>>>>
        buildingLockDic;

    template <class V>
    void Fields(V& v) {
        v("levelTip", levelTip);
        v("lockTip", lockTip);
        v("hideShowObjs", hideShowObjs);
        v("buildingType", buildingType);
        v("focusOnBuildingLevel", focusOnBuildingLevel);
        v("isShow", isShow);
    }
    static void RegisterType();

    // A building model loaded or changed level: the signs of that building whose level is
    // reached fall, except in their newbie form.
    static void UpdateStatus(int buildingID, int level);
    // The newbie guide has ended: every sign shows its level tip (or its lock tip when the level
    // needed is 1 or less) and the objects behind it are hidden.
    static void NewbieGuideAfter();

    // Shows the level tip (enable) or the lock tip; on falling, shows the objects behind.
    void LeveLTipStatus(bool enable);
    // Writes the requirement in the current language into the first text under the sign.
    void ReloadLanguage();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Register();
    engine::Routine HideObjectsAfterTwoFrames();
};

// The requirement text of a sign from its three localized parts: `need`, the building's `name`
// and `level` (the level text with the level number), laid out for `language`.
std::string LockRequirementText(SystemLanguage language, BuildingType building,
                                const std::string& need, const std::string& name,
                                const std::string& level);
