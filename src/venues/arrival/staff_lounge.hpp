#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "actors/actor_model.hpp"
#include "buildings/build_id.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/animator.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"

class Actor;
class WorldCanvas;

// What a sofa and its team are doing.
enum class BlackMenState {
    Idle = 0,    // the team rests, the rest timer runs
    Null = 1,    // the team is away
    GoSeat = 2,  // a team walks to the sofa
    Rested = 3,  // the team is ready
};

// One sofa of a lounge room: its four seats, the team seated on it and its rest progress.
struct LoungeSeat {
    std::array<engine::Ref<engine::Transform>, 4> seat;
    std::shared_ptr<ActorModel::Lifters> blackMen;  // none while that team is away
    BlackMenState blackMenState = BlackMenState::Rested;
    engine::Ref<engine::GameObject> timeText;  // the rest board
    float ildeTime = 0;                        // seconds rested so far
    float restedTime = 3;                      // the rest time
    bool unlock = false;
};

// One lounge room: its object, whose children 0 and 1 are its sofas.
struct Lounge {
    engine::Ref<engine::Transform> room;
    std::array<LoungeSeat, 2> loungeSeats;
    engine::Vector3 timeTextPoint{0, 6, -1};  // offset of a sofa's rest board from its seat 0
};

// The staff lounge: pallbearer teams of four rest on the sofas of its rooms, run out to carry a
// coffin when the morgue asks for them, and queue for a free sofa when they come home. It also
// runs the coffin lift every coffin rises from, pays its fee for each burial and keeps the
// world's offline stamp fresh. Sofa k is sofa k mod 2 of room k div 2.
class StaffLounge : public engine::Cloneable<StaffLounge, SceneBuildBase> {
  public:
    using Team = std::shared_ptr<ActorModel::Lifters>;

    // ---- authored ----
    std::vector<BuildId> buildIds;  // the room objects, in room order
    // Path i leads pallbearer i of a team from its sofa to the pick-up point.
    std::vector<engine::Ref<engine::Transform>> blackMenOutPath;
    // Entry level − 1 is the coffin model of that lounge level.
    std::vector<engine::Ref<engine::GameObject>> coffins;
    engine::Ref<engine::Transform> surplusBlackMenPrent;  // where teams beyond the sofas stand
    // The lift: states "Reload" (the coffin rises) and "prepare" (the lift resets); the rising
    // coffin follows its child "Coffin/90_coffin_2".
    engine::Ref<engine::Animator> coffinAnimator;
    engine::Ref<engine::Transform> masks;  // child k is the lock mask of sofa k
    engine::Ref<engine::Transform> cameraOffsetPoint;

    // ---- state ----
    std::vector<Lounge> lounges;
    std::vector<Team> blackMen;           // every team of the lounge
    std::deque<Team> blackMenNotSeat;     // teams waiting for a free sofa, first come first
    std::vector<Team> blackMenNewCreate;  // teams made standing that have never sat
    float speed = 0;                      // pallbearers' walk speed before bonuses
    float runSpeed = 2;                   // the faster speed before bonuses
    int charge = 0;                       // base fee of one burial
    int unlockRoom = 0;                   // open sofas
    int level = 1;                        // the lounge's building level
    static constexpr std::array<const char*, 4> blackMenIdleAnimationTrigger{"sitting", "warming",
                                                                             "drinking", "yawn"};
    bool isBlackMenGoHome = false;  // queueing a returning team and seating one take turns
    bool blackMenGoSeat = false;    // a reseating routine runs
    bool coffinUp = false;          // the lift serves a coffin
    bool isResetTime = false;       // the saved rest progress was restored
    engine::Vector3 curSelectRoomPos;
    int curRoomid = 1;

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("buildIds", buildIds);
        v("blackMenOutPath", blackMenOutPath);
        v("coffins", coffins);
        v("surplusBlackMenPrent", surplusBlackMenPrent);
        v("coffinAnimator", coffinAnimator);
        v("masks", masks);
        v("cameraOffsetPoint", cameraOffsetPoint);
    }

    // Adds the reseating step, then the rest step, to the one-second list, and starts the idle
    // display.
    void Start() override;
    void OnDestroy() override;

    // Builds the rooms and their teams: the first `roomCount` sofas open with ready teams, the
    // teams beyond the sofas standing in line.
    void InitStaffLounge(int roomCount);
    // Opens the next closed sofa, whose team is ready at once, or lines up one more standing team.
    void AddLoungeSeat();
    void SetBlackMenIdleTime(float value);
    // Sets the speeds (the run speed 2.5 ×) and every pallbearer's walk speed.
    void SetBlackMenWalkSpeed(float value);
    // The speeds with the lounge's move-speed bonus.
    float Speed() const;
    float RunSpeed() const;

    // Sends the first ready team to the pick-up point, to be attached to the body on arrival;
    // false when no team is ready.
    bool GetBlackMen(Actor& corpse);
    // The lift raises the body's coffin, one coffin at a time.
    void CoffinRiseAnimation(Actor& corpse);
    // A copy of the coffin model of the lounge's level under the body coffin's "90_coffin_2";
    // none (logged) without one.
    engine::GameObject* GetCoffin(Actor& corpse);
    // A team comes home and queues for a sofa; the given list is emptied.
    void BlackMenGoHomeFromCemetery(Team team);
    void BlackMenGoHomeFromCrematorium(Team team);

    // Pays the lounge's fee for one carried coffin on channel "lounge".
    void GainStaffLoungeCharge(Actor& corpse, bool vip);
    static int StaffCharge(int baseCharge);
    int GetStaffCharge() const { return StaffCharge(charge); }
    int Charge() override { return GetStaffCharge(); }

    void ClickRoom(engine::Vector3 roomPos, int roomId);
    // Seat 0 of the next sofa to open; false when every sofa is open.
    bool GetNextUpgradeTipPostion(engine::Vector3& position);
    bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                              CallBack<>& finish) override;
    // The base behaviour, then each sofa's seat of the new level model.
    void UpgradeScene(int level, bool isInit) override;

    // One-second steps: a waiting team takes a free sofa; the sofas rest and the offline stamp
    // is written.
    void BlackMenGoSeat();
    void BlackMenIdle();
    // The resting pallbearers' bubbles and idle animations.
    void BlackMenIdleEmoji();

    // Sofa k in walking order; none outside the rooms.
    LoungeSeat* Sofa(int k);
    int SofaCount() const { return static_cast<int>(lounges.size()) * 2; }

    static void RegisterType();

  private:
    // A standing team whose pallbearers stand `firstSlot` to `firstSlot` + 3 steps along the
    // standing point's forward axis, queued for a sofa.
    void QueueStandingTeam(int firstSlot);
    void MakeSofaTeam(LoungeSeat& sofa);
    void MakeRestBoard(int k);
    void OpenSofa(int k);
    void SetMaskShown(int k, bool shown);
    engine::Routine BlackMenGoHome_(Team team);
    engine::Routine BlackMenGoSeatIE();
    engine::Routine CoffinRiseAnimation_(engine::Ref<Actor> corpse);
    engine::Routine RepeatIdleEmoji();
    void CapacityUpdadta();
    WorldCanvas* Canvas() const;
};
