#include "rewards/hand_book_start.hpp"

#include <charconv>
#include <string>

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "framework/g.hpp"
#include "framework/resources_load_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "progression/hand_book_ctrl.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/jewel.hpp"

namespace {

// The building whose level opens an entry: its unlock type read as a building id; 0 for "Init".
bool UnlockHolds(const std::string& type, int level) {
    if (type == G::Collection_Init) return level <= 0;
    int building = 0;
    const auto [end, error] = std::from_chars(type.data(), type.data() + type.size(), building);
    if (error != std::errc() || end != type.data() + type.size()) return false;
    return BuildingLevelData::GetLevelByID(building, 1) >= level;
}

// Every relic whose unlock holds may drop from the start.
void HandRelics(const GameData& data, Jewel& jewel) {
    for (const Collectionmsg& row : data.collectionRelics)
        if (UnlockHolds(row.UnlockType, row.UnlockLevel)) jewel.GetShowJewel(row.model);
}

}  // namespace

void StartHandBook() {
    // The scene's book exists from the world's start on, not only from its first record.
    HandBookCtrl::Instance();
    const GameData* data = G::dc.gd.get();
    if (!data) return;
    if (Jewel* jewel = GameSceneManager::Instance().jewel.get()) HandRelics(*data, *jewel);
    Factory* factory = GameSceneManager::Instance().factory.get();
    if (!factory) return;
    std::vector<engine::Ref<engine::GameObject>> models;
    for (const Collectionmsg& row : data->collectionCustomer) {
        if (!UnlockHolds(row.UnlockType, row.UnlockLevel)) continue;
        const engine::Prefab source =
            ResourcesLoadManager::Instance().GetGameobject("Model/NewCustomer/" + row.model);
        engine::GameObject* model = source ? source.Instantiate() : nullptr;
        if (!model) {
            engine::LogWarning("StartHandBook-> no customer model \"Model/NewCustomer/" +
                               row.model + "\" in the asset registry; kind " +
                               std::to_string(row.Id) + " skipped");
            continue;
        }
        model->SetActive(false);
        models.emplace_back(*model);
    }
    factory->InitVisitor(models);
}
