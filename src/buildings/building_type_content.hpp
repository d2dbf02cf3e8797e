#pragma once

#include <string>

#include "data/enums.hpp"
#include "engine/content_values.hpp"

// Content names a building type by its number.
inline void ReadValue(const engine::json::Json& j, BuildingType& out, const std::string& path,
                      engine::json::Errors& errors) {
    engine::ReadValue(j, out, path, errors);
}
