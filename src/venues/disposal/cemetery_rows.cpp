// The cemetery's rows: their building on the slots, the settings the building model writes, the
// next-grave marker, the scene level, the capacity label and the burial income.

#include <algorithm>
#include <string>

#include "buildings/bounded_count.hpp"
#include "buildings/building_type.hpp"
#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"
#include "framework/stored_number.hpp"
#include "game/capacity_labels.hpp"
#include "game/world.hpp"
#include "game/world_canvas.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/cemetery_shared.hpp"
#include "venues/disposal/cemetery_upgrade.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"
#include "venues/service_bar.hpp"

namespace {

// Builds the cemetery's rows on the slots in the scene and keeps their graves, markers and labels
// in step with upgrades. InitCemetery stores the settings first and then adds rows through
// AddCemetery, which picks a slot, makes the row with its digger, lays the graves from the saved
// keys and refreshes the capacity label. Column upgrades open further graves in standing rows, and
// a level change swaps the fence meshes. Within a row the seats, used, unlock and tombstone lists
// run in parallel, so one index means the same grave in each.
const engine::Vector3 kLevelUpLift{0, 1.5f, 0};
const engine::Vector3 kWorld3BarPoint{0, 4, 0};

// The marker is found under the first grave even after UnlockIconUpdata has moved it over another
// one, because the move changes its position and not its parent. Null without a first grave or a
// child of that name.
engine::Transform* Marker(const CemeteryList& row) {
    engine::Transform* first = row.FirstGrave();
    return first ? first->Find("Lock") : nullptr;
}

void LevelUpAt(engine::Vector3 position) {
    if (!EffectManager::InstanceNull()) EffectManager::Instance().GetLevelUpExp(position);
}

}  // namespace

int CemeteryList::OpenCount() const {
    // Bounds the column setting to the graves that exist: a column of 5 on 3 graves gives 3, and a
    // negative column gives 0.
    return std::clamp(Column(), 0, GraveCount());
}

void CemeteryList::ResetSettings() {
    diggingTime = buryTime = 0;
    charge = column = 0;
    resetTime = 10;
    SCemeteryList::diggingTime = SCemeteryList::buryTime = 0;
    SCemeteryList::charge = SCemeteryList::column = 0;
    SCemeteryList::resetTime = 10;
}

// World 2, unit 14011 and grave 0 give 2_14011_0. Ordinary and VIP rows both read their saved
// state under this key, so changing its form would lose burials already stored.
std::string CemeteryGraveKey(int world, int unitId, int grave) {
    return std::to_string(world) + "_" + std::to_string(unitId) + "_" + std::to_string(grave);
}

void Cemetery::RegisterType() {
    engine::ComponentRegistry::Register<Cemetery>("Cemetery");
    CemeteryUpgrade::RegisterType();
}

// The number is joined as text, not added: k of 0 gives 14011 and k of 9 gives 140110.
int Cemetery::SlotUnitId(int k) {
    return std::stoi("1401" + std::to_string(k + 1));
}

int Cemetery::VipSlotUnitId(int k) {
    return std::stoi("14010" + std::to_string(k + 1));
}

// Remembers where the marker sits on the first grave, so that UnlockIconUpdata can put it at the
// same spot on another grave.
void Cemetery::Awake() {
    if (builds.empty() || !builds[0].build || builds[0].build->childCount() == 0) return;
    if (const engine::Transform* lock = builds[0].build->GetChild(0)->Find("Lock"))
        lockSpritePoint = lock->localPosition();
}

void Cemetery::Start() {
    // The VIP bars are placed with barPoint as it stands before the world 3 value replaces it;
    // rows laid later use the new one.
    InitVIPCemetery();
    if (World() == 3) barPoint = kWorld3BarPoint;
}

int Cemetery::World() const {
    return WorldContext::CurrentWorld();
}

int Cemetery::MainSlotCount() const {
    // With a second cemetery in the scene, slots numbered above kLastMainSlot are left out.
    // AddCemetery takes main slots by position, so they have to come first in builds.
    if (!FindVenue(&GameSceneManager::subsidiaryCemetery)) return static_cast<int>(builds.size());
    return static_cast<int>(std::count_if(builds.begin(), builds.end(), [](const BuildId& slot) {
        return slot.unitId <= kLastMainSlot;
    }));
}

void Cemetery::InitCemetery(int row, int column, int charge, float resetTime, int busCount,
                            float waitTime, float waitTime2, int /*resetCost*/) {
    // Stored before AddRows, because LayGraves reads the column to decide how many graves are
    // open.
    CemeteryList::charge = charge;
    CemeteryList::column = column;
    CemeteryList::resetTime = resetTime;
    CemeteryList::diggingTime = waitTime;
    CemeteryList::buryTime = waitTime2;
    AddRows(row, true);
    if (ElectricVehicle* line = electricVehicle.get()) line->InitElectricVehicle(busCount);
}

int Cemetery::AddRows(int count, bool isInit) {
    // Eight main slots with five rows leave 3 free. A row that AddCemetery refuses is not counted
    // in the result.
    const int free = MainSlotCount() - static_cast<int>(cemeteryLists.size());
    const int rows = BoundedCount(count, free, "Cemetery '" + gameObject().name() + "': main rows");
    int added = 0;
    for (int i = 0; i < rows; ++i)
        if (AddCemetery(isInit, -1, false)) ++added;
    return added;
}

Cemetery::Row Cemetery::AddCemetery(bool isInit, int uid, bool isSubsidiary) {
    const int mainRows = static_cast<int>(cemeteryLists.size());
    const bool mainRow = uid == -1;
    if (mainRows >= (mainRow ? MainSlotCount() : static_cast<int>(builds.size()))) {
        Log::Warn("添加墓地失败--->墓地数量已经最大");
        return nullptr;
    }
    const auto slot = mainRow ? builds.begin() + mainRows
                              : std::find_if(builds.begin(), builds.end(),
                                             [uid](const BuildId& b) { return b.unitId == uid; });
    if (slot == builds.end() || !slot->build) {
        Log::Warn("添加墓地失败--->没有这个id");
        return nullptr;
    }
    Row row = MakeRow(slot->unitId, isSubsidiary);
    row->fence = slot->build->childCount() > 0 ? slot->build->GetChild(0)->Find("Board") : nullptr;
    // The row joins the list before its graves are laid, so the tombstone choice in LayGraves
    // counts it. A row asked for by id is only returned, not listed here.
    if (mainRow) cemeteryLists.push_back(row);
    LayGraves(*row, *slot->build, isInit);
    ActorInOrOutUpdata();
    return row;
}

Cemetery::Row Cemetery::MakeRow(int unitId, bool isSubsidiary) {
    auto row = std::make_shared<CemeteryList>();
    row->unitId = unitId;
    row->isSubsidiary = isSubsidiary;
    if (NPC* digger = NewGraveDigger()) {
        digger->gameObject().SetActive(true);
        // A digger hired during a staff boost works at the boosted pace as the others do.
        digger->set_AnimatorSpeed(npcAnimationSpeed);
        row->npc = digger;
    }
    if (!row->npc) Log::Warn("Cemetery: row " + std::to_string(unitId) + " has no grave digger");
    if (ElectricVehicle* line = electricVehicle.get())
        row->busStation = line->GetBusStation(unitId);
    return row;
}

NPC* Cemetery::NewGraveDigger() {
    Factory* factory = FindVenue(&GameSceneManager::factory);
    engine::GameObject* digger = factory ? factory->GetGraveDigger() : nullptr;
    return digger ? digger->GetComponent<NPC>() : nullptr;
}

void Cemetery::LayGraves(CemeteryList& row, engine::Transform& slot, bool isInit) {
    const int world = World();
    const int open = std::min(row.Column(), slot.childCount());
    // The models rotate with the number of main rows: 4 listed rows and 3 models give index 1.
    // Without models the index is -1 and no stone is made.
    const int tombstone =
        tombsTones.empty() ? -1 : static_cast<int>(cemeteryLists.size() % tombsTones.size());
    float nextGrave = 0;
    for (int i = 0; i < slot.childCount(); ++i) {
        engine::Transform& grave = *slot.GetChild(i);
        row.seats.emplace_back(grave);
        row.used.push_back(false);
        row.unlock.push_back(false);
        engine::GameObject* stone = nullptr;
        if (const engine::GameObject* model =
                tombstone >= 0 ? tombsTones[tombstone].get() : nullptr) {
            stone = &engine::Instantiate(*model, &grave);
            stone->transform().set_localPosition({});
            stone->SetActive(false);
            if (engine::Transform* fence = stone->transform().Find("fence"))
                if (auto* filter = fence->gameObject().GetComponent<engine::MeshFilter>();
                    filter && level >= 1 && level <= static_cast<int>(fences.size()))
                    filter->mesh = fences[level - 1];
        }
        // Added even when null, so that stone i stays with grave i.
        row.tombsTones.emplace_back(stone);
        // A closed grave is left before its saved key is read, so it stays unused whatever was
        // stored.
        if (i >= open) {
            LockCemetery(grave);
            continue;
        }
        row.unlock[i] = true;
        const int key = StoredNumber::ReadInt(CemeteryGraveKey(world, row.unitId, i), 0, 0, 1);
        if (key != 1) {
            UnlockCemetery(grave);
            continue;
        }
        row.used[i] = true;
        UsedCemetery(grave);
        if (stone) stone->SetActive(true);
        // Each used grave moves the digger's resting place on by one spacing; two used graves put
        // it twice cemeterySpacing past the first.
        nextGrave += cemeterySpacing;
        if (i == open - 1) CemeteryListClean(row);
    }
    UnlockIconUpdata(row);
    if (NPC* digger = row.npc.get()) {
        // The parent is set first, because RestDigger writes local values that give the right
        // place only under this slot.
        digger->transform().SetParent(&slot, false);
        cemetery_shared::RestDigger(
            *digger, row.FirstGrave() ? row.FirstGrave()->localPosition() : engine::Vector3{},
            nextGrave);
    }
    if (!isInit)
        for (int i = 0; i < open; ++i)
            LevelUpAt(row.seats[i]->position() + kLevelUpLift);
    PlaceRowWidgets(row);
}

void Cemetery::PlaceRowWidgets(CemeteryList& row) {
    const engine::Transform* first = row.FirstGrave();
    row.bar = &service_bar::Create((first ? first->position() : transform().position()) + barPoint,
                                   transform());
    MakeResetBoard(row);
}

void Cemetery::CemeteryColumnUpgrade(int column) {
    CemeteryList::column = column;
    for (const Row& row : cemeteryLists)
        if (!row->isSubsidiary) CemeTeryColumnUpGrade(*row, column);
}

void Cemetery::CemeTeryColumnUpGrade(CemeteryList& row, int column) {
    for (int i = 0; i < std::min(column, row.GraveCount()); ++i) {
        // Open graves are skipped, so a used one keeps its burial: going from 2 columns to 4
        // touches only the graves at index 2 and 3.
        if (row.unlock[i]) continue;
        row.unlock[i] = true;
        row.used[i] = false;
        if (engine::Transform* grave = row.seats[i].get()) {
            UnlockCemetery(*grave);
            LevelUpAt(grave->position() + kLevelUpLift);
        }
    }
    UnlockIconUpdata(row);
}

void Cemetery::CemetertBusCountUpgrade(int /*count*/) {
    ElectricVehicle* line = electricVehicle.get();
    if (!line) {
        Log::Warn("Cemetery: no bus line to add a bus to");
        return;
    }
    if (line->AddBus() == 0) line->BusPerform();
}

void Cemetery::SetUnlockIcon(bool show) {
    for (const Row& row : cemeteryLists)
        if (engine::Transform* marker = Marker(*row)) marker->gameObject().SetActive(show);
}

void Cemetery::UnlockIconUpdata(const CemeteryList& row) {
    engine::Transform* marker = Marker(row);
    if (!marker) return;
    // The grave at index column is the first closed one: with 2 open graves of 5 the marker goes
    // to index 2. A full row has no such grave, so its marker is hidden.
    const int column = std::max(row.Column(), 0);
    if (column >= row.GraveCount()) {
        marker->gameObject().SetActive(false);
        return;
    }
    if (const engine::Transform* grave = row.seats[column].get())
        marker->set_position(grave->TransformPoint(lockSpritePoint));
}

void Cemetery::UpgradeScene(int newLevel, bool isInit) {
    SceneBuildBase::UpgradeScene(newLevel, isInit);
    // LayGraves reads this as well, to give stones made later the fence of the current level.
    level = newLevel;
    if (level < 1 || level > static_cast<int>(fences.size())) {
        Log::Warn("Cemetery: no fence mesh for level " + std::to_string(level));
    } else {
        for (const Row& row : cemeteryLists)
            for (const auto& stone : row->tombsTones)
                if (engine::GameObject* s = stone.get())
                    if (engine::Transform* fence = s->transform().Find("fence"))
                        if (auto* filter = fence->gameObject().GetComponent<engine::MeshFilter>())
                            filter->mesh = fences[level - 1];
    }
    SetUnlockIcon(true);
    if (auto* grass = gameObject().GetComponent<CemeteryUpgrade>()) grass->Upgrade(level - 1);
}

void Cemetery::ActorInOrOutUpdata() {
    // Capacity is counted in rows, not graves: a row is in use while its state is other than Idle,
    // however many of its graves are filled.
    capacityUse = static_cast<int>(
        std::count_if(cemeteryLists.begin(), cemeteryLists.end(),
                      [](const Row& row) { return row->state != CemeteryListState::Idle; }));
    capacityMax = static_cast<int>(cemeteryLists.size());
    const WorldCanvas* canvas = FindVenue(&GameSceneManager::sceneCanvas);
    if (CapacityLabels* label = canvas ? canvas->capacityText.get() : nullptr)
        label->SetCapacityText(capacityUse, capacityMax, BuildType::Cemetery);
    // The second cemetery's rows are taken, buried and reset here too.
    if (SubsidiaryCemetery* second = FindVenue(&GameSceneManager::subsidiaryCemetery))
        second->ActorInOrOutUpdata();
}

int Cemetery::CemeteryCharge(int baseCharge) const {
    return DirecotEffectData::Income(DirecotEffectData::cemeteryIncome,
                                     DirecotEffectData::CemeteryAllIncome, baseCharge);
}
