#include "venues/disposal/choose_bury.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "engine/random.hpp"
#include "framework/log.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/pickup_rules.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/salute_stand.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

// One disposal as the rule weighs it: whether its area takes bodies, how many leaders it has room
// for at once, and the share of a full world's customers it takes in whole percent (none when it
// may take no overflow). An open area without any seat, room or row takes none: bodies sent there
// would wait for good.
struct Area {
    AcotrDemand demand;
    bool open;
    int capacity;
    std::optional<long> overflowPercent;
};

Area Opened(AcotrDemand demand, bool unlocked, int capacity) {
    return {demand, unlocked && capacity > 0, capacity, std::nullopt};
}

long Percent(float share) {
    return std::lround(share * 100);
}

// A committed leader counts as load while its actor lives on, active and enabled.
bool CountsAsLoad(const engine::Ref<Actor>& leader) {
    const Actor* actor = leader.get();
    return actor && actor->isActiveAndEnabled();
}

Area PortArea() {
    const SaluteStand* stand = FindVenue(&GameSceneManager::saluteStand);
    Area area = Opened(AcotrDemand::Port, Port::IsUnlock(),
                       stand ? static_cast<int>(stand->portSeats.size()) : 0);
    if (const Port* venue = area.open ? FindVenue(&GameSceneManager::port) : nullptr)
        area.overflowPercent = Percent(venue->GetActorIntoRatio());
    return area;
}

Area CrematoriumArea() {
    const Memorial* rooms = FindVenue(&GameSceneManager::memorial);
    Area area = Opened(AcotrDemand::Cremation, Crematorium::IsUnlock(),
                       rooms ? rooms->GetMemorialRoomsCount() : 0);
    const Crematorium* venue = area.open ? FindVenue(&GameSceneManager::crematorium) : nullptr;
    if (venue && venue->state == UnlockState::Unlock)
        area.overflowPercent = Percent(venue->GetActorIntoRatio());
    return area;
}

Area SecondCemeteryArea() {
    const SubsidiaryCemetery* venue = FindVenue(&GameSceneManager::subsidiaryCemetery);
    Area area = Opened(AcotrDemand::SubsidiaryBurial, SubsidiaryCemetery::IsUnlock(),
                       venue ? venue->GetMemorialRoomsCount() : 0);
    if (area.open && venue->state == UnlockState::Unlock)
        area.overflowPercent = Percent(venue->GetActorIntoRatio());
    return area;
}

Area MainCemeteryArea() {
    const Cemetery* cemetery = FindVenue(&GameSceneManager::cemetery);
    return {AcotrDemand::Burial, true,
            cemetery ? static_cast<int>(cemetery->cemeteryLists.size()) : 0, std::nullopt};
}

// The overflow of a full world goes to the most advanced open area, which takes its share (a share
// of 0 takes nobody); burial when that area may not take this leader or takes no overflow.
const Area* PickOverflow(const Actor& leader, std::span<const Area> areas) {
    if (leader.IsVIP()) return nullptr;
    for (const Area& area : areas)
        if (area.open && area.demand != AcotrDemand::Burial)
            return area.overflowPercent ? &area : nullptr;
    return nullptr;
}

}  // namespace

void ChooseBury::SetBury(Actor& leader) {
    leader.actorDemand = AcotrDemand::Burial;
    const Area areas[] = {PortArea(), CrematoriumArea(), SecondCemeteryArea(), MainCemeteryArea()};
    if (!areas[0].open && !areas[1].open && !areas[2].open) return;
    for (const Area& area : areas)
        if (area.open && BuryListCount(area.demand) == 0) {
            leader.actorDemand = area.demand;
            return;
        }
    for (const Area& area : areas)
        if (area.open && BuryListCount(area.demand) < area.capacity) {
            leader.actorDemand = area.demand;
            return;
        }
    const Area* overflow = PickOverflow(leader, areas);
    if (!overflow) return;
    const int draw = engine::Random::Current().Range(0, 100);
    if (PickupRules::RollSucceeds(static_cast<float>(*overflow->overflowPercent), draw))
        leader.actorDemand = overflow->demand;
}

void ChooseBury::BattalionListAdd(Actor& leader, AcotrDemand demand) {
    LeaderList* list = ListOf(demand);
    if (!list) return;
    std::erase_if(*list, [](const engine::Ref<Actor>& entry) { return !entry.get(); });
    list->emplace_back(leader);
}

void ChooseBury::BattalionListDelete(Actor& leader, AcotrDemand demand) {
    LeaderList* list = ListOf(demand);
    if (!list) return;
    std::erase_if(*list, [](const engine::Ref<Actor>& entry) { return !entry.get(); });
    for (auto it = list->begin(); it != list->end(); ++it)
        if (it->get() == &leader) {
            list->erase(it);
            return;
        }
}

int ChooseBury::BuryListCount(AcotrDemand demand) const {
    const LeaderList* list = ListOf(demand);
    if (!list) {
        Log::Error("没有找到埋葬队伍");
        return 0;
    }
    return static_cast<int>(std::count_if(list->begin(), list->end(), CountsAsLoad));
}

ChooseBury::LeaderList* ChooseBury::ListOf(AcotrDemand demand) {
    return const_cast<LeaderList*>(std::as_const(*this).ListOf(demand));
}

const ChooseBury::LeaderList* ChooseBury::ListOf(AcotrDemand demand) const {
    switch (demand) {
        case AcotrDemand::Burial:
            return &cemeteryList;
        case AcotrDemand::SubsidiaryBurial:
            return &subsidiaryCemeteryList;
        case AcotrDemand::Cremation:
            return &cremationList;
        case AcotrDemand::Port:
            return &portList;
    }
    return nullptr;
}
