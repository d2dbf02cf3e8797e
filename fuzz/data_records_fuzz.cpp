// libFuzzer target: arbitrary bytes parsed once, then read as every configuration record type and
// put through the operations the loader runs on a read record (the world-file copy, the A/B
// replacements and the derived lookups). No input may crash or trip a sanitizer.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/data_center.hpp"
#include "data/language_records.hpp"
#include "data/shop_records.hpp"
#include "engine/log.hpp"

namespace {

template <class T>
T ReadAs(const engine::json::Json& j) {
    return DataManager::ReadJson<T>(j, "fuzz");
}

void ExerciseGameData(const GameData& read) {
    GameData live;
    live.InitGameSceneData(read);
    live.ReplaceData_building_upgrade(read);
    live.ReplaceData_mission_collection(read);
    live.ReplaceData_chest_manager(read);
    live.ReplaceData_manager_diomond(read);
    live.ReplaceData_DailyLoginData(read);
    for (int position : {0, 1, 4, 11, 12}) {
        live.ReplaceData_Adsmessage_ResurrectionTime(position, 5);
        live.ReplaceData_Adsmessage_NoAdsResurrectionTime(position, 6);
        live.ReplaceData_Adsmessage_Lock(position);
    }
    live.Init();
    live.GetMultipleVIPPmoney();
    live.GetLevelData(static_cast<int>(read.levels.size()), false);
    RepairPointData point;
    live.repairTable.TryGetRepairPointMsg(BuildingType::Cemetery, 0, point);
    live.repairTable.TryGetRepairPointMsg(BuildingType::Cemetery, 7, point);
    RepairEvent event;
    live.repairEventTable.TryGetRepairEvent(1, event);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Data errors are expected on every input; keep them off stderr.
    engine::Logger::SetStderrLevel(static_cast<engine::LogLevel>(99));
    engine::Logger::SetConsoleCapacity(16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::json::Json j;
    std::string error;
    if (engine::json::Parse(text, j, error)) {
        UpgradeChargeTable::chargeRatio = 1.5f;
        ExerciseGameData(ReadAs<GameData>(j));
        ReadAs<ProfitData>(j);
        ReadAs<ShopJsonData>(j).Init();
        ReadAs<ManagerDataFile>(j);
        ReadAs<AllLanguageCorresponding>(j);
        ReadAs<AllLanguagInformation>(j);
        ReadAs<LanguageTextData>(j);
        ReadAs<NowLanguageData>(j);
        ReadAs<TransformDictionary>(j);
        ShopData::products.clear();
    }
    // The log lines of one input are dropped with it, so memory stays flat from input to input.
    engine::Logger::ClearConsole();
    return 0;
}
