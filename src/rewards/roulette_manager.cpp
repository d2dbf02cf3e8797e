/*
 * Runs the prize wheel of the current world: restores or fills it, prices each spin and reset,
 * draws the prize and pays it out. Init loads the table and stored progress and starts Tick, which
 * handles the daily reset and the countdown. SpinClick settles the price and leads to Spin, which
 * stores the prize as owed before the animation; ShowResult displays it and CloseRewardBg pays it
 * through GrantPending. NowCostNumber, the spins made on this wheel, selects the price in
 * UpdatePlane. InRolette blocks spins, resets and closing while the wheel moves.
 */
#include "rewards/roulette_manager.hpp"

#include <charconv>

#include "buildings/dialog_support.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/clock.hpp"
#include "engine/preference_store.hpp"
#include "engine/random.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/timer.hpp"
#include "game/game_scene_manager.hpp"
#include "game/panel_queue.hpp"
#include "game/shop_opener.hpp"
#include "game/shop_state.hpp"
#include "game/time_manager.hpp"
#include "game/toast_manager.hpp"
#include "game/wallet.hpp"
#include "game/world.hpp"
#include "game/world_context.hpp"
#include "progression/director_manager.hpp"
#include "progression/red_dot_mgr.hpp"
#include "rewards/chest_cards.hpp"
#include "sdk/game_ga_event.hpp"
#include "venues/visitor_charge.hpp"

namespace {

constexpr const char* kTable = "GameData/RouletteData";
// Stands for "no wheel stored". SaveRouletteString writes it for an empty wheel and Init compares
// against it, so both must use this constant.
constexpr const char* kNoWheel = " ";
constexpr const char* kSpinChannel = "Roulette_Use";
constexpr const char* kResetChannel = "Roulette_Reset";
constexpr const char* kRewardChannel = "Roulette_reward";
constexpr const char* kSpinAd = "Roulette_Spin_Reward";
constexpr int kTickFrames = 10;

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Current();
}

// The prize won on the wheel of world `w` and not yet granted: its prize id, 0 for none.
std::string PendingPrizeKey(int w) {
    return "roulette_prize_" + std::to_string(w);
}

// Names must match the table's CostType exactly. An unknown name gives no value, which UpdatePlane
// treats as free for a spin but as "not offered" for a reset.
std::optional<RouletteManager::RoulettePay> PayOf(const std::string& name) {
    using Pay = RouletteManager::RoulettePay;
    if (name == "Free") return Pay::Free;
    if (name == "Money") return Pay::Money;
    if (name == "Diamond") return Pay::Diamond;
    if (name == "ADS") return Pay::ADS;
    if (name == "WaitToFree") return Pay::WaitToFree;
    return std::nullopt;
}

// Accepts only a text that is a positive number from end to end: "120" gives 120, while "12x" and
// "-5" give 0, which means no wait.
std::int64_t ReadSeconds(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : 0;
}

// The factor for "Income" prizes; 0 when there is no game scene.
int OneVisitorCharge() {
    const GameSceneManager* scene = GameSceneManager::Existing();
    return scene ? GetOneVisitorCharge(*scene, false) : 0;
}

const UIToastData& Toasts() {
    return DataCenter::Instance().Ltext.uIToastData;
}

// A lack of diamonds also opens the shop at its diamonds; a lack of money gets the toast alone.
void ToastNoDiamonds() {
    ToastManager::Show(dialog::Localized(Toasts().Toast_NO_DIAMOND), 1, ResourcesType::None);
    if (ShopOpener* shop = ShopOpener::Current())
        shop->ShowShopPanel(ShopProductType::Diamonds, true);
}

void ToastNoMoney() {
    ToastManager::Show(dialog::Localized(Toasts().Toast_NO_MONEY), 1, ResourcesType::None);
}

// Counts sent as analytics: the first 24 and every tenth after.
bool Reported(int n) {
    // So 24 is sent, 25 to 29 are not, then 30, 40 and so on.
    return n < 25 || n % 10 == 0;
}

}  // namespace

int RouletteManager::World() const {
    return WorldContext::CurrentWorld();
}

// NextSpinTime is stored on this same scale, local time in whole seconds, so a wait can be
// compared after a restart.
std::int64_t RouletteManager::NowSeconds() {
    return engine::Clock::Current().LocalMilliseconds() / 1000;
}

// A false result makes Init switch the whole roulette off.
bool RouletteManager::ReadTable() {
    auto table = DataManager::GetInstance().ReadObject<RouletteJsonData>(kTable);
    if (!table) {
        Log::Error(std::string("RouletteManager: no table ") + kTable + "; the roulette is off");
        return false;
    }
    RJD = std::move(*table);
    RJD.Init();
    const int slots = RJD.rouletteOriginData.MaxNumber;
    // Also guards the two divisions below.
    if (slots <= 0) {
        Log::Error("RouletteManager: the table's wheel has no slots; the roulette is off");
        return false;
    }
    // Degrees and fill share of one slice: 8 slots give 45 degrees and 0.125.
    Angle = 360.0f / static_cast<float>(slots);
    FillAmount = 1.0f / static_cast<float>(slots);
    return true;
}

void RouletteManager::Init() {
    initialised_ = true;
    // The table is read only when the test value is 0; otherwise the roulette stays off without
    // touching it.
    OpenThisManager = AbData::Get(AbData::noroulette) == 0 && ReadTable();
    if (!OpenThisManager) OpenUI = false;
    view.SetHudButton(OpenThisManager && OpenUI);
    if (!OpenThisManager) return;
    // The callback reads RewardStatus each time it is asked, so changing the flag needs an
    // UpdateRedDot call to show.
    RedDotMgr::Instance().AddRedDotCallBack(RedDotTag::TurntableRewardTips,
                                            ResultCallBack<bool>([this] { return RewardStatus; }));
    const int w = World();
    NowSpinTime = NowSeconds();
    NextSpinTime = ReadSeconds(Store().GetString(PrefKeys::RouletteNextSpinTime(w), "0"));
    // A wait still running from an earlier session goes on counting down in Tick.
    IsUpdateSpinOnce = NextSpinTime != 0 && NowSpinTime < NextSpinTime;
    view.ShowGuideFinger(Store().GetInt(PrefKeys::RouletteGuide, 0) == 0);
    // A negative stored count would index before the start of CostIds.
    NowCostNumber = std::max(0, Store().GetInt(PrefKeys::RoulettePaynumber(w), 0));
    NowResetCostNumber = std::max(0, Store().GetInt(PrefKeys::RouletteResetnumber, 0));

    const std::string stored = Store().GetString(PrefKeys::RouletteString(w), kNoWheel);
    std::optional<RouletteWheel> wheel =
        stored == kNoWheel ? std::nullopt : roulette::ParseRouletteString(stored, RJD);
    if (wheel && !wheel->empty()) {
        RouletteList = std::move(*wheel);
        Refresh();
    } else {
        // Nothing usable was stored, so a wheel is filled anew; true means it does not count as a
        // reset by the player.
        ResetRoulette(true);
    }
    // Pays a prize left over from an earlier session. The table must be loaded by now, since the
    // stored id is looked up in it.
    GrantPending();

    view.Bind(*this);
    tick_ = Timer::FrameTimer(kTickFrames, CallBack<>::Bind<&RouletteManager::Tick>(*this),
                              Timer::TimerMode::Loop, true);
}

void RouletteManager::UnlockThisUI() {
    // The HUD's gates replay before the roulette starts: the start shows the button then.
    if (initialised_ && !OpenThisManager) return;
    OpenUI = true;
    if (initialised_) view.SetHudButton(true);
}

void RouletteManager::Tick() {
    const int w = World();
    view.DrawRenewal(TimeManager::Instance().GetToNextDayDistanceTime());
    // 0 marks this world's daily reset as due; it is set to 1 first, so the next tick does not
    // reset again.
    if (Store().GetInt(PrefKeys::RouletteDailyResetWord(w), 0) == 0) {
        Store().SetInt(PrefKeys::RouletteDailyResetWord(w), 1);
        DailyReset();
    }
    if (IsUpdateSpinOnce) {
        NowSpinTime = NowSeconds();
        if (NextSpinTime != 0 && NowSpinTime < NextSpinTime) {
            view.DrawCountdown(*this, NextSpinTime - NowSpinTime);
            RewardStatus = false;
        } else {
            // Cleared when the wait is over, so the redraw happens once and not at every tick.
            IsUpdateSpinOnce = false;
            UpdatePlane();
            RewardStatus = true;
        }
        RedDotMgr::Instance().UpdateRedDot(RedDotTag::TurntableRewardTips);
    }
}

void RouletteManager::DailyReset() {
    if (!OpenThisManager) return;
    const int w = World();
    // Sends the count of the day that ended, so it has to come before the zeroing below.
    GameGAEvent::Event("Roulette_Daily:World" + std::to_string(w),
                       static_cast<float>(Store().GetInt(PrefKeys::GaRouletteDailyNumber, 0)));
    Store().SetInt(PrefKeys::GaRouletteDailyNumber, 0);
    Store().SetInt(PrefKeys::GaRouletteDayspin, 0);
    // The day's resets start again at the first row of ResetCostId.
    NowResetCostNumber = 0;
    Store().SetInt(PrefKeys::RouletteResetnumber, 0);
    NextSpinTime = 0;
    Store().SetString(PrefKeys::RouletteNextSpinTime(w), "0");
    IsUpdateSpinOnce = false;
    // The new wheel of the day is not counted as a reset.
    ResetRoulette(true);
}

void RouletteManager::ResetRoulette(bool IsInit) {
    if (!OpenThisManager) return;
    const int w = World();
    // Only resets by the player raise the count, and with it the price row of the next one.
    if (!IsInit) {
        ++NowResetCostNumber;
        Store().SetInt(PrefKeys::RouletteResetnumber, NowResetCostNumber);
        GameGAEvent::Event("Roulette_Reset:World" + std::to_string(w),
                           static_cast<float>(NowResetCostNumber));
    }
    // A new wheel starts again at the first row of CostIds.
    NowCostNumber = 0;
    Store().SetInt(PrefKeys::RoulettePaynumber(w), 0);
    const int star = Store().GetInt(PrefKeys::SceneStar(w), 0);
    int v = w;
    // Looks for a recipe at this star level in the current world, then in each lower-numbered one:
    // in world 3 with a recipe only for world 1, v ends at 1. It reaches 0 when none has one.
    while (v > 0 && !RJD.ContentsDic.count({star, v}))
        --v;
    if (v == 0) {
        Log::Error("轮盘配置有问题");
        Refresh();  // the old wheel stays, with its spins counted anew
        return;
    }
    RouletteList =
        roulette::Fill(RJD, RJD.ContentsDic.at({star, v}).RouletteList, engine::Random::Current(),
                       [](int id) { return ChestCards::Current().CardView(id).icon; });
    // Stored at once, so a restart brings back this wheel and not another draw.
    SaveRouletteString();
    Refresh();
}

void RouletteManager::SaveRouletteString() {
    Store().SetString(PrefKeys::RouletteString(World()),
                      RouletteList.empty() ? kNoWheel : roulette::SaveRouletteString(RouletteList));
}

void RouletteManager::Refresh() {
    UpdatePlane();
}

// Works out the price of the next spin and of the next reset from the two counts, then redraws.
// SpinClick and UseReset charge what was computed here, so call it after either count changes.
void RouletteManager::UpdatePlane() {
    ++planeUpdates;
    if (!OpenThisManager) return;
    const int slots = RJD.rouletteOriginData.MaxNumber;
    if (NowCostNumber < slots) {
        const std::vector<int>& ids = RJD.rouletteOriginData.CostIds;
        // The spin count is the index: the first spin uses ids[0]. A list shorter than the wheel
        // leaves the later spins without a row, and so free.
        auto row = NowCostNumber < static_cast<int>(ids.size())
                       ? RJD.CostDic.find(ids[NowCostNumber])
                       : RJD.CostDic.end();
        const std::optional<RoulettePay> pay =
            row == RJD.CostDic.end() ? std::nullopt : PayOf(row->second.CostType);
        if (!pay)
            Log::Error("RouletteManager: spin " + std::to_string(NowCostNumber) +
                       " has no price in the table; it is free");
        costtype = pay.value_or(RoulettePay::Free);
        costnumber = pay ? row->second.CostNumber : 0;
        if (costtype == RoulettePay::Free) RewardStatus = true;
        if (costtype == RoulettePay::WaitToFree) {
            // Set by Spin, so a wait begins once per spin. Later redraws, such as opening the
            // panel, find it false and leave the running end time alone.
            if (ResetSpinTime) {
                ResetSpinTime = false;
                // The wait counts from the spin, not from the last time the clock was read.
                NowSpinTime = NowSeconds();
                // A player without ads does not wait: the end time is now.
                if (ShopState::IsNoAds()) {
                    NextSpinTime = NowSpinTime;
                } else {
                    // A spin at second 1000 with a cost of 300 is free again at 1300.
                    NextSpinTime = NowSpinTime + costnumber;
                    IsUpdateSpinOnce = true;
                }
                Store().SetString(PrefKeys::RouletteNextSpinTime(World()),
                                  std::to_string(NextSpinTime));
            }
            RewardStatus = !(NowSpinTime < NextSpinTime);
        }
    } else {
        // All spins of this wheel are used, so there is no wait left to show.
        NextSpinTime = 0;
    }
    const std::vector<int>& resets = RJD.rouletteOriginData.ResetCostId;
    // Once every row of ResetCostId is used, no reset is offered until DailyReset sets the count
    // back to 0.
    resetOffered = NowResetCostNumber < static_cast<int>(resets.size());
    if (resetOffered) {
        auto row = RJD.CostDic.find(resets[NowResetCostNumber]);
        const std::optional<RoulettePay> pay =
            row == RJD.CostDic.end() ? std::nullopt : PayOf(row->second.CostType);
        // A reset without a readable price is withheld, unlike a spin, which becomes free.
        resetOffered = pay.has_value();
        ucosttype = pay.value_or(RoulettePay::Free);
        ucostnumber = pay ? row->second.CostNumber : 0;
    }
    view.DrawButtons(*this);
    // The slices too: the won marks, and the "Income" amounts at the current price of a visit.
    view.DrawSlots(*this, OneVisitorCharge());
}

void RouletteManager::SpinClick() {
    RewardStatus = false;
    RedDotMgr::Instance().UpdateRedDot(RedDotTag::TurntableRewardTips);
    if (!OpenThisManager || InRolette || NowCostNumber >= RJD.rouletteOriginData.MaxNumber) return;
    // A trial draw whose result is dropped: it makes sure a slot can still be won before anything
    // is charged. Spin makes the draw that counts.
    if (roulette::DrawPosition(RouletteList, engine::Random::Current()) < 0) return;
    Wallet* wallet = Wallet::Current();
    ::World* world = ::World::Current();
    switch (costtype) {
        case RoulettePay::Free:
            RewardStatus = true;
            RedDotMgr::Instance().UpdateRedDot(RedDotTag::TurntableRewardTips);
            Spin();
            return;
        case RoulettePay::Money:
            // The balance is checked before the charge, and a refusal leaves the wheel as it was.
            if (!wallet || wallet->money() < costnumber) return ToastNoMoney();
            wallet->UseMoney(costnumber, kSpinChannel);
            Spin();
            return;
        case RoulettePay::Diamond:
            if (!wallet || wallet->diamonds() < costnumber) return ToastNoDiamonds();
            wallet->UseDiamonds(costnumber, kSpinChannel);
            Spin();
            return;
        case RoulettePay::ADS:
            // Spin is handed over as the ad's callback; without a world there is no ad and no
            // spin.
            if (world)
                world->ads().PlayAd(kSpinAd, CallBack<>::Bind<&RouletteManager::Spin>(*this));
            return;
        case RoulettePay::WaitToFree:
            NowSpinTime = NowSeconds();
            // Once the wait is over the spin costs nothing; before that, an ad can be watched to
            // skip the rest.
            if (NowSpinTime >= NextSpinTime) {
                Spin();
            } else if (world) {
                // The reference is checked in the callback, because the manager may be gone by the
                // time the ad calls back.
                world->ads().PlayAd(kSpinAd,
                                    CallBack<>([self = engine::Ref<RouletteManager>(this)] {
                                        RouletteManager* r = self.get();
                                        if (!r) return;
                                        // Must come before Spin: Spin's UpdatePlane may start the
                                        // next wait and set the flag again, and clearing it
                                        // afterwards would stop that countdown.
                                        r->IsUpdateSpinOnce = false;
                                        r->Spin();
                                        r->view.DrawButtons(*r);
                                    }));
            }
            return;
    }
}

void RouletteManager::Spin() {
    // Tested again because an ad calls back later than the click that started it.
    if (InRolette || NowCostNumber >= RJD.rouletteOriginData.MaxNumber) return;
    const int position = roulette::DrawPosition(RouletteList, engine::Random::Current());
    if (position < 0) return;
    int prizeId = RouletteList.front().prizeId;
    for (RouletteSlot& slot : RouletteList)
        if (slot.position == position) {
            // Marks the slot before the wheel is saved, so the stored wheel has it as taken.
            slot.taken = true;
            prizeId = slot.prizeId;
        }
    InRolette = true;
    turningTo = position;
    // Both this flag and the raised count must be set before UpdatePlane, which then prices the
    // next spin and starts its wait if it has one.
    ResetSpinTime = true;
    ++NowCostNumber;
    // The payment, the taken slot, the spin count and the prize owed are one commit: a game that
    // ends before the pop-up closes finds the prize owed at its next start, once.
    const int w = World();
    Store().SetInt(PrefKeys::RoulettePaynumber(w), NowCostNumber);
    SaveRouletteString();
    Store().SetInt(PendingPrizeKey(w), prizeId);
    Store().Commit();
    UpdatePlane();

    // Sent with the first spin of a day only; DailyReset clears the mark.
    if (Store().GetInt(PrefKeys::GaRouletteDayspin, 0) == 0) {
        Store().SetInt(PrefKeys::GaRouletteDayspin, 1);
        const int day = TimeManager::GetTodayIndex();
        if (Reported(day))
            GameGAEvent::Event("Roulette_Day:World" + std::to_string(w) + ":" +
                               std::to_string(day));
    }
    const int spins = Store().GetInt(PrefKeys::GaRouletteNumber, 0) + 1;
    Store().SetInt(PrefKeys::GaRouletteNumber, spins);
    if (Reported(spins))
        GameGAEvent::Event("Roulette_Number:World" + std::to_string(w) + ":" +
                           std::to_string(spins));
    Store().SetInt(PrefKeys::GaRouletteDailyNumber,
                   Store().GetInt(PrefKeys::GaRouletteDailyNumber, 0) + 1);

    // The outcome is already stored, so the animation just shows it; the position and prize are
    // carried along to ShowResult.
    view.AnimateSpin(*this, position,
                     [self = engine::Ref<RouletteManager>(this), position, prizeId] {
                         if (RouletteManager* r = self.get()) r->ShowResult(position, prizeId);
                     });
}

void RouletteManager::ShowResult(int position, int prizeId) {
    // Released before the prize lookup, so the wheel can be used again even when the lookup finds
    // nothing.
    InRolette = false;
    turningTo = -1;
    view.MarkTaken(*this, position);
    auto thing = RJD.ThingsDic.find(prizeId);
    if (thing == RJD.ThingsDic.end()) return;
    const RouletteThing& t = thing->second;
    // Manager prizes go to the view under the kind "Director", with the id taken from the type
    // name and Number as the count of cards.
    if (std::optional<int> manager = roulette::DirectorOf(t.ThingTypeName)) {
        view.ShowPrize(*this, "Director", t.Number, *manager);
    } else if (t.ThingTypeName == "Income") {
        // An "Income" prize is a number of visits: 5 at a price of 20 shows 100.
        view.ShowPrize(*this, t.ThingTypeName, t.Number * OneVisitorCharge(), 0);
    } else if (t.ThingTypeName == "Money" || t.ThingTypeName == "Coin" ||
               t.ThingTypeName == "Diamond") {
        view.ShowPrize(*this, t.ThingTypeName, t.Number, 0);
    }
}

// 0 is reserved for "nothing owed", so a prize in the table cannot use it as its Id.
std::optional<int> RouletteManager::PendingPrize() const {
    const int id = Store().GetInt(PendingPrizeKey(World()), 0);
    return id != 0 ? std::optional<int>(id) : std::nullopt;
}

// Pays the stored prize and clears it. A second call finds nothing owed, so Init and CloseRewardBg
// can both call it without paying twice.
void RouletteManager::GrantPending() {
    const std::optional<int> prize = PendingPrize();
    if (!prize) return;
    // Cleared in the same commit as the grant, which the wallet and the cards store at once.
    Store().SetInt(PendingPrizeKey(World()), 0);
    auto thing = RJD.ThingsDic.find(*prize);
    Wallet* wallet = Wallet::Current();
    if (thing == RJD.ThingsDic.end()) {
        Log::Error("RouletteManager: the prize owed, " + std::to_string(*prize) +
                   ", is not in the table");
        return;
    }
    const RouletteThing& t = thing->second;
    // Tested before the wallet, because manager cards can be granted without one.
    if (std::optional<int> manager = roulette::DirectorOf(t.ThingTypeName)) {
        DirectorManager::Instance().AddDirectorCards(*manager, t.Number, kRewardChannel);
    } else if (!wallet) {
        Log::Error("RouletteManager: no world scene to pay the prize owed");
        // Puts the debt back, so that a later call can still pay it.
        Store().SetInt(PendingPrizeKey(World()), *prize);
        return;
    } else if (t.ThingTypeName == "Money") {
        wallet->AddMoney(t.Number, kRewardChannel, true);
    } else if (t.ThingTypeName == "Income") {
        // The price of a visit is read again at payment, which after a restart may be long after
        // the spin.
        wallet->AddMoney(t.Number * OneVisitorCharge(), kRewardChannel, true);
    } else if (t.ThingTypeName == "Coin") {
        wallet->AddCoin(t.Number, kRewardChannel);
    } else if (t.ThingTypeName == "Diamond") {
        wallet->AddDiamonds(t.Number, kRewardChannel);
    }
    // Stores the cleared debt along with whatever the grant left uncommitted.
    Store().Commit();
}

// Closing the pop-up is what pays the prize during play; any other way of hiding it would leave
// the prize owed until the next Init.
void RouletteManager::CloseRewardBg() {
    view.HidePrize(*this);
    GrantPending();
    UpdatePlane();
}

void RouletteManager::UseReset() {
    // resetOffered comes from the last UpdatePlane, together with the price charged below.
    if (!OpenThisManager || InRolette || !resetOffered) return;
    Wallet* wallet = Wallet::Current();
    if (ucosttype == RoulettePay::Diamond) {
        if (!wallet || wallet->diamonds() < ucostnumber) return ToastNoDiamonds();
        wallet->UseDiamonds(ucostnumber, kResetChannel);
    } else if (ucosttype == RoulettePay::Money) {
        if (!wallet || wallet->money() < ucostnumber) return ToastNoMoney();
        wallet->UseMoney(ucostnumber, kResetChannel);
    }
    // Set before the animation starts, because its callback is what releases it.
    InRolette = true;
    view.AnimateReset(*this, [self = engine::Ref<RouletteManager>(this)] {
        if (RouletteManager* r = self.get()) r->InRolette = false;
    });
    // False counts this reset, so the following one is priced from the next row. The count rises
    // only after the charge above.
    ResetRoulette(false);
}

void RouletteManager::RegisterType() {
    engine::ComponentRegistry::Register<RouletteManager>("RouletteManager");
}

void RouletteManager::OpenPanel() {
    ::World* world = ::World::Current();
    // Does not open while the world's taps are locked.
    if (!OpenThisManager || (world && world->taps().m_bIsLockMouse)) return;
    if (PanelQueue* queue = PanelQueue::Current())
        queue->ShowPanelQueue(*this, nullptr);
    else
        ShowPanel();
}

void RouletteManager::ShowPanel() {
    // Opening the panel once ends the guide for good: Init shows the finger only while this value
    // is 0.
    Store().SetInt(PrefKeys::RouletteGuide, 1);
    view.ShowGuideFinger(false);
    // Brings the prices and "Income" amounts up to date before the panel becomes visible.
    UpdatePlane();
    view.OpenPlane(*this);
}

void RouletteManager::HidePanel() {
    // The panel stays open until a spin has shown its result or a reset animation has ended.
    if (InRolette) return;
    view.ClosePlane(*this);
}

void RouletteManager::OnDestroy() {
    // The timer loops and its callback is bound to this object, so it has to stop with it. It is
    // null if Init never got as far as starting it.
    if (tick_) tick_->Cancel();
}
