// libFuzzer target: arbitrary bytes through the record reader for every configuration record
// type, then through the operations the loader runs on a read record (the world-file copy, the
// A/B replacements and the derived lookups). No input may crash or trip a sanitizer.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/data_center.hpp"
#include "data/language_records.hpp"
#include "data/shop_records.hpp"
#include "engine/log.hpp"

namespace {

template <class T>
std::optional<T> ReadAs(std::string_view text) {
    return DataManager::ReadText<T>(text, "fuzz");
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
    live.repairTable.TryGetRepairPointMsg(BuildingType::Cemetery, point);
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
    UpgradeChargeTable::chargeRatio = 1.5f;
    if (auto gd = ReadAs<GameData>(text)) ExerciseGameData(*gd);
    ReadAs<ProfitData>(text);
    if (auto shop = ReadAs<ShopJsonData>(text)) shop->Init();
    ReadAs<ManagerDataFile>(text);
    ReadAs<AllLanguageCorresponding>(text);
    ReadAs<AllLanguagInformation>(text);
    ReadAs<LanguageTextData>(text);
    ReadAs<NowLanguageData>(text);
    ReadAs<TransformDictionary>(text);
    ShopData::products.clear();
    return 0;
}
