#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "actors/actor_data.hpp"
#include "actors/actor_enums.hpp"
#include "actors/contact_movers.hpp"
#include "actors/npc_model.hpp"
#include "actors/npc_path.hpp"
#include "actors/path_queue.hpp"
#include "engine/animator.hpp"
#include "engine/routine.hpp"

class ActorCar;

enum class NPCType {
    Reception = 0,
    Dresser = 1,
    Doctor = 2,
    GraveDigger = 3,
    Driver = 4,
    Director = 5,
    Cremator = 6,
    TrafficAttendant = 7,
};
// Content names the kind by its number.
inline void ReadValue(const engine::json::Json& j, NPCType& out, const std::string& path,
                      engine::json::Errors& errors) {
    engine::ReadValue(j, out, path, errors);
}

// Set by the venues; only Idle lets a stroller stroll.
enum class NPCState { Idle = 0, Walk = 1, Work = 2, Stroll = 3, Noting = 4 };

// A staff character. It walks the waypoints it is given (its authored paths by index), runs its
// arrival callbacks on the frame after the last one, strolls about when idle, gives way to
// lighter staff it touches (never to one behind it), and a driver speeds up for a moment when
// tapped. It ticks itself; a subclass that replaces Awake, Start or Update runs the NPC step from
// its own.
class NPC : public engine::Cloneable<NPC, ActorData> {
  public:
    NPCType npcType = NPCType::Reception;
    NPCModel npcModel;
    NPCState npcState = NPCState::Idle;
    ActorBehavior actorBehavior = ActorBehavior::Nothing;
    std::vector<NPCPath> path;        // working paths, walked by index
    std::vector<NPCPath> strollPath;  // idle strolls
    PathQueue pathNode;
    engine::Ref<engine::Animator> animator;
    bool stopMove = false;  // stopped by a give-way
    engine::Ref<engine::GameObject> emoji;
    EmojiType emojiType = EmojiType::Time;
    engine::Vector3 emojiPosition{0, 3, 0};
    float idleTime = 0;        // idle seconds since the last stroll
    float strollNeedTime = 3;  // idle seconds before the next stroll
    bool isClicked = false;    // a tap boost runs
    engine::Ref<ActorCar> actorCar;

    template <class V>
    void Fields(V& v) {
        ActorData::Fields(v);
        v("npcType", npcType);
        v("path", path);
        v("strollPath", strollPath);
        v("emojiPosition", emojiPosition);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    // The engine ends the routines here; what they would have restored is restored now.
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override { GiveWay(other); }
    void OnTriggerStay(engine::Collider& other) override { GiveWay(other); }
    void OnTriggerExit(engine::Collider& other) override { contacts_.Forget(other); }

    // Appends the points (after emptying the queue with clear), aims and turns at the head and
    // resets the speed: runSpeed for a doctor, walkSpeed for the others.
    void SetPath(const std::vector<engine::Vector3>& points, bool clear);
    void SetPath(engine::Vector3 point);
    // Walks path[index] at runSpeed, backwards with reverse; a bad index or an empty path is
    // logged and leaves the queue alone.
    void WalkPath(int index, bool reverse);
    // Appends the points and stands for `delay` seconds before walking them.
    void DelaySetPath(std::vector<engine::Vector3> points, float delay);
    void Wait(float seconds, std::function<void()> callback);

    void PlayAnimation(std::string_view state);
    void IdleAnimation();
    void WorkAnimation();
    void DOLocalRotate(engine::Vector3 eulerAngles);

    // The tap boost of a moving driver: up to 2.5 × walkSpeed for 2 s, with 0.2 s ramps.
    void Clicked();

    // Shows the bubble of the type for 3 s. A Work bubble never replaces another kind that is
    // showing; it only makes sure that one hides within 3 s.
    void ShowEmoji(EmojiType type);
    void HideEmoji();
    void SetEmojiPostion(engine::Vector3 offset) { emojiPosition = offset; }

    void ShowBoxCollider() { SetBoxColliderEnabled(true); }
    void HideBoxCollider() { SetBoxColliderEnabled(false); }

  private:
    void AimAtHead();
    void RunArrivalCallbacks();
    void Stroll();
    void StrollWhenIdle();
    void KeepBubbleOver();
    void GiveWay(engine::Collider& other);
    void SetBoxColliderEnabled(bool on);
    // The car body runs while the driver moves it and stops when it stands; a car this driver
    // has not moved is left alone, for a customer may be driving it.
    void DriveCar();
    void StopDrivingCar();
    engine::Routine ResumeAfterDaze();
    engine::Routine ClickBoost();
    engine::Routine Ramp(float from, float to);
    engine::Routine HideEmojiLater();
    engine::Routine HoldStill(float delay);
    engine::Routine CallLater(float seconds, std::function<void()> callback);

    ContactMovers<NPC> contacts_;
    engine::RoutineHandle resumeRoutine_;
    engine::RoutineHandle emojiHideRoutine_;
    bool emojiHidePending_ = false;
    float boostStartSpeed_ = 0;
    std::optional<float> heldSpeed_;  // the speed a DelaySetPath hold gives back
    bool drivesCar_ = false;          // the car body runs because this driver moves it
};
