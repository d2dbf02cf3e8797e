#pragma once

#include <memory>
#include <vector>

#include "actors/actor.hpp"
#include "actors/actor_model.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/game_object.hpp"
#include "engine/routine.hpp"

#include "actors/actor_model.hpp"
#include <vector>

#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"

// The staff lounge of the pallbearer teams. So far only its place among the venues of a world
// scene, its share of one visitor's price, as its building model last set it, and the teams sent
// home from the farewell rooms, which it records and empties.
class StaffLounge : public engine::Cloneable<StaffLounge, SceneBuildBase> {
  public:
    int staffCharge = 0;
    int teamsHomeFromCrematorium = 0;
    std::size_t bearersHomeFromCrematorium = 0;

    int GetStaffCharge() const { return staffCharge; }

    // ---- set by the building model; so far only recorded ----
    int charge = 0;
    int roomCount = 0;  // seats the lounge started with
    int addedSeats = 0;
    float idleTime = 0, walkSpeed = 0;

    void InitStaffLounge(int count) { roomCount = count; }
    void AddLoungeSeat() { ++addedSeats; }
    void SetBlackMenIdleTime(float time) { idleTime = time; }
    void SetBlackMenWalkSpeed(float speed) { walkSpeed = speed; }
    void BlackMenGoHomeFromCrematorium(std::shared_ptr<ActorModel::Lifters> team) {
        ++teamsHomeFromCrematorium;
        if (!team) return;
        bearersHomeFromCrematorium += team->size();
        team->clear();
    }
    // So far only records the tapped rooms: where and which.
    struct RoomClick {
        engine::Vector3 roomPos;
        int roomId;
    };
    std::vector<RoomClick> roomClicks;
    void ClickRoom(engine::Vector3 roomPos, int roomId) { roomClicks.push_back({roomPos, roomId}); }
    // So far only a stand-in of the teams: `restedTeams` teams can be granted; a granted body gets
    // a fresh team of four 0.1 s later; the coffin rises at once; a team sent home is counted and
    // emptied.
    int restedTeams = 0;
    int teamsHome = 0;
    float walkSpeed = 2, runSpeed = 4;

    float Speed() const { return walkSpeed; }
    float RunSpeed() const { return runSpeed; }
    bool GetBlackMen(Actor& corpse) {
        if (restedTeams <= 0) return false;
        --restedTeams;
        StartCoroutine(AttachTeam(engine::Ref<Actor>(&corpse)));
        return true;
    }
    void CoffinRiseAnimation(Actor& corpse) { corpse.actorState = ActorState::Walk; }
    void BlackMenGoHomeFromCemetery(std::shared_ptr<ActorModel::Lifters> team) {
        ++teamsHome;
        if (team) team->clear();
    }

  private:
    engine::Routine AttachTeam(engine::Ref<Actor> corpse) {
        co_await engine::WaitForSeconds{0.1f};
        Actor* body = corpse.get();
        if (!body) co_return;
        auto team = std::make_shared<ActorModel::Lifters>();
        for (int i = 0; i < 4; ++i)
            team->emplace_back(&engine::GameObject::Create("BlackMan").AddComponent<Actor>());
        body->actorModel.ShowCoffin(team);
    }
};
