/*
 * Seats a customer and family in a vehicle and sends it off. Awake looks up the parts by child
 * name, Start passes the speed to the driver, and the two AddActor overloads lead to Board, either
 * on arrival or at once. Board hangs the group under the driver, so BusDepart moves them all by
 * giving the driver a path.
 */
#include "actors/bus.hpp"

#include <string>

#include "actors/actor.hpp"
#include "actors/animation_name.hpp"
#include "actors/npc.hpp"
#include "engine/scene_loader.hpp"
#include "framework/game_util.hpp"
#include "framework/log.hpp"

namespace {

engine::Transform* Child(engine::Transform& parent, const char* name, const std::string& owner) {
    engine::Transform* child = parent.Find(name);
    if (!child) Log::Error("Bus '" + owner + "' has no " + name);
    return child;
}

}  // namespace

// Fields() remaps the fields; these are not fields: the parts Awake finds and the rider on board.
void Bus::RemapReferences(const engine::CloneMap& map) {
    // Without this a cloned bus would go on pointing at the parts of the bus it was copied from.
    map.Remap(driver);
    map.Remap(busModel);
    for (auto& s : busSeat)
        map.Remap(s);
    map.Remap(actor);
    map.Remap(lockIcon);
}

void Bus::Awake() {
    const std::string& name = gameObject().name();
    engine::Transform* body = Child(transform(), "Bus", name);
    // A part that is not found is logged and its reference stays empty, which is why the later
    // methods test theirs before use.
    driver = body ? body->gameObject().GetComponent<NPC>() : nullptr;
    if (body && !driver) Log::Error("Bus '" + name + "': its child Bus has no NPC");
    busModel = body ? Child(*body, "Car_Minibus_1", name) : nullptr;
    busSeat.clear();
    if (engine::Transform* seats = body ? Child(*body, "BusSeat", name) : nullptr) {
        std::vector<engine::Transform*> below;
        GameUtil::GetAllChild(below, *seats, false);
        // The order of this list sets the seat numbers that Board uses.
        busSeat.assign(below.begin(), below.end());
    }
    engine::Transform* lock = Child(transform(), "BusLock", name);
    lockIcon = lock ? &lock->gameObject() : nullptr;
}

void Bus::Start() {
    if (NPC* npc = driver.get()) {
        npc->npcType = NPCType::Driver;
        npc->speed = static_cast<float>(speed);
        npc->walkSpeed = static_cast<float>(speed);
    }
}

void Bus::PutInService(float driverWeight) {
    unlock = true;
    if (NPC* npc = driver.get()) npc->meetWeight = driverWeight;
    if (engine::Transform* model = busModel.get()) model->gameObject().SetActive(true);
    if (engine::GameObject* icon = lockIcon.get()) icon->SetActive(false);
}

void Bus::AddActor(Actor& customer, engine::Vector3 stopPosition) {
    // A stop at (10, 0, 5) gives the boarding point (9, 0, 5).
    const engine::Vector3 boardingPoint = stopPosition - engine::Vector3{1, 0, 0};
    customer.SetPath(boardingPoint, false, false, false);
    customer.actorModel.FamilyFollow({boardingPoint}, false, false, 1);
    // The walk takes time, and the bus or the customer may be destroyed before it ends; these
    // references can be tested then, where plain pointers could not.
    const engine::Ref<Bus> self(*this);
    const engine::Ref<Actor> rider(customer);
    customer.action += [self, rider] {
        Bus* bus = self.get();
        if (Actor* boarding = rider.get(); boarding && bus && bus->driver) bus->Board(*boarding);
    };
}

void Bus::AddActor(Actor& customer) {
    if (driver)
        Board(customer);
    else
        Log::Error("Bus '" + gameObject().name() + "' has no driver to take '" +
                   customer.gameObject().name() + "'");
}

void Bus::Board(Actor& customer) {
    // Needs a driver; both AddActor overloads check for one before they call this.
    engine::Transform& cabin = driver->transform();
    customer.transform().SetParent(&cabin, false);
    customer.actorModel.SetParentFamily(cabin);
    customer.PlayAnimation(AnimationName::Sit);
    customer.actorModel.FaimlyPlayAnimation(AnimationName::Sit);
    customer.actorModel.FaimlyPathClear();
    const auto sitOn = [this](Actor& rider, std::size_t k) {
        // People without a seat stay under the cabin but are not placed.
        const engine::Transform* place = k < busSeat.size() ? busSeat[k].get() : nullptr;
        if (!place) return;
        rider.transform().set_position(place->position());
        rider.transform().set_rotation(place->rotation());
    };
    // Placed after the change of parent, since these are world positions and SetParent with false
    // would not keep them.
    sitOn(customer, 0);
    const auto& family = customer.actorModel.familys;
    // With three seats and three family members, the customer takes seat 0, members 0 and 1 take
    // seats 1 and 2, and member 2 gets none. An empty entry in the list leaves its seat free.
    for (std::size_t k = 0; k < family.size(); ++k)
        if (Actor* member = family[k].get()) sitOn(*member, k + 1);
}

void Bus::BusDepart(const std::vector<engine::Vector3>& points, float delay) {
    if (NPC* npc = driver.get()) npc->DelaySetPath(points, delay);
}

void Bus::RegisterType() {
    engine::ComponentRegistry::Register<Bus>("Bus");
}
