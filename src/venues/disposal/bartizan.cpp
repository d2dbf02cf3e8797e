/*
 * Builds and keeps the tower's archers, their platforms and the list of ships under fire.
 * AddBartizan finds an archer in the scene, gives it a reload bar and lets CreatePagodaModel put a
 * platform under it; UpgradeScene later swaps each platform for one of the new level.
 * SetPortSeatAim adds a ship as a shared record, so its caller and the firing code see the same
 * hit points. An archer's place in the list also selects its range line, so the order in which
 * archers are added matters.
 */
#include "venues/disposal/bartizan.hpp"

#include <algorithm>
#include <string>

#include "actors/npc.hpp"
#include "buildings/building_level_data.hpp"
#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/service_bar.hpp"

namespace {

const engine::Vector3 kPlatformOffset{0, 0, -0.33f};
const engine::Vector3 kUnlockAbove{0, 0.5f, 0};
const engine::Vector3 kUnlockTurn{0, 0, 90};
constexpr int kStandingPoint = 1;  // the child of a platform model the archer stands on

}  // namespace

void Bartizan::SetShown(const engine::Ref<engine::Transform>& object, bool shown) {
    if (engine::Transform* t = object.get()) t->gameObject().SetActive(shown);
}

void Bartizan::Init() {
    for (const BartizanSeat& archer : bartizanSeats) {
        // The bars hang under the tower and the platforms under the archers' parents, so clearing
        // the list alone would leave both in the scene.
        if (engine::Transform* bar = archer.bar.get()) engine::Destroy(&bar->gameObject());
        if (engine::Transform* model = archer.build.get()) engine::Destroy(&model->gameObject());
    }
    bartizanSeats.clear();
    bartizanShipSeats.clear();
}

// The pointer leads into the vector and holds only until an archer is added or the list is
// cleared. Null means that no archer has that id.
BartizanSeat* Bartizan::ArcherOf(int unitId) {
    const auto archer =
        std::find_if(bartizanSeats.begin(), bartizanSeats.end(),
                     [unitId](const BartizanSeat& seat) { return seat.id == unitId; });
    return archer == bartizanSeats.end() ? nullptr : &*archer;
}

void Bartizan::AddBartizan(int unit, bool init) {
    // The smaller list sets the limit: four entries with three range lines allow three archers,
    // since each archer reads the range line at its own index.
    const std::size_t places = std::min(builds.size(), ArcheryRangeMin.size());
    if (bartizanSeats.size() >= places) {
        Log::Error("海葬箭塔位置超过上限");
        return;
    }
    const auto entry = std::find_if(builds.begin(), builds.end(),
                                    [unit](const BuildId& b) { return b.unitId == unit; });
    engine::Transform* place = entry == builds.end() ? nullptr : entry->build.get();
    engine::Transform* figure = place ? place->Find("Archer") : nullptr;
    NPC* npc = figure ? figure->gameObject().GetComponent<NPC>() : nullptr;
    // One test covers each failure above: no entry for the id, an entry without a transform, no
    // "Archer" child, or no NPC on that child.
    if (!npc) {
        Log::Error("添加敬礼台失败！找不到unit id为：" + std::to_string(unit) + " 的单位");
        return;
    }
    BartizanSeat archer;
    archer.seat = place;
    archer.id = unit;
    archer.unlock = true;
    archer.archer = npc;
    archer.charge = BuildingLevelData::GetChargeByDataID(unit);
    if (figure->childCount() > 0) figure->GetChild(0)->gameObject().SetActive(true);

    // Made before the platform, because CreatePagodaModel moves the bar along with the archer.
    archer.bar = &service_bar::Create(figure->position() + barPoint, transform()).transform();

    if (engine::Transform* parent = figure->parent())
        if (engine::Transform* lock = parent->Find("Lock")) {
            lock->gameObject().SetActive(false);
            if (!init && !EffectManager::InstanceNull())
                EffectManager::Instance().GetUnlockExp(lock->position() + kUnlockAbove,
                                                       lock->eulerAngles() - kUnlockTurn, 1);
        }
    CreatePagodaModel(archer, false);
    bartizanSeats.push_back(std::move(archer));
}

void Bartizan::CreatePagodaModel(BartizanSeat& bartizanSeat, bool /*isInit*/) {
    NPC* npc = bartizanSeat.archer.get();
    engine::Transform* parent = npc ? npc->transform().parent() : nullptr;
    if (!parent || PagodaModel.empty()) {
        Log::Warn("Bartizan: archer " + std::to_string(bartizanSeat.id) +
                  " gets no platform (no archer or no platform templates)");
        return;
    }
    const int last = static_cast<int>(PagodaModel.size()) - 1;
    // Level 1 takes the first template; with three templates, level 5 takes the third and level 0
    // the first. The list is known not to be empty here, so the clamp's upper bound is at least 0.
    const engine::GameObject* model = PagodaModel[std::clamp(scnenCurLevel - 1, 0, last)].get();
    if (!model) {
        Log::Error("Bartizan: the platform template of level " + std::to_string(scnenCurLevel) +
                   " is missing");
        return;
    }
    engine::GameObject& platform = engine::Instantiate(*model, parent);
    platform.SetActive(true);
    platform.transform().set_localPosition(kPlatformOffset);
    // Stored before the standing point is checked, so Init and UpgradeScene can still remove a
    // platform that lacks one.
    bartizanSeat.build = &platform.transform();
    bartizanSeat.charactorPos = platform.transform().GetChild(kStandingPoint);
    if (!bartizanSeat.charactorPos) {
        Log::Warn("Bartizan: the platform of level " + std::to_string(scnenCurLevel) +
                  " has no standing point");
        return;
    }
    npc->transform().set_position(bartizanSeat.charactorPos->position());
    if (engine::Transform* bar = bartizanSeat.bar.get())
        bar->set_position(npc->transform().position() + barPoint);
}

void Bartizan::SetCharge(int unit, int charge) {
    if (BartizanSeat* archer = ArcherOf(unit))
        archer->charge = charge;
    else
        Log::Error("敬礼台没有找到要更改的收入 " + std::to_string(unit));
}

std::shared_ptr<BartizanShipSeat> Bartizan::SetPortSeatAim(const PortSeat& seat) {
    // Both the list and the caller hold this record: the sinking shot takes it off the list, yet
    // the caller can go on reading its hit points.
    auto target = std::make_shared<BartizanShipSeat>();
    target->ship = seat.ship;
    if (engine::Transform* ship = seat.ship.get()) target->bar = ship->Find("Canvas/BarObj");
    target->ResetHp();
    bartizanShipSeats.push_back(target);
    return target;
}

void Bartizan::UpgradeScene(int level, bool isInit) {
    SceneBuildBase::UpgradeScene(level, isInit);
    if (isInit) return;
    std::vector<engine::Ref<engine::Transform>> models;
    std::vector<engine::Vector3> standing;
    for (BartizanSeat& archer : bartizanSeats) {
        if (engine::Transform* old = archer.build.get()) engine::Destroy(&old->gameObject());
        // Cleared before the rebuild, because CreatePagodaModel can return without setting it; the
        // seat then holds no platform instead of the destroyed one.
        archer.build = nullptr;
        if (archer.unlock) CreatePagodaModel(archer, false);
        if (archer.build) models.push_back(archer.build);
        if (const NPC* npc = archer.archer.get()) standing.push_back(npc->transform().position());
    }
    if (!models.empty()) StartCoroutine(ScaleBuild(std::move(models)));
    if (EffectManager::InstanceNull()) return;
    for (const engine::Vector3& at : standing)
        EffectManager::Instance().GetLevelUpExp(at);
}

int Bartizan::BartizanCharge(int baseCharge) {
    return DirecotEffectData::Income(DirecotEffectData::bartizanIncome, baseCharge);
}

// Charges of 30, 50 and 40 give 50 before the bonuses, and a tower without archers starts from 0.
// A sinking pays by the shooter's own charge instead.
int Bartizan::Charge() {
    int dearest = 0;
    for (const BartizanSeat& archer : bartizanSeats)
        dearest = std::max(dearest, archer.charge);
    return BartizanCharge(dearest);
}

void Bartizan::RegisterType() {
    engine::ComponentRegistry::Register<Bartizan>("Bartizan");
}
