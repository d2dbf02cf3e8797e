// How the spawner puts customers together: visitor, vehicle, model and family; body and hearse;
// bus parties; and the family members other actors ask for.
#include <algorithm>

#include "actors/actor.hpp"
#include "actors/actor_car.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "framework/effect_manager.hpp"
#include "game/world.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/high_way.hpp"
#include "venues/arrival/spawner_settings.hpp"

namespace {

constexpr float kGuideOffset = 40;  // world 1 guide: the visitor starts this far to the right
constexpr float kCorpseModelHeight = 0.75f;

}  // namespace

// ---- copies of templates ----

engine::GameObject* Factory::Copy(const engine::Ref<engine::GameObject>& original,
                                  const char* what) const {
    // A missing template is logged and gives null, which callers have to check; most then carry on
    // without that part.
    const engine::GameObject* source = original.get();
    if (!source) {
        engine::LogWarning("Factory '" + gameObject().name() + "': no " + what + " template");
        return nullptr;
    }
    return &engine::Instantiate(*source);
}

engine::GameObject* Factory::CopyAny(const std::vector<engine::Ref<engine::GameObject>>& originals,
                                     const char* what) const {
    if (originals.empty()) {
        engine::LogWarning("Factory '" + gameObject().name() + "': no template in " + what);
        return nullptr;
    }
    // Draws once only: if the chosen entry is gone the result is null, even when other entries
    // could be copied.
    const int pick = engine::Random::Current().Range(0, static_cast<int>(originals.size()));
    const engine::GameObject* source = originals[static_cast<std::size_t>(pick)].get();
    if (!source) {
        engine::LogWarning("Factory '" + gameObject().name() + "': template " +
                           std::to_string(pick) + " of " + what + " is gone");
        return nullptr;
    }
    return &engine::Instantiate(*source);
}

Actor* Factory::CopyActor(const engine::Ref<engine::GameObject>& original, const char* what) const {
    engine::GameObject* object = Copy(original, what);
    if (!object) return nullptr;
    Actor* actor = object->GetComponent<Actor>();
    if (!actor) {
        engine::LogWarning("Factory: the " + std::string(what) + " template '" + object->name() +
                           "' has no Actor");
        // The copy already exists in the scene, so it is removed here; otherwise each failed spawn
        // would leave one behind.
        engine::Destroy(object);
    }
    return actor;
}

void Factory::Place(engine::GameObject& object, const engine::Transform* point,
                    const std::string& name) {
    // Name and place are set before activation, so whatever runs on activation already sees them.
    // Without a point the copy keeps the template's own position.
    object.set_name(name);
    if (point) {
        object.transform().set_position(point->position());
        object.transform().set_rotation(point->rotation());
    }
    object.SetActive(true);
}

// The vehicle is only referenced, so several actors can share one, as bus passengers do. Without
// an ActorCar component actorCar becomes null.
void Factory::GiveVehicle(Actor& actor, engine::GameObject& vehicle) const {
    actor.actorModel.car = &vehicle.transform();
    actor.actorCar = vehicle.GetComponent<ActorCar>();
}

void Factory::GiveSpeeds(Actor& actor) const {
    const SpeedSettingData& speeds = SpawnerSettings::Speeds();
    actor.driveSpeed = speeds.guestDriveSpeed;
    actor.walkSpeed = speeds.guestWalkSpeed;
}

void Factory::ApplyGuideOffset(Actor& visitor) const {
    // The shift follows the visitor's own right axis, so it has to come after Place has given it
    // the spawn point's rotation.
    if (WorldContext::CurrentWorld() != 1 || !WorldContext::GuideRunning()) return;
    visitor.transform().set_position(visitor.transform().position() +
                                     visitor.transform().right() * kGuideOffset);
}

void Factory::SendToRoad(Actor& visitor, bool isVip) const {
    HighWay* road = engine::FindObjectOfType<HighWay>();
    // Without a road the customer stays in the scene and only a log line tells of it.
    if (!road) {
        engine::LogWarning("Factory: no arrival road for '" + visitor.gameObject().name() + "'");
        return;
    }
    road->ApplyHightWay(visitor, isVip);
}

// ---- the model pool ----

int Factory::GetVisitor(bool& isNew) {
    isNew = false;
    if (variant.empty()) return -1;
    // Models with no flag yet count as seen: with 5 models and 3 flags, the last two are never
    // reported as new.
    variantCame.resize(variant.size(), true);
    // Unseen models come out in pool order before any random draw: flags {true, false, false} give
    // 1, then 2, and after that any of the three.
    const auto unseen = std::find(variantCame.begin(), variantCame.end(), false);
    if (unseen != variantCame.end()) {
        *unseen = true;
        isNew = true;
        return static_cast<int>(unseen - variantCame.begin());
    }
    return engine::Random::Current().Range(0, static_cast<int>(variant.size()));
}

// ---- visitors and bodies ----

Actor* Factory::CreateVisitor(const std::vector<engine::Ref<engine::GameObject>>* vehicles) {
    Actor* visitor = CopyActor(visitorActor, "visitorActor");
    if (!visitor) return nullptr;
    engine::GameObject* object = &visitor->gameObject();
    // Taken before the counter moves on, so visitor and car share a number: Visitor_7 drives Car_7
    // and has meetWeight 7.
    const std::string number = std::to_string(visitorIndex);
    Place(*object, visitorCreatePoint.get(), "Visitor_" + number);
    if (vehicles)
        if (engine::GameObject* vehicle = CopyAny(*vehicles, "the vehicles")) {
            Place(*vehicle, visitorCreatePoint.get(), "Car_" + number);
            GiveVehicle(*visitor, *vehicle);
        }
    visitor->meetWeight = static_cast<float>(visitorIndex);
    ++visitorIndex;
    bool isNew = false;
    const int model = GetVisitor(isNew);
    if (model >= 0)
        if (const engine::GameObject* source = variant[static_cast<std::size_t>(model)].get()) {
            engine::GameObject& figure = engine::Instantiate(*source);
            figure.SetActive(false);  // hidden while driving
            visitor->SetCharacterModel(figure.transform(), false);
        }
    // An empty pool gives -1, stored as 0 so that ModelIndex is never negative; the visitor then
    // has no figure from the pool.
    visitor->ModelIndex = std::max(model, 0);
    visitor->isNewVisitor = isNew;
    GiveSpeeds(*visitor);
    // Comes after the model index is set, so the leader passed in already carries the index its
    // family should avoid.
    visitor->actorModel.AddFamily(*visitor, 2, false);
    return visitor;
}

Actor* Factory::CreateCorpse() {
    Actor* body = CopyActor(corpseAcort, "corpseAcort");
    if (!body) return nullptr;
    engine::GameObject* object = &body->gameObject();
    Place(*object, corpseCreatePoint.get(), "Corpse_" + std::to_string(corpseIndex));
    if (engine::GameObject* hearse = Copy(hearseCar, "hearseCar")) {
        Place(*hearse, corpseCreatePoint.get(), "hearseCar_" + std::to_string(visitorIndex));
        GiveVehicle(*body, *hearse);
    }
    // Puts a body just below the visitor of equal index: body 7 weighs 6.9 against 7 for visitor
    // 7, yet still more than visitor 6.
    body->meetWeight = static_cast<float>(corpseIndex) - 0.1f;
    ++corpseIndex;
    // Counts each body once its actor exists, even if the hearse or figure fails; a full bus party
    // of three adds 3.
    ++customersSpawned;
    if (engine::GameObject* figure = CopyAny(corpse, "corpse")) {
        if (EffectManager* effects = EffectManager::Existing())
            effects->GetRangeCorpseDeathEffects(*figure);
        figure->SetActive(false);
        body->SetCharacterModel(figure->transform(), false);
        // Set after SetCharacterModel, so this height is not overwritten by anything that call
        // does to the figure's position.
        figure->transform().set_localPosition({0, kCorpseModelHeight, 0});
    }
    engine::Transform& self = body->transform();
    // The coffin is found by position and the ash box by name, so reordering or renaming the
    // template's children breaks these links. A missing box is logged, and the body is still
    // returned with a null boneAshBox.
    body->actorModel.coffin = self.childCount() > 0 ? self.GetChild(0) : nullptr;
    body->actorModel.boneAshBox = self.Find("BoneAshBox");
    if (!body->actorModel.boneAshBox)
        engine::LogError("Factory: 没有骨灰盒 " + object->name() + " has no child BoneAshBox");
    GiveSpeeds(*body);
    body->IsHearse = true;
    return body;
}

Actor* Factory::VisitorCrossTheThreshold(bool IsGuide) {
    Actor* visitor = CreateVisitor(&car);
    if (!visitor) return nullptr;
    ApplyGuideOffset(*visitor);
    // The pair is linked both ways before the visitor goes to the road. If no body can be made,
    // the visitor is sent alone.
    if (Actor* body = CreateCorpse()) {
        visitor->relatedPerson = body;
        body->relatedPerson = visitor;
        body->IsGuide = IsGuide;
    }
    visitor->IsGuide = IsGuide;
    SendToRoad(*visitor, false);
    return visitor;
}

Actor* Factory::VisitorCrossBusTheThreshold() {
    Actor* main = CreateVisitor(&Bus);
    if (!main) return nullptr;
    main->IsBus = true;
    main->Main_Actor = main;
    // The main visitor is entry 0 of its own list, so the loop below treats it like any passenger
    // when handing out bodies.
    main->BusActours = {engine::Ref<Actor>(*main)};
    engine::GameObject* bus = main->actorModel.car ? &main->actorModel.car->gameObject() : nullptr;
    // Pass k gives passenger k a body, then adds passenger k + 1. With BusCustomerNumber 3, passes
    // 0 and 1 each do both, and pass 2 finds the list full and adds only the third body, ending
    // with three visitors and three bodies.
    for (int k = 0; k < BusCustomerNumber; ++k) {
        Actor* passenger = main->BusActours[static_cast<std::size_t>(k)].get();
        if (Actor* body = CreateCorpse(); body && passenger) {
            passenger->relatedPerson = body;
            body->relatedPerson = passenger;
        }
        if (static_cast<int>(main->BusActours.size()) >= BusCustomerNumber) continue;
        Actor* next = CreateVisitor(nullptr);
        // Without a new passenger the next pass would index past the end of the list.
        if (!next) break;
        // Passengers are created without a vehicle and pointed at the leader's bus, so the party
        // has a single bus.
        if (bus) GiveVehicle(*next, *bus);
        next->IsBus = true;
        next->Main_Actor = main;
        next->HideBoxCollider();  // rides inside the bus
        main->BusActours.emplace_back(*next);
    }
    // The real size, which is below BusCustomerNumber when a passenger could not be made.
    main->BusActoursNumber = static_cast<int>(main->BusActours.size());
    ApplyGuideOffset(*main);
    // Only the main visitor is handed to the road; the others are reached through its BusActours.
    SendToRoad(*main, false);
    return main;
}

// ---- family members ----

std::vector<Actor*> Factory::GetVisitors(int fristindex, int count) {
    // Passing the seen flags keeps unseen models out of the draw, so they normally make their
    // first appearance through GetVisitor, which flags them as new.
    return MakeFamilyVisitors(variant, &variantCame, fristindex, count);
}

std::vector<Actor*> Factory::GetVipVisitors(int fristindex, int count) {
    // Without flags every VIP model counts as seen.
    return MakeFamilyVisitors(variantVip, nullptr, fristindex, count);
}

std::vector<Actor*> Factory::MakeFamilyVisitors(
    const std::vector<engine::Ref<engine::GameObject>>& models, const std::vector<bool>* seen,
    int fristindex, int count) {
    const int modelCount = static_cast<int>(models.size());
    if (count <= 0) return {};
    // Compares with the whole pool, including the leader's model and unseen ones, so passing this
    // check does not guarantee distinct picks.
    if (modelCount < count) {
        engine::LogWarning("Factory: 模型不够, " + std::to_string(modelCount) +
                           " visitor models for a family of " + std::to_string(count));
        return {};
    }
    const engine::GameObject* original = visitorActor.get();
    if (!original) {
        engine::LogWarning("Factory '" + gameObject().name() + "': no visitor template");
        return {};
    }
    auto isSeen = [&](int index) {
        return !seen || (static_cast<std::size_t>(index) < seen->size() &&
                         (*seen)[static_cast<std::size_t>(index)]);
    };
    std::vector<int> picks;
    // The cap is needed because fewer than `count` models may qualify; with only one other seen
    // model, a family of two would otherwise draw forever.
    for (int draw = 0; draw < 100 && static_cast<int>(picks.size()) < count; ++draw) {
        const int pick = engine::Random::Current().Range(0, modelCount);
        if (pick != fristindex && isSeen(pick) &&
            std::find(picks.begin(), picks.end(), pick) == picks.end())
            picks.push_back(pick);
    }
    // Too few draws: other seen models first, then other models, the leader's only alone.
    std::vector<int> fillers;
    // Models already picked are listed too, so fillers can repeat them. With four models, leader
    // 0, only 0 and 2 seen and a count of 2, the draws give 2, the sole filler is 2, and both
    // members look alike.
    for (int index = 0; index < modelCount; ++index)
        if (index != fristindex && isSeen(index)) fillers.push_back(index);
    // Unseen models are used only when the leader's is the only seen one; their flags stay
    // unchanged, so GetVisitor can still present them as new.
    if (fillers.empty())
        for (int index = 0; index < modelCount; ++index)
            if (index != fristindex) fillers.push_back(index);
    // Reached only when the pool holds a single model and it is the leader's, so index 0 is that
    // model.
    if (fillers.empty()) fillers.push_back(0);
    // Goes round the fillers as often as needed: fillers {1, 3} with three places open add 1, 3,
    // 1.
    for (std::size_t k = 0; static_cast<int>(picks.size()) < count; ++k)
        picks.push_back(fillers[k % fillers.size()]);

    std::vector<Actor*> made;
    for (int pick : picks) {
        // Family members bypass CreateVisitor: they take no number, vehicle or family of their
        // own, and visitorIndex does not move.
        engine::GameObject& object = engine::Instantiate(*original);
        if (const engine::Transform* point = visitorCreatePoint.get())
            object.transform().set_position(point->position());
        object.SetActive(true);
        Actor* actor = object.GetComponent<Actor>();
        if (!actor) {
            engine::LogWarning("Factory: the visitor template '" + original->name() +
                               "' has no Actor");
            // A failed copy is removed and skipped, so the result can be shorter than `count`;
            // callers should go by its size.
            engine::Destroy(&object);
            continue;
        }
        // The figure is not switched off here, unlike the leader's, which CreateVisitor hides for
        // the drive. If the model is gone, the member is returned without a new figure.
        if (const engine::GameObject* model = models[static_cast<std::size_t>(pick)].get())
            actor->SetCharacterModel(engine::Instantiate(*model).transform(), false);
        made.push_back(actor);
    }
    return made;
}
