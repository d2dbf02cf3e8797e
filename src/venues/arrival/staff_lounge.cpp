/*
 * Builds the lounge's sofas, seats a pallbearer team on each and lines up the teams that have no
 * sofa. InitStaffLounge fills `lounges` and `blackMen`; opening sofas, setting speeds and rest
 * times and changing the level model then work on those lists, so they reach only what has been
 * built by then. Teams are shared pointers, held at once by a sofa or the waiting queue and by the
 * list of all teams. Start and OnDestroy tie the two one-second steps to the component's life.
 */
#include "venues/arrival/staff_lounge.hpp"
#include "game/process_state.hpp"

#include <algorithm>
#include <string>

#include "actors/actor.hpp"
#include "actors/animation_name.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/building_type.hpp"
#include "buildings/seat_show_with_level.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "framework/callback.hpp"
#include "framework/effect_manager.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world.hpp"
#include "game/world_canvas.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/visit_tally.hpp"

namespace {

constexpr int kIdleTimeData = 15021;
constexpr float kRunSpeedFactor = 2.5f;
const engine::Vector3 kWorldForward{0, 0, 1};
const engine::Vector3 kStandLift{0, 0.1f, 0};

// A pallbearer copied from the spawner's template under `parent`, at `position` facing `rotation`,
// its model its first child; none (logged) without a template.
Actor* MakePallbearer(engine::Transform& parent, engine::Vector3 position,
                      engine::Quaternion rotation, const char* animation) {
    // The template belongs to the Factory in the scene, so no team can be made before that object
    // exists; callers get null and leave the man out.
    const Factory* factory = engine::FindObjectOfType<Factory>();
    const engine::GameObject* original = factory ? factory->coffinLifter.get() : nullptr;
    if (!original) {
        Log::Error("StaffLounge: the spawner has no pallbearer template (coffinLifter)");
        return nullptr;
    }
    engine::GameObject& object = engine::Instantiate(*original, &parent);
    object.transform().set_position(position);
    object.transform().set_rotation(rotation);
    object.SetActive(true);
    Actor* man = object.GetComponent<Actor>();
    if (!man) {
        Log::Error("StaffLounge: the pallbearer template '" + original->name() + "' has no Actor");
        // The copy already hangs under `parent`, so it is destroyed here; otherwise a figure no
        // team knows of would stay in the scene.
        engine::Destroy(&object);
        return nullptr;
    }
    if (object.transform().childCount() > 0)
        man->SetCharacterModel(*object.transform().GetChild(0), false);
    man->PlayAnimation(animation);
    return man;
}

}  // namespace

void StaffLounge::Start() {
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>::Bind<&StaffLounge::BlackMenGoSeat>(*this);
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>::Bind<&StaffLounge::BlackMenIdle>(*this);
    StartCoroutine(RepeatIdleEmoji());
}

void StaffLounge::OnDestroy() {
    // Both steps are bound to this object and have to leave the list with it, or the next second
    // would call into a destroyed lounge.
    ProcessState::Current().perSecondUpdataAction -=
        CallBack<>::Bind<&StaffLounge::BlackMenIdle>(*this);
    ProcessState::Current().perSecondUpdataAction -=
        CallBack<>::Bind<&StaffLounge::BlackMenGoSeat>(*this);
}

// With three rooms k runs from 0 to 5, and k = 5 gives room 2, sofa 1. The pointer leads into
// `lounges`, so it must not be kept across InitStaffLounge, which clears and refills that vector.
LoungeSeat* StaffLounge::Sofa(int k) {
    if (k < 0 || k >= SofaCount()) return nullptr;
    return &lounges[static_cast<std::size_t>(k / 2)].loungeSeats[static_cast<std::size_t>(k % 2)];
}

void StaffLounge::InitStaffLounge(int roomCount) {
    lounges.clear();
    blackMen.clear();
    blackMenNotSeat.clear();
    blackMenNewCreate.clear();
    for (const BuildId& entry : buildIds) {
        Lounge room;
        room.room = entry.build;
        for (int s = 0; s < 2; ++s) {
            engine::Transform* sofa =
                entry.build && entry.build->childCount() > s ? entry.build->GetChild(s) : nullptr;
            if (!sofa) {
                Log::Error("StaffLounge '" + gameObject().name() + "': room " +
                           std::to_string(lounges.size()) + " has no sofa " + std::to_string(s));
                // The room is still added with this sofa's seats empty, so the numbering of the
                // sofas after it, and with it the match to masks and level seats, stays intact.
                continue;
            }
            // LoungeSeat holds four seats; further children of the sofa are ignored.
            const int seats = std::min(sofa->childCount(), 4);
            for (int i = 0; i < seats; ++i)
                room.loungeSeats[static_cast<std::size_t>(s)].seat[static_cast<std::size_t>(i)] =
                    sofa->GetChild(i);
        }
        lounges.push_back(room);
    }
    for (int k = 0; k < SofaCount(); ++k) {
        LoungeSeat& sofa = *Sofa(k);
        MakeRestBoard(k);
        if (k < roomCount) {
            sofa.unlock = true;
            SetMaskShown(k, false);
        }
        sofa.blackMenState = BlackMenState::Rested;
        // Closed sofas get their team too. The men are children of the seats, so switching off the
        // sofa object below hides them along with it, and OpenSofa later only has to switch it on
        // to have a ready team.
        MakeSofaTeam(sofa);
        if (engine::Transform* seat0 = sofa.seat[0].get())
            if (engine::Transform* object = seat0->parent())
                object->gameObject().SetActive(sofa.unlock);
    }
    // With 4 sofas and a `roomCount` of 6, all 4 open and two teams stand in line, the first from
    // slot 1 to 4 and the second from slot 5 to 8.
    unlockRoom = std::min(SofaCount(), roomCount);
    for (int j = 0; j < roomCount - unlockRoom; ++j)
        QueueStandingTeam(4 * j + 1);
    // Comes last because the label is counted from the unlock flags and states set above.
    CapacityUpdadta();
}

void StaffLounge::AddLoungeSeat() {
    for (int k = 0; k < SofaCount(); ++k) {
        if (Sofa(k)->unlock) continue;
        OpenSofa(k);
        // Sofas open in ascending order, so the count of open sofas is also the index of the next
        // closed one; GetNextUpgradeTipPostion relies on that.
        unlockRoom = std::min(unlockRoom + 1, SofaCount());
        CapacityUpdadta();
        return;
    }
    // The new team lines up behind those still waiting: with two teams in the queue it starts at
    // slot 9.
    QueueStandingTeam(1 + 4 * static_cast<int>(blackMenNotSeat.size()));
}

void StaffLounge::OpenSofa(int k) {
    LoungeSeat& sofa = *Sofa(k);
    sofa.unlock = true;
    SetMaskShown(k, false);
    if (engine::Transform* seat0 = sofa.seat[0].get())
        if (engine::Transform* object = seat0->parent()) object->gameObject().SetActive(true);
}

void StaffLounge::SetMaskShown(int k, bool shown) {
    engine::Transform* root = masks.get();
    if (!root || k >= root->childCount()) {
        Log::Warn("StaffLounge '" + gameObject().name() + "': no lock mask " + std::to_string(k));
        return;
    }
    root->GetChild(k)->gameObject().SetActive(shown);
}

void StaffLounge::MakeSofaTeam(LoungeSeat& sofa) {
    auto team = std::make_shared<ActorModel::Lifters>();
    for (const auto& seat : sofa.seat) {
        engine::Transform* at = seat.get();
        // A missing seat or a failed copy leaves the team with fewer than four men, so its size
        // can't be taken for granted.
        if (!at) continue;
        // Seated men give way to nobody and stop nobody, as when a team sits down later: a
        // team walking past a sofa would otherwise stop at its seated men for good.
        if (Actor* man = MakePallbearer(*at, at->position(), at->rotation(), AnimationName::Sit)) {
            man->meetWeight = -1;
            team->emplace_back(man);
        }
    }
    // The sofa and `blackMen` share one list, which lets SetBlackMenWalkSpeed reach the seated men
    // without going through the sofas.
    sofa.blackMen = team;
    blackMen.push_back(team);
}

void StaffLounge::QueueStandingTeam(int firstSlot) {
    engine::Transform* point = surplusBlackMenPrent.get();
    if (!point) {
        Log::Error("StaffLounge '" + gameObject().name() + "': no standing point for a team");
        return;
    }
    const engine::Vector3 forward = point->forward();
    // The men line up along the point's forward axis but look back along it, towards the head of
    // the line.
    const engine::Quaternion facing = engine::Quaternion::LookRotation(forward * -1.0f);
    auto team = std::make_shared<ActorModel::Lifters>();
    for (int p = 0; p < 4; ++p) {
        const engine::Vector3 at =
            point->position() + forward * static_cast<float>(firstSlot + p) + kStandLift;
        // The men become children of the standing point, but `at` is a world position, so each
        // slot is one world unit from the next.
        if (Actor* man = MakePallbearer(*point, at, facing, AnimationName::Idle)) {
            man->walkSpeed = RunSpeed();
            team->emplace_back(man);
        }
    }
    // All three lists hold the same team, so a man added to or taken from it changes in each of
    // them.
    blackMenNotSeat.push_back(team);
    blackMen.push_back(team);
    blackMenNewCreate.push_back(team);
}

void StaffLounge::MakeRestBoard(int k) {
    LoungeSeat& sofa = *Sofa(k);
    WorldCanvas* canvas = Canvas();
    const engine::Transform* seat0 = sofa.seat[0].get();
    if (!canvas || !seat0) {
        Log::Warn("StaffLounge '" + gameObject().name() + "': sofa " + std::to_string(k) +
                  " gets no rest board (no scene canvas or no seat)");
        return;
    }
    // With the default `timeTextPoint` of (0, 6, -1) the board hangs at seat 0 plus (0, 6, -0.5).
    const engine::Vector3 at = seat0->position() +
                               lounges[static_cast<std::size_t>(k / 2)].timeTextPoint +
                               kWorldForward * 0.5f;
    const GameData* gd = G::dc.gd.get();
    // Without game data the board is still made, at a price of 0.
    const int price = gd ? gd->costSettingData.staffLoungeIdleDiamondCost : 0;
    // The callback can run long after this call, so it holds a checked reference to the lounge and
    // the sofa's index. A captured LoungeSeat reference would dangle once `lounges` is rebuilt.
    engine::Ref<StaffLounge> self(this);
    engine::GameObject& board = canvas->CreateTimeText(
        at, price, BuildingLevelData::GetTimeByDataID(kIdleTimeData),
        [self, k] {
            StaffLounge* lounge = self.get();
            LoungeSeat* rested = lounge ? lounge->Sofa(k) : nullptr;
            if (!rested) return;
            rested->blackMenState = BlackMenState::Rested;
            if (engine::GameObject* shown = rested->timeText.get()) shown->SetActive(false);
        },
        BuildType::StaffLounge, "blackmen_idle", ResourcesChannel::StaffReset, true, false);
    sofa.timeText = &board;
}

// The canvas named by the scene manager goes first; the search through the scene is the fallback
// when there is no manager or it names none.
WorldCanvas* StaffLounge::Canvas() const {
    const GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    if (registry && registry->sceneCanvas) return registry->sceneCanvas.get();
    return engine::FindObjectOfType<WorldCanvas>();
}

// Writes to the sofas that exist now. Sofas built later start again from the default of 3, so this
// has to follow InitStaffLounge.
void StaffLounge::SetBlackMenIdleTime(float value) {
    for (Lounge& room : lounges)
        for (LoungeSeat& sofa : room.loungeSeats)
            sofa.restedTime = value;
}

void StaffLounge::SetBlackMenWalkSpeed(float value) {
    speed = value;
    runSpeed = kRunSpeedFactor * value;
    // Reaches the teams made so far, seated and standing. Speed() is worked out at this moment, so
    // a bonus that changes later takes effect on these men only at the next call.
    for (const Team& team : blackMen)
        for (const auto& man : *team)
            if (Actor* live = man.get()) live->walkSpeed = Speed();
}

// The bonus is a share added to the base: a speed of 2 with an effect of 0.2 gives 2.4.
float StaffLounge::Speed() const {
    return speed * (1 + DirecotEffectData::Effect(DirecotEffectData::staffLoungeMoveSpeed));
}

float StaffLounge::RunSpeed() const {
    return runSpeed * (1 + DirecotEffectData::Effect(DirecotEffectData::staffLoungeMoveSpeed));
}

int StaffLounge::StaffCharge(int baseCharge) {
    return DirecotEffectData::Income(DirecotEffectData::staffLoungeIncome,
                                     DirecotEffectData::StaffLoungeAllIncome, baseCharge);
}

void StaffLounge::GainStaffLoungeCharge(Actor& corpse, bool vip) {
    const int amount = StaffCharge(charge);
    engine::Vector3 at = corpse.transform().position();
    // While a team carries the coffin the gain floats 3 units above its first man; without
    // lifters, or when that man is gone, it floats above the body.
    if (corpse.actorModel.HasLifters())
        if (const Actor* first = corpse.actorModel.lifters->front().get())
            at = first->transform().position();
    EffectManager::Instance().ShowProfitExp(at + engine::Vector3{0, 3, 0}, amount, vip, 4);
    if (World* world = World::Current())
        world->wallet().AddMoney(amount, ResourcesChannel::Staff, true);
    else
        Log::Warn("StaffLounge: no game controller to take the lounge's fee");
    VisitTally::Served(VisitTally::Lounge, amount);
}

void StaffLounge::ClickRoom(engine::Vector3 roomPos, int roomId) {
    curSelectRoomPos = roomPos;
    curRoomid = roomId;
}

void StaffLounge::UpgradeScene(int newLevel, bool isInit) {
    SceneBuildBase::UpgradeScene(newLevel, isInit);
    // Stored before the model is looked up, so GetCoffin uses the new level's coffin even when the
    // checks below return early.
    level = newLevel;
    const int index = newLevel - 1;
    engine::Transform* holder =
        index >= 0 && index < static_cast<int>(scenes.size()) && scenes[index]
            ? &scenes[index]->transform()
            : nullptr;
    // The last child of the level's scene object is taken as its model. Levels count from 1, so
    // level 1 reads `scenes[0]`.
    engine::Transform* root = holder && holder->childCount() > 0
                                  ? holder->GetChild(holder->childCount() - 1)->Find("Seat")
                                  : nullptr;
    if (!root) {
        Log::Error("StaffLounge '" + gameObject().name() + "': level " + std::to_string(newLevel) +
                   " has no \"Seat\" in its model");
        return;
    }
    // Child k of "Seat" belongs to sofa k, so the model has to list its seats in sofa order. If it
    // has too few, the loop stops and the sofas before that point keep the seats they were given.
    for (int k = 0; k < SofaCount(); ++k) {
        if (k >= root->childCount()) {
            Log::Error("黑衣人座位不够");
            return;
        }
        const engine::Transform* seat0 = Sofa(k)->seat[0].get();
        engine::Transform* object = seat0 ? seat0->parent() : nullptr;
        SeatShowWithLevel* seats =
            object ? object->gameObject().GetComponent<SeatShowWithLevel>() : nullptr;
        if (!seats) continue;
        engine::GameObject& seat = root->GetChild(k)->gameObject();
        seats->AddSeat(seat);
        // The new seat copies the sofa's active state, so a closed sofa doesn't show a seat after
        // an upgrade.
        seat.SetActive(object->gameObject().activeSelf());
    }
}

void StaffLounge::RegisterType() {
    engine::ComponentRegistry::Register<StaffLounge>("StaffLounge");
}
