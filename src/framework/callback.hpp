#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object.hpp"

namespace callback_detail {

// What one entry of a callback list calls. Entries made from an object's method compare equal
// when object and method are the same; every closure has an identity of its own, shared only by
// copies of the callback it was made into.
struct Identity {
    const void* target = nullptr;
    const void* method = nullptr;
    std::uint64_t closure = 0;
    friend bool operator==(const Identity&, const Identity&) = default;
};

std::uint64_t NextClosureId();

// One address per bound function, so that the function itself is part of an entry's identity.
template <auto Function>
inline constexpr char kMethodTag = 0;

}  // namespace callback_detail

// A multicast callback: a list of calls that run in the order they were combined.
// `a += b` appends b's calls; `a -= b` removes the last run of entries equal to b's; the same
// entry may stand several times. An invocation runs the list as it stood when it began, so
// callbacks added or removed meanwhile take effect from the next invocation. A method bound to
// an engine object is skipped once that object is destroyed.
template <class R, class... Args>
class Delegate {
  public:
    using Function = std::function<R(Args...)>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}
    // A closure with an identity of its own.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F f) {
        SetSingle({{nullptr, nullptr, callback_detail::NextClosureId()}, Function(std::move(f))});
    }

    // `Method` of `target`; equal to every other binding of the same method to the same object.
    template <auto Method, class T>
    static Delegate Bind(T& target) {
        Delegate d;
        callback_detail::Identity id{&target, &callback_detail::kMethodTag<Method>, 0};
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            engine::Ref<T> ref(&target);
            d.SetSingle({id, [ref](Args... args) -> R {
                             if (T* t = ref.get()) return (t->*Method)(std::forward<Args>(args)...);
                             return R();
                         }});
        } else {
            T* t = &target;
            d.SetSingle(
                {id, [t](Args... args) -> R { return (t->*Method)(std::forward<Args>(args)...); }});
        }
        return d;
    }

    // A free function; equal to every other binding of the same function.
    template <auto Fn>
    static Delegate Bind() {
        Delegate d;
        d.SetSingle({{nullptr, &callback_detail::kMethodTag<Fn>, 0},
                     [](Args... args) -> R { return Fn(std::forward<Args>(args)...); }});
        return d;
    }

    explicit operator bool() const { return entries_ != nullptr; }
    friend bool operator==(const Delegate& d, std::nullptr_t) { return !d; }
    std::size_t Count() const { return entries_ ? entries_->size() : 0; }

    Delegate& operator+=(const Delegate& other) {
        if (!other.entries_) return *this;
        if (!entries_) {
            entries_ = other.entries_;
            return *this;
        }
        auto combined = std::make_shared<std::vector<Entry>>(*entries_);
        combined->insert(combined->end(), other.entries_->begin(), other.entries_->end());
        entries_ = std::move(combined);
        return *this;
    }

    Delegate& operator-=(const Delegate& other) {
        if (!entries_ || !other.entries_) return *this;
        const std::vector<Entry>& mine = *entries_;
        const std::vector<Entry>& theirs = *other.entries_;
        if (theirs.size() > mine.size()) return *this;
        for (std::size_t start = mine.size() - theirs.size() + 1; start-- > 0;) {
            bool match = true;
            for (std::size_t i = 0; i < theirs.size() && match; ++i)
                match = mine[start + i].id == theirs[i].id;
            if (!match) continue;
            if (mine.size() == theirs.size()) {
                entries_.reset();
                return *this;
            }
            auto rest = std::make_shared<std::vector<Entry>>();
            rest->reserve(mine.size() - theirs.size());
            rest->insert(rest->end(), mine.begin(), mine.begin() + start);
            rest->insert(rest->end(), mine.begin() + start + theirs.size(), mine.end());
            entries_ = std::move(rest);
            return *this;
        }
        return *this;
    }

    friend Delegate operator+(Delegate a, const Delegate& b) { return a += b; }
    friend Delegate operator-(Delegate a, const Delegate& b) { return a -= b; }

    // Runs every call in order; with a result, the last call's result (a default value when the
    // list is empty).
    R Invoke(Args... args) const {
        std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
        if constexpr (std::is_void_v<R>) {
            if (!snapshot) return;
            for (const Entry& e : *snapshot)
                e.fn(args...);
        } else {
            R result{};
            if (!snapshot) return result;
            for (const Entry& e : *snapshot)
                result = e.fn(args...);
            return result;
        }
    }
    R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

  private:
    struct Entry {
        callback_detail::Identity id;
        Function fn;
    };

    void SetSingle(Entry entry) {
        auto list = std::make_shared<std::vector<Entry>>();
        list->push_back(std::move(entry));
        entries_ = std::move(list);
    }

    // Never changed in place: combining makes a new list, so a running invocation keeps its own.
    std::shared_ptr<const std::vector<Entry>> entries_;
};

// The game's callbacks without a result (no argument, or one to three).
template <class... Args>
using CallBack = Delegate<void, Args...>;
// The game's callbacks with a result: the last call's value.
template <class R, class... Args>
using ResultCallBack = Delegate<R, Args...>;
