// The morgue's dressing rooms as the building model opens and upgrades them, its incomes, its
// capacity and the display of its doctors.

#include <algorithm>
#include <string>

#include "buildings/building_type.hpp"
#include "devtools/gm.hpp"
#include "engine/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/scene_loader.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"
#include "game/process_state.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/capacity_label.hpp"
#include "venues/disposal/choose_bury.hpp"
#include "venues/service_bar.hpp"

namespace {

constexpr float kWorkHardRepeat = 2.8f;

// An index past the last child is ignored. In a room slot, child 0 is shown while the room is
// closed and child 1 once it is open.
void ShowChild(engine::Transform& slot, int index, bool on) {
    if (index < slot.childCount()) slot.GetChild(index)->gameObject().SetActive(on);
}

}  // namespace

void Morgue::RegisterType() {
    engine::ComponentRegistry::Register<Morgue>("Morgue");
}

// Puts each slot into its closed look. This has to come before rooms are opened, since it would
// cover an open room again.
void Morgue::Awake() {
    for (const BuildId& slot : builds)
        if (engine::Transform* room = slot.build.get()) {
            ShowChild(*room, 0, true);
            ShowChild(*room, 1, false);
        }
}

void Morgue::Start() {
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>::Bind<&Morgue::ApplyGetIntoRoomTime>(*this);
    // An object can exist before its instance is registered, so both are tested to avoid adding a
    // second one. The procession calls ChooseBury::Instance() without a test and relies on this.
    if (ChooseBury::InstanceNull() && !engine::FindObjectOfType<ChooseBury>())
        gameObject().AddComponent<ChooseBury>();
}

void Morgue::Update() {
    if (GM::developerKeys && engine::Input::GetKeyDown(engine::KeyCode::E)) UpgradeScene(2, false);
}

// Undoes the subscription from Start, with the same method and object. Otherwise the per-second
// action would go on calling into a destroyed morgue.
void Morgue::OnDestroy() {
    ProcessState::Current().perSecondUpdataAction -=
        CallBack<>::Bind<&Morgue::ApplyGetIntoRoomTime>(*this);
}

// All refusals come before the first change, so a full morgue, an unknown unitId or a room that is
// already open leaves the lists and the model untouched.
void Morgue::AddMorgueRoom(const SeatActor& sa, bool isInit) {
    if (dressingRooms.size() >= builds.size()) {
        Log::Error("添加化妆室失败--->化妆室数量已经最大");
        return;
    }
    const auto slot = std::find_if(builds.begin(), builds.end(),
                                   [&sa](const BuildId& b) { return b.unitId == sa.unitId; });
    if (slot == builds.end() || !slot->build) {
        Log::Error("添加化妆室失败--->没有找到当前id " + std::to_string(sa.unitId));
        return;
    }
    if (std::any_of(ownBuilds.begin(), ownBuilds.end(),
                    [&sa](const BuildId& b) { return b.unitId == sa.unitId; })) {
        Log::Warn("Morgue: dressing room " + std::to_string(sa.unitId) +
                  " is open already; the second opening is ignored");
        return;
    }
    ownBuilds.push_back(*slot);
    engine::Transform& room = *slot->build;
    ShowChild(room, 0, false);
    ShowChild(room, 1, true);
    // The unlock effect plays at the first child of the closed look. That look is already hidden,
    // but its transform can still be read.
    if (!isInit && room.childCount() > 0 && room.GetChild(0)->childCount() > 0 &&
        !EffectManager::InstanceNull()) {
        const engine::Transform& fx = *room.GetChild(0)->GetChild(0);
        EffectManager::Instance().GetUnlockExp(fx.position(), fx.rotation());
    }

    DressingRoomSeat seat(slot->build, sa.unitId, sa.level);
    seat.charge = sa.charge;
    seat.npcCount = sa.npcCount;
    if (engine::Transform* doctor = room.Find("Doctor")) {
        doctor->gameObject().SetActive(true);
        if (NPC* npc = doctor->gameObject().GetComponent<NPC>()) seat.npcList.emplace_back(*npc);
    }
    // A room without a doctor is still added, but DoctorOf returns null for it.
    if (seat.npcList.empty())
        Log::Error("Morgue: dressing room " + std::to_string(sa.unitId) + " has no Doctor");
    // The room's "Bar" only marks the room; its bar is made on the canvas.
    if (engine::Transform* mark = room.Find("Bar")) mark->gameObject().SetActive(false);
    seat.bar = &service_bar::Create(room.position() + barPoint, room).transform();
    // Stored before the push, so size() is the index the new room is about to get: with two rooms
    // open, the third is filed under 2. These indexes hold as long as rooms are added at the end
    // and not removed or reordered.
    idRoomDic[sa.unitId] = dressingRooms.size();
    dressingRooms.push_back(seat);
    ActorInOrOutUpdata();
}

// Updates the open room in place and leaves its body, doctor and bar alone. PayMakeup reads the
// charge when the makeup ends, so an upgrade during the work already counts for that body.
void Morgue::MorgueRoomUpgrade(const SeatActor& sa) {
    const auto found = idRoomDic.find(sa.unitId);
    if (found == idRoomDic.end()) {
        Log::Error("找不到升级的对象--->unitId " + std::to_string(sa.unitId));
        return;
    }
    DressingRoomSeat& room = dressingRooms[found->second];
    room.level = sa.level;
    room.charge = sa.charge;
    room.npcCount = sa.npcCount;
}

void Morgue::InitAutopsyRoom(const std::vector<SeatActor>& sa) {
    for (const SeatActor& record : sa)
        AddMorgueRoom(record, false);
}

int Morgue::MorgueCharge(int baseCharge) const {
    return DirecotEffectData::Income(DirecotEffectData::morgueIncome,
                                     DirecotEffectData::MorgueAllIncome, baseCharge);
}

// Takes the highest base charge and then applies the income bonuses: with 100, 250 and 180 the
// result is MorgueCharge(250). No open room gives 0.
int Morgue::GetMorgueCharge() const {
    if (dressingRooms.empty()) return 0;
    int dearest = dressingRooms.front().charge;
    for (const DressingRoomSeat& room : dressingRooms)
        dearest = std::max(dearest, room.charge);
    return MorgueCharge(dearest);
}

// The first entry of npcList is the room's doctor. Null stands for an index out of range, a room
// without a doctor, or one that no longer exists, so callers must test the result.
NPC* Morgue::DoctorOf(std::size_t room) const {
    if (room >= dressingRooms.size() || dressingRooms[room].npcList.empty()) return nullptr;
    return dressingRooms[room].npcList.front().get();
}

// Counts afresh instead of adding and subtracting, so repeated calls do no harm and a vanished
// body drops out. Three rooms with two bodies give 2 of 3.
void Morgue::ActorInOrOutUpdata() {
    const auto busy = std::count_if(dressingRooms.begin(), dressingRooms.end(),
                                    [](const DressingRoomSeat& r) { return bool(r.actor); });
    CapacityUpdadta(static_cast<int>(busy), static_cast<int>(dressingRooms.size()));
}

void Morgue::CapacityUpdadta(int use, int max) {
    capacityUse = use;
    capacityMax = max;
    capacity_label::Write(use, max, BuildType::Morgue);
}

// Runs until it is stopped from outside. The room count is read anew in each round, so a room
// opened meanwhile joins at the next one.
engine::Routine Morgue::InvokeNpcWorkHard() {
    for (;;) {
        for (std::size_t i = 0; i < dressingRooms.size(); ++i)
            if (NPC* doctor = DoctorOf(i)) {
                doctor->ShowEmoji(EmojiType::Work);
                doctor->npcModel.ShowInspireBuff();
            }
        co_await engine::WaitForSeconds{kWorkHardRepeat};
    }
}

void Morgue::NpcWorkHard() {
    npcWorkHard = true;
    // The earlier loop is stopped first, so a second call does not leave two loops running with
    // one handle.
    StopCoroutine(workHardRoutine_);
    workHardRoutine_ = StartCoroutine(InvokeNpcWorkHard());
}

void Morgue::NpcWorkNormal() {
    npcWorkHard = false;
    // The loop is stopped before the emoji and buff are hidden, or its next round would show them
    // again.
    StopCoroutine(workHardRoutine_);
    workHardRoutine_ = {};
    for (std::size_t i = 0; i < dressingRooms.size(); ++i)
        if (NPC* doctor = DoctorOf(i)) {
            doctor->HideEmoji();
            doctor->npcModel.HideInspireBuff();
        }
}

void Morgue::SetNpcAniamtionSpeed(float value) {
    npcAnimationSpeed = value;
    for (std::size_t i = 0; i < dressingRooms.size(); ++i) {
        NPC* doctor = DoctorOf(i);
        if (!doctor || !doctor->gameObject().activeInHierarchy() || !doctor->animator) break;
        doctor->set_AnimatorSpeed(value);
    }
}
