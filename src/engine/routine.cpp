/*
 * Runs coroutines as routines that are named by id and owned by a component. Start resumes a
 * routine at once; each co_await then arms a wait, which puts a waiter in the list or heap for its
 * kind. The frame loop calls the After and At methods, which resume the waiters that are due.
 * Resume also cleans up a finished routine and continues the parent that waited for it. Waiters
 * are not removed when a routine stops; they are recognized as stale when their turn comes.
 */
#include "engine/routine.hpp"

#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/log.hpp"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // Returning from here takes the coroutine to its final suspend point, so Resume sees it as
    // done and erases it like one that ended normally.
    LogError("Routine: an exception escaped a routine; the routine is stopped");
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        // Emptying the source leaves one owner, so the frame is destroyed once.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace {

enum class WaitKind { None, Frame, Fixed, EndOfFrame, Scaled, Real, Condition, Child };

// The scheduler's record of one live routine. A parent or child of 0 means none, as ids start at
// 1.
struct Slot {
    Routine::Handle handle;
    const Component* owner = nullptr;
    std::uint64_t parent = 0;
    std::uint64_t child = 0;
    std::uint32_t waitGeneration = 0;
    WaitKind wait = WaitKind::None;
    std::function<bool()> condition;
    bool running = false;
    bool stopRequested = false;
};

// Names one particular wait, not just a routine. If routine 4 armed wait 2 and has since armed
// wait 3, the waiter {4, 2} no longer matches.
struct Waiter {
    std::uint64_t id;
    std::uint32_t generation;
};

struct TimerEntry {
    double wakeAt;
    std::uint64_t sequence;
    Waiter waiter;
    // With std::greater the heap has the earliest time on top; equal times resume in the order
    // they were armed.
    bool operator>(const TimerEntry& o) const {
        return wakeAt != o.wakeAt ? wakeAt > o.wakeAt : sequence > o.sequence;
    }
};

using TimerHeap =
    std::priority_queue<TimerEntry, std::vector<TimerEntry>, std::greater<TimerEntry>>;

}  // namespace

// The scheduler's state. Pointers to slots survive insertions into the map, but not the erasure of
// their own entry.
struct RoutineScheduler::Impl {
    std::unordered_map<std::uint64_t, Slot> slots;
    std::unordered_map<const Component*, std::vector<std::uint64_t>> byOwner;
    std::vector<Waiter> frameWaiters, fixedWaiters, endOfFrameWaiters, conditionWaiters;
    TimerHeap scaled, real;
    std::uint64_t nextId = 1;
    std::uint64_t nextSequence = 0;

    // Takes over a coroutine as a new routine of `owner` (and child of `parent`, when not 0).
    std::uint64_t Add(Routine::Handle handle, RoutineScheduler* scheduler, const Component* owner,
                      std::uint64_t parent) {
        std::uint64_t id = nextId++;
        handle.promise().scheduler = scheduler;
        handle.promise().id = id;
        Slot slot;
        slot.handle = handle;
        slot.owner = owner;
        slot.parent = parent;
        slots.emplace(id, std::move(slot));
        byOwner[owner].push_back(id);
        return id;
    }

    Slot* Find(std::uint64_t id) {
        auto it = slots.find(id);
        return it == slots.end() ? nullptr : &it->second;
    }

    // Marks a new wait on a routine and returns the waiter that names it.
    Waiter Arm(std::uint64_t id, WaitKind kind) {
        Slot& slot = slots.at(id);
        slot.wait = kind;
        return {id, ++slot.waitGeneration};
    }

    // Drops a routine that ended from its owner's list.
    void Erase(std::uint64_t id) {
        auto it = slots.find(id);
        // Also destroys the coroutine frame, so the routine must be suspended when this is called.
        if (it == slots.end()) return;
        if (auto owned = byOwner.find(it->second.owner); owned != byOwner.end()) {
            std::erase(owned->second, id);
            if (owned->second.empty()) byOwner.erase(owned);
        }
        it->second.handle.destroy();
        slots.erase(it);
    }

    // Guards every resume from a list or heap: the routine may have ended, been stopped or begun
    // another wait since the waiter was queued.
    bool IsWaiting(const Waiter& w, WaitKind kind) {
        Slot* slot = Find(w.id);
        return slot && slot->wait == kind && slot->waitGeneration == w.generation &&
               !slot->stopRequested;
    }
};

RoutineScheduler::RoutineScheduler() : impl_(new Impl) {}

RoutineScheduler::~RoutineScheduler() {
    // Child routines have slots of their own, so this loop reaches them as well.
    for (auto& [id, slot] : impl_->slots)
        slot.handle.destroy();
    delete impl_;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    std::uint64_t id = impl_->Add(handle, this, owner, 0);
    // Runs the routine up to its first wait before returning, so the handle may name a routine
    // that has already finished.
    Resume(id);
    return {id};
}

void RoutineScheduler::Resume(std::uint64_t id) {
    Slot* slot = impl_->Find(id);
    if (!slot || slot->stopRequested) return;
    slot->wait = WaitKind::None;
    slot->running = true;
    slot->handle.resume();
    // The slot still exists, because Stop only flags a routine while it is running.
    slot = impl_->Find(id);
    slot->running = false;
    bool finished = slot->handle.done();
    if (!finished && !slot->stopRequested) return;

    // Read before the slot is erased below.
    std::uint64_t parent = slot->parent;
    if (slot->stopRequested) {
        // running is now false, so this call destroys the routine instead of flagging it again.
        Stop({id});
        return;
    }
    impl_->Erase(id);
    if (Slot* p = impl_->Find(parent); p && p->wait == WaitKind::Child && p->child == id) {
        p->child = 0;
        // A running parent is still inside WaitChild and must not be resumed; clearing its wait
        // makes WaitChild return false, and the parent goes on without suspending.
        if (p->running)
            p->wait = WaitKind::None;  // finished inside the parent's co_await
        else
            Resume(parent);
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Slot* slot = impl_->Find(handle.id);
    if (!slot) return;
    // Destroying a coroutine while it runs is undefined behavior, and a routine may well stop
    // itself.
    if (slot->running) {
        slot->stopRequested = true;  // destroyed once it suspends
        return;
    }
    // Saved before Erase frees the slot. Stopping a routine thus stops the whole chain of children
    // below it.
    std::uint64_t child = slot->child;
    impl_->Erase(handle.id);
    if (child) Stop({child});
}

void RoutineScheduler::StopAllOwnedBy(const Component* owner) {
    auto it = impl_->byOwner.find(owner);
    if (it == impl_->byOwner.end()) return;
    // A copy, because Erase edits the owner's list and may remove it. Children share the owner, so
    // an id may already be gone by its turn; Stop ignores it.
    std::vector<std::uint64_t> ids = it->second;
    for (std::uint64_t id : ids)
        Stop({id});
}

std::size_t RoutineScheduler::Count() const {
    return impl_->slots.size();
}

// The clocks add up float frame times, which may fall short of the time they stand for: fifty
// frames of 0.02 s make a hair less than a second. A wait ends on the frame that reaches its time
// within that rounding, so that waits in a row do not each take a frame more.
void RoutineScheduler::WaitSeconds(std::uint64_t id, double wakeAt, bool realtime) {
    constexpr double kClockRounding = 1e-6;  // of the time waited, well above a float's rounding
    // The allowance grows with the wait: 1 s asked for at time 10 wakes from 10.999999 on, and a
    // zero wait is unchanged.
    wakeAt -= (wakeAt - (realtime ? realtime_ : time_)) * kClockRounding;
    Waiter w = impl_->Arm(id, realtime ? WaitKind::Real : WaitKind::Scaled);
    (realtime ? impl_->real : impl_->scaled).push({wakeAt, impl_->nextSequence++, w});
}

void RoutineScheduler::WaitFrame(std::uint64_t id) {
    impl_->frameWaiters.push_back(impl_->Arm(id, WaitKind::Frame));
}

void RoutineScheduler::WaitFixed(std::uint64_t id) {
    impl_->fixedWaiters.push_back(impl_->Arm(id, WaitKind::Fixed));
}

void RoutineScheduler::WaitEndOfFrame(std::uint64_t id) {
    impl_->endOfFrameWaiters.push_back(impl_->Arm(id, WaitKind::EndOfFrame));
}

void RoutineScheduler::WaitCondition(std::uint64_t id, std::function<bool()> condition) {
    Waiter w = impl_->Arm(id, WaitKind::Condition);
    impl_->slots.at(id).condition = std::move(condition);
    impl_->conditionWaiters.push_back(w);
}

bool RoutineScheduler::WaitChild(std::uint64_t parent, Routine child) {
    // The child takes its parent's owner, so StopAllOwnedBy reaches both.
    std::uint64_t id = impl_->Add(child.Release(), this, impl_->slots.at(parent).owner, parent);
    Slot& p = impl_->slots.at(parent);
    // Set before the child runs, since a child that finishes at once looks for this wait in
    // Resume.
    p.wait = WaitKind::Child;
    p.child = id;
    ++p.waitGeneration;
    Resume(id);
    Slot* after = impl_->Find(parent);
    // The result goes back through await_suspend: true leaves the parent suspended, false lets it
    // continue at once.
    return after && after->wait == WaitKind::Child;
}

void RoutineScheduler::AfterFixedStep() {
    std::vector<Waiter> due;
    // Swapping the list out means a routine that waits again while being resumed joins the new
    // list and runs after the next step, not in this loop.
    due.swap(impl_->fixedWaiters);
    for (const Waiter& w : due)
        if (impl_->IsWaiting(w, WaitKind::Fixed)) Resume(w.id);
}

// A routine that waits for the end of the frame again from here resumes at the next frame's end.
void RoutineScheduler::AtEndOfFrame() {
    std::vector<Waiter> due;
    due.swap(impl_->endOfFrameWaiters);
    for (const Waiter& w : due)
        if (impl_->IsWaiting(w, WaitKind::EndOfFrame)) Resume(w.id);
}

void RoutineScheduler::AfterUpdate(double time, double realtime) {
    // Comes first, so that waits armed by the routines resumed below count from the new time.
    SetClock(time, realtime);
    std::vector<Waiter> due;
    due.swap(impl_->frameWaiters);
    for (const Waiter& w : due)
        if (impl_->IsWaiting(w, WaitKind::Frame)) Resume(w.id);

    // Waits armed during this pass are left for the next frame, so a zero wait still yields.
    std::uint64_t limit = impl_->nextSequence;
    // A zero wait armed while draining has wakeAt equal to now but a sequence of at least limit.
    // The tie on time sorts it behind older entries, so stopping at it leaves none of those
    // behind.
    auto drain = [&](TimerHeap& heap, double now, WaitKind kind) {
        while (!heap.empty() && heap.top().wakeAt <= now && heap.top().sequence < limit) {
            Waiter w = heap.top().waiter;
            // Popped before resuming, because the routine may push a new timer onto this heap.
            heap.pop();
            if (impl_->IsWaiting(w, kind)) Resume(w.id);
        }
    };
    drain(impl_->scaled, time, WaitKind::Scaled);
    drain(impl_->real, realtime, WaitKind::Real);

    std::vector<Waiter> conditions;
    conditions.swap(impl_->conditionWaiters);
    std::vector<Waiter> keep;
    for (const Waiter& w : conditions) {
        if (!impl_->IsWaiting(w, WaitKind::Condition)) continue;
        Slot& slot = impl_->slots.at(w.id);
        if (slot.condition && slot.condition())
            Resume(w.id);
        else
            keep.push_back(w);
    }
    // Conditions armed during the loop went into the emptied member list; they are added after the
    // kept ones, so none is lost and the order holds.
    keep.insert(keep.end(), impl_->conditionWaiters.begin(), impl_->conditionWaiters.end());
    impl_->conditionWaiters = std::move(keep);
}

}  // namespace engine
