// The spawner's VIP customers, in a VIP car with the body in a VIP hearse, and the VIP
// worshippers it sends to the VIP graves.
#include "actors/actor.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "game/ads_ctrl.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/disposal/cemetery.hpp"

// Yields null, and makes no car, if the visitor itself can't be copied. A missing car, variant or
// head sign is tolerated: that step is skipped and the VIP is still returned.
Actor* Factory::CreateVipVisitor() {
    Actor* vip = CopyActor(visitorActor, "visitorActor");
    if (!vip) return nullptr;
    engine::GameObject* object = &vip->gameObject();
    const std::string number = std::to_string(visitorIndex);
    Place(*object, visitorCreatePoint.get(), "VIP_Visitor_" + number);
    if (engine::GameObject* vehicle = CopyAny(vipCar, "vipCar")) {
        Place(*vehicle, visitorCreatePoint.get(), "VIPCar_" + number);
        GiveVehicle(*vip, *vehicle);
    }
    vip->meetWeight = 0.1f;
    vip->actorType = ActorType::VipVisitor;
    if (!variantVip.empty()) {
        // The draw is used directly as an index, so the upper bound has to be exclusive: three
        // variants give 0, 1 or 2.
        const int model = engine::Random::Current().Range(0, static_cast<int>(variantVip.size()));
        if (const engine::GameObject* source = variantVip[static_cast<std::size_t>(model)].get()) {
            engine::GameObject& figure = engine::Instantiate(*source);
            // The figure stays hidden during the drive in; HighWay::VipGetOffCar activates the
            // actor's character model when the VIP steps out.
            figure.SetActive(false);
            vip->SetCharacterModel(figure.transform(), false);
            if (engine::GameObject* sign = Copy(vipHeadSign, "vipHeadSign"))
                sign->transform().SetParent(&figure.transform(), false);
        }
        vip->ModelIndex = model;
    }
    GiveSpeeds(*vip);
    vip->actorModel.AddFamily(*vip, 2, true);
    return vip;
}

Actor* Factory::CreateVipCross() {
    Actor* body = CreateCorpse();
    if (!body) return nullptr;
    body->gameObject().set_name("VIPCorpse_" + std::to_string(corpseIndex));
    // The body is named before the count drops: with corpseIndex at 8 it is called VIPCorpse_8 and
    // the index ends at 7.
    --corpseIndex;
    if (engine::GameObject* vipHearse = Copy(vipHearseCar, "vipHearseCar")) {
        // The ordinary hearse goes only once the VIP copy exists, so a failed copy leaves the body
        // with the car CreateCorpse gave it.
        if (const engine::Transform* ordinary = body->actorModel.car.get())
            engine::Destroy(&ordinary->gameObject());
        Place(*vipHearse, corpseCreatePoint.get(), "VIPhearseCar_" + std::to_string(visitorIndex));
        GiveVehicle(*body, *vipHearse);
    }
    body->meetWeight = 0;
    body->actorType = ActorType::VipVisitor;
    return body;
}

void Factory::VipVisitorCrossTheThreshold() {
    if (AdsCtrl* ads = engine::FindObjectOfType<AdsCtrl>()) ads->ADSStateON();
    Actor* vip = CreateVipVisitor();
    if (!vip) return;
    // Both links are set before the VIP is sent off, because HighWay::ApplyHightWay finds the
    // hearse through relatedPerson. Without a body the VIP drives in alone.
    if (Actor* body = CreateVipCross()) {
        vip->relatedPerson = body;
        body->relatedPerson = vip;
    }
    SendToRoad(*vip, true);
}

// Uses the same visitor and car as a burial VIP, but makes no body and hands the actor to the
// cemetery instead of the road.
void Factory::WorshipTheThreshold() {
    Actor* worshipper = CreateVipVisitor();
    if (!worshipper) return;
    WorshipBisitor = worshipper;
    if (Cemetery* cemetery = engine::FindObjectOfType<Cemetery>())
        cemetery->ApplyIntoVipWorship(*worshipper);
    else
        engine::LogWarning("Factory: no cemetery for the worshipper '" +
                           worshipper->gameObject().name() + "'");
}
