#include "venues/disposal/choose_bury.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/random.hpp"
#include "framework/log.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/salute_stand.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

// One disposal as the rule weighs it: whether its area takes bodies and how many leaders it has
// room for at once. An open area without any seat, room or row takes none: bodies sent there
// would wait for good.
struct Area {
    AcotrDemand demand;
    bool open;
    int capacity;
};

Area Opened(AcotrDemand demand, bool unlocked, int capacity) {
    return {demand, unlocked && capacity > 0, capacity};
}

// A committed leader counts as load while its actor lives on, active and enabled.
bool CountsAsLoad(const engine::Ref<Actor>& leader) {
    const Actor* actor = leader.get();
    return actor && actor->isActiveAndEnabled();
}

int SaluteSeats() {
    const SaluteStand* stand = FindVenue(&GameSceneManager::saluteStand);
    return stand ? static_cast<int>(stand->portSeats.size()) : 0;
}

int FarewellRooms() {
    const Memorial* rooms = FindVenue(&GameSceneManager::memorial);
    return rooms ? rooms->GetMemorialRoomsCount() : 0;
}

int SecondCemeteryRows() {
    const SubsidiaryCemetery* second = FindVenue(&GameSceneManager::subsidiaryCemetery);
    return second ? second->GetMemorialRoomsCount() : 0;
}

int MainCemeteryRows() {
    const Cemetery* cemetery = FindVenue(&GameSceneManager::cemetery);
    return cemetery ? static_cast<int>(cemetery->cemeteryLists.size()) : 0;
}

// The overflow of a full world: the most advanced open area and its share of customers in whole
// percent, or burial with no share when that area may not take this leader.
struct Overflow {
    AcotrDemand demand = AcotrDemand::Burial;
    long percent = 0;
};

Overflow PickOverflow(const Actor& leader, const Area& port, const Area& crematorium,
                      const Area& second) {
    if (leader.IsVIP()) return {};
    if (port.open) {
        const Port* venue = FindVenue(&GameSceneManager::port);
        if (!venue) return {};
        return {AcotrDemand::Port, std::lround(venue->GetActorIntoRatio() * 100)};
    }
    if (crematorium.open) {
        const Crematorium* venue = FindVenue(&GameSceneManager::crematorium);
        if (!venue || venue->crematoriumState != UnlockState::Unlock) return {};
        return {AcotrDemand::Cremation, std::lround(venue->GetActorIntoCrematoriumRatio() * 100)};
    }
    if (second.open) {
        const SubsidiaryCemetery* venue = FindVenue(&GameSceneManager::subsidiaryCemetery);
        if (!venue || venue->subsidiaryState != UnlockState::Unlock) return {};
        return {AcotrDemand::SubsidiaryBurial,
                std::lround(venue->GetActorIntoCrematoriumRatio() * 100)};
    }
    return {};
}

}  // namespace

bool ChooseBury::SetBury(Actor& leader) {
    leader.actorDemand = AcotrDemand::Burial;
    const Area areas[] = {
        Opened(AcotrDemand::Port, Port::IsUnlock(), SaluteSeats()),
        Opened(AcotrDemand::Cremation, Crematorium::IsUnlock(), FarewellRooms()),
        Opened(AcotrDemand::SubsidiaryBurial, SubsidiaryCemetery::IsUnlock(), SecondCemeteryRows()),
        {AcotrDemand::Burial, true, MainCemeteryRows()},
    };
    if (!areas[0].open && !areas[1].open && !areas[2].open) return true;
    for (const Area& area : areas)
        if (area.open && BuryListCount(area.demand) == 0) {
            leader.actorDemand = area.demand;
            return true;
        }
    for (const Area& area : areas)
        if (area.open && BuryListCount(area.demand) < area.capacity) {
            leader.actorDemand = area.demand;
            return true;
        }
    const Overflow overflow = PickOverflow(leader, areas[0], areas[1], areas[2]);
    if (overflow.demand == AcotrDemand::Burial) return true;
    const int draw = engine::Random::Current().Range(0, 100);
    if (overflow.percent >= draw) leader.actorDemand = overflow.demand;
    return true;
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
