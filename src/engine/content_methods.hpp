#pragma once

// Methods of components that content binds the events of controls to (a button's click, a
// slider's new value). A component class lists them for content as it lists its fields:
//     template <class M>
//     static void Methods(M& m) {
//         m("CancelQuit", &QuitDialog::CancelQuit);   // void CancelQuit()
//         m("SetVolume", &QuitDialog::SetVolume);     // void SetVolume(float)
//     }
// A method takes no argument, or the one value an event carries: a bool, a float or a Vector2.

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace engine {

// A registered method, called on a component of the type it was registered for.
using ContentMethod =
    std::variant<std::function<void(Component&)>, std::function<void(Component&, bool)>,
                 std::function<void(Component&, float)>, std::function<void(Component&, Vector2)>>;

using ContentMethods = std::map<std::string, ContentMethod, std::less<>>;

// What T::Methods is given: it files each method under its name.
template <class T>
class MethodTable {
  public:
    explicit MethodTable(ContentMethods& methods) : methods_(methods) {}

    template <class C>
    requires std::is_base_of_v<C, T>
    void operator()(const char* name, void (C::*method)()) {
        methods_[name] = std::function<void(Component&)>(
            [method](Component& c) { (static_cast<T&>(c).*method)(); });
    }

    template <class C, class A>
    requires std::is_base_of_v<C, T>
    void operator()(const char* name, void (C::*method)(A)) {
        using Value = std::remove_cvref_t<A>;
        methods_[name] = std::function<void(Component&, Value)>(
            [method](Component& c, Value value) { (static_cast<T&>(c).*method)(value); });
    }

  private:
    ContentMethods& methods_;
};

template <class T>
concept HasContentMethods = requires(MethodTable<T>& table) {
    T::Methods(table);
};

}  // namespace engine
