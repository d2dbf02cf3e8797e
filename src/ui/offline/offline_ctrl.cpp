/*
 * Turns the stored time of absence into either a fresh stamp or an offer. Tick runs from the
 * per-second action and HandleEvent from the OnlineFocus event; both lead to OfflineBonus, which
 * measures the absence through OfflinePay and hands it to the OfflinePanel on the same object.
 * IsStartChange is the gate between the two states: while it is false the stored stamp stays
 * untouched, and it opens again when no offer is due or when the panel calls GetRewardStartChange.
 */
#include "ui/offline/offline_ctrl.hpp"

#include <algorithm>
#include <climits>

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "framework/g.hpp"
#include "framework/game_events.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "game/follow_up_offers.hpp"
#include "game/offline_revenue.hpp"
#include "game/process_state.hpp"
#include "game/shop_state.hpp"
#include "game/world.hpp"
#include "ui/offline/offline_panel.hpp"
#include "ui/play_ui.hpp"

namespace {

constexpr int kVaultOfflineItem = 16021;  // the vault's offline unit, first item

// The seconds the vault's offline unit adds to the cap: its time at its level, once bought.
int VaultSeconds() {
    if (BuildingLevelData::GetLevelByDataID(kVaultOfflineItem) <= 0) return 0;
    const float time = BuildingLevelData::OffLineMaxTime();
    // Clamped as a float before the cast, because converting a float beyond the int range is
    // undefined. Zero, negative and NaN times all give 0.
    return time > 0 ? static_cast<int>(std::min(time, static_cast<float>(INT_MAX / 2))) : 0;
}

}  // namespace

void OfllineCtrl::RegisterType() {
    engine::ComponentRegistry::Register<OfllineCtrl>("OfllineCtrl");
}

void OfllineCtrl::Awake() {
    offlineView = gameObject().GetComponent<OfflinePanel>();
}

void OfllineCtrl::Start() {
    // The first Tick measures its gap from here, so the time before Start is not taken for a
    // suspension.
    NextTime = engine::Time::realtimeSinceStartup();
    LogicNodeMgr::Instance().AttachListener(GameEventKey::OnlineFocus, this);
    ProcessState::Current().perSecondUpdataAction += CallBack<>::Bind<&OfllineCtrl::Tick>(*this);
}

void OfllineCtrl::OnDestroy() {
    ProcessState::Current().perSecondUpdataAction -= CallBack<>::Bind<&OfllineCtrl::Tick>(*this);
    if (LogicNodeMgr::IsInitialized())
        LogicNodeMgr::Instance().DetachListener(GameEventKey::OnlineFocus, this);
}

void OfllineCtrl::Tick() {
    const GameData* data = G::dc.gd.get();
    const float now = engine::Time::realtimeSinceStartup();
    // A gap this long between two ticks means the game itself stood still. It must be measured
    // before NextTime moves on.
    if (data && now - NextTime >= static_cast<float>(data->offlineConfig.offlineMinSeconds))
        OfflineBonus();
    NextTime = now;
    if (!focused_) {
        // Stamping stops without focus, so the stored time keeps marking when the absence began,
        // and a check is owed for the return.
        IsStartChange = false;
        FocusOnce = true;
    } else if (IsStartChange) {
        OfflinePay::Stamp(WorldContext::CurrentWorld());
    } else if (FocusOnce) {
        const PlayUI* hud = PlayUI::Current();
        // The owed check stays pending, tick after tick, until the daily login is closed.
        if (!hud || !hud->GetDailyLoginShow()) {
            FocusOnce = false;
            OfflineBonus();
        }
    }
}

bool OfllineCtrl::HandleEvent(std::uint32_t key, const EventPayload& payload) {
    if (key != GameEventKey::OnlineFocus) return true;
    // This event settles the owed check, so the next Tick does not repeat it.
    FocusOnce = false;
    OfflineBonus();
    // The daily login closed and no offline offer waits: the HUD's bundle offers may follow.
    const auto* focus = payload.As<GameEvents::OnlineFocus>();
    if (focus && focus->from == "DailyLogin" && IsStartChange) FollowUpOffers::Show();
    return true;
}

void OfllineCtrl::OfflineBonus() {
    const World* world = World::Current();
    const GameData* data = G::dc.gd.get();
    if (!world || !data || world->context().newbieGuide) return;
    OfflinePanel* view = offlineView.get();
    // One offer per absence: a check while the offer waits would pay its tips again.
    if (view && view->isActive) return;
    const int w = WorldContext::CurrentWorld();
    const std::optional<std::int64_t> away = OfflinePay::MillisecondsAway(w);
    if (!away) {
        IsStartChange = true;
        return;
    }
    const std::int64_t seconds = *away / 1000;
    if (seconds < data->offlineConfig.offlineMinSeconds || !view) {
        IsStartChange = true;
        return;
    }
    const int cap = OfflinePay::CapSeconds(data->offlineConfig.offlineMaxSeconds,
                                           ShopState::GetShopData().offlineDirector,
                                           world->wallet().offlineTime(), VaultSeconds());
    // Cleared before the call, since the panel sets it back to true when the offer holds no money.
    IsStartChange = false;
    // For 7265000 ms away and a cap of 3600, the panel gets 3600 counted seconds, but 121 minutes
    // and 5 seconds to show.
    const std::int64_t minutes = std::min<std::int64_t>(*away / 60000, INT_MAX);
    view->ShowOfflineBonus(static_cast<int>(std::min<std::int64_t>(seconds, cap)),
                           static_cast<int>(seconds % 60), static_cast<int>(minutes), cap);
}
