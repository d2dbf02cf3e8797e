// The upgrade panel's manager tab and the building's next-upgrade marker.

#include "buildings/building_level_data.hpp"
#include "buildings/dialog_support.hpp"
#include "buildings/upgrade_tips.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/game_event_key.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/resources_load_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "game/shop_state.hpp"
#include "progression/director_manager.hpp"
#include "ui/upgrade/upgrade_parts.hpp"
#include "ui/upgrade_panel.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/disposal/carriage.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/cremation.hpp"
#include "venues/disposal/cremation_idle.hpp"

using dialog::SetActive;

namespace {

// Each pair goes to SetHeights as a body height and an item-area height. The tall pair makes the
// body 30 higher (638 against 608) and the item area 36 higher.
constexpr float kTallBody = 638, kTallItems = 534;    // with the manager tab
constexpr float kShortBody = 608, kShortItems = 498;  // without it
constexpr const char* kIncomeManagerSprite = "UI/DirectorEffect/gain_managerincome";

// Where the venue of `building` shows the hint of the unit's next upgrade; false for a unit
// without a hint or a venue that finds no place.
bool TipPosition(const GameSceneManager& venues, int building, int unitId, int dataId,
                 engine::Vector3& position) {
    // A missing venue gives false, because each case tests the pointer before calling through it.
    // `position` counts only when the result is true.
    switch (static_cast<BuildingType>(building)) {
        case BuildingType::Hall: {
            const Reception* v = venues.reception.get();
            return v && v->TryGetTipPosition(unitId, dataId, position);
        }
        case BuildingType::Farewell: {
            // This getter takes no unit, so the unit id is compared here first. Without that test
            // another unit of the building would be given the place of unit 1201. The cases for
            // 1405 and 1501 work the same way.
            const Church* v = venues.church.get();
            return unitId == 1201 && v && v->GetNextUpgradeTipPostion(position);
        }
        case BuildingType::Embalming: {
            Morgue* v = venues.morgue.get();
            return v && v->TryGetTipPosition(unitId, dataId, position);
        }
        case BuildingType::Cemetery: {
            const Cemetery* v = venues.cemetery.get();
            return unitId == 1405 && v && v->GetNextUpgradeTipPostion(position);
        }
        case BuildingType::Staff: {
            StaffLounge* v = venues.staffLounge.get();
            return unitId == 1501 && v && v->GetNextUpgradeTipPostion(position);
        }
        case BuildingType::Cremation: {
            const Cremation* v = venues.cremation.get();
            return v && v->TryGetTipPosition(unitId, dataId, position);
        }
        case BuildingType::CremationIdle: {
            const CremationIdle* v = venues.cremationIdle.get();
            return v && v->TryGetTipPosition(unitId, dataId, position);
        }
        case BuildingType::WhiteCar: {
            const WhiteCar* v = venues.whiteCar.get();
            return v && v->TryGetTipPosition(unitId, dataId, position);
        }
        case BuildingType::Carriage: {
            const Carriage* v = venues.carriage.get();
            return v && v->TryGetTipPosition(unitId, dataId, position);
        }
        default:
            return false;
    }
}

// Lists the same building types as the switch in TipPosition, and the two must stay in step. A
// type found only there is never reached, since ShowNextUpgradeTip returns first; a type found
// only here always has its marker hidden.
bool HasMarker(int building) {
    switch (static_cast<BuildingType>(building)) {
        case BuildingType::Hall:
        case BuildingType::Farewell:
        case BuildingType::Embalming:
        case BuildingType::Cemetery:
        case BuildingType::Staff:
        case BuildingType::Cremation:
        case BuildingType::CremationIdle:
        case BuildingType::WhiteCar:
        case BuildingType::Carriage:
            return true;
        default:
            return false;
    }
}

// Changes the height alone and writes the current width back. A null object, or one without a
// RectTransform, is left as it is.
void SetHeight(engine::GameObject* object, float height) {
    if (!object) return;
    if (auto* rect = object->GetComponent<engine::RectTransform>())
        rect->set_sizeDelta({rect->sizeDelta().x, height});
}

// The whole-number percentage that the bought income managers add to all income.
int BoughtIncomeManagersPercent(bool& anyBought) {
    // The rewards are summed before the division, so fractions of a percent add up: two rewards of
    // 150 give 300 / 100 = 3, where dividing each first would give 2. What remains under one
    // percent is dropped. `anyBought` is reported separately because a bought total below 100 also
    // yields 0.
    int reward = 0;
    anyBought = false;
    for (const ManagerProductData& product : ShopState::GetShopData().salesDirector)
        if (ShopState::IsBoughtDirector(product.productId)) {
            anyBought = true;
            reward += product.reward;
        }
    return reward / 100;  // the rewards are in ten-thousandths
}

}  // namespace

// An index past the end leaves the marker untouched, while a negative one hides it. With an empty
// buffer, index 0 therefore does nothing and -1 still hides. The size is cast to int so that -1 is
// compared as a signed number and reaches the hiding branch.
void UpgradePanel::ShowNextUpgradeTip(int index) {
    if (index >= static_cast<int>(unitViewBuffer.size())) return;
    const int building = buildingViewBuffer.bID;
    if (!HasMarker(building)) return;
    UpgradeTips& tips = UpgradeTips::Instance();
    const auto type = static_cast<BuildingType>(building);
    const GameSceneManager* venues = GameSceneManager::Existing();
    if (index < 0 || !venues) {
        tips.HideNextUpgradeTip(type);
        return;
    }
    // The buffer holds data ids, while TipPosition and the marker work with unit ids, so the id is
    // converted once here and both are passed on.
    const int dataId = unitViewBuffer[static_cast<std::size_t>(index)].uID;
    const int unitId = BuildingLevelData::GetUnitIDByDataID(dataId);
    engine::Vector3 position;
    if (TipPosition(*venues, building, unitId, dataId, position))
        tips.ShowNextUpgradeTip(type, unitId, position);
    else
        tips.HideNextUpgradeTip(type);
}

void UpgradePanel::SetHeights(float body, float items) {
    SetHeight(upgageUI.get(), body);
    SetHeight(itemObj.get(), items);
}

// Fetches the cards of the building in buildingViewBuffer, so that buffer must be filled before
// the call. The old cards are parked under managerCardHide first: once managerCards is
// overwritten, the panel has no reference left with which to move them out of managerCardRoot.
void UpgradePanel::SetManagerTab(bool openOnManager) {
    for (const engine::Ref<engine::Transform>& card : managerCards)
        if (engine::Transform* c = card.get()) c->SetParent(managerCardHide.get(), false);
    DirectorManager* managers = DirectorManager::Existing();
    managerCards = managers ? managers->GetDirectorsUI(buildingViewBuffer.bID)
                            : std::vector<engine::Ref<engine::Transform>>{};
    // Empty references go before the count is used, so they neither make the tabs appear nor get
    // dereferenced in ApplyPanelType.
    std::erase_if(managerCards, [](const engine::Ref<engine::Transform>& c) { return !c; });
    const bool tabs = managers && managers->openUI && !managerCards.empty();
    SetActive(buffObjs, tabs);
    if (engine::Button* b = upgradePanelBtn.get()) b->gameObject().SetActive(tabs);
    if (engine::Button* b = managerPanelBtn.get()) b->gameObject().SetActive(tabs);
    // Without tabs the unit grid is the only content, so it is switched on here directly and
    // ApplyPanelType is not run.
    if (!tabs) {
        SetHeights(kShortBody, kShortItems);
        SetActive(itemObj, true);
        SetActive(managerObj, false);
        return;
    }
    SetHeights(kTallBody, kTallItems);
    ApplyPanelType(openOnManager ? PanelType::Manager : PanelType::Upgarde);
}

// Rebuilds the bonus rows from the cards on each call, then switches the two bodies. Dead rows are
// dropped first because the rest dereferences each row, and the first one left serves as the model
// for copies.
void UpgradePanel::ApplyPanelType(PanelType type) {
    std::erase_if(buffItemsList, [](const engine::Ref<BuffItem>& row) { return !row; });
    if (!buffItemsList.empty()) {
        // `model` refers to the component, not to the slot in the vector, so it stays valid when
        // emplace_back below reallocates the list.
        const BuffItem& model = *buffItemsList.front();
        engine::Transform* parent = model.transform().parent();
        // The list grows to the number of cards and is not cut back: one row and three cards make
        // two copies. A copy stays hidden until its card fills it.
        while (buffItemsList.size() < managerCards.size()) {
            engine::GameObject& copy = engine::Instantiate(model.gameObject(), parent);
            copy.SetActive(false);
            buffItemsList.emplace_back(copy.GetComponent<BuffItem>());
        }
        // The income managers' row is kept outside buffItemsList, so the loops below neither hide
        // it nor pair it with a card. It is created once and reused with a new value. The Shipyard
        // hides it.
        if (buildingViewBuffer.bID != static_cast<int>(BuildingType::Shipyard)) {
            bool bought = false;
            const int percent = BoughtIncomeManagersPercent(bought);
            if (bought) {
                if (!directorBuffItem)
                    directorBuffItem =
                        engine::Instantiate(model.gameObject(), parent).GetComponent<BuffItem>();
                directorBuffItem->SetValue(
                    ResourcesLoadManager::Instance().GetSprite(kIncomeManagerSprite).name,
                    std::to_string(percent) + "%");
                directorBuffItem->gameObject().SetActive(true);
            }
        } else if (BuffItem* row = directorBuffItem.get()) {
            row->gameObject().SetActive(false);
        }
    }
    // All rows are hidden before refilling, as there may be more rows than cards. With four rows
    // and two cards, the last two stay hidden.
    for (const engine::Ref<BuffItem>& row : buffItemsList)
        row->gameObject().SetActive(false);
    for (std::size_t i = 0; i < managerCards.size(); ++i) {
        engine::Transform& card = *managerCards[i];
        card.SetParent(managerCardRoot.get(), false);
        // The card has already been moved under managerCardRoot, so a card without a row still
        // shows on the manager tab.
        if (i >= buffItemsList.size()) continue;
        BuffItem& row = *buffItemsList[i];
        // Row i copies the picture and text of card i, and is visible only if the card has a
        // GainBgImage that is itself active. A missing icon or label becomes an empty string.
        engine::Transform* gain = card.Find("GainBgImage");
        const engine::Transform* icon = card.Find("GainBgImage/Image");
        const engine::Transform* text = card.Find("GainBgImage/Text");
        const auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        const auto* label = text ? text->GetComponent<engine::Text>() : nullptr;
        row.SetValue(image ? image->sprite : std::string(), label ? label->text() : std::string());
        row.gameObject().SetActive(gain && gain->gameObject().activeSelf());
    }
    panelType = type;
    const bool manager = type == PanelType::Manager;
    // A button that is missing or has no ButtonStatus is skipped, and the bodies below still
    // switch.
    auto face = [](const engine::Ref<engine::Button>& button, bool selected) {
        engine::Button* b = button.get();
        ButtonStatus* status = b ? b->gameObject().GetComponent<ButtonStatus>() : nullptr;
        if (!status) return;
        if (selected)
            status->SelecteStatus();
        else
            status->NoSelecteStatus();
    };
    face(managerPanelBtn, manager);
    face(upgradePanelBtn, !manager);
    SetActive(itemObj, !manager);
    SetActive(managerObj, manager);
}

// The tab is applied first, which turns itemObj on, then the model is called back if it gave a
// callback. The stored index is selected last, without moving the camera.
void UpgradePanel::UpgradePanelBtnOnClick() {
    if (panelType == PanelType::Upgarde) return;
    ApplyPanelType(PanelType::Upgarde);
    if (buildingViewBuffer.updateMsgCallback) buildingViewBuffer.updateMsgCallback(false);
    SelectItem(m_iItemIndexID, false);
}

void UpgradePanel::ManagerPanelBtnOnClick() {
    if (panelType != PanelType::Manager) {
        ApplyPanelType(PanelType::Manager);
        if (buildingViewBuffer.updateMsgCallback) buildingViewBuffer.updateMsgCallback(false);
    }
    // Sent even when the manager tab is already open, unlike the upgrade button, which returns at
    // once on its own tab.
    LogicNodeMgr::Instance().SendEventNow(GameEventKey::CancelForceSelecte);
}
