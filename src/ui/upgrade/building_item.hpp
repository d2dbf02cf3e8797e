#pragma once

#include "buildings/building_view_models.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

class ProgressAnimation;

// The upgrade panel's building header: name, level, the progress of the units towards the next
// building level and, once they are all there, the building's level-up button with its cost.
class BuildingItem : public engine::Cloneable<BuildingItem> {
  public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> diamondstext;  // the level-up's cost in coins
    engine::Ref<engine::Text> NextLevelNeedText;
    engine::Ref<engine::GameObject> levelProgressObj;  // the bar group
    engine::Ref<engine::Image> levelProgress;          // the bar's fill
    engine::Ref<engine::Text> percentText;
    engine::Ref<engine::Button> upgradeBtn;
    engine::Ref<engine::GameObject> enableStatus;
    engine::Ref<engine::GameObject> disableStatus;
    engine::Ref<engine::GameObject> maxStatus;
    engine::Ref<engine::GameObject> unlockStatus;
    engine::Ref<engine::Transform> stars;  // the star icons of the star requirement

    int m_iCurBuildingID = 0;
    bool m_bIsMaxLevel = false;
    bool m_bIsEnable = false;
    bool m_bIsEnough = false;
    engine::Ref<ProgressAnimation> progressAnimation;
    BuildingViewModle dataBuffer;

    template <class V>
    void Fields(V& v) {
        v("nameText", nameText);
        v("levelText", levelText);
        v("diamondstext", diamondstext);
        v("NextLevelNeedText", NextLevelNeedText);
        v("levelProgressObj", levelProgressObj);
        v("levelProgress", levelProgress);
        v("percentText", percentText);
        v("upgradeBtn", upgradeBtn);
        v("enableStatus", enableStatus);
        v("disableStatus", disableStatus);
        v("maxStatus", maxStatus);
        v("unlockStatus", unlockStatus);
        v("stars", stars);
    }
    static void RegisterType();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateView(const BuildingViewModle& vm);
    // Shows the first `count` star icons.
    void ShowStar(int count);
    // The level-up tap: with the coins it asks the building model (101), without them it offers
    // the coins for diamonds; a building short of stars toasts why.
    void UpgradeBtnOnClick();
    engine::Vector3 GetUpgradeBtnPosition(bool& active) const;

  private:
    void SetLabels();
    // The button gives way to the bar while the level-up runs.
    void StartLevelUp();
    void ExchangeCoinsAndUpgrade();
};
