#pragma once

#include <optional>
#include <string>

// How a panel of the UI manager behaves when hidden and shown again.
enum class UIShowType { Normal = 0, Fixed = 1, PopUp = 2 };

// Where a panel of the UI manager stands: never opened or exited, showing, or hidden.
enum class UIStatus { None = 0, Show = 1, Hide = 2 };

// The description of a panel: its name, the path it is loaded from (none when it is not
// loaded), whether it takes part in back navigation and how it shows.
struct UIType {
    std::string Name;
    std::optional<std::string> Path;
    bool IsIntoStack = false;
    UIShowType ShowType = UIShowType::Normal;

    UIType() = default;
    // Without a name the panel is named after the last segment of its path.
    UIType(std::string path, std::optional<std::string> name, bool isIntoStack,
           UIShowType showType);
    UIType(std::string name, bool isIntoStack, UIShowType showType);
};
