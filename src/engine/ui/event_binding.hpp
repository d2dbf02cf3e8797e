#pragma once

// Content reading of a control's event: a list of bindings [{"target", "component", "method"}],
// each to a method registered for content (see ComponentRegistry::Register). A method with no
// argument suits any event; one with an argument suits the event that carries a value of its
// type.

#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>

#include "engine/json.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

namespace detail {
// `method` as a call of the event's bindings, or nothing when it takes a value the event does
// not carry.
template <class... Args>
std::optional<typename UIEvent<Args...>::BoundCall> CallFor(const ContentMethod& method) {
    using Call = typename UIEvent<Args...>::BoundCall;
    if (const auto* plain = std::get_if<std::function<void(Component&)>>(&method))
        return Call([call = *plain](Component& target, Args...) { call(target); });
    if constexpr (sizeof...(Args) == 1) {
        using Value = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>;
        if (const auto* taking = std::get_if<std::function<void(Component&, Value)>>(&method))
            return Call(*taking);
    }
    return std::nullopt;
}
}  // namespace detail

template <class... Args>
void ReadValue(const json::Json& j, UIEvent<Args...>& out, const std::string& path,
               json::Errors& errors) {
    if (!j.is_array()) {
        json::TypeError(j, "array", path, errors);
        return;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string at = path + "[" + std::to_string(i) + "]";
        detail::EventBinding binding;
        const std::size_t before = errors.size();
        json::ReadValue(j[i], binding, at, errors);
        if (errors.size() != before) continue;
        if (binding.target.empty() || binding.component.empty() || binding.method.empty()) {
            errors.push_back(at +
                             ": a binding needs a \"target\", a \"component\" and a \"method\"");
            continue;
        }
        detail::DeferBinding(
            std::move(binding), at,
            [&out](Component& target, const ContentMethod& method) -> std::optional<std::string> {
                auto call = detail::CallFor<Args...>(method);
                if (!call) return "takes a value the event does not carry";
                out.Bind(target, std::move(*call));
                return std::nullopt;
            });
    }
}

}  // namespace engine
