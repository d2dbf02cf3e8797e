#include "engine/physics/physics_world.hpp"

#include <algorithm>
#include <utility>

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/physics/collider.hpp"

namespace engine {
namespace {
// Removes v[index] by moving the last element into its place.
template <class T>
void MoveBackInto(std::vector<T>& v, int index) {
    v[static_cast<std::size_t>(index)] = v.back();
    v.pop_back();
}
bool InMask(int layer, int layerMask) {
    return layer >= 0 && layer < PhysicsWorld::kLayers &&
           ((static_cast<std::uint32_t>(layerMask) >> layer) & 1u);
}
bool ValidLayer(int layer) {
    return layer >= 0 && layer < PhysicsWorld::kLayers;
}
}  // namespace

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

PhysicsWorld::PhysicsWorld(Engine& engine) {
    collisionMatrix_.fill(0xffffffffu);
    engine.fixedStepHooks.push_back([this] { Step(); });
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.worldIndex_ >= 0) return;
    collider.worldIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
    dirty_ = true;
    gridStale_ = true;
    gridLayoutStale_ = true;
    if (collider.slot_ < 0) {
        std::uint32_t slot;
        if (freeBodies_.empty()) {
            slot = static_cast<std::uint32_t>(bodies_.size());
            bodies_.emplace_back();
            listeners_.emplace_back();
            hearing_.push_back(Hearing::Unknown);
            changedSlots_.push_back(1);
        } else {
            slot = freeBodies_.back();
            freeBodies_.pop_back();
        }
        bodies_[slot].collider = &collider;
        bodies_[slot].object = &collider.gameObject();
        collider.slot_ = static_cast<int>(slot);
        collider.world_ = this;
    }
    const auto slot = static_cast<std::uint32_t>(collider.slot_);
    Body& body = bodies_[slot];
    body.inWorld = true;
    changedSlots_[slot] = 1;
    bodiesChanged_ = true;
    members_.push_back(Member{&collider.gameObject(), &collider.transform(),
                              collider.GetInstanceID(), slot, body.generation});
    shapes_.emplace_back();
    bounds_.emplace_back();
}

void PhysicsWorld::Remove(Collider& collider) {
    const int index = collider.worldIndex_;
    if (index < 0) return;
    colliders_[static_cast<std::size_t>(index)] = colliders_.back();
    colliders_[static_cast<std::size_t>(index)]->worldIndex_ = index;
    colliders_.pop_back();
    MoveBackInto(members_, index);
    MoveBackInto(shapes_, index);
    MoveBackInto(bounds_, index);
    collider.worldIndex_ = -1;
    const auto slot = static_cast<std::uint32_t>(collider.slot_);
    bodies_[slot].inWorld = false;
    dirty_ = true;
    gridStale_ = true;
    gridLayoutStale_ = true;
    if (shuttingDown_) return;

    std::vector<Pair> ended;
    std::erase_if(overlaps_, [&](const Pair& p) {
        if (p.a != slot && p.b != slot) return false;
        ended.push_back(p);
        return true;
    });
    if (!ended.empty()) ++pairsEnded_;
    // An exit may destroy the collider at once; the rest of its pairs then end unheard.
    const std::uint32_t generation = bodies_[slot].generation;
    for (std::size_t i = 0; i < ended.size() && bodies_[slot].generation == generation; ++i)
        EndPair(ended[i], collider);
}

void PhysicsWorld::Release(Collider& collider) {
    const auto slot = static_cast<std::uint32_t>(collider.slot_);
    if (collider.worldIndex_ >= 0) {
        // Freed while taking part (which the engine's destruction never does): it goes silently.
        const bool wasShuttingDown = shuttingDown_;
        shuttingDown_ = true;
        Remove(collider);
        shuttingDown_ = wasShuttingDown;
        if (std::erase_if(overlaps_, [&](const Pair& p) { return p.a == slot || p.b == slot; }))
            ++pairsEnded_;
    }
    Body& body = bodies_[slot];
    body.collider = nullptr;
    body.object = nullptr;
    body.inWorld = false;
    hearing_[slot] = Hearing::Unknown;
    listeners_[slot] = Listeners{};
    ++body.generation;
    freeBodies_.push_back(slot);
    collider.slot_ = -1;
    collider.world_ = nullptr;
}

void PhysicsWorld::EndPair(const Pair& pair, Collider& leaving) {
    const bool leavingIsA = pair.a == static_cast<std::uint32_t>(leaving.slot_);
    const std::uint32_t leavingSlot = leavingIsA ? pair.a : pair.b;
    const std::uint32_t otherSlot = leavingIsA ? pair.b : pair.a;
    const std::uint32_t leavingGeneration = leavingIsA ? pair.generationA : pair.generationB;
    const std::uint32_t otherGeneration = leavingIsA ? pair.generationB : pair.generationA;
    if (!pair.entered || !Present(otherSlot, otherGeneration)) return;
    Collider& other = ColliderOf(otherSlot);
    // Ended during its own enter report: the exit goes to those who heard the enter.
    const Hearers* heardByOther = nullptr;
    const Hearers* heardByLeaving = nullptr;
    if (EnterUnderWay* w = enterUnderWay_; w && w->idA == pair.idA && w->idB == pair.idB) {
        heardByOther = leavingIsA ? &w->b : &w->a;
        heardByLeaving = leavingIsA ? &w->a : &w->b;
    }
    SendExit(other, leaving, heardByOther);
    // The first exit may have destroyed either collider.
    if (bodies_[leavingSlot].generation == leavingGeneration &&
        bodies_[otherSlot].generation == otherGeneration)
        SendExit(leaving, other, heardByLeaving);
}

bool PhysicsWorld::TakeVolumes() {
    // Volumes, layers and trigger flags stand as they were taken while no transform, layer or
    // collider changed since (a collider's own change marks the world dirty).
    if (!dirty_ && takenAtClock_ == Transform::ChangeClock() &&
        takenAtLayers_ == GameObject::LayerChanges())
        return false;
    // While no object's layer changed, only a collider whose volume is to be taken afresh (one
    // that joined, or was reshaped or had its trigger flag set since) can have a layer or flag
    // other than the ones taken: the others' objects are not read.
    const bool layersAsTaken = takenAtLayers_ == GameObject::LayerChanges();
    takenAtClock_ = Transform::ChangeClock();
    takenAtLayers_ = GameObject::LayerChanges();
    const std::uint64_t now = Transform::ChangeClock();
    bool any = false;
    constexpr std::size_t kPrefetchAhead = 8;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        if (i + kPrefetchAhead < colliders_.size()) PrefetchCollider(i + kPrefetchAhead);
        const Collider& c = *colliders_[i];
        Member& m = members_[i];
        if (!layersAsTaken || !m.shapeTaken) TakeLayerAndTrigger(i, c);
        if (m.shapeTaken && m.transform->WorldChangeTick() <= m.shapeTakenAt) continue;
        const physics::WorldShape shape = c.ShapeWith(*m.transform);
        const bool moved = !m.shapeTaken || !physics::SameBits(shape, shapes_[i]);
        m.shapeTaken = true;
        m.shapeTakenAt = now;
        if (!moved) continue;  // a transform above it changed, and left it where it was
        shapes_[i] = shape;
        bounds_[i] = shape.Bounds();
        if (!gridLayoutStale_ && !m.inGridMoved) {
            m.inGridMoved = true;
            gridMoved_.push_back(static_cast<int>(i));
        }
        changedSlots_[m.slot] = 1;
        bodiesChanged_ = true;
        any = true;
    }
    if (any) gridStale_ = true;
    return any;
}

void PhysicsWorld::PrefetchCollider(std::size_t index) const {
    constexpr int kLine = 64;
    const auto* collider = reinterpret_cast<const char*>(colliders_[index]);
    const auto* transform = reinterpret_cast<const char*>(members_[index].transform);
    for (int offset = 0; offset < 2 * kLine; offset += kLine)
        __builtin_prefetch(collider + offset);
    for (int offset = 0; offset < 4 * kLine; offset += kLine)
        __builtin_prefetch(transform + offset);
    __builtin_prefetch(members_[index].object);
}

void PhysicsWorld::TakeLayerAndTrigger(std::size_t index, const Collider& collider) {
    Member& m = members_[index];
    const int layer = collider.gameObject().layer();
    if (m.trigger == collider.isTrigger_ && m.layer == layer) return;
    m.trigger = collider.isTrigger_;
    m.layer = layer;
    changedSlots_[m.slot] = 1;
    bodiesChanged_ = true;
}

void PhysicsWorld::BuildGridIfStale() {
    if (!gridStale_) return;
    if (gridLayoutStale_) {
        grid_.Build(bounds_);
        for (Member& m : members_)
            m.inGridMoved = false;
    } else {
        grid_.Update(bounds_, gridMoved_);
        for (int i : gridMoved_)
            members_[static_cast<std::size_t>(i)].inGridMoved = false;
    }
    gridMoved_.clear();
    gridLayoutStale_ = false;
    gridStale_ = false;
}

void PhysicsWorld::SyncTransforms() {
    TakeVolumes();
    BuildGridIfStale();
    dirty_ = false;
}

bool PhysicsWorld::Overlapping(int i, int j) const {
    // The bounds first: they part most of the candidates, and lie in the smaller array.
    if (!bounds_[static_cast<std::size_t>(i)].Overlaps(bounds_[static_cast<std::size_t>(j)]))
        return false;
    const Member& a = members_[static_cast<std::size_t>(i)];
    const Member& b = members_[static_cast<std::size_t>(j)];
    if (!a.trigger && !b.trigger) return false;
    if (a.object == b.object) return false;
    if (!LayersCollide(a.layer, b.layer)) return false;
    return physics::Intersects(shapes_[static_cast<std::size_t>(i)],
                               shapes_[static_cast<std::size_t>(j)]);
}

void PhysicsWorld::AddPair(std::vector<Pair>& to, int i, int j) const {
    const Member* a = &members_[static_cast<std::size_t>(i)];
    const Member* b = &members_[static_cast<std::size_t>(j)];
    if (a->id > b->id) std::swap(a, b);
    to.push_back(Pair{a->id, b->id, a->slot, b->slot, a->generation, b->generation, false});
}

void PhysicsWorld::FindOverlaps(std::vector<Pair>& current) {
    if (checkEveryPair_) {
        for (std::size_t i = 0; i < colliders_.size(); ++i)
            for (std::size_t j = i + 1; j < colliders_.size(); ++j)
                if (Overlapping(static_cast<int>(i), static_cast<int>(j)))
                    AddPair(current, static_cast<int>(i), static_cast<int>(j));
        std::sort(current.begin(), current.end());
        return;
    }
    BuildGridIfStale();
    if (changed_.size() * 2 > colliders_.size()) {
        // Most have changed: every pair afresh.
        grid_.ForEachCandidatePair([&](int i, int j) {
            if (Overlapping(i, j)) AddPair(current, i, j);
        });
        std::sort(current.begin(), current.end());
        return;
    }
    // A pair of two unchanged colliders overlaps as it did at the last step; it is in the list
    // still, since a pair leaves it only with one of its colliders.
    for (const Pair& p : overlaps_)
        if (!changedSlots_[p.a] && !changedSlots_[p.b]) current.push_back(p);
    const auto kept = static_cast<std::ptrdiff_t>(current.size());
    // The others are found around the changed ones. Two boxes that touch find each other, so a
    // pair of two changed colliders is taken from the one listed first.
    for (int i : changed_) {
        grid_.ForEachNear(bounds_[static_cast<std::size_t>(i)], [&](int j) {
            if (j == i || (isChanged_[static_cast<std::size_t>(j)] && j < i)) return;
            if (Overlapping(i, j)) AddPair(current, i, j);
        });
    }
    std::sort(current.begin() + kept, current.end());
    std::inplace_merge(current.begin(), current.begin() + kept, current.end());
}

void PhysicsWorld::Step() {
    TakeVolumes();
    dirty_ = false;
    changed_.clear();
    if (bodiesChanged_ || matrixChanged_) {
        const std::size_t n = colliders_.size();
        isChanged_.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            std::uint8_t& changed = changedSlots_[members_[i].slot];
            if (matrixChanged_) changed = 1;
            if (changed) {
                changed_.push_back(static_cast<int>(i));
                isChanged_[i] = 1;
            }
        }
        bodiesChanged_ = false;
        matrixChanged_ = false;
    }

    // A report that steps again changes the live list: the outer step's reports are taken as
    // they stand, and the pairs new to it are no longer new to this step.
    if (walk_) {
        Freeze(*walk_);
        for (Pair& p : overlaps_) {
            p.entered = true;
            p.enterDue = false;
        }
    }
    // Taken out of the members for the length of the step, in case a report steps again.
    ReportWalk walk;
    walk.exits = std::move(exits_);
    walk.exits.clear();
    if (!changed_.empty() || checkEveryPair_) {
        std::vector<Pair> current = std::move(current_);
        current.clear();
        FindOverlaps(current);
        for (int i : changed_)
            changedSlots_[members_[static_cast<std::size_t>(i)].slot] = 0;
        std::size_t o = 0, c = 0;
        while (o < overlaps_.size() || c < current.size()) {
            if (c == current.size() || (o < overlaps_.size() && overlaps_[o] < current[c])) {
                walk.exits.push_back(overlaps_[o++]);
            } else if (o == overlaps_.size() || current[c] < overlaps_[o]) {
                current[c++].enterDue = true;
            } else {
                current[c].entered = true;
                current[c++].enterDue = false;
                ++o;
            }
        }
        overlaps_.swap(current);
        current_ = std::move(current);
    }
    // Otherwise the same pairs overlap, and each of them stays.
    pairsEndedAtStep_ = pairsEnded_;
    walk.pairsEndedAt = pairsEnded_;
    ReportWalk* outer = std::exchange(walk_, &walk);
    // The reference sends its reports from a list taken at once, as they are found.
    if (checkEveryPair_) Freeze(walk);
    SendReports(walk);
    walk_ = outer;
    exits_ = std::move(walk.exits);
}

void PhysicsWorld::SendReports(ReportWalk& walk) {
    while (!walk.isFrozen) {
        if (walk.pairsEndedAt != pairsEnded_) FindNextPair(walk);
        const bool pairLeft = walk.nextPair < overlaps_.size();
        const bool exitLeft = walk.nextExit < walk.exits.size();
        if (exitLeft && (!pairLeft || walk.exits[walk.nextExit] < overlaps_[walk.nextPair])) {
            Deliver(walk.exits[walk.nextExit++], Report::Exit);
            continue;
        }
        if (!pairLeft) return;
        if (MayPassUnheard(overlaps_[walk.nextPair]) && PassUnheard(walk)) continue;
        Pair& live = overlaps_[walk.nextPair++];
        walk.last = live;
        walk.walked = true;
        if (live.enterDue)
            Deliver(walk.last, Report::Enter);
        else if (Present(live))
            SendStays(walk.last);
    }
    while (walk.nextFrozen < walk.frozen.size()) {
        const Delivery d = walk.frozen[walk.nextFrozen++];
        Deliver(d.pair, d.report);
    }
}

bool PhysicsWorld::PassUnheard(ReportWalk& walk) {
    if (!HearingKnown()) return false;
    const Pair* exit = walk.nextExit < walk.exits.size() ? &walk.exits[walk.nextExit] : nullptr;
    std::size_t p = walk.nextPair;
    for (; p < overlaps_.size(); ++p) {
        const Pair& pair = overlaps_[p];
        if (pair.enterDue || hearing_[pair.a] != Hearing::Deaf ||
            hearing_[pair.b] != Hearing::Deaf || (exit && *exit < pair))
            break;
    }
    if (p == walk.nextPair) return false;
    walk.nextPair = p;
    walk.last = overlaps_[p - 1];
    walk.walked = true;
    return true;
}

void PhysicsWorld::SendStays(const Pair& pair) {
    // As a stay delivered from a list, but asking each side first whether it would hear; the
    // other side is asked after the first side's reports, which may have changed it.
    if (MayHearStays(pair.a)) SendStay(pair, pair.a, ColliderOf(pair.b));
    if (Present(pair) && MayHearStays(pair.b)) SendStay(pair, pair.b, ColliderOf(pair.a));
}

void PhysicsWorld::FindNextPair(ReportWalk& walk) const {
    walk.nextPair = walk.walked
                        ? static_cast<std::size_t>(
                              std::upper_bound(overlaps_.begin(), overlaps_.end(), walk.last) -
                              overlaps_.begin())
                        : 0;
    walk.pairsEndedAt = pairsEnded_;
}

void PhysicsWorld::Freeze(ReportWalk& walk) {
    if (walk.isFrozen) return;
    if (walk.pairsEndedAt != pairsEnded_) FindNextPair(walk);
    std::size_t p = walk.nextPair, e = walk.nextExit;
    while (p < overlaps_.size() || e < walk.exits.size()) {
        if (p == overlaps_.size() || (e < walk.exits.size() && walk.exits[e] < overlaps_[p]))
            walk.frozen.push_back({walk.exits[e++], Report::Exit});
        else if (const Pair& live = overlaps_[p++]; live.enterDue)
            walk.frozen.push_back({live, Report::Enter});
        else
            walk.frozen.push_back({live, Report::Stay});
    }
    walk.isFrozen = true;
}

bool PhysicsWorld::FindHearing(std::uint32_t slot) {
    const auto& components = bodies_[slot].object->components();
    const Listeners& listeners = listeners_[slot];
    if (listeners.stale || listeners.takenAt != Component::lifeChanges_ ||
        listeners.of != components.size())
        TakeListeners(slot, components);
    const bool hearing = std::any_of(
        listeners.list.begin(), listeners.list.end(),
        [](const auto& l) { return !l.second->noTriggerStay_ && !l.second->triggerStaysPaused_; });
    // Every change of an object's list of components moves the components' life count, and
    // with it what was found of every body.
    if (!HearingKnown()) {
        std::fill(hearing_.begin(), hearing_.end(), Hearing::Unknown);
        hearingAt_ = Component::lifeChanges_;
    }
    hearing_[slot] = hearing ? Hearing::Listening : Hearing::Deaf;
    return hearing;
}

void PhysicsWorld::StayPausesChanged(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (!component->isCollider_) continue;
        const auto& collider = static_cast<const Collider&>(*component);
        if (collider.world_ == this)
            hearing_[static_cast<std::size_t>(collider.slot_)] = Hearing::Unknown;
    }
}

void PhysicsWorld::TakeListeners(std::uint32_t slot,
                                 const std::vector<std::unique_ptr<Component>>& components) {
    Listeners& listeners = listeners_[slot];
    listeners.list.clear();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (!components[i]->noTriggerStay_) listeners.list.emplace_back(i, components[i].get());
    listeners.takenAt = Component::lifeChanges_;
    listeners.of = components.size();
    listeners.stale = false;
    hearing_[slot] = Hearing::Unknown;
}

bool PhysicsWorld::InOverlaps(const Pair& pair) const {
    return std::binary_search(overlaps_.begin(), overlaps_.end(), pair);
}

void PhysicsWorld::Deliver(const Pair& pair, Report report) {
    // A report's colliders may have left during earlier reports of this step.
    if (!Present(pair)) return;
    Collider& a = ColliderOf(pair.a);
    Collider& b = ColliderOf(pair.b);
    if (report == Report::Exit) {
        SendExit(a, b, nullptr);
        if (Present(pair)) SendExit(b, a, nullptr);
        return;
    }
    if (report == Report::Stay) {
        if (!StillOverlapping(pair)) return;
        SendStay(pair, pair.a, b);
        if (Present(pair)) SendStay(pair, pair.b, a);
        return;
    }
    auto current = std::lower_bound(overlaps_.begin(), overlaps_.end(), pair);
    if (current == overlaps_.end() || pair < *current) return;
    current->entered = true;
    current->enterDue = false;
    EnterUnderWay underWay{pair.idA, pair.idB, {}, {}};
    enterUnderWay_ = &underWay;
    SendEnter(pair, a, b, underWay.a);
    if (Present(pair)) SendEnter(pair, b, a, underWay.b);
    enterUnderWay_ = nullptr;
}

void PhysicsWorld::SendEnter(const Pair& pair, Collider& to, Collider& other, Hearers& heard) {
    // A report that destroys or disables either side ends the pair, and this report with it.
    GameObject& go = to.gameObject();
    for (std::size_t i = 0; StillOverlapping(pair) && i < go.components().size(); ++i) {
        Component& c = *go.components()[i];
        if (!c.isActiveAndEnabled()) continue;
        heard.emplace_back(c);
        c.OnTriggerEnter(other);
    }
}

void PhysicsWorld::SendStay(const Pair& pair, std::uint32_t slot, Collider& other) {
    // As an enter, but passing over the components that do not listen or have paused their
    // stays: those that learnt so at their first stay, and those left out of the body's list of
    // listeners while that list is whole. The report goes on through the object's list as it is,
    // from the place it has got to, once a component is made or destroyed anywhere, or the object's
    // list changed length.
    const auto& components = bodies_[slot].object->components();
    auto whole = [&] {
        const Listeners& l = listeners_[slot];
        return l.takenAt == Component::lifeChanges_ && l.of == components.size();
    };
    if (!whole() || listeners_[slot].stale) TakeListeners(slot, components);
    std::size_t next = 0;  // the first place of the object's list not looked at yet
    for (std::size_t k = 0;; ++k) {
        if (!StillOverlapping(pair)) return;
        if (!whole()) break;
        if (k == listeners_[slot].list.size()) return;
        const auto [place, c] = listeners_[slot].list[k];
        next = place + 1;
        if (c->noTriggerStay_) {
            listeners_[slot].stale = true;
            hearing_[slot] = Hearing::Unknown;
            continue;
        }
        if (!c->triggerStaysPaused_ && c->isActiveAndEnabled()) c->OnTriggerStay(other);
    }
    for (std::size_t i = next; StillOverlapping(pair) && i < components.size(); ++i) {
        Component& c = *components[i];
        if (c.noTriggerStay_ || c.triggerStaysPaused_ || !c.isActiveAndEnabled()) continue;
        c.OnTriggerStay(other);
    }
}

void PhysicsWorld::SendExit(Collider& to, Collider& other, const Hearers* only) {
    GameObject& go = to.gameObject();
    // An exit may destroy either object at once; the rest of its components then get nothing.
    const Ref<GameObject> alive(go);
    const Ref<Collider> otherAlive(other);
    auto exit = [&](Component* c) {
        if (c && c->isActiveAndEnabled()) c->OnTriggerExit(other);
    };
    if (only) {
        for (std::size_t i = 0; alive && otherAlive && i < only->size(); ++i)
            exit((*only)[i].get());
    } else {
        for (std::size_t i = 0; alive && otherAlive && i < go.components().size(); ++i)
            exit(go.components()[i].get());
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    SyncIfDirty();
    BuildGridIfStale();
    bool found = false;
    grid_.ForEachAlongRay(ray, maxDistance, [&](int i) {
        const float limit = found ? hit.distance : maxDistance;
        Collider* c = colliders_[static_cast<std::size_t>(i)];
        if (!InMask(c->gameObject().layer(), layerMask)) return limit;
        auto h = physics::Raycast(shapes_[static_cast<std::size_t>(i)], ray, limit);
        if (!h || (found && h->distance >= hit.distance)) return limit;
        found = true;
        hit = RaycastHit{c, ray.GetPoint(h->distance), h->normal, h->distance};
        return h->distance;
    });
    return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    SyncIfDirty();
    BuildGridIfStale();
    std::vector<RaycastHit> hits;
    grid_.ForEachAlongRay(ray, maxDistance, [&](int i) {
        Collider* c = colliders_[static_cast<std::size_t>(i)];
        if (!InMask(c->gameObject().layer(), layerMask)) return maxDistance;
        if (auto h = physics::Raycast(shapes_[static_cast<std::size_t>(i)], ray, maxDistance))
            hits.push_back(RaycastHit{c, ray.GetPoint(h->distance), h->normal, h->distance});
        return maxDistance;
    });
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

std::vector<Collider*> PhysicsWorld::Overlap(const physics::WorldShape& shape, int layerMask) {
    SyncIfDirty();
    BuildGridIfStale();
    std::vector<Collider*> found;
    const physics::Aabb box = shape.Bounds();
    grid_.ForEachNear(box, [&](int i) {
        Collider* c = colliders_[static_cast<std::size_t>(i)];
        if (!InMask(c->gameObject().layer(), layerMask)) return;
        if (bounds_[static_cast<std::size_t>(i)].Overlaps(box) &&
            physics::Intersects(shapes_[static_cast<std::size_t>(i)], shape))
            found.push_back(c);
    });
    std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return found;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        LogError("Physics.IgnoreLayerCollision: layers must be between 0 and 31");
        return;
    }
    const auto bitA = 1u << a, bitB = 1u << b;
    const bool collided = LayersCollide(a, b);
    if (collided == !ignore) return;
    matrixChanged_ = true;
    if (ignore) {
        collisionMatrix_[static_cast<std::size_t>(a)] &= ~bitB;
        collisionMatrix_[static_cast<std::size_t>(b)] &= ~bitA;
    } else {
        collisionMatrix_[static_cast<std::size_t>(a)] |= bitB;
        collisionMatrix_[static_cast<std::size_t>(b)] |= bitA;
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (collisionMatrix_[static_cast<std::size_t>(a)] >> b) & 1u;
}

}  // namespace engine
