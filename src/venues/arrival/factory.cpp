/*
 * Brings visitors into the world and steps the actors every frame. InitFactory reads the settings,
 * starts the timed spawn loop and picks up customers left over from saved preferences; Update then
 * runs the ad burst, the worshipper camera and the actor list. The size of a running burst is
 * stored after each change, so InitAdsCreatCustomer can carry it on later. OnDestroy takes back
 * the callbacks InitFactory registered.
 */
#include "venues/arrival/factory.hpp"
#include "framework/stored_star.hpp"
#include "game/process_state.hpp"
#include "game/world.hpp"

#include <algorithm>

#include "actors/actor.hpp"
#include "devtools/gm.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/random.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/pref_keys.hpp"
#include "game/ads_ctrl.hpp"
#include "game/camera_manager.hpp"
#include "game/speed_manager.hpp"
#include "game/world_hud.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/spawn_interval.hpp"
#include "venues/arrival/spawner_settings.hpp"
#include "venues/disposal/cemetery.hpp"

namespace {

constexpr float kParkedCustomerGap = 6;  // seconds between the re-spawned parked customers
// Inclusive: with 7 VIP graves in use the visitor still comes back, with 8 not.
constexpr int kMostVipGravesForResume = 7;

int StarLevel(int world) {
    return StoredStar(world);
}

}  // namespace

void Factory::RegisterType() {
    engine::ComponentRegistry::Register<Factory>("Factory");
}

World* Factory::Controller() {
    return World::Current();
}

bool Factory::NewbieGuideRuns() {
    return WorldContext::GuideRunning();
}

// ---- lifecycle and ticking ----

void Factory::InitFactory() {
    visitorRegister.emplace();
    // Needed before StartSpawn, because the loop's first pass already draws from this range.
    LoadNowDataSpawnTime();
    InitVisitor({});
    if (!NewbieGuideRuns()) StartSpawn();
    if (WorldHud* hud = engine::FindObjectOfType<WorldHud>()) addCarBtn = hud->newGuest;
    if (engine::Button* button = addCarBtn.get()) {
        engine::Ref<Factory> self(this);
        // The returned handle is kept so that OnDestroy can remove exactly this listener from a
        // button the HUD owns.
        buttonListener_ = button->onClick.AddListener([self] {
            if (Factory* factory = self.get()) factory->AddCarBtnOnClick();
        });
        button->gameObject().SetActive(false);
    }
    const ADSRatioMsg& ratios = SpawnerSettings::AdsRatios();
    staio = ratios.Flowssatio;

    const int world = WorldContext::CurrentWorld();
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const Cemetery* cemetery = engine::FindObjectOfType<Cemetery>();
    const int vipGravesUsed = cemetery ? cemetery->GetVipUsedCount() : 0;
    // A scene without a cemetery counts as 0 used graves and does not block the VIP.
    if (prefs.GetInt(PrefKeys::VipGoin(world)) == 1 && vipGravesUsed <= kMostVipGravesForResume)
        StartCoroutine(SpawnVipLater());
    const ParkingLot* lot = engine::FindObjectOfType<ParkingLot>();
    // World 1 brings parked customers back only once its guide preference is 1; other worlds do so
    // regardless.
    if (lot && (prefs.GetInt(PrefKeys::NewbieGuide(world)) == 1 || world != 1))
        StartCoroutine(RespawnParkedCustomers(lot->ReadParkingLotCarCount()));
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>::Bind<&Factory::NewBieGuideButtonTime>(*this);

    SpeedUpChange = ratios.MoveSpeedAdd;
    BusCustomerNumber = ratios.BusPeopleNumber;
    UpdateSpecialEvebCarCount(StarLevel(world));
    SpecialEvenCreateSecond = ratios.SpecialEvenCreateSecond;
    InitAdsCreatCustomer();
}

void Factory::StartSpawn() {
    // A second call leaves the running loop alone; two loops would bring visitors at twice the
    // pace.
    if (spawnLoop_) return;
    spawnLoop_ = StartCoroutine(SpawnLoop());
}

void Factory::OnDestroy() {
    // Must bind the same method and object as InitFactory did, or the per-second action would go
    // on calling a factory that no longer exists.
    ProcessState::Current().perSecondUpdataAction -=
        CallBack<>::Bind<&Factory::NewBieGuideButtonTime>(*this);
    if (engine::Button* button = addCarBtn.get()) button->onClick.RemoveListener(buttonListener_);
}

void Factory::Update() {
    if (GM::developerKeys) RunDeveloperKeys();
    RunBurst();
    FollowWorshipper();
    // One pass over the handles: the gone ones are dropped as the walk meets them, the live ones
    // closed up in their order before their step. Indexed: a callback may make actors, which
    // appends to the list; one that walks the list meets each live actor once.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < actorList.size(); ++i) {
        Actor* actor = actorList[i].get();
        if (!actor) continue;
        // With the list A, gone, C, the last moves from index 2 to 1, `kept` ends at 2 and the
        // resize below cuts the leftover tail. The raw pointer taken above stays usable because
        // the move affects the handle, not the actor.
        if (kept != i) actorList[kept] = std::move(actorList[i]);
        ++kept;
        // Inactive actors keep their place in the list and merely miss this step.
        if (actor->gameObject().activeInHierarchy()) actor->AcotrUpdate();
    }
    actorList.resize(kept);
}

void Factory::FixedUpdate() {
    // Indexed: the list may grow while it is walked.
    for (std::size_t i = 0; i < stoppedList.size(); ++i) {
        Actor* actor = stoppedList[i].get();
        if (actor && actor->stopMove && actor->gameObject().activeInHierarchy())
            actor->AcotrFixedUpdate();
    }
    // Removal waits until the walk is over, so indices stay valid while the callbacks run. An
    // inactive actor that is still stopped remains listed.
    std::erase_if(stoppedList, [](const engine::Ref<Actor>& a) { return !a || !a->stopMove; });
}

void Factory::RunDeveloperKeys() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::C) && !Input::GetKey(KeyCode::Z))
        VisitorCrossTheThreshold(false);
    if (Input::GetKeyDown(KeyCode::V)) VipVisitorCrossTheThreshold();
    if (Input::GetKeyDown(KeyCode::T)) WorshipTheThreshold();
    if (Input::GetKeyDown(KeyCode::X)) VisitorCrossBusTheThreshold();
}

void Factory::FollowWorshipper() {
    const Actor* worshipper = WorshipBisitor.get();
    if (!worshipper || !isFollowWorship) return;
    const World* game = Controller();
    // While this flag is set the camera is left alone, although isFollowWorship stays on.
    if (game && game->taps().m_bIsUnFollow) return;
    if (CameraManager* camera = engine::FindObjectOfType<CameraManager>())
        camera->MoveToTarget(worshipper->transform().position(), 0);
}

// ---- the spawn loop ----

engine::Routine Factory::SpawnLoop() {
    while (true) {
        // The first visitor comes without a wait. Each pass draws SpawnTime itself, so the wait
        // below uses the interval just drawn.
        InVokeVisitorCrossTheThreshold();
        co_await engine::WaitForSeconds{static_cast<float>(SpawnTime)};
    }
}

void Factory::InVokeVisitorCrossTheThreshold() {
    const int draw = engine::Random::Current().Range(static_cast<int>(minspawntime),
                                                     static_cast<int>(maxspawntime));
    // Without an AdsCtrl in the scene the interval is worked out as if no ad flow were on.
    const AdsCtrl* ads = engine::FindObjectOfType<AdsCtrl>();
    SpawnTime = SpawnInterval(reduceSpawntime, draw, ads && ads->IsADSFlows, staio);
    SpawnOrdinaryOrBus();
    if (!visitorRegister) visitorRegister.emplace();
    // The register can call for one more visitor, so a single pass brings one or two.
    if (visitorRegister->VisitorRegisterOne()) SpawnOrdinaryOrBus();
}

Actor* Factory::SpawnOrdinaryOrBus() {
    return IsSpecialEvents ? VisitorCrossBusTheThreshold() : VisitorCrossTheThreshold(false);
}

void Factory::LoadNowDataSpawnTime() {
    const SpawnerSettings::SpawnRange range =
        SpawnerSettings::SpawnTimeRange(StarLevel(WorldContext::CurrentWorld()));
    minspawntime = range.min;
    maxspawntime = range.max;
}

engine::Routine Factory::RespawnParkedCustomers(int count) {
    for (int i = 0; i < count; ++i) {
        // No wait before the first: three customers come at about 0, 6 and 12 seconds.
        if (i > 0) co_await engine::WaitForSeconds{kParkedCustomerGap};
        SpawnOrdinaryOrBus();
    }
}

engine::Routine Factory::SpawnVipLater() {
    co_await engine::WaitForSeconds{1};
    VipVisitorCrossTheThreshold();
}

// ---- boosts and the ad burst ----

void Factory::UpdateSpecialEvebCarCount(int snumber) {
    const std::vector<int>& sizes = SpawnerSettings::AdsRatios().SpecialEvenCarCount;
    // Star counts outside 0 to 5 use the nearest end, so 8 reads entry 5. If the table is too
    // short for the index, the earlier size stays in force.
    const int index = std::clamp(snumber, 0, 5);
    if (static_cast<std::size_t>(index) >= sizes.size()) {
        engine::LogWarning("Factory: ADSRatioMsg.SpecialEvenCarCount has no entry " +
                           std::to_string(index));
        return;
    }
    SpecialEvenCarCount = sizes[static_cast<std::size_t>(index)];
}

void Factory::AdsCreatCustomer() {
    // One customer comes right away and the rest are owed: a size of 5 stores 4 and spawns 1. A
    // size of 0 or 1 leaves nothing for RunBurst.
    NowASpecialEvenNumber = std::max(SpecialEvenCarCount - 1, 0);
    SaveBurstCount();
    NowUpdateTime = 0;
    VisitorCrossTheThreshold(false);
}

void Factory::InitAdsCreatCustomer() {
    // A negative stored count is treated as no burst.
    NowASpecialEvenNumber =
        std::max(engine::PreferenceStore::Current().GetInt(PrefKeys::AdsSpecialEven2Count), 0);
    NowUpdateTime = 0;
    if (NowASpecialEvenNumber == 0) return;
    AdsCtrl* ads = engine::FindObjectOfType<AdsCtrl>();
    AdsEfficient* burst = ads && ads->adsEfficients.size() > AdsCtrl::kBurstItem
                              ? ads->adsEfficients[AdsCtrl::kBurstItem].get()
                              : nullptr;
    if (burst) burst->SetClickOnceInit();
}

void Factory::SaveBurstCount() const {
    engine::PreferenceStore::Current().SetInt(PrefKeys::AdsSpecialEven2Count,
                                              NowASpecialEvenNumber);
}

// Lets one owed customer in per SpecialEvenCreateSecond and tells the ad item once the last has
// come.
void Factory::RunBurst() {
    if (NowASpecialEvenNumber <= 0) return;
    NowUpdateTime += engine::Time::deltaTime();
    if (NowUpdateTime < SpecialEvenCreateSecond) return;
    // Restarts from zero and drops the excess, so a long frame brings one customer, not several:
    // at an interval of 2, reaching 2.3 does not shorten the next wait.
    NowUpdateTime = 0;
    --NowASpecialEvenNumber;
    SaveBurstCount();
    VisitorCrossTheThreshold(false);
    if (NowASpecialEvenNumber > 0) return;
    AdsCtrl* ads = engine::FindObjectOfType<AdsCtrl>();
    AdsEfficient* burst = ads && ads->adsEfficients.size() > AdsCtrl::kBurstItem
                              ? ads->adsEfficients[AdsCtrl::kBurstItem].get()
                              : nullptr;
    if (burst) burst->SetADNoUse();
}

void Factory::AllActorSpeedUp() {
    IsSpeedUp = true;
    // Only actors active at this moment are sped up one by one; the coefficient set after the loop
    // is shared through SpeedManager. EndSpeedUp undoes both in the same order.
    for (const engine::Ref<Actor>& ref : actorList)
        if (Actor* actor = ref.get(); actor && actor->gameObject().activeInHierarchy())
            actor->SpeedUp();
    SpeedManager::SpeedCoefficient = SpeedUpChange;
}

void Factory::EndSpeedUp() {
    IsSpeedUp = false;
    for (const engine::Ref<Actor>& ref : actorList)
        if (Actor* actor = ref.get(); actor && actor->gameObject().activeInHierarchy())
            actor->OverSpeedUp();
    SpeedManager::SpeedCoefficient = 1;
}

// ---- the model pool ----

void Factory::InitVisitor(const std::vector<engine::Ref<engine::GameObject>>& models) {
    for (const engine::Ref<engine::GameObject>& model : models) {
        // variant and variantCame are parallel lists, so an entry must be added to both. Models
        // given here are marked true, those from AddNewVisitorModel false.
        variant.push_back(model);
        variantCame.push_back(true);
    }
}

void Factory::AddNewVisitorModel(engine::GameObject& model) {
    // Compared by object identity, so adding the same model again changes nothing, while a
    // separate copy of it counts as new.
    const bool known = std::any_of(variant.begin(), variant.end(),
                                   [&](const auto& held) { return held.get() == &model; });
    if (known) return;
    variant.emplace_back(model);
    variantCame.push_back(false);
}

// ---- template copies and anchors ----

engine::GameObject* Factory::GetFlower() {
    return CopyAny(flowerPrefabs, "flowerPrefabs");
}

engine::GameObject* Factory::GetBarrow() {
    return Copy(barrow, "barrow");
}

engine::GameObject* Factory::GetGraveDigger() {
    return Copy(graveDigger, "graveDigger");
}

engine::Vector3 Factory::FirstVisitorPos() const {
    const engine::Transform* point = visitorCreatePoint.get();
    if (!point) return {};
    // The first child is preferred as the anchor, then the point itself; without a point the
    // result is the default vector.
    const engine::Transform* anchor = point->childCount() > 0 ? point->GetChild(0) : point;
    return anchor->position();
}

engine::Vector3 Factory::FirstCorpsePos() const {
    const engine::Transform* point = corpseCreatePoint.get();
    if (!point) return {};
    // Same fallback as in FirstVisitorPos, so a corpse point without children still gives a
    // position.
    const engine::Transform* anchor = point->childCount() > 0 ? point->GetChild(0) : point;
    return anchor->position();
}
