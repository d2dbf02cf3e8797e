#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// The game's process-wide values (speeds, shared venue times, developer switches, tables loaded
// for the live world, ...) are class statics of this type: each keeps its first value and joins
// one list at its definition, so `ProcessStatics::ResetAll()` puts every one back without a list
// kept by hand that a new static could be missing from. Scalars read and assign as the plain
// value; class values (maps, strings) are that class.
class ProcessStatics {
  public:
    static void ResetAll() {
        for (const std::function<void()>& reset : Resets())
            reset();
    }

  private:
    template <class T, bool>
    friend class ProcessStatic;

    static std::vector<std::function<void()>>& Resets() {
        static std::vector<std::function<void()>> resets;
        return resets;
    }
};

template <class T, bool = std::is_class_v<T>>
class ProcessStatic;

// A scalar: converts to its value and takes assignments and the compound operators.
template <class T>
class ProcessStatic<T, false> {
  public:
    ProcessStatic(T first = T{}) : value_(first) {
        ProcessStatics::Resets().push_back([this, first] { value_ = first; });
    }
    ProcessStatic(const ProcessStatic&) = delete;
    // Takes the other's value, as in `a = b = 0`; each keeps its own first value.
    ProcessStatic& operator=(const ProcessStatic& other) {
        value_ = other.value_;
        return *this;
    }

    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& value() { return value_; }
    const T& value() const { return value_; }

    ProcessStatic& operator=(T v) {
        value_ = v;
        return *this;
    }
    ProcessStatic& operator+=(T v) {
        value_ += v;
        return *this;
    }
    ProcessStatic& operator-=(T v) {
        value_ -= v;
        return *this;
    }

  private:
    T value_;
};

// A class value (a map, a string, a handle): is that class, reset to a copy of its first value.
template <class T>
class ProcessStatic<T, true> : public T {
  public:
    template <class... Args>
    ProcessStatic(Args&&... args) : T(std::forward<Args>(args)...) {
        ProcessStatics::Resets().push_back([this, first = T(*this)] { value() = first; });
    }
    ProcessStatic(const ProcessStatic&) = delete;

    T& value() { return *this; }
    const T& value() const { return *this; }

    template <class V>
    ProcessStatic& operator=(V&& v) {
        value() = std::forward<V>(v);
        return *this;
    }
};
