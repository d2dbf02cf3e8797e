// The relic roll after a makeup, the spawn of a relic on a free spot of its room and its flight.

#include "data/data_center.hpp"
#include "engine/random.hpp"
#include "framework/log.hpp"
#include "game/world.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/jewel.hpp"
#include "venues/arrival/objects_show_or_hide.hpp"
#include "venues/arrival/pickup_rules.hpp"

namespace {

constexpr float kLandingHeight = 2;
const std::string kHintKey = "RemainsGuide";
// The relic drifts across while it rises and falls.
const PickupRules::Flight kFlight{0.2f, 0, 0.4f, {}};

}  // namespace

void Jewel::ShowJewel(const DressingRoomSeat& room, engine::Vector3 position) {
    // Ids map to rooms by offset: 13011 is room 0, 13016 is room 5, and 13017 is rejected.
    const int roomIndex = room.unitId - kFirstRoomDataId;
    if (roomIndex < 0 || roomIndex >= kRooms) {
        Log::Warn("Jewel: unit " + std::to_string(room.unitId) + " is no dressing room, no relic");
        return;
    }
    IsShowJewel(roomIndex, position);
}

void Jewel::IsShowJewel(int room, engine::Vector3 position) {
    // During a cool-down or the guide no roll is made at all, so such makeups don't count as
    // failed tries.
    if (isStarttimer || WorldContext::GuideRunning()) return;
    if (Getjewels.empty()) return;
    const int draw = engine::Random::Current().Range(0, 100);
    if (!GetRatio()) return;
    // The effect scales the percentage and isn't added to it: a chance of 20 with an effect of 0.5
    // becomes 30.
    const float chance =
        Jewelsratio * (1 + DirecotEffectData::Effect(DirecotEffectData::morgueJewelDrop));
    if (!PickupRules::RollSucceeds(chance, draw)) return;
    // The cool-down starts with the successful roll, so it runs even if ShowRewardNote then spawns
    // nothing because of the cap or a full room.
    isStarttimer = true;
    cdtimer = 0;
    ShowRewardNote(room, position);
}

int Jewel::Cap() {
    const GameData* gd = DataCenter::Instance().gd.get();
    const World* world = World::Current();
    // Without a world the table is searched for star level 0; a level with no row gives a cap of
    // 0.
    const int star = world ? world->wallet().GetCurResources(ResourcesType::Star) : 0;
    if (gd)
        if (auto row = gd->starLevelRelationConfigDict.find(star);
            row != gd->starLevelRelationConfigDict.end())
            return row->second.JewelMaxNumber;
    Log::Warn("Jewel: no JewelMaxNumber in StarLevelRelationConfig for star level " +
              std::to_string(star));
    return 0;
}

void Jewel::ShowRewardNote(int room, engine::Vector3 position) {
    engine::Transform* anchor =
        room < static_cast<int>(TransbuildId.size()) ? TransbuildId[room].get() : nullptr;
    // Everything that can refuse the drop is checked before a spot is taken, so no spot is lost;
    // the test for an empty list also makes the dereference below valid.
    if (!anchor || !PickupRules::BelowCap(number, Cap()) || showtrans[room].empty()) return;
    const engine::Vector3 spot = *PickupRules::TakeRandomSpot(showtrans[room]);
    const int model = engine::Random::Current().Range(0, static_cast<int>(Getjewels.size()));
    engine::GameObject* relic = Getjewels[model].Instantiate(anchor);
    if (!relic) {
        // Returns the spot, which would otherwise stay occupied by a relic that was never made.
        showtrans[room].push_back(spot);
        return;
    }
    ++number;
    relic->set_name(std::to_string(jewelname++));
    relic->transform().set_localScale(engine::Vector3::Zero());
    relic->transform().set_position(position);
    // Only x and z come from the spot: (4, 0, 7) gives a landing point of (4, 2, 7).
    const engine::Vector3 landing{spot.x, kLandingHeight, spot.z};
    PickupRules::FlyTo(relic->transform(), landing, kFlight);
    Jewelobj = relic;
    // The hint appears for the first relic of the scene only, as growJewelCount, unlike `number`,
    // does not fall when a relic is collected.
    if (growJewelCount == 0) ObjectsShowOrHide::Instance().ShowObj(kHintKey, landing);
    ++growJewelCount;
}
