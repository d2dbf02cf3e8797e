/*
 * Drives the level-up header of the upgrade panel. UpdateView keeps the view model in dataBuffer
 * and derives the flags that a tap reads later. A tap then either sends BuildingUpgrade at once or
 * opens the diamond dialog, whose callback sends it. StartLevelUp clears m_bIsEnable, so further
 * taps do nothing until the next UpdateView sets it again. Callbacks check a Ref to the item,
 * since they can run after it is destroyed.
 */
#include "ui/upgrade/building_item.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/toast_manager.hpp"
#include "game/world.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/resources_tips.hpp"
#include "ui/upgrade/upgrade_parts.hpp"
#include "ui/widgets/progress_animation.hpp"

using dialog::Localized;
using dialog::SetActive;
using dialog::SetText;

void BuildingItem::RegisterType() {
    engine::ComponentRegistry::Register<BuildingItem>("BuildingItem");
}

void BuildingItem::Awake() {
    if (engine::Image* fill = levelProgress.get())
        progressAnimation = fill->gameObject().GetComponent<ProgressAnimation>();
}

void BuildingItem::Start() {
    engine::Ref<BuildingItem> self(this);
    if (engine::Button* button = upgradeBtn.get())
        button->onClick.AddListener([self] {
            if (BuildingItem* item = self.get()) item->UpgradeBtnOnClick();
        });
    SetLabels();
    if (LanguageManager::instance)
        LanguageManager::instance->AddReloadAction(*this, [self] {
            // Only the fixed label is renewed on a language reload; the name and level are
            // localized in UpdateView.
            if (BuildingItem* item = self.get()) item->SetLabels();
        });
}

void BuildingItem::OnDestroy() {
    if (engine::Button* button = upgradeBtn.get()) button->onClick.RemoveAllListeners();
}

void BuildingItem::SetLabels() {
    SetText(NextLevelNeedText,
            Localized(DataCenter::Instance().Ltext.uITextData.BuildingItem_NextLevelNeedText));
}

void BuildingItem::UpdateView(const BuildingViewModle& vm) {
    // Compared before the stored ID is overwritten below; ShowBar uses it to tell an update of the
    // same building from a switch to another.
    const bool sameBuilding = vm.bID == m_iCurBuildingID;
    dataBuffer = vm;
    m_iCurBuildingID = vm.bID;
    SetText(nameText, Localized(vm.LanguageId));
    SetText(levelText, Localized(DataCenter::Instance().Ltext.uITextData.Text_lv) + vm.bLevel);
    SetText(diamondstext, std::to_string(vm.bNeedResources));
    m_bIsMaxLevel = vm.bIsMaxLevel;
    // Leaves out the coins on purpose of the tap: an unlocked building without enough of them
    // stays tappable and leads to the exchange dialog.
    m_bIsEnable = !vm.bIsMaxLevel && vm.bIsUnlock;
    m_bIsEnough = vm.bIsEnough;
    // Progress above 1 is capped, so 1.2 shows as "100%", and rounding down below turns 0.999 into
    // "99%" rather than a full bar.
    const float target = std::min(vm.bProgress, 1.0f);
    upgrade_parts::ShowBar(levelProgress.get(), progressAnimation.get(), sameBuilding, target);
    SetText(percentText, std::to_string(static_cast<int>(std::floor(target * 100.0f))) + "%");
    SetActive(maxStatus, false);
    // Units still short of the goal: only the bar is shown, and the return skips all the button
    // states below.
    if (target < 1.0f) {
        SetActive(unlockStatus, false);
        if (engine::Button* button = upgradeBtn.get()) button->gameObject().SetActive(false);
        SetActive(levelProgressObj, true);
        return;
    }
    // Emptied while hidden, so the bar that StartLevelUp brings back does not reappear full.
    if (engine::Image* fill = levelProgress.get()) fill->set_fillAmount(0);
    SetActive(levelProgressObj, false);
    if (engine::Button* button = upgradeBtn.get()) {
        button->gameObject().SetActive(true);
        button->interactable = m_bIsEnable && !m_bIsMaxLevel;
    }
    SetActive(enableStatus, m_bIsEnable);
    SetActive(disableStatus, !m_bIsEnable);
    SetActive(unlockStatus, !vm.bIsUnlock);
    if (!vm.bIsUnlock) ShowStar(vm.bNeedUnlockStar);
    // Comes after the general states because it overrides them: m_bIsEnable is false at the top
    // level, which has just switched disableStatus on.
    if (m_bIsMaxLevel) {
        SetText(diamondstext, "");
        SetActive(maxStatus, true);
        SetActive(disableStatus, false);
        SetActive(unlockStatus, false);
    }
    // A preference that was never stored reads as 1, so the flag is raised unless another value
    // was saved.
    if (engine::PreferenceStore::Current().GetInt(PrefKeys::Evaluate, 1) == 1)
        if (WorldContext* world = WorldContext::Current()) world->canShowEvaluate = true;
}

void BuildingItem::ShowStar(int count) {
    engine::Transform* parent = stars.get();
    if (!parent) return;
    // With five icons and a count of 3 the first three show; zero hides them all, and a count
    // above the number of icons shows them all.
    for (int i = 0; i < parent->childCount(); ++i)
        parent->GetChild(i)->gameObject().SetActive(i < count);
}

void BuildingItem::StartLevelUp() {
    m_bIsEnable = false;
    if (engine::Button* button = upgradeBtn.get()) button->gameObject().SetActive(false);
    SetActive(levelProgressObj, true);
}

void BuildingItem::UpgradeBtnOnClick() {
    // A building at its top level, or one whose level-up has already started, ends here without a
    // toast.
    if (!m_bIsEnable) {
        if (!m_bIsMaxLevel && !dataBuffer.bIsUnlock) {
            const TipMsg& tip = DataCenter::Instance().Ltext.startConfig.upgradeBuildingNotStarTips;
            ToastManager::Show(Localized(tip.message), 1, ResourcesType::Star);
        }
        return;
    }
    if (m_bIsEnough) {
        // Goes first, so that an UpdateView set off by the message has the last word on the button
        // and the bar.
        StartLevelUp();
        // The second value is false when coins pay and true when the exchange dialog did.
        LogicNodeMgr::Instance().Send(GameEvents::BuildingUpgrade{dataBuffer.bID, false});
        LogicNodeMgr::Instance().SendEventNow(GameEventKey::CancelForceSelecte);
        return;
    }
    ExchangeCoinsAndUpgrade();
}

void BuildingItem::ExchangeCoinsAndUpgrade() {
    ResourcesTips* tips = ResourcesTips::tips.get();
    World* game = World::Current();
    if (!tips || !game || !G::dc.gd) {
        Log::Warn("BuildingItem::UpgradeBtnOnClick: no exchange dialog, coins not exchanged");
        return;
    }
    // Coins and rate are read when the dialog opens, so the event reports the balance from before
    // the exchange.
    const int coinsHeld = game->wallet().coins();
    const int perCoin = G::dc.gd->diamondsValue.coin;
    // A copy, because dataBuffer may hold another building by the time the dialog is answered.
    const BuildingViewModle building = dataBuffer;
    engine::Ref<BuildingItem> self(this);
    CallBack<> paid([self, building, coinsHeld, perCoin] {
        const int world = WorldContext::CurrentWorld();
        // The level arrives as text: "7" gives 8, and text that does not start with a number
        // counts as 0 and gives 1.
        const int nextLevel = std::atoi(building.bLevel.c_str()) + 1;
        // The last field prices only the missing coins: with 500 needed, 200 held and a rate of 2
        // it is 600.
        GameGAEvent::Event("BuildingUpgrade:" + std::to_string(world) + ":" +
                           std::to_string(building.bID) + ":" + std::to_string(nextLevel) + ":" +
                           std::to_string(coinsHeld) + ":" +
                           std::to_string(perCoin * (building.bNeedResources - coinsHeld)));
        // Only the button depends on the item; the upgrade below is sent even if the item is gone.
        if (BuildingItem* item = self.get()) item->StartLevelUp();
        LogicNodeMgr::Instance().SendNow(GameEvents::BuildingUpgrade{building.bID, true});
        LogicNodeMgr::Instance().SendEventNow(GameEventKey::CancelForceSelecte);
        // Stays empty when the building is not in the table; the event is still sent.
        std::string name;
        if (G::dc.gd)
            if (auto it = G::dc.gd->idBuilingDict.find(building.bID);
                it != G::dc.gd->idBuilingDict.end())
                name = it->second.name;
        GameGAEvent::Event("Diamond_Replace_Mcion:build_coin" +
                           std::to_string(building.bNeedResources * perCoin) + ":" +
                           std::to_string(world) + ":name_" + name);
    });
    const TipMsg& tip = DataCenter::Instance().Ltext.startConfig.upgradeTranformResourcesTips;
    tips->ShowTips(paid, ResourcesType::Diamond, Localized(tip.message),
                   {ResourcesUsed(ResourcesType::Coin, dataBuffer.bNeedResources)});
}

engine::Vector3 BuildingItem::GetUpgradeBtnPosition(bool& active) const {
    const engine::Button* button = upgradeBtn.get();
    // Tells the caller whether the button itself is switched on; the position is returned for a
    // hidden button too.
    active = button && button->gameObject().activeSelf();
    return button ? button->transform().position() : engine::Vector3();
}
