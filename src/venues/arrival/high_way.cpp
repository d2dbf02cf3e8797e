/*
 * Runs the arrival road as a queue of cars plus one separate VIP slot. ApplyHightWay gives an
 * actor its route and an arrival handler; from then on two one-second handlers drive the ordinary
 * cars, one adding up standing time and sending off those over the limit, the other offering the
 * head of the queue to the parking lot. The VIP skips the queue: its arrival leads to
 * VipGetOffCar, directly or after the offer, or to VipLeave. A stored flag per world remembers
 * that a VIP was received, so that a later arrival doesn't ask again.
 */
#include "venues/arrival/high_way.hpp"
#include "framework/saturating.hpp"
#include "framework/stored_number.hpp"
#include "game/process_state.hpp"

#include <algorithm>
#include <string>

#include "actors/actor.hpp"
#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/audio_manager.hpp"
#include "framework/effect_manager.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "game/ads_ctrl.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world_context.hpp"
#include "game/world_hud.hpp"
#include "sdk/game_ga_event.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/visit_tally.hpp"
#include "venues/visitor_charge.hpp"

namespace {

namespace Route {
constexpr int CarIn = 0;
constexpr int HearseIn = 1;
constexpr int AngryOut = 2;
constexpr int VipCarIn = 3;
constexpr int VipHearseIn = 4;
// Index 5 is left out here because it is public as HighWay::kVipCarAwayRoute.
constexpr int VipCarOutAfterBurial = 6;
constexpr int VipCarRefused = 7;
constexpr int VipHearseRefused = 8;
}  // namespace Route

constexpr int kMorgueWayOut = 2;
// Shares of the wait limit after which the emoji changes. With a limit of 10 a car standing for 6
// seconds shows the parking emoji, at 10 the angry one, and at 11 it leaves.
constexpr float kParkingEmojiShare = 0.5f;
constexpr float kAngryEmojiShare = 0.9f;
constexpr float kVipGetOffSide = 2;

GameSceneManager& Registry() {
    return GameSceneManager::Instance();
}

WorldHud* Hud() {
    WorldHud* hud = WorldHud::Current();
    if (!hud) Log::Warn("HighWay: the world scene has no HUD");
    return hud;
}

AdsCtrl* Ads() {
    WorldHud* hud = Hud();
    AdsCtrl* ads = hud ? hud->adsCtrl.get() : nullptr;
    // Warns only if the HUD exists, since Hud() has already logged a missing one.
    if (hud && !ads) Log::Warn("HighWay: the HUD has no ad controller");
    return ads;
}

AdsSceneInteraction* VipOffer() {
    AdsCtrl* ads = Ads();
    if (!ads) return nullptr;
    const auto& offers = ads->adsSceneInteractions;
    // The bounds check comes first, so a list that is too short and an empty entry both end as
    // null with the same warning.
    AdsSceneInteraction* offer = AdsCtrl::kVipInteraction < static_cast<int>(offers.size())
                                     ? offers[AdsCtrl::kVipInteraction].get()
                                     : nullptr;
    if (!offer) Log::Warn("HighWay: the ad controller has no VIP offer");
    return offer;
}

// Removes the actor and then the other one, whichever still exists, when `actor` arrives.
void RemoveOnArrival(Actor& actor, Actor* other) {
    // The handler runs much later, so it holds references that are checked on arrival instead of
    // raw pointers. A null `other` is allowed and simply skipped.
    engine::Ref<Actor> me(&actor);
    engine::Ref<Actor> with(other);
    actor.action += [me, with] {
        if (Actor* a = with.get()) a->Disable();
        if (Actor* a = me.get()) a->Disable();
    };
}

// The value is 1 from the moment the VIP gets off and 0 after a refusal; VipArrive reads it under
// the same per-world key.
void SetVipGoin(int value) {
    engine::PreferenceStore::Current().SetInt(PrefKeys::VipGoin(WorldContext::StoredWorld()),
                                              value);
}

}  // namespace

// Fields() remaps the fields; these are not fields: the cars on the road.
void HighWay::RemapReferences(const engine::CloneMap& map) {
    for (QueuedCar& car : visitorList)
        map.Remap(car.actor);
    map.Remap(vipActor);
    for (auto& car : speakerActor)
        map.Remap(car);
}

void HighWay::Start() {
    if (const GameData* gd = G::dc.gd.get())
        willingWatiTime = gd->timeSettingData.carWaitTime;
    else
        Log::Warn("HighWay: no configuration loaded; cars wait " + std::to_string(willingWatiTime) +
                  " s");
    angryCount_Car_Day = StoredNumber::ReadCount(PrefKeys::DeletCustomerCarDay);
    angryCount_Car_Total = StoredNumber::ReadCount(PrefKeys::DeletCustomerCarTotal);
    // Anger is registered before parking, so a car that passes its limit in this second leaves
    // before the queue asks for a space.
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>::Bind<&HighWay::ActorAngryTime>(*this);
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>::Bind<&HighWay::ApplyIntoParkingLotQueue>(*this);
}

void HighWay::OnDestroy() {
    // Both handlers are bound to this object, so they must be taken off before it goes; otherwise
    // the list would go on calling a destroyed road.
    ProcessState::Current().perSecondUpdataAction -=
        CallBack<>::Bind<&HighWay::ApplyIntoParkingLotQueue>(*this);
    ProcessState::Current().perSecondUpdataAction -=
        CallBack<>::Bind<&HighWay::ActorAngryTime>(*this);
}

bool HighWay::ApplyHightWay(Actor& actor, bool vip) {
    Actor* hearse = actor.relatedPerson.get();
    if (vip) {
        actor.SetPath(GetActorPath(Route::VipCarIn), false, true, true);
        if (hearse) hearse->SetPath(GetActorPath(Route::VipHearseIn), false, true, true);
        vipActor = &actor;
        // VIP cars never enter visitorList, so neither one-second handler touches them; this
        // arrival handler alone moves the visit on.
        actor.action += CallBack<>::Bind<&HighWay::VipArrive>(*this);
        return true;
    }
    actor.SetPath(GetActorPath(Route::CarIn), false, true, true);
    if (hearse) hearse->SetPath(GetActorPath(Route::HearseIn), false, true, true);
    // A bus takes one place in the queue, but each other passenger may have a body of their own,
    // whose hearse needs the route too. The bus actor is skipped because its hearse was routed
    // above.
    if (actor.IsBus)
        for (const auto& member : actor.BusActours) {
            Actor* other = member.get();
            if (!other || other == &actor) continue;
            if (Actor* body = other->relatedPerson.get())
                body->SetPath(GetActorPath(Route::HearseIn), false, true, true);
        }
    engine::Ref<Actor> me(&actor);
    actor.action += [me] {
        if (Actor* car = me.get()) {
            // These two values are what the one-second handlers look at: ActorAngryTime counts
            // only cars with no speed, and ApplyIntoParkingLotQueue asks only for a head in the
            // Wait state.
            car->speed = 0;
            car->actorState = ActorState::Wait;
        }
    };
    // The car is queued while still driving, which fixes its turn by entry order; its waiting time
    // stays 0 until it stands.
    visitorList.push_back({me, 0});
    return true;
}

void HighWay::ApplyIntoParkingLotQueue() {
    // Drops cars whose actor is gone, which also makes it valid to dereference the head below.
    std::erase_if(visitorList, [](const QueuedCar& car) { return !car.actor; });
    if (visitorList.empty()) return;
    Actor& head = *visitorList.front().actor;
    // If the head is still driving, nobody parks this second; cars behind it are not tried, so the
    // order holds.
    if (head.actorState != ActorState::Wait) return;
    ParkingLot* lot = Registry().parkingLot.get();
    if (!lot) {
        Log::Warn("HighWay: the scene has no parking lot");
        return;
    }
    engine::Ref<Actor> parked(&head);
    if (!lot->GetIntoParkingLot(head)) return;
    std::erase(speakerActor, parked);
    // Removes by actor and not by position, so the right entry goes even if the queue changed
    // during the call to the lot.
    std::erase_if(visitorList, [&](const QueuedCar& car) { return car.actor == parked; });
}

void HighWay::ActorAngryTime() {
    const float limit = willingWatiTime;
    // Indexed, without a step after a leave: the car behind moves up and is counted this second.
    for (std::size_t i = 0; i < visitorList.size();) {
        Actor* car = visitorList[i].actor.get();
        if (!car) {
            visitorList.erase(visitorList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Refers into the vector, so it must not be used after the erase below; that branch
        // continues at once.
        float& waited = visitorList[i].waitTime;
        // A moving car gains no time but keeps what it has already collected.
        if (car->speed <= 0) waited += 1;
        if (waited > limit) {
            visitorList.erase(visitorList.begin() + static_cast<std::ptrdiff_t>(i));
            LeaveInAnger(*car);
            continue;
        }
        if (waited > kAngryEmojiShare * limit) {
            // The emoji is requested again each second, while CarAudioPlay lets the horn sound
            // just once.
            car->ShowEmoji(EmojiType::Angry);
            CarAudioPlay(*car);
        } else if (waited > kParkingEmojiShare * limit) {
            car->ShowEmoji(EmojiType::Parking);
        }
        ++i;
    }
}

void HighWay::LeaveInAnger(Actor& car) {
    angryCount_Car_Day = SaturatingIncrement(angryCount_Car_Day);
    angryCount_Car_Total = SaturatingIncrement(angryCount_Car_Total);
    ++VisitTally::Counts().angryOnRoad;
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    // Written at each departure, so the next Start picks up the current counts.
    prefs.SetInt(PrefKeys::DeletCustomerCarDay, angryCount_Car_Day);
    prefs.SetInt(PrefKeys::DeletCustomerCarTotal, angryCount_Car_Total);

    // Old arrival handlers must go before the new route is set: the one from ApplyHightWay would
    // put the car back into Wait at the end of its way out.
    car.ActionClear();
    car.SetPath(GetActorPath(Route::AngryOut), false, true, false);
    car.actorBehavior = ActorBehavior::Angry;
    Actor* hearse = car.relatedPerson.get();
    if (hearse) {
        if (Morgue* morgue = Registry().morgue.get())
            hearse->SetPath(morgue->GetOutMorguePath(kMorgueWayOut), true, true, false);
        else
            Log::Warn("HighWay: the scene has no morgue for the hearse's way out");
    }
    car.ShowEmoji(EmojiType::AngryLevel);
    // Forgets the horn entry, so the list keeps no cars that have left the queue.
    std::erase(speakerActor, engine::Ref<Actor>(&car));

    WorldHud* hud = Hud();
    if (NewsFeed* feed = hud ? hud->feedsCtrl.get() : nullptr)
        feed->CreateOneMsg(FeedMsgType::Customer_Leave, nullptr,
                           -GetOneVisitorCharge(Registry(), false));
    else if (hud)
        Log::Warn("HighWay: the HUD has no news feed");

    // Has to come after ActionClear, which would wipe this handler as well. The hearse is removed
    // when the car arrives, wherever it is on its own route.
    RemoveOnArrival(car, hearse);
}

void HighWay::CarAudioPlay(Actor& actor) {
    const engine::Ref<Actor> car(&actor);
    if (std::find(speakerActor.begin(), speakerActor.end(), car) != speakerActor.end()) return;
    // Noted before the audio manager is looked up, so a car counts as having sounded even when
    // there is none.
    speakerActor.push_back(car);
    if (AudioManager* audio = AudioManager::instance.get()) audio->Car();
}

void HighWay::VipArrive() {
    EffectManager& effects = EffectManager::Instance();
    effects.ParkVIPWideShow();
    effects.ParkVIPHighShow();
    AdsCtrl* ads = Ads();
    // A stored 1 means the VIP was already let in, so the offer is skipped and the VIP gets off at
    // once.
    if (engine::PreferenceStore::Current().GetInt(PrefKeys::VipGoin(WorldContext::StoredWorld())) ==
        1) {
        if (ads) ads->IsVIPPrevious = true;
        VipGetOffCar();
        if (ads) ads->IsVIPEndOfProcess = false;
        return;
    }
    if (ads) ads->IsVIPPrevious = false;
    if (AdsSceneInteraction* offer = VipOffer()) offer->BtnShow();
}

void HighWay::VipGetOffCar() {
    Actor* vip = vipActor.get();
    if (!vip) return;
    if (engine::Transform* model = vip->actorModel.characterModel.get())
        model->gameObject().SetActive(true);
    const engine::Transform* car = vip->actorModel.car.get();
    // Without a car the VIP's own position serves as the starting point.
    const engine::Transform& side = car ? *car : vip->transform();
    // Two units along the car's right: a car at x = 10 whose right is +x puts the VIP at x = 12.
    vip->transform().set_position(side.position() + side.right() * kVipGetOffSide);
    if (Reception* reception = Registry().reception.get())
        reception->VipIntoRception(*vip);
    else
        Log::Warn("HighWay: the scene has no reception for the VIP");
    SetVipGoin(1);
    // The event counts from one: with VIPnumber at 3 it reports 4.
    GameGAEvent::Event(WorldContext::StoredWorld(),
                       "StartReceivingVIP:" + std::to_string(Cemetery::VIPnumber + 1));
}

void HighWay::VipLeave() {
    Actor* vip = vipActor.get();
    if (!vip) return;
    EffectManager& effects = EffectManager::Instance();
    effects.ParkVIPWideFalse();
    effects.ParkVIPHighFalse();
    // Emptied at once and not on arrival, so a second refusal or a late VipGetOffCar finds no VIP
    // and does nothing.
    vipActor = nullptr;
    vip->SetPath(GetActorPath(Route::VipCarRefused), true, true, true);
    RemoveOnArrival(*vip, nullptr);
    Actor* hearse = vip->relatedPerson.get();
    if (hearse) {
        hearse->SetPath(GetActorPath(Route::VipHearseRefused), true, true, true);
        // Car and hearse drive separate routes, so each is removed at its own arrival, unlike the
        // pair in LeaveInAnger.
        RemoveOnArrival(*hearse, nullptr);
    }
    if (AdsCtrl* ads = Ads()) ads->Leave();
    if (AdsSceneInteraction* offer = VipOffer()) offer->StartEnable();
    vip->ShowEmoji(EmojiType::Angry);
    if (hearse) hearse->ShowEmoji(EmojiType::Angry);
    SetVipGoin(0);
}

void HighWay::VipLevelfromCemetery(Actor& actor) {
    actor.SetPath(GetActorPath(Route::VipCarOutAfterBurial), false, true, true);
    engine::Ref<HighWay> road(this);
    engine::Ref<Actor> me(&actor);
    actor.action += [road, me] {
        Actor* visitor = me.get();
        if (!visitor) return;
        if (HighWay* self = road.get())
            if (self->vipActor == me) self->vipActor = nullptr;
        if (Actor* related = visitor->relatedPerson.get()) related->Disable();
        visitor->Disable();
    };
    // Set as soon as the car starts to leave, without waiting for the removal above.
    if (AdsCtrl* ads = Ads()) ads->IsVIPEndOfProcess = true;
}

void HighWay::VIPLookAdsVIPCarLeave() {
    if (AdsCtrl* ads = Ads()) ads->Leave();
}

void HighWay::RegisterType() {
    engine::ComponentRegistry::Register<HighWay>("HighWay");
}
