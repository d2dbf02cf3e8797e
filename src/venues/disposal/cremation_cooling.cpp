// The cooling of the furnaces: the one-second tick with its board, and its end by time, by
// diamonds or by an ad.

#include <string>

#include "buildings/time_text.hpp"
#include "data/enums.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "game/world.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/disposal/cremation.hpp"

void Cremation::FurnaceCooling() {
    // Worked out afresh on each tick, so a changed efficiency also applies to coolings already
    // under way.
    const float cooled = DirecotEffectData::ShortenedDuration(
        DirecotEffectData::crematorCoolingEfficiency, CremationRoom::coolTime);
    for (std::size_t i = 0; i < cremationRooms.size(); ++i) {
        CremationRoom& room = cremationRooms[i];
        if (!room.unlock || !room.cooling) continue;
        room.curCoolingTime += 1;
        if (engine::GameObject* board = room.timeText.get())
            TimeText::SetTimeText(*board, cooled - room.curCoolingTime, true);
        // Tests for at least, not equal, because the shortened time need not be whole: with 7.5
        // the seventh tick still leaves 0.5 and the eighth ends the cooling.
        if (room.curCoolingTime >= cooled) FurnaceCooled(i);
    }
}

// Ends a cooling for both the tick and the diamond reset. Clearing use lets ApplyIntoCremationRoom
// pick the furnace again, and zeroing the count lets the next cooling run its full length.
void Cremation::FurnaceCooled(std::size_t roomIndex) {
    CremationRoom* room = Room(roomIndex);
    if (!room) return;
    room->cooling = false;
    if (engine::GameObject* board = room->timeText.get()) board->SetActive(false);
    room->curCoolingTime = 0;
    room->use = false;
}

bool Cremation::ResetFurnaceForDiamonds(std::size_t roomIndex) {
    CremationRoom* room = Room(roomIndex);
    // The price comes from the TimeText on the furnace's board, so a furnace without that board is
    // refused even while it cools.
    const engine::GameObject* board = room ? room->timeText.get() : nullptr;
    const TimeText* values = board ? board->GetComponent<TimeText>() : nullptr;
    if (!room || !room->cooling || !values) {
        Log::Warn("Cremation: furnace " + std::to_string(roomIndex) +
                  " has no cooling to end for diamonds");
        return false;
    }
    World* world = World::Current();
    if (!world || !world->wallet().IsEnoughResources(ResourcesType::Diamond, values->price)) {
        Log::Warn("Cremation: too few diamonds to end the cooling of furnace " +
                  std::to_string(room->unitId) + " (" + std::to_string(values->price) + ")");
        return false;
    }
    // Both checks have passed by now, so a refused request changes neither the wallet nor the
    // furnace.
    world->wallet().UseDiamonds(values->price, ResourcesChannel::FurnaceReset);
    FurnaceCooled(roomIndex);
    return true;
}
