#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class RoutineScheduler;
class Component;

// Waits a routine can co_await.
struct WaitForSeconds {  // scaled game time
    float seconds;
};
struct WaitForSecondsRealtime {  // unscaled time
    float seconds;
};
struct NextFrame {};           // resume after the next frame's Update
struct WaitForFixedUpdate {};  // resume after the next fixed step
struct WaitForEndOfFrame {};   // resume after this frame's LateUpdate

// Resumes once `condition` holds, checked after each frame's Update.
//
// GCC 12 gets temporaries wrong in a co_await expression when they are built member by member: a
// braced aggregate such as `co_await Wait{std::function...}`, or a lambda written in place such
// as `co_await WaitUntil{[handle] {...}}`. It builds each member (each capture) in a slot of the
// coroutine frame of its own, copies the slot bit by bit into the object, and at the end of the
// full expression destroys both. A std::function member frees its callable twice; a captured Ref
// or shared_ptr gives back one count too many and frees what it shares.
//
// So WaitUntil is no aggregate: its constructor builds the std::function outside the coroutine.
// A callable it is given as a temporary must have nothing to destroy (a lambda of `this`, plain
// values or references); one that holds a handle or a shared pointer is named first and handed
// over by name, which builds no temporary in the co_await:
//     const auto shut = [panel] { return !panel || !panel->open; };
//     co_await WaitUntil{shut};
class WaitUntil {
  public:
    // Refuses a temporary that needs destroying: in a co_await it would be destroyed twice.
    template <class F>
    requires std::is_invocable_r_v<bool, F&> &&
        (std::is_lvalue_reference_v<F> ||
         std::is_trivially_destructible_v<F>)explicit WaitUntil(F&& condition)
        : condition(std::forward<F>(condition)) {}

    std::function<bool()> condition;
};

// A timed routine: a C++20 coroutine started with Component::StartCoroutine. It may co_await the
// waits above or another Routine (which then runs as a child with the same owner).
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        std::uint64_t id = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        auto await_transform(WaitForSeconds wait);
        auto await_transform(WaitForSecondsRealtime wait);
        auto await_transform(NextFrame wait);
        auto await_transform(WaitForFixedUpdate wait);
        auto await_transform(WaitForEndOfFrame wait);
        auto await_transform(WaitUntil wait);
        auto await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the caller (the scheduler).
    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Names a started routine, for StopCoroutine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Runs every live routine of one engine. Waits on time use heaps, so routines that sleep cost
// nothing per frame.
class RoutineScheduler {
  public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(const Component* owner);
    std::size_t Count() const;

    // Called by the engine's frame loop.
    void AfterFixedStep();
    void AfterUpdate(double time, double realtime);
    void AtEndOfFrame();

    // Used by the awaiters.
    void WaitSeconds(std::uint64_t id, double wakeAt, bool realtime);
    void WaitFrame(std::uint64_t id);
    void WaitFixed(std::uint64_t id);
    void WaitEndOfFrame(std::uint64_t id);
    void WaitCondition(std::uint64_t id, std::function<bool()> condition);
    // Starts `child` for the routine `parent`; false when the child already finished.
    bool WaitChild(std::uint64_t parent, Routine child);
    double Time() const { return time_; }
    double Realtime() const { return realtime_; }
    void SetClock(double time, double realtime) {
        time_ = time;
        realtime_ = realtime;
    }

  private:
    struct Impl;
    void Resume(std::uint64_t id);
    Impl* impl_;
    double time_ = 0, realtime_ = 0;
};

namespace detail {
// Suspends and hands the routine to the scheduler through `arm`.
template <class Arm>
struct ArmingAwaiter {
    Arm arm;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) { arm(); }
    void await_resume() const noexcept {}
};
template <class Arm>
ArmingAwaiter(Arm) -> ArmingAwaiter<Arm>;
}  // namespace detail

inline auto Routine::promise_type::await_transform(WaitForSeconds wait) {
    return detail::ArmingAwaiter{
        [this, s = wait.seconds] { scheduler->WaitSeconds(id, scheduler->Time() + s, false); }};
}

inline auto Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    return detail::ArmingAwaiter{
        [this, s = wait.seconds] { scheduler->WaitSeconds(id, scheduler->Realtime() + s, true); }};
}

inline auto Routine::promise_type::await_transform(NextFrame) {
    return detail::ArmingAwaiter{[this] { scheduler->WaitFrame(id); }};
}

inline auto Routine::promise_type::await_transform(WaitForFixedUpdate) {
    return detail::ArmingAwaiter{[this] { scheduler->WaitFixed(id); }};
}

inline auto Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return detail::ArmingAwaiter{[this] { scheduler->WaitEndOfFrame(id); }};
}

inline auto Routine::promise_type::await_transform(WaitUntil wait) {
    struct Awaiter {
        promise_type* p;
        std::function<bool()> condition;
        bool await_ready() const { return condition && condition(); }
        void await_suspend(Handle) { p->scheduler->WaitCondition(p->id, std::move(condition)); }
        void await_resume() const noexcept {}
    };
    return Awaiter{this, std::move(wait.condition)};
}

inline auto Routine::promise_type::await_transform(Routine child) {
    struct Awaiter {
        promise_type* p;
        Routine child;
        bool await_ready() const noexcept { return !child.valid(); }
        bool await_suspend(Handle) { return p->scheduler->WaitChild(p->id, std::move(child)); }
        void await_resume() const noexcept {}
    };
    return Awaiter{this, std::move(child)};
}

}  // namespace engine
