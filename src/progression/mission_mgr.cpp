/*
 * Runs the missions of one world, from table and save through progress to the claimed reward.
 * InitMissions loads the tables, lays the saved state over them and files open missions by
 * condition kind. Reports then reach just the list of their kind, where RefreshMissions advances
 * and finishes missions. Claims pay out, mark the mission or batch as claimed and, for a batch,
 * open the next one. Mission objects are shared between the table, the world's lists and the kind
 * lists, so a state set through one shows in all. Changes are marked during a frame and written
 * together in LateUpdate.
 */
#include "progression/mission_mgr.hpp"

#include <algorithm>
#include <climits>
#include <optional>

#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/preference_store.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/listener_keys.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_channel.hpp"
#include "game/process_state.hpp"
#include "game/shop_state.hpp"
#include "game/toast_manager.hpp"
#include "game/world.hpp"
#include "game/world_hud.hpp"
#include "progression/mission_building_kinds.hpp"
#include "progression/mission_camera_guide.hpp"
#include "sdk/game_ga_event.hpp"

namespace {

using State = MissionState;
using Kind = MissionConditionType;

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

// Start attaches and OnDestroy detaches with this same list, so a key added here is covered by
// both.
constexpr std::uint32_t kListenedKeys[] = {GameEventKey::MissionGuide};

void Send(std::uint32_t key) {
    LogicNodeMgr::Instance().SendEvent(key);
}

// Without a language manager the text key itself is shown.
std::string TaskCompletedText() {
    const std::string& key = DataCenter::Instance().Ltext.uIToastData.Toast_Task_Completed;
    return LanguageManager::instance ? LanguageManager::instance->GetNewLanguage(key) : key;
}

// The claim analytics carry the play time; its clock holds whole seconds already.
float PlayTimeSeconds() {
    return static_cast<float>(ProcessState::Current().sumAllTimeMS);
}

// Multiplies in 64 bits and then limits the result to the int range: 3 times 1000000000 gives
// 2147483647 instead of overflowing.
int Times(int multiple, int value) {
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(multiple) * value, INT_MIN, INT_MAX));
}

// The kinds that count only once their mission is unlocked.
bool CountsOnlyUnlocked(Kind kind) {
    return kind >= Kind::UpgradeAny && kind <= Kind::CompletedBury;
}

// Outside the kinds of CountsOnlyUnlocked, a mission still locked already collects progress.
// Finished and claimed missions take no more reports.
bool MayProgress(const Mission& mission, Kind kind) {
    switch (mission.m_missionState) {
        case State::HasGotRewards:
        case State::HasFinishedButNoGetRewards:
            return false;
        case State::NotUnLock:
            return !CountsOnlyUnlocked(kind);
        default:
            return true;
    }
}

// A table at `path` with every member name known, or nothing with a log line saying why.
std::optional<MissionData> ReadTable(const std::string& path) {
    engine::json::ReadResult result;
    std::optional<MissionData> table =
        DataManager::GetInstance().ReadObject<MissionData>(path, &result);
    // The first problem found is the one reported: no table, read errors, or unknown names. With
    // three unknown names the log shows the first and "(and 2 more)". A table with a problem is
    // dropped whole, even when it could be parsed.
    std::string why;
    if (!table)
        why = result.errors.empty() ? "there is no such resource" : result.Describe();
    else if (!result.ok())
        why = result.Describe();
    else if (std::vector<std::string> names = table->NameErrors(); !names.empty())
        why = names.front() + (names.size() > 1
                                   ? " (and " + std::to_string(names.size() - 1) + " more)"
                                   : std::string());
    if (why.empty()) return table;
    Log::Error("读取任务数据表失败: " + path + ": " + why);
    return std::nullopt;
}

}  // namespace

bool MissionMgr::IsProgressType(MissionConditionType kind) {
    return IsSumType(kind);
}

// Kinds 80 to 91 have no guide, apart from the two named here. MissionTipGuide uses this to decide
// whether a missing camera view deserves a warning.
bool MissionMgr::IsHasMisssionGuide(MissionConditionType kind) {
    const int k = static_cast<int>(kind);
    return k < 80 || k > 91 || kind == Kind::ClickGetTips || kind == Kind::CompletedBury;
}

bool MissionMgr::IsFocusOnType(MissionConditionType kind) {
    const int k = static_cast<int>(kind);
    return k < 80 || k > 86;
}

// For these kinds a report is an amount to add; for the others it is a level or total, of which
// the highest is kept. At progress 3, a report of 2 makes 5 for a sum kind and leaves 3 for
// another.
bool MissionMgr::IsSumType(MissionConditionType kind) {
    return (kind >= Kind::UpgradeAny && kind <= Kind::UnlockManager) ||
           (kind >= Kind::UpgradeManagerCount && kind <= Kind::RenovateCount);
}

// ---- start of a world ----

void MissionMgr::InitMissions(int worldId) {
    // Everything of the previous world goes first, as missions left in the kind lists would go on
    // taking reports.
    for (auto& list : conditionTypeCdDic)
        list.clear();
    batchMissionIDList.clear();
    keyMissionDic.clear();
    batchMissionList.clear();
    batchMission.reset();
    municipalMission = {};
    m_missionData = {};
    m_missionSaveData = {};
    m_iWorldID = worldId;
    // Stays false until LoadSave has run. If a table fails to load, SaveMissions then does nothing
    // and the stored progress is not overwritten by an empty save.
    saveReady_ = false;
    saveChanged_ = false;

    LoadMissions();
    // Accepting needs no step by the player, so NotAccept is lifted at once. Locked missions are
    // listed too, because some kinds count before the unlock.
    for (const auto& [id, mission] : keyMissionDic) {
        if (mission->m_missionState == State::NotAccept)
            mission->m_missionState = State::HasAccepedButNoFinish;
        if (mission->m_missionState == State::NotUnLock ||
            mission->m_missionState == State::HasAccepedButNoFinish)
            ListForProgress(mission);
    }
    // Has to follow the restored states, since the current batch is the first one whose reward
    // they do not show as claimed.
    UpdateLockMissionsStatus();
    InitValue();
    Send(GameEventKey::UpdateTaskPanel);
}

void MissionMgr::LoadMissions() {
    // The order matters: the save is laid over the missions that the first two steps provide, and
    // a failure in either skips it.
    if (LoadTable() && InitCurWorldMission()) LoadSave();
}

bool MissionMgr::LoadTable() {
    std::optional<MissionData> table = ReadTable(missionDataPath);
    if (!table) return false;
    m_missionData = std::move(*table);
    bool replaced = false;
    // Replacements build on each other: the variant's table first, then the batch groups, then
    // Init once for both, and the regional part last. A replacement that cannot be read fails the
    // whole load rather than leaving a mixed table.
    if (const int variant = AbData::Get(AbData::mission_collection); variant > 0) {
        std::optional<MissionData> other = ReadTable(AbData::GetPath(variant) + "MissionData");
        if (!other) return false;
        m_missionData.ReplaceData(*other);
        replaced = true;
    }
    if (AbData::Get(AbData::taskcoin) == 1) {
        std::optional<MissionData> other = ReadTable(AbData::GetPath(1) + "MissionData");
        if (!other) return false;
        m_missionData.ReplaceBatchMissionGroupData(*other);
        replaced = true;
    }
    if (replaced) m_missionData.Init();
    if (ShopState::IsMonetizatioin()) {
        Log::Debug("T3地区更换任务列表");
        std::optional<MissionData> other = ReadTable("GameData/T3Test/MissionData");
        if (!other) return false;
        m_missionData.ReplacePartData(*other);
    }
    return true;
}

bool MissionMgr::InitCurWorldMission() {
    auto batches = m_missionData.worldBatchMissionIDDic.find(m_iWorldID);
    if (batches == m_missionData.worldBatchMissionIDDic.end()) {
        Log::Error("读取任务数据表失败: world " + std::to_string(m_iWorldID) +
                   " has no batches in the mission table");
        return false;
    }
    batchMissionIDList = batches->second;
    // Each batch id the world lists must be in the table, as at() has no fallback; a mission id
    // without a mission is merely left out.
    for (int batchId : batchMissionIDList) {
        const std::shared_ptr<BatchMission>& batch = m_missionData.idBatchMissionDic.at(batchId);
        batchMissionList.push_back(batch);
        for (int id : batch->missionIds)
            if (std::shared_ptr<Mission> mission = m_missionData.GetMission(id))
                keyMissionDic[id] = std::move(mission);
    }
    const int trackId = m_missionData.idWorldMissionDic.at(m_iWorldID).municipalMissionId;
    auto track = m_missionData.idMunicipalDic.find(trackId);
    if (track == m_missionData.idMunicipalDic.end()) {
        Log::Error("MissionMgr: world " + std::to_string(m_iWorldID) + " names municipal track " +
                   std::to_string(trackId) + ", which the mission table lacks");
        // Still a success: the world keeps its batches and only the municipal track stays empty.
        return true;
    }
    municipalMission.id = trackId;
    for (const Mission& step : track->second.missions) {
        // Each step becomes one shared object for the table, the id map and the track. Entering it
        // in the table is what brings it into the save, which runs over idMissionDic.
        auto mission = std::make_shared<Mission>(step);
        m_missionData.SetMisssion(mission);
        keyMissionDic[mission->id] = mission;
        municipalMission.missions.push_back(std::move(mission));
    }
    return true;
}

void MissionMgr::LoadSave() {
    const std::string key = PrefKeys::MissionsSave(m_iWorldID);
    const std::string text = Prefs().GetString(key, "");
    m_missionSaveData = {};
    if (!text.empty()) {
        std::string error;
        if (std::optional<MissionSaveData> save = MissionSaveData::FromText(text, error)) {
            m_missionSaveData = std::move(*save);
        } else {
            const std::string aside = key + "_damaged";
            // The unreadable text is put aside before InitSaveMissions writes a new save under the
            // original key.
            Prefs().SetString(aside, text);
            Log::Error("MissionMgr: the mission save '" + key + "' does not read (" + error +
                       "); its text is kept under '" + aside +
                       "' and the world's missions start afresh");
        }
    }
    // Set before InitSaveMissions, whose write SaveMissions would otherwise refuse.
    saveReady_ = true;
    if (m_missionSaveData.IsEmpty())
        InitSaveMissions();
    else
        RestoreFromSave();
}

void MissionMgr::InitSaveMissions() {
    for (const auto& batch : batchMissionList)
        m_missionSaveData.SaveBatchMission(batch->id, batch->m_missionState);
    // Every mission starts as locked in the save. That suffices for the current batch too, because
    // UpdateLockMissionsStatus opens its missions at each start of the world.
    for (const auto& [id, mission] : m_missionData.idMissionDic)
        m_missionSaveData.SaveMission(id, 0, State::NotUnLock);
    SaveMissions();
}

void MissionMgr::RestoreFromSave() {
    for (const auto& batch : batchMissionList)
        batch->m_missionState =
            m_missionSaveData.GetBatchMissionSave(batch->id, batch->m_missionState).m_missionState;
    // Covers the whole table and not just this world's missions, matching the set that
    // InitSaveMissions writes.
    for (const auto& [id, mission] : m_missionData.idMissionDic) {
        const MissionSave& entry = m_missionSaveData.GetMissionSave(id, mission->m_missionState);
        mission->progressValue = entry.progressValue;
        mission->m_missionState = entry.m_missionState;
    }
}

void MissionMgr::InitValue() {
    dicBuildingMission = MissionBuildingKinds();
}

// ---- batches ----

BatchMission* MissionMgr::GetBatchMission() {
    if (batchMissionList.empty()) {
        Log::Error("不存在任何批任务，请检查配置！");
        return nullptr;
    }
    // The current batch stays until its reward is claimed, even when all its missions are done.
    if (batchMission && batchMission->m_missionState != State::HasGotRewards)
        return batchMission.get();
    batchMission.reset();
    // List order is play order: the first unclaimed batch becomes current. When all are claimed,
    // batchMission stays empty and the result is null.
    for (const auto& batch : batchMissionList) {
        const bool inWorld = std::find(batchMissionIDList.begin(), batchMissionIDList.end(),
                                       batch->id) != batchMissionIDList.end();
        if (batch->m_missionState != State::HasGotRewards && inWorld) {
            batchMission = batch;
            break;
        }
    }
    return batchMission.get();
}

void MissionMgr::UpdateLockMissionsStatus() {
    BatchMission* batch = GetBatchMission();
    if (!batch) return;
    count = 0;
    const std::vector<int> ids = batch->missionIds;
    for (int id : ids) {
        auto it = keyMissionDic.find(id);
        if (it == keyMissionDic.end()) continue;
        Mission& mission = *it->second;
        switch (mission.m_missionState) {
            case State::NotUnLock:
            case State::NotAccept:
                // Not compared with its target here: it finishes on its next report.
                ModifyMissionState(id, State::NotAccept);
                break;
            case State::HasAccepedButNoFinish:
                // FinishMission shows its own toast, so this case leaves `count` alone.
                if (mission.IsConditionComplete()) FinishMission(id);
                break;
            case State::HasFinishedButNoGetRewards:
                if (!mission.IsConditionComplete())
                    mission.m_missionState = State::HasAccepedButNoFinish;
                ++count;
                break;
            case State::HasGotRewards:
                break;
        }
    }
    if (count > 0) StartCoroutine(ShowFinishedToasts());
}

engine::Routine MissionMgr::ShowFinishedToasts() {
    // Each toast takes 1.6 seconds, so three of them appear after 0.8, 2.4 and 4.0 seconds. The
    // member `count` is read again at every round, so a recount in the meantime changes how many a
    // running routine shows.
    for (int i = 1; i <= count; ++i) {
        co_await engine::WaitForSeconds{0.8f};
        ToastManager::Show(TaskCompletedText(), 0.4f, ResourcesType::None);
        co_await engine::WaitForSeconds{0.8f};
    }
}

void MissionMgr::UpdateBatchMission() {
    if (!batchMission || batchMission->m_missionState == State::HasGotRewards) return;
    // The batch is done once each of its missions is claimed, not merely finished. Ids that the
    // world has no mission for do not hold it back.
    for (int id : batchMission->missionIds) {
        auto it = keyMissionDic.find(id);
        if (it != keyMissionDic.end() && it->second->m_missionState != State::HasGotRewards) return;
    }
    batchMission->m_missionState = State::HasFinishedButNoGetRewards;
}

// ---- progress ----

void MissionMgr::UpdateMissionProgress(MissionConditionType conditionType, int value) {
    const auto index = static_cast<std::size_t>(conditionType);
    // A negative kind turns into a huge index in the cast and is caught by the same test.
    if (index >= conditionTypeCdDic.size()) {
        Log::Error("MissionMgr::UpdateMissionProgress-> kind " + std::to_string(index) +
                   " is no mission kind; ignored");
        return;
    }
    // This report carries no progress; it only asks whether the batch is now complete.
    if (conditionType == Kind::MissionComplete) {
        UpdateBatchMission();
    } else {
        RefreshMissions(conditionType, value);
        if (conditionType == Kind::CompletedBury) Send(GameEventKey::UpdateMunicipalPanel);
    }
    // One refresh a frame is enough for the panel, however many reports the frame brings.
    if (!taskPanelRefreshSent_ && IsNeedUpdateUI(conditionType)) {
        Send(GameEventKey::UpdateTaskPanel);
        taskPanelRefreshSent_ = true;
    }
}

void MissionMgr::RefreshMissions(MissionConditionType kind, int value) {
    const std::vector<std::shared_ptr<Mission>>& list =
        conditionTypeCdDic[static_cast<std::size_t>(kind)];
    const bool sum = IsSumType(kind);
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Mission& mission = *list[i];
        // Missions stay in their list after they finish and are passed over here; the lists are
        // emptied only at the start of a world.
        if (!MayProgress(mission, kind)) continue;
        // Adding in 64 bits cannot overflow, and the result is kept between 0 and the target. At 8
        // of 10, a report of 5 makes 13 for a sum kind, is cut to 10 and finishes the mission; for
        // another kind 8 stays.
        long long progress = sum ? static_cast<long long>(mission.progressValue) + value
                                 : std::max(mission.progressValue, value);
        if (progress < 0) progress = 0;
        if (progress > mission.conditionValue) progress = mission.conditionValue;
        mission.progressValue = static_cast<int>(progress);
        if (mission.progressValue >= mission.conditionValue) FinishMission(mission.id);
        // Comes after FinishMission so that the entry holds the finished state along with the
        // final value.
        m_missionSaveData.SaveMission(mission.id, mission.progressValue, mission.m_missionState);
        MarkSaveChanged();
    }
}

// Looks at the current batch alone, so progress on a municipal step does not by itself redraw the
// task panel.
bool MissionMgr::IsNeedUpdateUI(MissionConditionType conditionType) const {
    if (!batchMission) return false;
    for (int id : batchMission->missionIds) {
        auto it = keyMissionDic.find(id);
        if (it != keyMissionDic.end() && it->second->m_conditionType == conditionType) return true;
    }
    return false;
}

void MissionMgr::BuildingUpgradeMission(int id, int value) {
    auto it = dicBuildingMission.find(id);
    if (it != dicBuildingMission.end() && it->second != Kind::Null)
        UpdateMissionProgress(it->second, value);
}

// ---- single missions ----

bool MissionMgr::TryGetMission(int id, std::shared_ptr<Mission>& mission) const {
    // Id 0 succeeds as well, since GetMission answers it with a stand-alone mission; callers that
    // want a real one must rule out 0 first.
    mission = GetMission(id);
    return mission != nullptr;
}

void MissionMgr::UnlockMission(int id) {
    ModifyMissionState(id, State::NotAccept);
}

void MissionMgr::AcceptMission(int id) {
    ModifyMissionState(id, State::HasAccepedButNoFinish);
}

std::shared_ptr<Mission> MissionMgr::GetMission(int id) const {
    // Id 0 means "no mission" and reads as already claimed, so nothing is paid for it. The object
    // is new at each call, and changes to it are lost.
    if (id == 0) {
        auto none = std::make_shared<Mission>();
        none->m_missionState = State::HasGotRewards;
        return none;
    }
    return m_missionData.GetMission(id);
}

const MissionMgr::MunicipalTrack& MissionMgr::GetMunicipalMission() {
    // Asking for the track also opens it: steps not yet accepted become accepted and are listed
    // for progress, while finished and claimed ones keep their state.
    for (const auto& mission : municipalMission.missions)
        if (mission->m_missionState == State::NotUnLock ||
            mission->m_missionState == State::NotAccept)
            ModifyMissionState(mission->id, State::NotAccept);
    return municipalMission;
}

void MissionMgr::ListForProgress(const std::shared_ptr<Mission>& mission) {
    auto& list = conditionTypeCdDic[static_cast<std::size_t>(mission->m_conditionType)];
    // A mission listed twice would count each report twice: a report of 2 would add 4 for a sum
    // kind.
    if (std::find(list.begin(), list.end(), mission) == list.end()) list.push_back(mission);
}

void MissionMgr::ModifyMissionState(int id, MissionState state) {
    auto it = m_missionData.idMissionDic.find(id);
    std::shared_ptr<Mission> mission =
        it == m_missionData.idMissionDic.end() ? nullptr : it->second;
    if (!mission) {
        Log::Error("MissionMgr::ModifyMissionState-> id " + std::to_string(id) + " 任务不存在！");
        return;
    }
    // NotAccept is never stored, so UnlockMission and AcceptMission both end in the accepted
    // state.
    mission->m_missionState = state == State::NotAccept ? State::HasAccepedButNoFinish : state;
    if (mission->m_missionState == State::NotUnLock ||
        mission->m_missionState == State::HasAccepedButNoFinish)
        ListForProgress(mission);
}

void MissionMgr::FinishMission(int id) {
    std::shared_ptr<Mission> mission = GetMission(id);
    if (!mission) return;
    mission->m_missionState = State::HasFinishedButNoGetRewards;
    // Only missions of the current batch get a toast; municipal steps finish without one. Saving
    // the new state is left to the caller.
    if (!batchMission) return;
    for (int batchId : batchMission->missionIds)
        if (batchId == id) ToastManager::Show(TaskCompletedText(), 1.0f, ResourcesType::None);
}

// ---- claims ----

void MissionMgr::GetActualReward(int id, int rewardId, int rewardValue, ResourcesType rewardType) {
    Send(GameEventKey::MissionFinish);
    World* world = World::Current();
    if (!world) {
        Log::Warn("MissionMgr: no world scene to give the reward of mission " + std::to_string(id));
        return;
    }
    world->rewards().GetReward(rewardType, rewardValue,
                               ResourcesChannel::Mission + std::to_string(id), rewardId);
}

void MissionMgr::GetMissionRewards(int id, int multiple) {
    GameGAEvent::Event("World_" + std::to_string(m_iWorldID) + ":Task:" + std::to_string(id),
                       PlayTimeSeconds());
    std::shared_ptr<Mission> mission = GetMission(id);
    // A reward is paid once, as a claimed mission stops here. Whether the mission is finished is
    // for the caller to know.
    if (!mission || mission->m_missionState == State::HasGotRewards) return;
    GetActualReward(id, mission->rewardId, Times(multiple, mission->rewardValue),
                    mission->m_rewardType);
    mission->m_missionState = State::HasGotRewards;
    if (WorldHud* hud = WorldHud::Current()) hud->MissionCompletUpdataUI(id, -1);
    Send(GameEventKey::UpdateTaskPanel);
    m_missionSaveData.SaveMission(id, mission->progressValue, mission->m_missionState);
    MarkSaveChanged();
}

void MissionMgr::GetBatchMissionRewards(int id, int multiple) {
    // Holds on to the claimed batch, because UpdateLockMissionsStatus below moves batchMission on
    // to the next one.
    std::shared_ptr<BatchMission> batch = batchMission;
    if (!batch || batch->m_missionState == State::HasGotRewards) return;
    const int total = Times(multiple, batch->rewardValue);
    // With multiple 2 and a reward of 50, batch 7 of world 1 is recorded as
    // "World_1:BatchTask:7:100:double".
    GameGAEvent::Event("World_" + std::to_string(m_iWorldID) + ":BatchTask:" + std::to_string(id) +
                           ":" + std::to_string(total) + ":" + (multiple > 1 ? "double" : "normal"),
                       PlayTimeSeconds());
    GetActualReward(batch->id, 0, total, batch->m_rewardType);
    batch->m_missionState = State::HasGotRewards;
    m_missionSaveData.SaveBatchMission(batch->id, batch->m_missionState);
    MarkSaveChanged();
    // Must follow the claimed state: GetBatchMission keeps an unclaimed batch, and the next one
    // would not open.
    UpdateLockMissionsStatus();
    Send(GameEventKey::UpdateTaskPanel);
}

void MissionMgr::MissionGM() {
    if (!batchMission || batchMission->m_missionState == State::HasGotRewards) return;
    // Makes the batch's unclaimed missions claimable whatever their progress; progress values and
    // save entries are not touched here.
    for (int id : batchMission->missionIds) {
        auto it = keyMissionDic.find(id);
        if (it != keyMissionDic.end() && it->second->m_missionState != State::HasGotRewards)
            it->second->m_missionState = State::HasFinishedButNoGetRewards;
    }
    Send(GameEventKey::UpdateTaskPanel);
}

// ---- the save ----

bool MissionMgr::HasSave(int worldId) {
    return !Prefs().GetString(PrefKeys::MissionsSave(worldId), "").empty();
}

void MissionMgr::ClearMission(int worldId) {
    // Empty text stands for "no save", which is how HasSave and LoadSave read it.
    Prefs().SetString(PrefKeys::MissionsSave(worldId), "");
    // Drops the pending write, which would otherwise bring the old progress back at the next
    // LateUpdate. The missions in memory remain until InitMissions runs again.
    if (worldId == m_iWorldID) saveChanged_ = false;
}

void MissionMgr::SaveMissions() {
    if (!saveReady_) return;
    Prefs().SetString(PrefKeys::MissionsSave(m_iWorldID), m_missionSaveData.ToText());
    ++saveWrites_;
    saveChanged_ = false;
}

void MissionMgr::WritePendingSave() {
    // However many reports and claims a frame brings, they cost one write of the whole save.
    if (saveChanged_) SaveMissions();
}

void MissionMgr::Start() {
    AttachListenerToKeys(*this, kListenedKeys);
}

bool MissionMgr::HandleEvent(std::uint32_t key, const EventPayload& payload) {
    if (key != GameEventKey::MissionGuide) return true;
    if (const auto* guide = payload.As<GameEvents::MissionGuide>())
        MissionTipGuide(guide->missionId);
    return true;
}

void MissionMgr::MissionTipGuide(int taskId) {
    std::shared_ptr<Mission> mission;
    // Id 0 is tested first because TryGetMission would accept it.
    if (taskId == 0 || !TryGetMission(taskId, mission)) return;
    // Three outcomes: a known view is sent to the camera, an area unlock passes silently because
    // its area moves the camera, and another guided kind without a view is logged. A mission of
    // kind 16, for example, sends building 11, unit 1103 and view 1.
    if (std::optional<GameEvents::UpdateCamera> look =
            MissionCameraRequest(mission->m_conditionType))
        LogicNodeMgr::Instance().Send(*look);
    else if (IsHasMisssionGuide(mission->m_conditionType) &&
             !IsAreaUnlockKind(mission->m_conditionType))
        Log::Warn("MissionMgr::MissionTipGuide: no camera view for the kind of mission " +
                  std::to_string(taskId));
}

void MissionMgr::LateUpdate() {
    // Lets the next frame send its one refresh of the task panel again.
    taskPanelRefreshSent_ = false;
    WritePendingSave();
}

void MissionMgr::OnApplicationQuit() {
    WritePendingSave();
}

void MissionMgr::OnDestroy() {
    DetachListenerFromKeys(*this, kListenedKeys);
    // Keeps what changed since the last LateUpdate, for which no further frame will come.
    WritePendingSave();
}
