#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

// One unit tab of the upgrade panel: the unit's icon and level, its bought / affordable faces,
// the new-item marker the first time the unit is seen, and the tap that selects it.
class UpgradeItem : public engine::Cloneable<UpgradeItem> {
  public:
    engine::Ref<engine::Button> upgradeBtn;
    engine::Ref<engine::Image> upgradeBtnImg;  // the tab's background
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> NewText;
    engine::Ref<engine::GameObject> lockEnoughObj;
    engine::Ref<engine::GameObject> lockNotEnoughObj;
    engine::Ref<engine::GameObject> unlockObj;
    engine::Ref<engine::GameObject> unlockEnough;
    engine::Ref<engine::GameObject> unlockNotEnough;
    engine::Ref<engine::GameObject> newTip;  // the new-item marker; its first child is its text

    std::string lastBg, lastIcon;  // the sprites of the unselected tab
    bool m_bIsUnLock = false;      // the unit is bought
    bool m_bIsEnough = false;
    bool m_bIsLimit = false;
    static constexpr const char* NEW_ITEM = "new_item";
    bool m_bIsNewStatus = true;

    int IndexID() const { return m_iIndexID; }
    void SetIndexID(int index) { m_iIndexID = index; }
    int UpgradeID() const { return m_iCurUpgradeID; }

    template <class V>
    void Fields(V& v) {
        v("upgradeBtn", upgradeBtn);
        v("upgradeBtnImg", upgradeBtnImg);
        v("iconImg", iconImg);
        v("levelText", levelText);
        v("NewText", NewText);
        v("lockEnoughObj", lockEnoughObj);
        v("lockNotEnoughObj", lockNotEnoughObj);
        v("unlockObj", unlockObj);
        v("unlockEnough", unlockEnough);
        v("unlockNotEnough", unlockNotEnough);
        v("newTip", newTip);
    }
    static void RegisterType();

    // Binds the tab's tap and its labels.
    void Start() override;
    void OnDestroy() override;
    // A tab shown again shows its marker while its unit has never been marked.
    void OnEnable() override;

    // Fills the tab. `isUpdate` false (the panel has just opened) judges the new-item marker.
    void UpdateView(bool isUpdate, int tagID, const std::string& icon, const std::string& btnBg,
                    const std::string& curlv, bool isUnlock, bool isEnough, bool isMaxLevel,
                    bool isManagerLimit);
    // Selected: the given sprites and no marker; unselected: the tab's own sprites.
    void SelecteStatus(bool isSelect, const std::string& icon = {}, const std::string& bg = {});
    // On an active tab: shows the marker the first time the unit is seen, and remembers it.
    void NewTipStatus();
    // The tap: selects this tab (203) and ends a forced selection (207), both at once.
    void SendBtnMessage();

  private:
    void SetLabels();
    bool MarkerSeen() const;

    int m_iIndexID = 0;
    int m_iCurUpgradeID = 0;
};
