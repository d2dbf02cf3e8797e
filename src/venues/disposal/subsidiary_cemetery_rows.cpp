// The second cemetery's rows: built by the main cemetery on the slots of `builds`, their shared
// settings, the next-grave markers, the scene level, the capacity label and the looks of the
// closed or just opened area.

#include <algorithm>
#include <string>

#include "buildings/bounded_count.hpp"
#include "buildings/building_type.hpp"
#include "engine/engine.hpp"
#include "framework/log.hpp"
#include "game/capacity_labels.hpp"
#include "game/world_canvas.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/cemetery_upgrade.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

// Callers return on null, so without the main cemetery no row is built or changed through it.
Cemetery* MainCemetery() {
    Cemetery* cemetery = FindVenue(&GameSceneManager::cemetery);
    if (!cemetery) Log::Warn("SubsidiaryCemetery: no cemetery to build or dress the rows");
    return cemetery;
}

engine::Transform* Marker(engine::Transform* firstGrave) {
    return firstGrave ? firstGrave->Find("Lock") : nullptr;
}

}  // namespace

void SubsidiaryCemetery::InitSubsidiaryCemeteryData(int row, int column, int charge,
                                                    float resetTime, float waitTime,
                                                    float waitTime2) {
    SCemeteryList::charge = charge;
    SCemeteryList::column = column;
    SCemeteryList::resetTime = resetTime;
    SCemeteryList::diggingTime = waitTime;
    SCemeteryList::buryTime = waitTime2;
    // The building model sets the rows up only once the area is open; the slots first take the
    // opened look, so that the rows built next keep their open graves.
    ShowGraveLooks(UnlockState::Unlock);
    AddRows(row, true);
}

// The free entries set the limit: with 6 entries and 4 rows built, a count of 5 is cut to 2. The
// result is the growth of the list, not the number of tries, since AddCemetery may add nothing.
int SubsidiaryCemetery::AddRows(int count, bool isInit) {
    const std::size_t before = cemeteryLists.size();
    const int rows = BoundedCount(count, static_cast<int>(builds.size() - before),
                                  "SubsidiaryCemetery '" + gameObject().name() + "': rows");
    for (int i = 0; i < rows; ++i)
        AddCemetery(isInit);
    return static_cast<int>(cemeteryLists.size() - before);
}

// The list length is the index of the next entry, so row k stays paired with entry k; a refused
// slot adds nothing, and the next call tries the same entry again.
void SubsidiaryCemetery::AddCemetery(bool isInit) {
    const std::size_t next = cemeteryLists.size();
    if (next >= builds.size()) {
        Log::Warn("SubsidiaryCemetery: row " + std::to_string(next + 1) + " skipped, only " +
                  std::to_string(builds.size()) + " row slots in 'builds'");
        return;
    }
    Cemetery* cemetery = MainCemetery();
    if (!cemetery) return;
    Cemetery::Row row = cemetery->AddCemetery(isInit, builds[next].unitId, true);
    if (!row) return;
    cemeteryLists.push_back(row);
    // Below level 1 there is no mesh to pick, and DressFences would only log.
    if (scnenCurLevel >= 1) DressFences(*row, scnenCurLevel);
    ActorInOrOutUpdata();
}

void SubsidiaryCemetery::CemeteryColumnUpgrade(int count) {
    // Stored even without a main cemetery; the camera view reads it too.
    SCemeteryList::column = count;
    Cemetery* cemetery = MainCemetery();
    if (!cemetery) return;
    for (const auto& row : cemeteryLists)
        if (row->isSubsidiary) cemetery->CemeTeryColumnUpGrade(*row, count);
}

void SubsidiaryCemetery::SetUnlockIcon(bool show) {
    for (const auto& row : cemeteryLists)
        if (engine::Transform* marker = Marker(row->FirstGrave()))
            marker->gameObject().SetActive(show);
}

// Any state but Idle counts as used. Of 5 rows with 2 idle, 1 resetting and 2 in other states the
// label gets 3 of 5, while GetMemorialRoomsCount gives 4. The counts are stored even when there is
// no canvas to show them.
void SubsidiaryCemetery::ActorInOrOutUpdata() {
    capacityUse = static_cast<int>(
        std::count_if(cemeteryLists.begin(), cemeteryLists.end(),
                      [](const auto& row) { return row->state != CemeteryListState::Idle; }));
    capacityMax = static_cast<int>(cemeteryLists.size());
    const WorldCanvas* canvas = FindVenue(&GameSceneManager::sceneCanvas);
    if (CapacityLabels* label = canvas ? canvas->capacityText.get() : nullptr)
        label->SetCapacityText(capacityUse, capacityMax, BuildType::SubsidiaryCemetery);
}

int SubsidiaryCemetery::GetMemorialRoomsCount() const {
    return static_cast<int>(
        std::count_if(cemeteryLists.begin(), cemeteryLists.end(),
                      [](const auto& row) { return row->state != CemeteryListState::Resetting; }));
}

void SubsidiaryCemetery::DressFences(const CemeteryList& row, int level) const {
    // Levels count from 1 and meshes from 0: level 3 takes fences[2]. Outside the list the old
    // mesh stays.
    if (level < 1 || level > static_cast<int>(fences.size())) {
        Log::Warn("SubsidiaryCemetery: no fence mesh for level " + std::to_string(level));
        return;
    }
    for (const auto& stone : row.tombsTones)
        if (engine::GameObject* s = stone.get())
            if (engine::Transform* fence = s->transform().Find("fence"))
                if (auto* filter = fence->gameObject().GetComponent<engine::MeshFilter>())
                    filter->mesh = fences[level - 1];
}

void SubsidiaryCemetery::UpgradeScene(int level, bool isInit) {
    SceneBuildBase::UpgradeScene(level, isInit);
    for (const auto& row : cemeteryLists)
        DressFences(*row, level);
    SetUnlockIcon(true);
    if (auto* upgrade = gameObject().GetComponent<CemeteryUpgrade>()) upgrade->Upgrade(level - 1);
}

void SubsidiaryCemetery::ShowGraveLooks(UnlockState state) {
    // Other states leave the flag down, so Update can still show the closed look later.
    if (state != UnlockState::Lock && state != UnlockState::Unlock) return;
    // Set before the lookup, so with no main cemetery Update does not retry and log on every
    // frame; the opened look sets it too, which keeps Update from painting the closed look over
    // it.
    closedLookShown_ = true;
    Cemetery* cemetery = MainCemetery();
    if (!cemetery) return;
    // These are the main cemetery's slots, not this venue's `builds`; those up to kLastMainSlot
    // are skipped and keep their look.
    for (const BuildId& slot : cemetery->builds) {
        engine::Transform* graves = slot.build.get();
        if (slot.unitId <= Cemetery::kLastMainSlot || !graves || graves->childCount() == 0)
            continue;
        if (engine::Transform* marker = Marker(graves->GetChild(0)))
            marker->gameObject().SetActive(state == UnlockState::Unlock);
        // Covers every child of the slot, whatever the column setting; opening calls LockCemetery
        // because each grave starts out closed.
        for (int i = 0; i < graves->childCount(); ++i) {
            engine::Transform& grave = *graves->GetChild(i);
            if (state == UnlockState::Lock)
                cemetery->UsedCemetery(grave);
            else
                cemetery->LockCemetery(grave);
        }
    }
}

// Waits for the area's state to come up as Lock; the flag makes it a one-time job.
void SubsidiaryCemetery::Update() {
    if (!closedLookShown_ && state == UnlockState::Lock) ShowGraveLooks(UnlockState::Lock);
}
