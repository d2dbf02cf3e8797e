#include "engine/physics/physics_world.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/physics/collider.hpp"

namespace engine {
namespace {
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
    collider.cached_.valid = false;
    colliders_.push_back(&collider);
    dirty_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    const int index = collider.worldIndex_;
    if (index < 0) return;
    colliders_[static_cast<std::size_t>(index)] = colliders_.back();
    colliders_[static_cast<std::size_t>(index)]->worldIndex_ = index;
    colliders_.pop_back();
    collider.worldIndex_ = -1;
    dirty_ = true;
    if (shuttingDown_) return;

    std::vector<Pair> ended;
    std::erase_if(overlaps_, [&](const Pair& p) {
        if (p.a.get() != &collider && p.b.get() != &collider) return false;
        ended.push_back(p);
        return true;
    });
    if (!ended.empty()) ++pairsEnded_;
    for (const Pair& p : ended)
        EndPair(p, collider);
}

void PhysicsWorld::EndPair(const Pair& pair, Collider& leaving) {
    Collider* other = pair.a.get() == &leaving ? pair.b.get() : pair.a.get();
    if (!pair.entered || !other || other->worldIndex_ < 0) return;
    // Ended during its own enter report: the exit goes to those who heard the enter.
    const Hearers* heardByOther = nullptr;
    const Hearers* heardByLeaving = nullptr;
    if (EnterUnderWay* w = enterUnderWay_; w && w->idA == pair.idA && w->idB == pair.idB) {
        const bool otherIsA = other == pair.a.get();
        heardByOther = otherIsA ? &w->a : &w->b;
        heardByLeaving = otherIsA ? &w->b : &w->a;
    }
    SendExit(*other, leaving, heardByOther);
    SendExit(leaving, *other, heardByLeaving);
}

void PhysicsWorld::SyncTransforms() {
    shapes_.resize(colliders_.size());
    bounds_.resize(colliders_.size());
    const std::uint64_t now = Transform::ChangeClock();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        Collider::CachedShape& cached = c.cached_;
        if (!cached.valid || c.transform().WorldChangeTick() > cached.takenAt) {
            cached.shape = c.ShapeInWorld();
            cached.bounds = cached.shape.Bounds();
            cached.takenAt = now;
            cached.valid = true;
        }
        shapes_[i] = cached.shape;
        bounds_[i] = cached.bounds;
    }
    grid_.Build(bounds_);
    dirty_ = false;
}

bool PhysicsWorld::Overlapping(int i, int j) const {
    const Collider& a = *colliders_[static_cast<std::size_t>(i)];
    const Collider& b = *colliders_[static_cast<std::size_t>(j)];
    if (!a.isTrigger_ && !b.isTrigger_) return false;
    if (&a.gameObject() == &b.gameObject()) return false;
    if (!LayersCollide(a.gameObject().layer(), b.gameObject().layer())) return false;
    return bounds_[static_cast<std::size_t>(i)].Overlaps(bounds_[static_cast<std::size_t>(j)]) &&
           physics::Intersects(shapes_[static_cast<std::size_t>(i)],
                               shapes_[static_cast<std::size_t>(j)]);
}

void PhysicsWorld::Step() {
    SyncTransforms();
    std::vector<Pair> current;
    grid_.ForEachCandidatePair([&](int i, int j) {
        if (!Overlapping(i, j)) return;
        Collider* a = colliders_[static_cast<std::size_t>(i)];
        Collider* b = colliders_[static_cast<std::size_t>(j)];
        if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
        current.push_back(Pair{a->GetInstanceID(), b->GetInstanceID(), a, b});
    });
    std::sort(current.begin(), current.end());

    std::vector<std::pair<Pair, Report>> reports;
    reports.reserve(current.size() + overlaps_.size());
    std::size_t o = 0, c = 0;
    while (o < overlaps_.size() || c < current.size()) {
        if (c == current.size() || (o < overlaps_.size() && overlaps_[o] < current[c])) {
            reports.emplace_back(overlaps_[o++], Report::Exit);
        } else if (o == overlaps_.size() || current[c] < overlaps_[o]) {
            reports.emplace_back(current[c++], Report::Enter);
        } else {
            current[c].entered = true;
            reports.emplace_back(current[c++], Report::Stay);
            ++o;
        }
    }
    overlaps_ = std::move(current);
    pairsEndedAtStep_ = pairsEnded_;
    for (const auto& [pair, report] : reports)
        Deliver(pair, report);
}

bool PhysicsWorld::StillOverlapping(const Pair& pair) const {
    // Every pair reported as entering or staying is in the list until some pair ends.
    if (pairsEnded_ == pairsEndedAtStep_) return true;
    return std::binary_search(overlaps_.begin(), overlaps_.end(), pair);
}

void PhysicsWorld::Deliver(const Pair& pair, Report report) {
    // A report's colliders may have left during earlier reports of this step.
    auto present = [&] {
        Collider* a = pair.a.get();
        Collider* b = pair.b.get();
        return a && b && a->worldIndex_ >= 0 && b->worldIndex_ >= 0;
    };
    if (!present()) return;
    if (report == Report::Exit) {
        SendExit(*pair.a, *pair.b, nullptr);
        if (present()) SendExit(*pair.b, *pair.a, nullptr);
        return;
    }
    if (report == Report::Stay) {
        if (!StillOverlapping(pair)) return;
        SendWhileOverlapping(pair, *pair.a, *pair.b, report, nullptr);
        if (present()) SendWhileOverlapping(pair, *pair.b, *pair.a, report, nullptr);
        return;
    }
    auto current = std::lower_bound(overlaps_.begin(), overlaps_.end(), pair);
    if (current == overlaps_.end() || pair < *current) return;
    current->entered = true;
    EnterUnderWay underWay{pair.idA, pair.idB, {}, {}};
    enterUnderWay_ = &underWay;
    SendWhileOverlapping(pair, *pair.a, *pair.b, report, &underWay.a);
    if (present()) SendWhileOverlapping(pair, *pair.b, *pair.a, report, &underWay.b);
    enterUnderWay_ = nullptr;
}

void PhysicsWorld::SendWhileOverlapping(const Pair& pair, Collider& to, Collider& other,
                                        Report report, Hearers* heard) {
    // A report that destroys or disables either side ends the pair, and this report with it.
    GameObject& go = to.gameObject();
    for (std::size_t i = 0; StillOverlapping(pair) && i < go.components().size(); ++i) {
        Component& c = *go.components()[i];
        if (!c.isActiveAndEnabled()) continue;
        if (report == Report::Enter) {
            heard->emplace_back(c);
            c.OnTriggerEnter(other);
        } else {
            c.OnTriggerStay(other);
        }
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
