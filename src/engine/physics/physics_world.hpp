#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "engine/physics/shapes.hpp"
#include "engine/physics/spatial_grid.hpp"

namespace engine {

class Collider;
class GameObject;
class Transform;

// The colliders that take part, their volumes as of the last sync, and the trigger overlaps.
//
// Volumes are taken from the transforms at every fixed step (before the overlaps are found) and
// when SyncTransforms() is called; a collider that was enabled or reshaped since is picked up by
// the next query. Each fixed step reports, in ascending order of the pair of the colliders'
// instance ids, OnTriggerEnter, OnTriggerStay or OnTriggerExit to the active components of both
// objects of every pair in which at least one collider is a trigger and whose layers collide.
// A collider that stops taking part (disabled, deactivated, destroyed) ends its overlaps at once
// with OnTriggerExit to the other side, and to its own side while that is still active; when
// the engine shuts down nothing more is reported. Every exit answers an enter: a component that
// had not heard a pair's enter when the pair ended hears of the pair neither, also when the pair
// ends during that enter report. A report stops as soon as its pair has ended. OnTriggerStay
// goes only to the components that override it and have not paused their stays.
//
// A step looks for overlaps only around the colliders whose volume, layer or trigger flag changed
// since the last step (or that joined since): the pairs of two unchanged colliders are kept as
// they were, so a step in which nothing changed sends its stays from the kept list. The reports
// are sent from the live list of pairs, merged with the list of the pairs that ended at the step;
// a pair that ended during earlier reports of the step is no longer in it and gets nothing, and a
// stay that no component of either side would hear costs no more than finding that out. A report
// that steps the world again first turns the rest of the outer step's reports into a list of
// their own, as they were before that step.
class PhysicsWorld final : public EngineSubsystem {
  public:
    static constexpr int kLayers = 32;

    explicit PhysicsWorld(Engine& engine);

    void OnEngineShutdown() override { shuttingDown_ = true; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // A component of `object` paused or resumed its stays.
    void StayPausesChanged(const GameObject& object);

    void SyncTransforms();
    // Finds the overlaps and reports their changes; runs at every fixed step.
    void Step();

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask);
    std::vector<Collider*> Overlap(const physics::WorldShape& shape, int layerMask);

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const;

    // For tests: every step checks every pair of colliders afresh, without the grid or the kept
    // pairs, and sends its reports from a list taken before the first, as the reference the
    // usual search and walk must agree with.
    void set_checkEveryPair(bool value) { checkEveryPair_ = value; }

  private:
    friend class Collider;

    // The place of a collider in the world, kept from its first Add until it is destroyed, so
    // that a pair can name its colliders by slot and tell by the generation that a slot it names
    // has since gone to another collider.
    struct Body {
        std::uint32_t generation = 0;
        bool inWorld = false;  // enabled and taking part
        Collider* collider = nullptr;
        GameObject* object = nullptr;  // the collider's
    };
    // The components of a body's object that may listen for stays, with their places in the
    // object's list, taken at the components' life count `takenAt` from a list of `of`
    // components. Kept beside the bodies, by slot, as only the bodies that hear read it.
    struct Listeners {
        std::vector<std::pair<std::size_t, Component*>> list;
        std::uint64_t takenAt = ~std::uint64_t{0};
        std::size_t of = 0;
        bool stale = true;  // holds one found since not to listen
    };
    struct Pair {
        std::int64_t idA, idB;  // idA < idB; the order of the reports
        std::uint32_t a, b;     // slots of the colliders
        std::uint32_t generationA, generationB;
        bool entered = false;   // its enter report has begun
        bool enterDue = false;  // new at this step, its enter report not begun
        bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
    };
    // What the search for overlaps reads of a collider taking part, kept by its index in
    // colliders_ (as are its volume and bounds) so that the search walks these alone and not the
    // colliders and their objects.
    struct Member {
        const GameObject* object;  // two colliders of one object never pair
        const Transform* transform;
        std::int64_t id;
        std::uint32_t slot, generation;
        int layer = 0;         // the object's, as last taken
        bool trigger = false;  // as last taken
        // The volume is taken, and good while neither the transform (by its change tick) nor the
        // collider's own shape changed since the transforms' change clock read `shapeTakenAt`.
        bool shapeTaken = false;
        std::uint64_t shapeTakenAt = 0;
        bool inGridMoved = false;  // listed in gridMoved_
    };
    enum class Report : std::uint8_t { Enter, Stay, Exit };
    struct Delivery {
        Pair pair;
        Report report;
    };
    using Hearers = std::vector<Ref<Component>>;
    // The enter report under way: the components of each side that have heard it so far.
    struct EnterUnderWay {
        std::int64_t idA, idB;
        Hearers a, b;
    };
    // The reports of a step under way: the live pairs from `nextPair` on, merged with the ended
    // ones from `nextExit` on; or, once frozen, the list `frozen` from `nextFrozen` on.
    struct ReportWalk {
        std::vector<Pair> exits;  // sorted
        std::size_t nextExit = 0;
        std::size_t nextPair = 0;
        std::uint64_t pairsEndedAt = 0;  // pairsEnded_ when nextPair was last found
        bool walked = false;             // `last` holds the live pair walked last
        Pair last{};
        bool isFrozen = false;
        std::vector<Delivery> frozen;
        std::size_t nextFrozen = 0;
    };

    void SyncIfDirty() {
        if (dirty_) SyncTransforms();
    }
    // Takes the volumes, layers and trigger flags that changed since they were last taken; true
    // when any volume did.
    bool TakeVolumes();
    // Asks the memory for what TakeVolumes reads of the collider at `index` through pointers,
    // some colliders before it gets there, so that it does not wait for each in turn.
    void PrefetchCollider(std::size_t index) const;
    // Takes the layer and trigger flag of the collider at `index`, marking it changed if they did.
    void TakeLayerAndTrigger(std::size_t index, const Collider& collider);
    // The collider at `index` was reshaped: its volume is to be taken afresh.
    void ShapeChanged(std::size_t index) {
        members_[index].shapeTaken = false;
        dirty_ = true;
    }
    void BuildGridIfStale();
    // Called when a collider that had a slot is destroyed.
    void Release(Collider& collider);
    bool Present(std::uint32_t slot, std::uint32_t generation) const {
        const Body& b = bodies_[slot];
        return b.inWorld && b.generation == generation;
    }
    bool Present(const Pair& p) const {
        return Present(p.a, p.generationA) && Present(p.b, p.generationB);
    }
    Collider& ColliderOf(std::uint32_t slot) const { return *bodies_[slot].collider; }
    bool Overlapping(int i, int j) const;
    void AddPair(std::vector<Pair>& to, int i, int j) const;
    // The overlaps as of now: those of unchanged colliders kept, the others found again.
    void FindOverlaps(std::vector<Pair>& current);
    // Sends the reports of the step whose ended pairs are `walk.exits`.
    void SendReports(ReportWalk& walk);
    // Walks on over the live pairs from walk.nextPair that are not new and that no side would
    // hear, up to the next ended pair; false when there were none.
    bool PassUnheard(ReportWalk& walk);
    // Whether PassUnheard may pass over `next`, the live pair due, which no ended pair precedes.
    bool MayPassUnheard(const Pair& next) const {
        return !next.enterDue && HearingKnown() && hearing_[next.a] == Hearing::Deaf &&
               hearing_[next.b] == Hearing::Deaf;
    }
    // The stays of a live pair, to the sides that would hear them.
    void SendStays(const Pair& pair);
    // Points walk.nextPair at the first live pair after the one reported last.
    void FindNextPair(ReportWalk& walk) const;
    // Turns the rest of the reports of `walk` into its frozen list.
    void Freeze(ReportWalk& walk);
    // Whether one of a body's listeners has not paused its stays, by slot, as found at the
    // components' life count `hearingAt_`; forgotten with the body's list of listeners and when a
    // component of its object pauses or resumes its stays. A byte a body, so that the walk over
    // the pairs finds the ones that no side would hear in a few cache lines.
    enum class Hearing : std::uint8_t { Unknown, Deaf, Listening };
    bool HearingKnown() const { return hearingAt_ == Component::lifeChanges_; }
    // False when no component of the collider in `slot` would hear a stay now.
    bool MayHearStays(std::uint32_t slot) {
        if (HearingKnown() && hearing_[slot] != Hearing::Unknown)
            return hearing_[slot] == Hearing::Listening;
        return FindHearing(slot);
    }
    bool FindHearing(std::uint32_t slot);
    void TakeListeners(std::uint32_t slot,
                       const std::vector<std::unique_ptr<Component>>& components);
    bool StillOverlapping(const Pair& pair) const {
        // Every pair reported as entering or staying is in the list until some pair ends.
        return pairsEnded_ == pairsEndedAtStep_ || InOverlaps(pair);
    }
    bool InOverlaps(const Pair& pair) const;
    void Deliver(const Pair& pair, Report report);
    // An enter to the active components of `to` while the pair lasts, noting who heard it.
    void SendEnter(const Pair& pair, Collider& to, Collider& other, Hearers& heard);
    // A stay to the active components of the collider in `slot` that listen, while the pair lasts.
    void SendStay(const Pair& pair, std::uint32_t slot, Collider& other);
    // Exit to the active components of `to`, or to those of `only` that are still active.
    void SendExit(Collider& to, Collider& other, const Hearers* only);
    // Reports the end of an overlap of `leaving`, which stops taking part.
    void EndPair(const Pair& pair, Collider& leaving);

    std::vector<Collider*> colliders_;  // those taking part, in the order the grid is built in
    std::vector<Member> members_;       // by index in colliders_
    std::vector<physics::WorldShape> shapes_;  // by index in colliders_, as last taken
    std::vector<physics::Aabb> bounds_;        // of shapes_

    physics::SpatialGrid grid_;
    bool dirty_ = true;          // a query must take the volumes first
    bool bodiesChanged_ = true;  // a body may have been marked changed since the last step
    // The transforms' change clock and the objects' layer changes when the volumes were taken.
    std::uint64_t takenAtClock_ = 0;
    std::uint64_t takenAtLayers_ = 0;
    bool gridStale_ = true;        // the grid is not built from bounds_ as they are
    bool gridLayoutStale_ = true;  // colliders_ changed since the grid was laid out
    std::vector<int> gridMoved_;   // indexes whose bounds moved since the grid followed them
    bool matrixChanged_ = false;
    bool checkEveryPair_ = false;
    std::vector<Body> bodies_;
    std::vector<Listeners> listeners_;  // by slot
    std::vector<Hearing> hearing_;      // by slot
    std::uint64_t hearingAt_ = ~std::uint64_t{0};
    // By slot: the volume, layer or trigger flag changed since the pairs were found.
    std::vector<std::uint8_t> changedSlots_;
    std::vector<std::uint32_t> freeBodies_;
    std::vector<Pair> overlaps_;              // sorted
    std::uint64_t pairsEnded_ = 0;            // counts the removals of pairs from overlaps_
    std::uint64_t pairsEndedAtStep_ = 0;      // pairsEnded_ when this step's list was made
    EnterUnderWay* enterUnderWay_ = nullptr;  // set while an enter report runs
    ReportWalk* walk_ = nullptr;              // the innermost step whose reports are under way
    std::array<std::uint32_t, kLayers> collisionMatrix_;
    bool shuttingDown_ = false;
    // Scratch of Step, kept for their capacity.
    std::vector<Pair> current_;
    std::vector<Pair> exits_;
    std::vector<int> changed_;
    std::vector<char> isChanged_;
};

}  // namespace engine
