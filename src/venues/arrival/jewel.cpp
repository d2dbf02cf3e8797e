// The relic component's set-up at the start of a world scene, its chance and its cool-down clock.

#include "venues/arrival/jewel.hpp"

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "framework/log.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/pickup_rules.hpp"

void Jewel::RegisterType() {
    engine::ComponentRegistry::Register<Jewel>("Jewel");
}

void Jewel::InitJewelCs() {
    // A wrong number of anchors is only logged. With four anchors, rooms 4 and 5 get empty spot
    // lists and ShowRewardNote drops nothing there; anchors beyond kRooms are ignored.
    if (TransbuildId.size() != kRooms)
        Log::Warn("Jewel: " + std::to_string(TransbuildId.size()) + " room anchors instead of " +
                  std::to_string(kRooms));
    for (int room = 0; room < kRooms; ++room) {
        engine::Transform* anchor =
            room < static_cast<int>(TransbuildId.size()) ? TransbuildId[room].get() : nullptr;
        showtrans[room] = anchor ? PickupRules::DescendantPositions(*anchor, true)
                                 : std::vector<engine::Vector3>{};
    }
    cdtimer = 0;
    // The result can be ignored here because IsShowJewel reads the chance again at each roll,
    // which also picks up a new morgue level.
    GetRatio();
    const GameData* gd = DataCenter::Instance().gd.get();
    IntervalTime = gd ? gd->propmsg.JewelIntervalTime : 0;
}

bool Jewel::GetRatio() {
    const GameData* gd = DataCenter::Instance().gd.get();
    const std::optional<float> chance =
        gd ? PickupRules::ChanceAtLevel(gd->propmsg.Jewelsratio, BuildingLevelData::MorgueLevel(),
                                        "Jewel: propmsg.Jewelsratio")
           : std::nullopt;
    // A failed lookup sets the chance to 0, and the return value tells it apart from a real chance
    // of 0.
    Jewelsratio = chance.value_or(0);
    return chance.has_value();
}

int Jewel::JewelCharge(int baseCharge) {
    return DirecotEffectData::Income(DirecotEffectData::morgueJewelIncome, baseCharge);
}

void Jewel::Update() {
    // The clock runs only after a successful roll in IsShowJewel. With an interval of 0 the
    // cool-down ends at the next update.
    if (!isStarttimer) return;
    cdtimer += engine::Time::deltaTime();
    if (cdtimer >= IntervalTime) {
        isStarttimer = false;
        cdtimer = 0;
    }
}
