/*
 * Builds, shows and pays out the offer for one absence. ShowOfflineBonus prices the counted
 * seconds with OfflinePay, keeps the result in the panel's fields and opens the window; each
 * button then ends in Claim, which multiplies offlineBonus, closes through CloseAni and sends the
 * coins flying. isActive ties these steps together: it is set once an offer with money is ready
 * and cleared first thing in CloseAni, so an offer is claimed a single time. Closing also lets the
 * OfllineCtrl on the same object stamp its clock again.
 */
#include "ui/offline/offline_panel.hpp"

#include <algorithm>
#include <cmath>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "framework/audio_manager.hpp"
#include "framework/effect_manager.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/object_pool_manager.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "framework/world_controller.hpp"
#include "game/camera_manager.hpp"
#include "game/follow_up_offers.hpp"
#include "game/game_scene_manager.hpp"
#include "game/guide_prompt.hpp"
#include "game/shop_opener.hpp"
#include "game/shop_state.hpp"
#include "game/toast_manager.hpp"
#include "game/world.hpp"
#include "progression/bp_mgr.hpp"
#include "progression/mbutton_up.hpp"
#include "progression/mission_mgr.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/offline/offline_ctrl.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/visitor_charge.hpp"

namespace {

// Limits the icons only; the full number of burials is still passed along with them.
constexpr int kMostMunicipalIcons = 10;
constexpr float kOpenStep = 0.1f;

// Looks a part up by its path below the owner. A missing path is logged and gives null, so callers
// must test the result. A GameObject is not a component, hence the separate branch that returns
// the found object itself.
template <class T>
T* Part(const engine::Component& owner, std::string_view path) {
    engine::Transform* found = owner.transform().Find(path);
    if (!found) {
        Log::Warn("OfflinePanel: no part " + std::string(path));
        return nullptr;
    }
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return &found->gameObject();
    else
        return found->gameObject().GetComponent<T>();
}

// A missing button or child is skipped silently, so the ad button may lack some of its faces.
void SetShown(const engine::Button* button, std::string_view child, bool shown) {
    if (!button) return;
    if (engine::Transform* found = button->transform().Find(child))
        found->gameObject().SetActive(shown);
}

void SetScale(const engine::Ref<engine::GameObject>& object, float scale) {
    if (engine::GameObject* o = object.get())
        o->transform().set_localScale(engine::Vector3::One() * scale);
}

template <class T>
void SetScale(const engine::Ref<T>& part, float scale) {
    if (T* p = part.get()) p->transform().set_localScale(engine::Vector3::One() * scale);
}

// The star is clamped to the table: with six rows, star 9 reads row 5 and star -1 reads row 0.
// Null comes back only without game data or with an empty table. The pointer refers into the game
// data and is not owned by the caller.
const StarLevelRelationConfig* StarRow(int star) {
    const GameData* data = G::dc.gd.get();
    if (!data || data->starLevelRelationConfig.empty()) return nullptr;
    const int last = static_cast<int>(data->starLevelRelationConfig.size()) - 1;
    return &data->starLevelRelationConfig[std::clamp(star, 0, last)];
}

// The two flags have opposite senses: a locked mouse goes with a camera that may not scale. Open
// locks and CloseAni unlocks, so the two calls must stay paired.
void SetLocked(bool locked) {
    World* world = World::Current();
    if (!world) return;
    world->taps().m_bIsLockMouse = locked;
    if (CameraManager* camera = world->cameraManager().get()) camera->m_bIsCanScale = !locked;
}

}  // namespace

void OfflinePanel::RegisterType() {
    engine::ComponentRegistry::Register<OfflinePanel>("OfflinePanel");
}

void OfflinePanel::Awake() {
    panel = Part<engine::GameObject>(*this, "Panel");
    Mask = Part<engine::GameObject>(*this, "Mask");
    gainBtn = Part<engine::Button>(*this, "Panel/GainBtn");
    adGainBtn = Part<engine::Button>(*this, "Panel/AdGainBtn");
    TripleBtn = Part<engine::Button>(*this, "Panel/TripleBtn");
    ManagerBtn = Part<engine::Button>(*this, "Panel/ManagerBg/ManagerBtn");
    timeText = Part<engine::Text>(*this, "Panel/TimeText");
    bonusText = Part<engine::Text>(*this, "Panel/BonusText");
    maxtineText = Part<engine::Text>(*this, "Panel/MaxTimeText");
    DiamondsText = Part<engine::Text>(*this, "Panel/TripleBtn/DiamondsText");
    NumberOfBurialsText = Part<engine::Text>(*this, "Panel/BurialsBg/NumberOfBurialsText");
    NumberOfVaultText = Part<engine::Text>(*this, "Panel/VaultBg/NumberOfVaultText");
    dialog::SetActive(panel, false);
    dialog::SetActive(Mask, false);
}

// The callbacks hold a Ref and test it on each call instead of capturing a bare pointer, so a
// click or a language reload that arrives after the panel is gone does nothing.
void OfflinePanel::Start() {
    const engine::Ref<OfflinePanel> self(this);
    auto bind = [&self](engine::Button* button, void (OfflinePanel::*op)()) {
        if (button)
            button->onClick.AddListener([self, op] {
                if (OfflinePanel* p = self.get()) (p->*op)();
            });
    };
    bind(gainBtn.get(), &OfflinePanel::GainBtnOnClick);
    bind(adGainBtn.get(), &OfflinePanel::AdGainBtnOnClick);
    bind(TripleBtn.get(), &OfflinePanel::TripleGainBtnOnClick);
    bind(ManagerBtn.get(), &OfflinePanel::ManagerBtnOnClick);
    TextShow();
    LanguageManager::Instance().AddReloadAction(*this, [self] {
        if (OfflinePanel* p = self.get()) p->TextShow();
    });
}

// Writes the fixed labels only. Amounts, the longest time and the manager button's label depend on
// the offer and are written by ShowOfflineBonus.
void OfflinePanel::TextShow() {
    const LanguageTextData& texts = DataCenter::Instance().Ltext;
    const auto& keys = texts.uITextData;
    const std::pair<const char*, const std::string*> lines[] = {
        {"Panel/OfflineTitle", &keys.OfflinePanel_OfflineTitle},
        {"Panel/OfflineWarning", &keys.OfflinePanel_OfflineWarning},
        {"Panel/OfflineTime", &keys.OfflinePanel_OfflineTime},
        {"Panel/OfflineexplainTitle", &keys.OfflinePanel_OfflineexplainTitle},
        {"Panel/Offlineexplain", &keys.OfflinePanel_Offlineexplain},
        {"Panel/ManagerBg/managerbg_Title", &keys.OfflinePanel_managerbg_Title},
        {"Panel/ManagerBg/managerbg_Text", &keys.OfflinePanel_managerbg_Text},
        {"Panel/BurialsBg/burialsbgTitleText", &keys.OfflinePanel_burialsbgTitleText},
    };
    for (const auto& [path, key] : lines)
        dialog::SetText(Part<engine::Text>(*this, path), dialog::Localized(*key));
}

OfllineCtrl* OfflinePanel::Ctrl() const {
    return gameObject().GetComponent<OfllineCtrl>();
}

// 121 minutes and 5 seconds give "02:01:05", 45 and 7 give "00:45:07", and 6000 and 0 give
// "100:00:00". Negative minutes count as 0 and the seconds are held within 0 to 59, so the last
// two fields keep two digits.
std::string OfflinePanel::TimeText(int minutes, int seconds) {
    minutes = std::max(minutes, 0);
    seconds = std::clamp(seconds, 0, 59);
    const int hours = minutes / 60;
    std::string text = minutes < 60 ? "00" : (minutes < 600 ? "0" : "") + std::to_string(hours);
    const int m = minutes % 60;
    text += (m < 10 ? ":0" : ":") + std::to_string(m);
    text += (seconds <= 9 ? ":0" : ":") + std::to_string(seconds);
    return text;
}

// One icon per full ten, up to ten: 45 gives 4, 109 gives 10 and 5000 gives 10. Amounts below 10,
// negative ones included, give 0.
int OfflinePanel::MoneyIcons(int amount) {
    return amount < 110 ? std::max(amount, 0) / 10 : 10;
}

void OfflinePanel::ShowTime(int minutes, int seconds) {
    dialog::SetText(timeText, TimeText(minutes, seconds));
}

void OfflinePanel::ShowReward(int bonus) {
    dialog::SetText(bonusText, "+" + G::FormatNum(bonus));
}

void OfflinePanel::ShowOfflineBonus(int offlinetime, int seconds, int ActualOfflineTime,
                                    int maxOfflineTime) {
    World* world = World::Current();
    if (!world || world->context().newbieGuide) return;
    const engine::Button* ad = adGainBtn.get();
    // Being free of ads takes precedence over held tickets, so a player with both sees the Free
    // face.
    if (ShopState::IsNoAds()) {
        SetShown(ad, "Icon", false);
        SetShown(ad, "addText", false);
        SetShown(ad, "Free", true);
        SetShown(ad, "Adcoupon", false);
    } else if (world->wallet().HaveTickts()) {
        SetShown(ad, "Icon", false);
        SetShown(ad, "addText", false);
        SetShown(ad, "Free", false);
        SetShown(ad, "Adcoupon", true);
    }
    const UITextData& keys = DataCenter::Instance().Ltext.uITextData;
    if (engine::Button* manager = ManagerBtn.get()) {
        engine::Text* label = Part<engine::Text>(*manager, "Enough/Text");
        if (ShopState::IsBoughtDirector(ProductId::OfflineDirectorShared)) {
            dialog::SetText(label, dialog::Localized(keys.ShopAndOffline_HiredText));
            // With the director already bought the button only states so; dropping its listeners
            // keeps a click from claiming x1 and opening the shop.
            manager->onClick.RemoveAllListeners();
        } else {
            dialog::SetText(label, dialog::Localized(
                                       DataCenter::Instance().Ltext.UIButtonTextData.Button_Hire));
        }
    }
    // The cap arrives in seconds and is shown in whole minutes: 7200 becomes 120.
    dialog::SetText(maxtineText,
                    std::to_string(maxOfflineTime / 60) + dialog::Localized(keys.Text_Min));
    if (AudioManager* audio = AudioManager::instance.get()) audio->Show_UI();

    const int w = WorldContext::CurrentWorld();
    const int star = StoredNumber::ReadInt(PrefKeys::SceneStar(w), 0, 0, 5);
    const StarLevelRelationConfig* row = StarRow(star);
    const GameData* data = G::dc.gd.get();
    const GameSceneManager* scene = GameSceneManager::Existing();
    if (!row || !data) return;
    // The offer is worked out from the capped seconds, not from the whole absence shown. Without a
    // scene the visitor charge is 0.
    const OfflineOffer offer =
        OfflinePay::Offer(offlinetime, *row, scene ? GetOneVisitorCharge(*scene, false) : 0,
                          data->offlineConfig.offlineProfitMax);
    NumberOfBurials = offer.burials;
    dialog::SetText(NumberOfBurialsText, "+" + std::to_string(NumberOfBurials));
    NumberOfVault = offer.tips;
    // The tips are handed to the vault here, while the offer is built, and not at the claim. A
    // second run for the same absence would hand them over again, which is why the controller does
    // not check while isActive is set. The text shows what the vault returns.
    if (Vault* vault = engine::FindObjectOfType<Vault>())
        dialog::SetText(NumberOfVaultText,
                        std::to_string(vault->OfflineGiveGratuity(NumberOfVault)));
    offlineBonus = offer.bonus;
    // The star is kept with the offer, so that the x3 price charged later comes from the same row
    // as the price shown now.
    startlevel = star;
    dialog::SetText(DiamondsText, std::to_string(row->OfflineTripleDiamonds));
    if (engine::Button* triple = TripleBtn.get()) {
        const bool affordable = world->wallet().diamonds() >= row->OfflineTripleDiamonds;
        triple->interactable = affordable;
        if (auto* image = triple->gameObject().GetComponent<engine::Image>())
            image->sprite = affordable ? Triple_ON : Triple_OFF;
    }
    // No money means no window and no claim, so nothing else would restart the clock. The
    // controller has closed its gate before calling and needs it opened here.
    if (offlineBonus <= 0) {
        if (OfllineCtrl* ctrl = Ctrl()) ctrl->GetRewardStartChange();
        return;
    }
    // The button handlers and the back key test this flag, so it is set before the window can be
    // seen.
    isActive = true;
    ShowTime(ActualOfflineTime, seconds);
    ShowReward(offlineBonus);
    // A window whose mask is already up keeps its place and only has its texts refreshed.
    // ShowPanel is empty, so the opening happens here and not through the queue.
    if (Mask && !Mask->activeSelf()) Open();
    PanelStatus::ShowPanelQueue(*this, nullptr);
}

// Runs as a chain in which each tween starts the next on completion: the window grows, the x3
// button swells, the ad button swells while x3 settles, then the x1 button appears while the ad
// button settles. With four steps of 0.1 the x1 button is ready after 0.4. Each link tests the
// panel again, as it may be gone by then. The caller has already checked Mask.
void OfflinePanel::Open() {
    SetScale(Mask, 0);
    SetScale(panel, 0);
    SetScale(gainBtn, 0);
    SetScale(adGainBtn, 0);
    dialog::SetActive(Mask, true);
    dialog::SetActive(panel, true);
    PanelStatus::SetIsPopUpShow(true);
    SetLocked(true);
    // The x1 button accepts no clicks until the chain has ended. The back key does not depend on
    // this, since HidePanel calls GainBtnOnClick directly.
    if (engine::Button* gain = gainBtn.get()) gain->interactable = false;
    engine::tweens::Scale(Mask->transform(), 1.0f, 0.01f);
    const engine::Ref<OfflinePanel> self(this);
    engine::tweens::Scale(panel->transform(), 1.0f, kOpenStep).OnComplete([self] {
        OfflinePanel* p = self.get();
        engine::Button* triple = p ? p->TripleBtn.get() : nullptr;
        if (!triple) return;
        engine::tweens::Scale(triple->transform(), 1.2f, kOpenStep).OnComplete([self] {
            OfflinePanel* q = self.get();
            if (!q || !q->TripleBtn || !q->adGainBtn || !q->gainBtn) return;
            engine::tweens::Scale(q->TripleBtn->transform(), 1.0f, kOpenStep);
            engine::tweens::Scale(q->adGainBtn->transform(), 1.2f, kOpenStep).OnComplete([self] {
                OfflinePanel* r = self.get();
                if (!r || !r->adGainBtn || !r->gainBtn) return;
                engine::tweens::Scale(r->adGainBtn->transform(), 1.0f, kOpenStep);
                engine::tweens::Scale(r->gainBtn->transform(), 1.0f, kOpenStep).OnComplete([self] {
                    OfflinePanel* s = self.get();
                    if (!s) return;
                    if (engine::Button* gain = s->gainBtn.get()) gain->interactable = true;
                    // Nobody plays a headless run: the offer is taken at x1, as the back key
                    // takes it, so the offline clock runs on.
                    if (!GuidePrompt::playerFollows) s->GainBtnOnClick();
                });
            });
        });
    });
}

// The shared end of all claims. With a bonus of 40, x2 pays 80 with 8 icons and x3 pays 120 with
// 10. CloseAni comes first and clears isActive, so anything that reaches a button handler during
// the later steps finds the offer closed. Without a source button the coins start at the zero
// position.
void OfflinePanel::Claim(int times, const engine::Ref<engine::Button>& from, const char* channel) {
    const int amount = times * offlineBonus;
    CloseAni();
    if (AudioManager* audio = AudioManager::instance.get()) audio->Close_UI();
    const engine::Vector3 start = from ? from->transform().position() : engine::Vector3::Zero();
    if (amount > 0 && PlayUI::flyCoins)
        PlayUI::flyCoins(amount, MoneyIcons(amount), start, "Money", channel, false);
    PanelStatus::HidePanelInform(*this, true);
}

void OfflinePanel::GainBtnOnClick() {
    if (!isActive) return;
    Claim(1, gainBtn, "offline_reward_X1");
}

// The offer stays open while the ad plays and is paid only from the callback.
void OfflinePanel::AdGainBtnOnClick() {
    World* world = World::Current();
    if (!isActive || !world) return;
    const engine::Ref<OfflinePanel> self(this);
    world->ads().PlayAd("Ads_OffLine", CallBack<>([self] {
                            if (OfflinePanel* p = self.get()) p->LookAdsOver();
                        }));
}

void OfflinePanel::LookAdsOver() {
    // Tested again because the offer may have been claimed in another way, such as by the back
    // key, between the start of the ad and this call.
    if (!isActive) return;
    Claim(2, adGainBtn, "offline_reward_X2");
}

void OfflinePanel::TripleGainBtnOnClick() {
    World* world = World::Current();
    const StarLevelRelationConfig* row = StarRow(startlevel);
    if (!isActive || !world || !row) return;
    const int price = row->OfflineTripleDiamonds;
    // The button's state was set when the offer was shown and the balance may have changed since,
    // so it is compared again. Too few diamonds lead to the shop without a claim, and the offer
    // stays open.
    if (world->wallet().diamonds() < price) {
        ToastManager::Show(
            dialog::Localized(DataCenter::Instance().Ltext.uIToastData.Toast_NO_DIAMOND), 1.0f,
            ResourcesType::Diamond);
        if (ShopOpener* shop = ShopOpener::Current())
            shop->ShowShopPanel(ShopProductType::Diamonds, true);
        return;
    }
    // The diamonds are taken before the claim closes the offer; a further click then stops at the
    // isActive test and is not charged.
    world->wallet().UseDiamonds(price, "offline_reward_X3");
    Claim(3, adGainBtn, "offline_reward_X3");
    GameGAEvent::Event(WorldContext::CurrentWorld(),
                       "StarLevel_" + std::to_string(startlevel) + "_OfflineTriple");
}

// The offer is not given up for the manager's offer: it pays x1 before the shop opens.
void OfflinePanel::ManagerBtnOnClick() {
    if (!isActive) return;
    Claim(1, gainBtn, "offline_reward_X1");
    // The action captures nothing of the panel and looks the shop up only when it runs, so it does
    // not depend on this window still existing.
    if (WorldController* controller = WorldController::Find())
        controller->DelayAction(kManagerShopDelay, [] {
            if (ShopOpener* shop = ShopOpener::Current())
                shop->ShowShopPanel(ShopProductType::OfflineDirector, true);
        });
}

void OfflinePanel::CloseAni() {
    // Cleared before anything is credited, so the burials below cannot be counted twice for one
    // offer.
    isActive = false;
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::CompletedBury,
                                                 NumberOfBurials);
    BPMgr::Instance().AddPassEx(NumberOfBurials);
    // Open switched this button off, and a claim through the back key can come before its chain
    // switches it on again.
    if (engine::Button* gain = gainBtn.get()) gain->interactable = true;
    SetLocked(false);
    const PlayUI* hud = PlayUI::Current();
    const engine::Transform* municipal = hud ? hud->municipalShowBtn.get() : nullptr;
    // The icons fly only towards a municipal button that is visible. The missions and the battle
    // pass have been credited above in either case. For 25 burials, 10 icons fly with the amount
    // 25.
    if (NumberOfBurials > 0 && municipal && municipal->gameObject().activeInHierarchy()) {
        const engine::Vector3 from = NumberOfBurialsText
                                         ? NumberOfBurialsText->transform().position()
                                         : engine::Vector3::Zero();
        if (PlayUI::flyCoins)
            PlayUI::flyCoins(NumberOfBurials, std::min(NumberOfBurials, kMostMunicipalIcons), from,
                             "Municipal", "offline_reward", false);
        MbuttonUp::ShowFromPool(static_cast<float>(NumberOfBurials), 0.5f);
    }
    // The absence is settled, so the controller may stamp again from its next focused tick.
    if (OfllineCtrl* ctrl = Ctrl()) ctrl->GetRewardStartChange();
    // The mask goes at once while the window still shrinks; ShowOfflineBonus reads the mask to
    // tell whether a window is open.
    dialog::SetActive(Mask, false);
    const engine::Ref<OfflinePanel> self(this);
    if (engine::GameObject* window = panel.get()) {
        // An opening tween may still be running when the claim comes, and it would pull the scale
        // against the closing one.
        engine::tweens::Kill(window->transform());
        engine::tweens::Scale(window->transform(), 0.0f, 0.2f).OnComplete([self] {
            OfflinePanel* p = self.get();
            if (!p) return;
            // Hiding the window and clearing the pop-up flag wait for the end of the shrinking,
            // and the follow-up offers come last, so they do not appear over a window that is
            // still closing.
            dialog::SetActive(p->panel, false);
            PanelStatus::SetIsPopUpShow(false);
            EffectManager::Instance().OFFlineMoneyShow();
            FollowUpOffers::Show();
        });
    }
}
