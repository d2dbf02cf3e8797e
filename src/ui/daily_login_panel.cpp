/*
 * Runs the daily login week from the start-up decision to the payment of today's slot.
 * DailyLoginTrack builds the week, the panel copies its slots into dailyLoginStatuses, and Wire
 * ties the buttons to a slot index. A claim ends in ReceiveReward, which pays through Grant,
 * repaints the slot and schedules the close. isShowPanel gates both showing and claiming, while
 * closing_ keeps overlapping closes down to one. InitDailyLogin must run before ShowPanel, because
 * it finds out whether anything is left to claim.
 */
#include "ui/daily_login_panel.hpp"

#include <algorithm>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "data/enums.hpp"
#include "engine/engine.hpp"
#include "engine/routine.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/g.hpp"
#include "framework/game_events.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/resources_channel.hpp"
#include "framework/ui_effect.hpp"
#include "game/game_scene_manager.hpp"
#include "game/guide_prompt.hpp"
#include "game/shop_state.hpp"
#include "game/time_manager.hpp"
#include "game/world.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "venues/visitor_charge.hpp"

namespace {

constexpr const char* kChannel = ResourcesChannel::DailyLogin;

struct IconLook {
    int sprite;
    float width, height;
};

// The icon of a reward type: its entry of `rewardIcons` and its size.
std::optional<IconLook> LookOf(ResourcesType type, bool noAds) {
    switch (type) {
        case ResourcesType::Diamond:
            return IconLook{1, 220, 366};
        case ResourcesType::Coin:
            return IconLook{6, 148, 100};
        case ResourcesType::Ticket:
            // With ads removed a ticket slot pays diamonds, so it borrows the diamond sprite at
            // nine tenths of its size: 220 x 0.9 = 198 and 366 x 0.9 = 329.4. Grant and ShowSlot
            // test the same flag and must agree with this.
            return noAds ? IconLook{1, 198, 329.4f} : IconLook{2, 220, 366};
        case ResourcesType::Income:
            return IconLook{0, 128, 96};
        case ResourcesType::FreeChest:
            return IconLook{3, 172, 110};
        case ResourcesType::RareChest:
            return IconLook{4, 172, 110};
        case ResourcesType::EpicChest:
            return IconLook{5, 188, 145};
        default:
            return std::nullopt;
    }
}

int OneVisitorPrice() {
    const GameSceneManager* scene = GameSceneManager::Existing();
    return scene ? GetOneVisitorCharge(*scene, false) : 0;
}

// False while no flyCoins handler is set. Grant passes that result on to the claim, so a reward
// that could not be flown is not reported as paid.
bool Fly(int amount, engine::Vector3 from, const char* type) {
    if (!PlayUI::flyCoins) return false;
    PlayUI::flyCoins(amount, amount, from, type, kChannel, false);
    return true;
}

// Pays `reward` `m` times; false when nothing could be paid (outside a world scene).
bool Grant(const DailyReward& reward, int m, engine::Vector3 from) {
    World* world = World::Current();
    const std::optional<ResourcesType> type = ResourcesTypeFromName(reward.name);
    if (!world || !type) {
        Log::Warn("DailyLogin: the reward \"" + reward.name + "\" cannot be paid here");
        return false;
    }
    // Doubling is applied here: a reward of 30 with m = 2 gives 60. Chests take m itself as their
    // count, and replacement diamonds multiply diamondsReplace instead.
    const int amount = m * reward.reward;
    switch (*type) {
        case ResourcesType::Diamond:
            UIEffect::Instance().ShowDiamond();
            return Fly(amount, from, "Diamond");
        case ResourcesType::Coin:
            UIEffect::Instance().ShowCoin();
            world->wallet().AddCoin(amount, kChannel);
            return true;
        case ResourcesType::Ticket:
            if (ShopState::IsNoAds()) {
                world->wallet().AddDiamonds(m * reward.diamondsReplace, kChannel);
                return true;
            }
            return Fly(amount, from, "Ticket");
        case ResourcesType::Income:
            UIEffect::Instance().ShowMoney();
            // An income reward counts visitors, not money: at a charge of 50, a reward of 20
            // doubled pays 50 x 40 = 2000.
            return Fly(OneVisitorPrice() * amount, from, "Money");
        case ResourcesType::FreeChest:
        case ResourcesType::RareChest:
        case ResourcesType::EpicChest:
            world->rewards().GetReward(*type, m, kChannel);
            return true;
        default:
            Log::Warn("DailyLogin: \"" + reward.name + "\" is no reward of the daily login");
            return false;
    }
}

template <class T>
T* Part(const engine::Transform* root, std::string_view path) {
    engine::Transform* found = root ? root->Find(path) : nullptr;
    return found ? found->gameObject().GetComponent<T>() : nullptr;
}

void Show(const engine::Transform* root, std::string_view path, bool shown) {
    if (engine::Transform* found = root ? root->Find(path) : nullptr)
        found->gameObject().SetActive(shown);
}

// Holds the panel as a Ref and looks it up only after the wait, because it may be destroyed
// meanwhile and a plain pointer would dangle.
engine::Routine AfterSeconds(float seconds, engine::Ref<DailyLogin> self,
                             void (DailyLogin::*op)()) {
    co_await engine::WaitForSeconds{seconds};
    if (DailyLogin* panel = self.get()) (panel->*op)();
}

}  // namespace

void DailyLogin::RegisterType() {
    engine::ComponentRegistry::Register<DailyLogin>("DailyLogin");
}

void DailyLogin::Awake() {
    engine::Transform* found = transform().Find("Panel");
    if (!found) {
        Log::Warn("DailyLogin: no child \"Panel\"");
        return;
    }
    panel = &found->gameObject();
    closeButton = Part<engine::Button>(found, "Bg/CloseButton");
    claimButton = Part<engine::Button>(found, "Bg/ClaimButton");
    doubleButton = Part<engine::Button>(found, "Bg/DoubleButton");
}

void DailyLogin::Start() {
    const engine::Ref<DailyLogin> self(this);
    if (engine::Button* close = closeButton.get())
        close->onClick.AddListener([self] {
            if (DailyLogin* login = self.get()) login->HidePanelUIAnimation();
        });
    ReloadLanguage();
    LanguageManager::Instance().AddReloadAction(*this, [self] {
        if (DailyLogin* login = self.get()) login->ReloadLanguage();
    });
    StartCoroutine(AfterSeconds(engine::Engine::Current().time().fixedDeltaTime, self,
                                &DailyLogin::IsShowDailyLogin));
}

void DailyLogin::ReloadLanguage() {
    const UITextData& keys = DataCenter::Instance().Ltext.uITextData;
    const engine::Transform* root = panel ? &panel->transform() : nullptr;
    dialog::SetText(Part<engine::Text>(root, "Bg/TopText"),
                    dialog::Localized(keys.Text_DailyLogin_TopText));
    const std::string* days[] = {&keys.Text_DAY1, &keys.Text_DAY2, &keys.Text_DAY3,
                                 &keys.Text_DAY4, &keys.Text_DAY5, &keys.Text_DAY6};
    for (int j = 0; j < 6; ++j)
        dialog::SetText(
            Part<engine::Text>(root, "Bg/From_1_To_6_day/Day" + std::to_string(j + 1) + "/DayText"),
            dialog::Localized(*days[j]));
    dialog::SetText(Part<engine::Text>(root, "Bg/Day7/DayText"), dialog::Localized(keys.Text_DAY7));
}

void DailyLogin::IsShowDailyLogin() {
    today_ = TimeManager::GetTodayIndex();
    const bool shows = DailyLoginTrack::ShowsToday(today_, TimeManager::isFirstLogin);
    if (shows) {
        // InitDailyLogin can clear isShowPanel, when the week is over or today's slot is missing
        // or claimed. ShowPanel then returns at once, and the test below sends the event, since no
        // panel will close to send it.
        InitDailyLogin();
        ShowPanel();
    }
    if (!shows || !isShowPanel) {
        isShowPanel = false;
        SendOnlineFocus("");
    }
}

// Slot 0 is Day1 under the shared parent; the last slot, kDaySpace - 1, is Day7 directly under Bg.
engine::Transform* DailyLogin::SlotView(int slot) const {
    if (!panel) return nullptr;
    const std::string path = slot < DailyLoginTrack::kDaySpace - 1
                                 ? "Bg/From_1_To_6_day/Day" + std::to_string(slot + 1)
                                 : std::string("Bg/Day7");
    return panel->transform().Find(path);
}

void DailyLogin::InitDailyLogin() {
    today_ = TimeManager::GetTodayIndex();
    const GameData* data = G::dc.gd.get();
    // Missing game data gives Build an empty list instead of stopping here. Drawing and claiming
    // then work on the copied slots, while week_ keeps the index and the over and withDay0 marks.
    week_ =
        DailyLoginTrack::Build(data ? data->dailyLoginData : std::vector<DailyLoginData>{}, today_);
    dailyLoginStatuses = week_.slots;
    if (week_.over) {
        isShowPanel = false;
        return;
    }
    isShowPanel = true;
    for (int slot = 0; slot < static_cast<int>(dailyLoginStatuses.size()); ++slot)
        ShowSlot(slot);
    Wire();
    ShowDoubleLook();
}

void DailyLogin::ShowSlot(int slot) {
    const DailyLoginItemUI& item = dailyLoginStatuses[slot];
    engine::Transform* view = SlotView(slot);
    if (!view) return;
    SetIcon(item, Part<engine::Image>(view, "GoodsImage"));
    Show(view, "ClaimBg", item.receive);
    if (auto* bg = view->gameObject().GetComponent<engine::Image>()) {
        if (item.receive)
            bg->sprite = rewardBgClaimed;
        else if (DailyLoginTrack::IsClaimable(week_, item))
            bg->sprite = item.day == 6 ? rewardBgCanClaim7 : rewardBgCanClaim;
        else
            bg->sprite = rewardBgStayClaim;
    }
    const std::optional<ResourcesType> type = ResourcesTypeFromName(item.name);
    engine::Text* amount = Part<engine::Text>(view, "RewardText");
    const bool counted =
        type && (*type == ResourcesType::Income || *type == ResourcesType::Coin ||
                 *type == ResourcesType::Diamond || *type == ResourcesType::Ticket);
    // Chests and unknown names show no number, and income shows one only on today's slot.
    // `counted` comes first because it guards the dereference of an empty type.
    Show(view, "RewardText",
         counted && (*type != ResourcesType::Income || item.day == week_.index));
    if (!counted || !amount) return;
    if (*type == ResourcesType::Income)
        amount->set_text(G::FormatNum(OneVisitorPrice() * item.reward));
    else if (*type == ResourcesType::Ticket && ShopState::IsNoAds())
        amount->set_text(std::to_string(item.diamondsReplace));
    else
        amount->set_text(std::to_string(item.reward));
}

void DailyLogin::SetIcon(const DailyLoginItemUI& slot, engine::Image* icon) const {
    if (!icon) return;
    const std::optional<ResourcesType> type = ResourcesTypeFromName(slot.name);
    const std::optional<IconLook> look = type ? LookOf(*type, ShopState::IsNoAds()) : std::nullopt;
    // An index past the authored icons clears the sprite instead of reading out of range. The coin
    // look uses index 6, so it needs at least seven icons.
    if (!look || look->sprite >= static_cast<int>(rewardIcons.size())) {
        icon->sprite.clear();
        return;
    }
    icon->sprite = rewardIcons[look->sprite];
    if (auto* rect = icon->gameObject().GetComponent<engine::RectTransform>())
        rect->set_sizeDelta({look->width, look->height});
}

void DailyLogin::Wire() {
    engine::Button* claim = claimButton.get();
    engine::Button* twice = doubleButton.get();
    engine::Button* close = closeButton.get();
    if (!claim || !twice || !close) {
        Log::Warn("DailyLogin: the claim, double or close button is missing");
        return;
    }
    // Without this a second InitDailyLogin would stack listeners, and one press would run the old
    // claim as well as the new one.
    claim->onClick.RemoveAllListeners();
    twice->onClick.RemoveAllListeners();
    // Today's slot is found by its day, not its position. The listeners keep an index rather than
    // the iterator, because building the week again reassigns the vector and can invalidate
    // iterators.
    const auto today =
        std::find_if(dailyLoginStatuses.begin(), dailyLoginStatuses.end(),
                     [&](const DailyLoginItemUI& s) { return s.day == week_.index; });
    if (today == dailyLoginStatuses.end() || today->receive) {
        claim->gameObject().SetActive(false);
        twice->gameObject().SetActive(false);
        isShowPanel = false;
        return;
    }
    const int slot = static_cast<int>(today - dailyLoginStatuses.begin());
    const engine::Ref<DailyLogin> self(this);
    // The late first claim takes day 0 with day 1, in one press and after one ad.
    const bool withDay0 = week_.withDay0 && slot != 0;
    // Day 0 goes first, and day 1 only once day 0 is paid, so the claims stay in track order.
    claim->onClick.AddListener([self, slot, withDay0] {
        // ReceiveReward closes only after a delay, so isShowPanel is still true when the second
        // slot is claimed in the same press.
        if (DailyLogin* login = self.get())
            if (!withDay0 || login->ReceiveReward(0, false)) login->ReceiveReward(slot, false);
    });
    // While today is unclaimed, closing also claims: the first press runs the claim button's
    // listeners, then puts the plain close in place. A paid claim has already scheduled the close;
    // after an unpaid one the panel stays open and the next press closes it.
    if (!DailyLoginTrack::ClaimedOn(today_)) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([self] {
            DailyLogin* login = self.get();
            if (!login) return;
            if (engine::Button* c = login->claimButton.get()) c->onClick.Invoke();
            if (engine::Button* button = login->closeButton.get()) {
                button->onClick.RemoveAllListeners();
                button->onClick.AddListener([self] {
                    if (DailyLogin* l = self.get()) l->HidePanelUIAnimation();
                });
            }
        });
    }
    // The placement carries the day, such as DailyLogin:3 when week_.index is 3. Payment waits for
    // the ad's callback, which looks the panel up again.
    const std::string placement = "DailyLogin:" + std::to_string(week_.index);
    twice->onClick.AddListener([self, slot, withDay0, placement] {
        World* world = World::Current();
        if (!world) return;
        world->ads().PlayAd(placement, CallBack<>([self, slot, withDay0] {
                                if (DailyLogin* login = self.get())
                                    if (!withDay0 || login->ReceiveReward(0, true))
                                        login->ReceiveReward(slot, true);
                            }));
    });
    claim->gameObject().SetActive(true);
    twice->gameObject().SetActive(true);
}

void DailyLogin::ShowDoubleLook() {
    const engine::Button* twice = doubleButton.get();
    const engine::Transform* root = twice ? &twice->transform() : nullptr;
    const World* world = World::Current();
    const int tickets = world ? world->wallet().tickets() : 0;
    Show(root, "AdImage", tickets <= 0);
    Show(root, "TicketImage", tickets > 0);
    Show(root, "TicketsImage", tickets > 0);
    if (tickets > 0)
        dialog::SetText(Part<engine::Text>(root, "TicketsImage/Text"), std::to_string(tickets));
}

void DailyLogin::ShowPanel() {
    if (!isShowPanel) return;
    // The current panel tells two calls apart: while it is another one, or none, the call only
    // queues; once it is this one, the call goes on and opens.
    const auto& current = PanelStatus::CurrentPanel();
    if (!current || current->panelHaviourHandler != this) {
        PanelStatus::ShowPanelQueue(*this, nullptr);
        return;
    }
    if (engine::GameObject* p = panel.get()) {
        p->SetActive(true);
        // Undoes the last close, which disabled this image and shrank the window to 0. The tween
        // is killed before the scale is set, or a running shrink would overwrite it.
        if (auto* image = p->GetComponent<engine::Image>()) image->set_enabled(true);
        if (p->transform().childCount() > 0) {
            engine::Transform* window = p->transform().GetChild(0);
            engine::tweens::Kill(*window);
            window->set_localScale(engine::Vector3::One());
        }
    }
    PanelStatus::SetIsPopUpShow(true);
    // Comes after the pop-up flag is raised, because CloseUnattended may close at once and clear
    // it; the other order would leave it raised.
    if (!GuidePrompt::playerFollows) CloseUnattended();
}

void DailyLogin::CloseUnattended() {
    if (engine::Button* close = closeButton.get()) close->onClick.Invoke();
    // A slot that could not be paid leaves the panel open for a person to close again.
    if (!DailyLoginTrack::ClaimedOn(today_)) HidePanelUIAnimation();
}

void DailyLogin::HidePanel() {
    // The claim comes first because HidePanelUIAnimation clears isShowPanel, after which
    // ReceiveReward refuses every slot except day 0. The delayed close of a paid claim arrives 0.1
    // s later, finds closing_ set and does nothing.
    if (engine::Button* claim = claimButton.get()) claim->onClick.Invoke();
    HidePanelUIAnimation();
}

bool DailyLogin::ReceiveReward(int slot, bool doubleReward) {
    if (slot < 0 || slot >= static_cast<int>(dailyLoginStatuses.size())) return false;
    DailyLoginItemUI& item = dailyLoginStatuses[slot];
    if (!isShowPanel && item.day != 0) return false;
    const int m = doubleReward ? 2 : 1;
    engine::Transform* view = SlotView(slot);
    const engine::Vector3 from = view ? view->position() : engine::Vector3::Zero();
    // The lambda refers to locals of this call, so it must not be kept beyond it. On false nothing
    // is repainted, no close is scheduled and no event is sent.
    if (!DailyLoginTrack::Claim(item, today_, [&] { return Grant(item, m, from); })) return false;
    ReceivedUIUpdata(slot);
    StartCoroutine(AfterSeconds(kClaimCloseDelay, engine::Ref<DailyLogin>(this),
                                &DailyLogin::HidePanelUIAnimation));
    GameGAEvent::Event("daily_reward:" + std::to_string(DailyLoginTrack::ClaimCount()) + ":" +
                       (doubleReward ? "double" : "normal"));
    return true;
}

// Repaints the one slot instead of rebuilding the week. Hiding both buttons also covers the short
// wait before the panel closes, when another press could arrive.
void DailyLogin::ReceivedUIUpdata(int slot) {
    if (engine::Transform* view = SlotView(slot)) {
        Show(view, "ClaimBg", true);
        if (auto* bg = view->gameObject().GetComponent<engine::Image>())
            bg->sprite = rewardBgClaimed;
    }
    if (engine::Button* claim = claimButton.get()) claim->gameObject().SetActive(false);
    if (engine::Button* twice = doubleButton.get()) twice->gameObject().SetActive(false);
}

void DailyLogin::HidePanelUIAnimation() {
    // Several closes can be asked for within half a second, such as the two delayed ones after day
    // 0 and day 1 are claimed together. Only the first may schedule EndClose, or the close would
    // be reported twice.
    if (closing_) return;
    closing_ = true;
    if (engine::GameObject* p = panel.get()) {
        if (auto* image = p->GetComponent<engine::Image>()) image->set_enabled(false);
        // The shrink takes 0.5 x 0.4 = 0.2 s, so it is over before EndClose switches the panel
        // off.
        if (p->transform().childCount() > 0)
            engine::tweens::Scale(*p->transform().GetChild(0), 0.0f, kCloseSeconds * 0.4f);
    }
    StartCoroutine(
        AfterSeconds(kCloseSeconds, engine::Ref<DailyLogin>(this), &DailyLogin::EndClose));
    PanelStatus::SetIsPopUpShow(false);
    isShowPanel = false;
}

void DailyLogin::EndClose() {
    // Lowered only now, at the end of the wait, so that the next showing can close again.
    closing_ = false;
    if (engine::GameObject* p = panel.get()) p->SetActive(false);
    SendOnlineFocus("DailyLogin");
    PanelStatus::HidePanelInform(*this, true);
}

void DailyLogin::SendOnlineFocus(const std::string& from) {
    LogicNodeMgr::Instance().Send(GameEvents::OnlineFocus{from});
}
