#pragma once

// Content reading of values the JSON records do not cover: enumerations (written as their
// number), colours ({"r", "g", "b", "a"}, each 0..1, a missing channel keeps its value) and
// optional values (set only when the member is present).

#include <optional>
#include <string>
#include <type_traits>

#include "engine/json.hpp"
#include "engine/math.hpp"

namespace engine {

template <class E>
requires std::is_enum_v<E>
void ReadValue(const json::Json& j, E& out, const std::string& path, json::Errors& errors) {
    std::underlying_type_t<E> number = static_cast<std::underlying_type_t<E>>(out);
    json::ReadValue(j, number, path, errors);
    out = static_cast<E>(number);
}

inline void ReadValue(const json::Json& j, Color& out, const std::string& path,
                      json::Errors& errors) {
    if (!j.is_object()) {
        json::TypeError(j, "colour", path, errors);
        return;
    }
    json::FieldReader reader(j, path, errors);
    reader("r", out.r);
    reader("g", out.g);
    reader("b", out.b);
    reader("a", out.a);
    reader.NoteUnknownKeys();
}

template <class T>
void ReadValue(const json::Json& j, std::optional<T>& out, const std::string& path,
               json::Errors& errors) {
    using json::ReadValue;
    T value = out.value_or(T{});
    const std::size_t before = errors.size();
    ReadValue(j, value, path, errors);
    if (errors.size() == before) out = value;
}

}  // namespace engine
