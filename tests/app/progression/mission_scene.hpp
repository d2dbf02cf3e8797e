#pragma once

// A world scene for the mission tests: the game controller, the mission manager on an in-memory
// preference store, a probe counting the panel events, and a small table builder.

#include <climits>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "app/game_manager.hpp"
#include "app/progression/mission_fixture.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "framework/game_event_key.hpp"
#include "framework/logic_interfaces.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/toast_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "rewards/chest_ctrl.hpp"
#include "sdk/game_ga_event.hpp"

namespace mission_test {

// One mission of a table; rewards are free chests, so a claim shows as a chest opening.
struct Row {
    int id;
    const char* kind;
    int target;
    int reward = 1;
};

inline std::string Missions(std::initializer_list<Row> rows) {
    std::string out = "[";
    for (const Row& r : rows) {
        if (out.size() > 1) out += ",";
        out += R"({"id":)" + std::to_string(r.id) + R"(,"desc":"m","conditionTypeStr":")" + r.kind +
               R"(","conditionValue":)" + std::to_string(r.target) +
               R"(,"rewardTypeStr":"FreeChest","rewardValue":)" + std::to_string(r.reward) + "}";
    }
    return out + "]";
}

// World 1 has batches 1, 2, 3 and the municipal track 1; world 2 has batch 4.
//   batch 1: 101 EarnMoney 100, 102 UpgradeParking 3
//   batch 2: 201 UseMoney 50, 202 UpgradeParking 2, 203 CompletedBury 2, 204 UnlockManager 1,
//            205 EarnMoney 10
//   batch 3: 301 ClickGetTips 1
//   track 1: 901 CompletedBury 3
inline std::string WorldTable() {
    return R"({"worldMissions":[{"id":1,"municipalMissionId":1,"batchMissionIds":[1,2,3]},)"
           R"({"id":2,"municipalMissionId":1,"batchMissionIds":[4]}],)"
           R"("batchMissionGroup":{"desc":"batch_desc","tips":"batch_tips","batchMissions":[)"
           R"({"id":1,"missionIds":[101,102],"rewardTypeStr":"FreeChest","rewardValue":5},)"
           R"({"id":2,"missionIds":[201,202,203,204,205],"rewardTypeStr":"FreeChest","rewardValue":6},)"
           R"({"id":3,"missionIds":[301],"rewardTypeStr":"FreeChest","rewardValue":7},)"
           R"({"id":4,"missionIds":[401],"rewardTypeStr":"FreeChest","rewardValue":8}]},)"
           R"("missions":)" +
           Missions({{101, "EarnMoney", 100},
                     {102, "UpgradeParking", 3},
                     {201, "UseMoney", 50},
                     {202, "UpgradeParking", 2},
                     {203, "CompletedBury", 2},
                     {204, "UnlockManager", 1},
                     {205, "EarnMoney", 10},
                     {301, "ClickGetTips", 1},
                     {401, "EarnMoney", 10}}) +
           R"(,"municipalMissionGroup":[{"id":1,"missions":)" +
           Missions({{901, "CompletedBury", 3}}) + "}]}";
}

class EventProbe : public IEventListener {
  public:
    std::map<std::uint32_t, int> received;
    bool HandleEvent(std::uint32_t key, const EventPayload&) override {
        ++received[key];
        return true;
    }
};

// An in-memory preference store, current from its creation until it goes.
struct InstalledStore {
    std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::OpenInMemory();
    InstalledStore() { engine::PreferenceStore::SetCurrent(store.get()); }
    ~InstalledStore() { engine::PreferenceStore::SetCurrent(nullptr); }
};

struct MissionScene {
    InstalledStore installed;  // outlives the engine, which writes to it while it closes
    engine::Engine engine;
    engine::PreferenceStore* store = installed.store.get();
    GameManager& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    MissionMgr* missions = nullptr;
    EventProbe events;

    MissionScene() {
        engine.SetPreferenceStore(store);
        Reset();
        DataCenter::Instance().gd = std::make_unique<GameData>();
        DataCenter::Instance().Ltext.uIToastData.Toast_Task_Completed = "task_done";
        for (std::uint32_t key : {GameEventKey::UpdateTaskPanel, GameEventKey::UpdateMunicipalPanel,
                                  GameEventKey::MissionFinish})
            LogicNodeMgr::Instance().AttachListener(key, &events);
        NewManager();
    }
    ~MissionScene() {
        Reset();
        DataCenter::Instance().gd.reset();
        DataCenter::Instance().Ltext.uIToastData = UIToastData{};
    }
    static void Reset() {
        ToastManager::Clear();
        GameGAEvent::Clear();
        ChestCtrl::instance().openings.clear();
        AbTest::ResetForTests();
        engine::Logger::ClearConsole();
    }

    void NewManager() {
        missions = &engine::GameObject::Create("MissionMgr").AddComponent<MissionMgr>();
    }
    void Start(const std::string& table = WorldTable(), int world = 1) {
        StartWorld(*missions, world, table);
    }
    // The world scene again: the manager goes away at the end of a frame and a new one starts.
    void Restart(const std::string& table = WorldTable()) {
        engine.Destroy(&missions->gameObject());
        Frame();
        NewManager();
        Start(table);
    }
    void Frame(float seconds = 0.1f) { engine.StepFrame(seconds); }
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f)
            Frame();
    }
    // Runs the frames that deliver the events queued so far, then forgets what was received.
    std::map<std::uint32_t, int> DeliveredEvents() {
        Frame();
        Frame();
        return std::exchange(events.received, {});
    }

    void Report(MissionConditionType kind, int value) {
        missions->UpdateMissionProgress(kind, value);
    }
    Mission& At(int id) { return *missions->GetMission(id); }
    MissionState StateOf(int id) { return At(id).m_missionState; }
    int ActiveBatch() {
        BatchMission* batch = missions->GetBatchMission();
        return batch ? batch->id : 0;
    }
    std::string SaveText(int world = 1) { return store->GetString(PrefKeys::MissionsSave(world)); }
    int ChestsOpened() const {
        int n = 0;
        for (const auto& opening : ChestCtrl::instance().openings)
            n += opening.count;
        return n;
    }
};

}  // namespace mission_test
