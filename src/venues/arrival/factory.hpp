#pragma once

#include <optional>
#include <string>
#include <vector>

#include "actors/actor_registry.hpp"
#include "actors/actor_templates.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "framework/callback.hpp"
#include "venues/arrival/visitor_register.hpp"

class Actor;
class World;
namespace engine {
class Button;
}

// The customer spawner of a world scene. It brings a customer (a visitor with family in a car and
// the body in a hearse) onto the arrival road every few seconds, and more on the new-customer
// button, the extra-customer roll, the ad burst and the bus, VIP and worshipper events; it owns
// the registry of live actors and ticks them each frame and each fixed step, and hands out copies
// of the templates other venues need. Templates are switched-off objects of the scene.
class Factory : public engine::Cloneable<Factory>, public ActorRegistry, public ActorTemplates {
  public:
    // ---- scene content ----
    engine::Ref<engine::GameObject> visitorActor;  // visitor and family member, with its Actor
    engine::Ref<engine::GameObject> corpseAcort;   // body: coffin first child, "BoneAshBox"
    std::vector<engine::Ref<engine::GameObject>> car;
    std::vector<engine::Ref<engine::GameObject>> Bus;
    engine::Ref<engine::GameObject> hearseCar;
    std::vector<engine::Ref<engine::GameObject>> vipCar;
    engine::Ref<engine::GameObject> vipHearseCar;
    engine::Ref<engine::Transform> visitorCreatePoint;        // first child: the guide anchor
    engine::Ref<engine::Transform> corpseCreatePoint;         // first child: the guide anchor
    std::vector<engine::Ref<engine::GameObject>> corpse;      // body character models
    std::vector<engine::Ref<engine::GameObject>> variantVip;  // VIP character models
    engine::Ref<engine::GameObject> graveDigger;
    engine::Ref<engine::GameObject> barrow;        // the morgue doctor's stretcher
    engine::Ref<engine::GameObject> coffinLifter;  // pallbearer, made by the staff lounge
    engine::Ref<engine::GameObject> vipHeadSign;
    std::vector<engine::Ref<engine::GameObject>> flowerPrefabs;

    // ---- state ----
    int visitorIndex = 1;  // names and give-way weight of visitors
    int corpseIndex = 1;
    int customersSpawned = 0;  // bodies brought in since the scene started, VIP ones included
    std::vector<engine::Ref<engine::GameObject>> variant;  // the model pool of visitors
    std::vector<bool> variantCame;                         // per model: already seen in play
    engine::Ref<engine::Button> addCarBtn;                 // the HUD's new-customer button
    int SpawnTime = 0;                                     // seconds until the next loop spawn
    engine::Ref<Actor> newCustomer;                        // made by the last button tap
    float addCarBtnTime = 0;                               // seconds since the last tap
    float minspawntime = 0, maxspawntime = 0;              // the star row's draw range
    float reduceSpawntime = 0;                             // the passenger-flow billboard's time
    float reduceAddGuestBtnCDTime = 0;                     // the button's cooldown
    float staio = 0.1f;                                    // passenger-flow boost ratio
    CallBack<> newbieGuideAddCarCallBack;                  // runs once on the next tap
    engine::Ref<Actor> WorshipBisitor;                     // the VIP worshipper out now
    bool isFollowWorship = false;
    std::optional<VisitorRegister> visitorRegister;
    bool IsSpecialEvents = false;  // the bus event runs: every spawn is a bus party
    float SpeedUpChange = 1;
    int BusCustomerNumber = 3;
    int SpecialEvenCarCount = 0;  // cars of one ad burst
    float SpecialEvenCreateSecond = 1;
    int NowASpecialEvenNumber = 0;  // cars of the running burst still to come (saved)
    float NowUpdateTime = 0;

    template <class V>
    void Fields(V& v) {
        v("visitorActor", visitorActor);
        v("corpseAcort", corpseAcort);
        v("car", car);
        v("Bus", Bus);
        v("hearseCar", hearseCar);
        v("vipCar", vipCar);
        v("vipHearseCar", vipHearseCar);
        v("visitorCreatePoint", visitorCreatePoint);
        v("corpseCreatePoint", corpseCreatePoint);
        v("corpse", corpse);
        v("variantVip", variantVip);
        v("graveDigger", graveDigger);
        v("barrow", barrow);
        v("coffinLifter", coffinLifter);
        v("vipHeadSign", vipHeadSign);
        v("flowerPrefabs", flowerPrefabs);
    }
    static void RegisterType();

    // ---- lifecycle and ticking ----
    // Start-up: the extra-customer roll, the spawn range, the spawn loop unless the newbie guide
    // runs, the button, the resumed VIP and parked customers, the ad values and a saved burst.
    void InitFactory();
    // Starts the spawn loop, the first customer at once; a running loop is left as it is.
    void StartSpawn();
    // Ticks the existing, active actors; the fixed step also drops destroyed ones. The frame
    // step also runs the developer keys, the ad burst and the worshipper's camera follow.
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // ---- spawns ----
    void GuideGrow() { VisitorCrossTheThreshold(true); }
    // One ordinary customer; returns the visitor, or nothing without the templates.
    Actor* VisitorCrossTheThreshold(bool IsGuide);
    // One bus party; returns its main visitor.
    Actor* VisitorCrossBusTheThreshold();
    void VipVisitorCrossTheThreshold();
    void WorshipTheThreshold();

    // ---- intervals, boosts and the ad burst ----
    // Reloads the draw range from the star row of the world's star level.
    void LoadNowDataSpawnTime();
    void UpdateSpecialEvebCarCount(int snumber);
    void ReduceSpawntimeTime(float time) { reduceSpawntime = time; }
    void ReduceAddGuestBtnCDTime(float time) { reduceAddGuestBtnCDTime = time; }
    // Starts a burst of SpecialEvenCarCount customers: one now, the rest one per
    // SpecialEvenCreateSecond; the count still to come is saved at every change.
    void AdsCreatCustomer();
    void AllActorSpeedUp();
    void EndSpeedUp();

    // ---- the model pool ----
    // Appends the models as seen.
    void InitVisitor(const std::vector<engine::Ref<engine::GameObject>>& models);
    // Appends the model as not yet seen; its first visitor is flagged new. A model already in the
    // pool is ignored.
    void AddNewVisitorModel(engine::GameObject& model);
    // `count` new visitors whose models differ from model `fristindex`, drawn among the seen
    // models (the VIP ones among all VIP models); too few draws are made up from the other models,
    // the leader's own only when there is no other. Nothing, with a log line, when there are fewer
    // models than `count` or no visitor template.
    std::vector<Actor*> GetVisitors(int fristindex, int count) override;
    std::vector<Actor*> GetVipVisitors(int fristindex, int count) override;

    // ---- template copies and anchors ----
    // A new copy of a bouquet drawn uniformly from `flowerPrefabs`; nothing when there is none.
    engine::GameObject* GetFlower() override;
    // A new copy of the barrow, of the grave digger; nothing, with a log line, without one.
    engine::GameObject* GetBarrow() override;
    engine::GameObject* GetGraveDigger();
    // World position of the first child of each spawn point (the point itself without one).
    engine::Vector3 FirstVisitorPos() const;
    engine::Vector3 FirstCorpsePos() const;

    // ---- the new-customer button ----
    // One-second handler: counts the cooldown, then shows the button with its hint hand.
    void NewBieGuideButtonTime();
    void AddCarBtnOnClick();

  private:
    // The owners of the world scene's state when the scene has a controller.
    static World* Controller();
    static bool NewbieGuideRuns();

    engine::Routine SpawnLoop();
    // One loop step: sets SpawnTime, spawns, counts the spawn for the extra-customer roll.
    void InVokeVisitorCrossTheThreshold();
    Actor* SpawnOrdinaryOrBus();
    void InitAdsCreatCustomer();
    void SaveBurstCount() const;
    void RunBurst();
    void RunDeveloperKeys();
    void FollowWorshipper();
    engine::Routine RespawnParkedCustomers(int count);
    engine::Routine SpawnVipLater();
    engine::Routine FollowNewCustomer(engine::Ref<Actor> customer);
    void ShowButtonHint();

    // ---- making actors ----
    engine::GameObject* Copy(const engine::Ref<engine::GameObject>& original,
                             const char* what) const;
    // A copy of an actor template; nothing, with a log line, when it has no Actor.
    Actor* CopyActor(const engine::Ref<engine::GameObject>& original, const char* what) const;
    engine::GameObject* CopyAny(const std::vector<engine::Ref<engine::GameObject>>& originals,
                                const char* what) const;
    // A visitor with a vehicle drawn from `vehicles` (none without), its model and a family of
    // two.
    Actor* CreateVisitor(const std::vector<engine::Ref<engine::GameObject>>* vehicles);
    Actor* CreateVipVisitor();
    Actor* CreateCorpse();
    Actor* CreateVipCross();
    // Activates a copy of a switched-off template at the point, under the name.
    static void Place(engine::GameObject& object, const engine::Transform* point,
                      const std::string& name);
    void GiveVehicle(Actor& actor, engine::GameObject& vehicle) const;
    void GiveSpeeds(Actor& actor) const;
    // The index of the next visitor's model: the first unseen model, marked seen, else a random
    // one; -1 with an empty pool.
    int GetVisitor(bool& isNew);
    void ApplyGuideOffset(Actor& visitor) const;
    void SendToRoad(Actor& visitor, bool isVip) const;
    std::vector<Actor*> MakeFamilyVisitors(
        const std::vector<engine::Ref<engine::GameObject>>& models, const std::vector<bool>* seen,
        int fristindex, int count);

    engine::RoutineHandle spawnLoop_;
    engine::RoutineHandle follow_;
    int buttonListener_ = -1;
};
