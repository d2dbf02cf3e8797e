/*
 * Fills one unit tab from values handed in by its caller, and records in the preference store
 * whether that unit's new-item marker has been shown. UpdateView keeps the unit id and the
 * unselected sprites; SelecteStatus later puts those sprites back, so a tab has to be filled
 * before it is deselected. A tap changes nothing here: it sends the tab's index as an event and
 * leaves the selection to the listener.
 */
#include "ui/upgrade/upgrade_item.hpp"

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/world_context.hpp"

using dialog::Localized;
using dialog::SetActive;
using dialog::SetText;

void UpgradeItem::RegisterType() {
    engine::ComponentRegistry::Register<UpgradeItem>("UpgradeItem");
}

void UpgradeItem::Start() {
    engine::Ref<UpgradeItem> self(this);
    if (engine::Button* button = upgradeBtn.get())
        button->onClick.AddListener([self] {
            if (UpgradeItem* item = self.get()) item->SendBtnMessage();
        });
    SetLabels();
    if (LanguageManager::instance)
        LanguageManager::instance->AddReloadAction(*this, [self] {
            if (UpgradeItem* item = self.get()) item->SetLabels();
        });
}

void UpgradeItem::OnDestroy() {
    if (engine::Button* button = upgradeBtn.get()) button->onClick.RemoveAllListeners();
}

void UpgradeItem::SetLabels() {
    const UITextData& keys = DataCenter::Instance().Ltext.uITextData;
    SetText(NewText, Localized(keys.UpgradeItem_NewText));
    if (engine::GameObject* tip = newTip.get(); tip && tip->transform().childCount() > 0)
        if (engine::Text* label =
                tip->transform().GetChild(0)->gameObject().GetComponent<engine::Text>())
            label->set_text(Localized(keys.Text_New));
}

bool UpgradeItem::MarkerSeen() const {
    // Only a stored 1 counts as seen. The key is built from the unit id and the current world.
    return engine::PreferenceStore::Current().GetInt(
               PrefKeys::NewItemSeen(m_iCurUpgradeID, WorldContext::CurrentWorld())) == 1;
}

void UpgradeItem::OnEnable() {
    // Id 0 means the tab has not been filled yet, so there is no unit to judge.
    if (m_iCurUpgradeID != 0) SetActive(newTip, !MarkerSeen());
}

void UpgradeItem::UpdateView(bool isUpdate, int tagID, const std::string& icon,
                             const std::string& btnBg, const std::string& curlv, bool isUnlock,
                             bool isEnough, bool isMaxLevel, bool isManagerLimit) {
    if (engine::Image* image = iconImg.get()) image->sprite = icon;
    if (engine::Image* image = upgradeBtnImg.get()) image->sprite = btnBg;
    SetText(levelText, curlv);
    m_bIsUnLock = isUnlock;
    m_bIsEnough = isEnough;
    m_bIsLimit = isManagerLimit;
    m_bIsNewStatus = !isUpdate;
    // Must be set before NewTipStatus below, which builds its preference key from this id.
    m_iCurUpgradeID = tagID;
    // The tab's first text carries its index, as the grid's authoring marks it.
    if (engine::Text* first = gameObject().GetComponentInChildren<engine::Text>(true))
        first->set_text(std::to_string(m_iIndexID));
    if (isUnlock) {
        SetActive(lockEnoughObj, false);
        SetActive(lockNotEnoughObj, false);
        SetActive(unlockObj, true);
        // A bought unit at its top level takes the not-enough face even when the money would
        // suffice.
        const bool ready = isEnough && !isMaxLevel;
        SetActive(unlockEnough, ready);
        SetActive(unlockNotEnough, !ready);
    } else {
        SetActive(unlockObj, false);
        // A unit held back by a manager takes the enough face even when isEnough is false.
        const bool ready = isEnough || isManagerLimit;
        SetActive(lockEnoughObj, ready);
        SetActive(lockNotEnoughObj, !ready);
    }
    if (m_bIsNewStatus) NewTipStatus();
    lastBg = btnBg;
    lastIcon = icon;
}

void UpgradeItem::SelecteStatus(bool isSelect, const std::string& icon, const std::string& bg) {
    if (isSelect) {
        if (engine::Image* image = iconImg.get()) image->sprite = icon;
        if (engine::Image* image = upgradeBtnImg.get()) image->sprite = bg;
        SetActive(newTip, false);
        return;
    }
    // The marker is not brought back here; a deselected tab keeps it hidden until OnEnable or
    // NewTipStatus judges it again.
    if (engine::Image* image = iconImg.get()) image->sprite = lastIcon;
    if (engine::Image* image = upgradeBtnImg.get()) image->sprite = lastBg;
}

void UpgradeItem::NewTipStatus() {
    // Leaving before the write keeps a unit on an inactive tab from being recorded as seen.
    if (!gameObject().activeInHierarchy()) return;
    if (MarkerSeen()) {
        SetActive(newTip, false);
        return;
    }
    // Showing and recording go together, so the next OnEnable already finds the mark and hides the
    // marker.
    SetActive(newTip, true);
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetInt(PrefKeys::NewItemSeen(m_iCurUpgradeID, WorldContext::CurrentWorld()), 1);
    prefs.Save();
}

void UpgradeItem::SendBtnMessage() {
    LogicNodeMgr::Instance().SendNow(GameEvents::UpdateUnitUI{m_iIndexID});
    LogicNodeMgr::Instance().SendEventNow(GameEventKey::CancelForceSelecte);
}
