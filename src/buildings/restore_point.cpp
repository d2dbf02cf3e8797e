/*
 * Takes one repair spot through its chain of events. Registering with RepairCtrl leads to
 * InitValue, which loads the row and the stored progress; after a short delay
 * UpdateRepairPointStatus picks the event at repairIndex, and UpdateStatus lets the marker show if
 * the building has no other marker up and the event's condition holds. FinishCurEvent stores the
 * progress, runs the same lookup for the next event and schedules the repair show. repairIndex is
 * the event to do next, while the preference store holds the last one done.
 */
#include "buildings/restore_point.hpp"

#include <string>

#include "buildings/dialog_support.hpp"
#include "buildings/repair_ctrl.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "framework/g.hpp"
#include "framework/game_events.hpp"
#include "framework/haptics.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "framework/stored_star.hpp"
#include "framework/timer.hpp"
#include "game/time_manager.hpp"
#include "game/world.hpp"
#include "progression/mission_mgr.hpp"
#include "sdk/game_ga_event.hpp"

namespace {

using dialog::SetActive;

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

// A mission counts only once its reward has been collected; one that GetMission does not return
// counts as not met.
bool MissionRewarded(int missionId) {
    const std::shared_ptr<Mission> mission = MissionMgr::Instance().GetMission(missionId);
    return mission && mission->m_missionState == MissionState::HasGotRewards;
}

bool ConditionHolds(const RepairEvent& event) {
    switch (event.m_limitType) {
        case RepairLimitType::Star:
            return StoredStar(WorldContext::CurrentWorld()) >= event.limitValue;
        case RepairLimitType::UpgradeValue: {
            const World* world = World::Current();
            return world && world->wallet().points() >= static_cast<float>(event.limitValue);
        }
        case RepairLimitType::Mission:
            return MissionRewarded(event.limitValue);
        // An event without a limit type never holds, so its marker stays hidden.
        case RepairLimitType::None:
            break;
    }
    return false;
}

}  // namespace

void RestorePoint::RegisterType() {
    engine::ComponentRegistry::Register<RestorePoint>("RestorePoint");
}

void RestorePoint::Start() {
    started = true;
    RepairCtrl::Instance().RegisteredRestorePoint(*this);
}

void RestorePoint::OnEnable() {
    // Until Start has run, enabling does nothing here; the first registration is left to Start.
    if (started) RepairCtrl::Instance().RegisteredRestorePoint(*this);
}

void RestorePoint::OnDisable() {
    if (RepairCtrl::IsInitialized()) RepairCtrl::Instance().CancleRestorePoint(*this);
}

void RestorePoint::InitValue(int rank) {
    SetActive(showPoint, false);
    SetActive(startRepairFx, false);
    SetActive(endRepairFx, false);
    GameData* tables = DataCenter::Instance().gd.get();
    if (!tables || !tables->repairTable.TryGetRepairPointMsg(buildingType, rank, pointData)) {
        Log::Error("建筑修复点找不到数据，请检查配置数据！");
        gameObject().SetActive(false);
        return;
    }
    msgSaveKey = PrefKeys::RepairIndex(WorldContext::CurrentWorld(), pointData.id);
    // The index of the last finished event in the point's list; -1 before the first.
    const int events = static_cast<int>(pointData.repairEventsId.size());
    // With three events, a stored 1 gives repairIndex 2, the last event; a stored 2 gives 3, past
    // the end, which means finished.
    repairIndex = StoredNumber::ReadInt(msgSaveKey, -1, -1, events - 1) + 1;
    // The point is passed as a parameter because parameters live in the coroutine frame; a capture
    // would be lost with the temporary lambda while the routine waits.
    StartCoroutine([](RestorePoint& self) -> engine::Routine {
        co_await engine::WaitForSeconds{kFirstCheckDelay};
        self.UpdateRepairPointStatus();
    }(*this));
}

void RestorePoint::UpdateRepairPointStatus() {
    repairEvent.reset();
    isRepairFinish = repairIndex >= static_cast<int>(pointData.repairEventsId.size());
    // The point's own marker must be down before UpdateStatus, since IsCanShowRepairPoint counts
    // every registered point of the building, this one included.
    SetActive(showPoint, false);
    if (isRepairFinish) return;
    const int eventId = pointData.repairEventsId[static_cast<std::size_t>(repairIndex)];
    RepairEvent event;
    GameData* tables = DataCenter::Instance().gd.get();
    if (!tables || !tables->repairEventTable.TryGetRepairEvent(eventId, event)) {
        Log::Error("id " + std::to_string(pointData.id) +
                   "的修理点中不存在 id : " + std::to_string(eventId) + "的修理事件，请检查配置！");
        isRepairFinish = true;
        return;
    }
    repairEvent = event;
    UpdateStatus();
}

void RestorePoint::UpdateStatus() {
    if (RepairCtrl::Instance().IsCanShowRepairPoint(buildingType)) UpdateRepairEvent(repairEvent);
}

void RestorePoint::UpdateRepairEvent(const std::optional<RepairEvent>& event) {
    if (!event || isRepairFinish) return;
    SetActive(showPoint, ConditionHolds(*event));
}

bool RestorePoint::IsNeedUpdate(RepairLimitType limit) const {
    // A point without an event qualifies for every limit, even when its chain is done;
    // UpdateRepairEvent then turns it away.
    return !repairEvent || (!isRepairFinish && repairEvent->m_limitType == limit);
}

std::string RestorePoint::GetName() const {
    return dialog::Localized(G::GetBuilingUnitId(pointData.name));
}

void RestorePoint::FinishCurEvent() {
    if (!repairEvent) {
        Log::Warn("RestorePoint::FinishCurEvent: point " + std::to_string(pointData.id) +
                  " has no current event");
        return;
    }
    // Built before the reset below, as it needs the id of the event being finished.
    const std::string text = "repair:" + std::to_string(repairEvent->id) + ":" +
                             std::to_string(TimeManager::GetTodayIndex());
    Log::Debug(text);
    GameGAEvent::Event(WorldContext::CurrentWorld(), text);

    repairEvent.reset();
    SetActive(showPoint, false);
    // The index is stored before it is advanced: finishing event 0 writes 0, and the next load
    // resumes at 1.
    Prefs().SetInt(msgSaveKey, repairIndex);
    ++repairIndex;
    UpdateRepairPointStatus();

    StopRepairShow();
    // The timer keeps a Ref and tests it, because the point may be destroyed within the two
    // frames.
    engine::Ref<RestorePoint> self(this);
    showDelay = Timer::FrameTimer(
        2,
        [self] {
            if (RestorePoint* point = self.get()) point->StartRepairShow();
        },
        Timer::TimerMode::Once, true);
}

void RestorePoint::StopRepairShow() {
    if (showDelay) showDelay->Cancel();
    showDelay.reset();
    if (showRoutine) StopCoroutine(showRoutine);
    showRoutine = {};
}

void RestorePoint::StartRepairShow() {
    showDelay.reset();
    // The point may have been disabled since the timer was set.
    if (!isActiveAndEnabled()) return;
    showRoutine = StartCoroutine(RepairShow());
}

// Counted from the start, the first effect runs from 0.8 s to 2.8 s and the second from 2.8 s to
// 5.8 s.
engine::Routine RestorePoint::RepairShow() {
    const int buildingId = static_cast<int>(buildingType);
    LogicNodeMgr::Instance().Send(GameEvents::UpdateCamera{buildingId, buildingId, 0});
    co_await engine::WaitForSeconds{kShowStartDelay};
    Haptics::Success();
    SetActive(startRepairFx, true);
    co_await engine::WaitForSeconds{kShowStartFxTime};
    SetActive(startRepairFx, false);
    SetActive(endRepairFx, true);
    co_await engine::WaitForSeconds{kShowEndFxTime};
    SetActive(endRepairFx, false);
    showRoutine = {};
}
