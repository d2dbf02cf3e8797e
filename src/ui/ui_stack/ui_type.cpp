/*
 * Builds panel descriptions from a path or a bare name.
 */
#include "ui/ui_stack/ui_type.hpp"

#include <utility>

UIType::UIType(std::string path, std::optional<std::string> name, bool isIntoStack,
               UIShowType showType)
    : IsIntoStack(isIntoStack), ShowType(showType) {
    if (name) {
        Name = std::move(*name);
    } else {
        // "UI/Shop/Main" gives "Main"; a path without a slash is used whole.
        const std::size_t slash = path.rfind('/');
        Name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    // Moved last, because the name above is still read from it.
    Path = std::move(path);
}

UIType::UIType(std::string name, bool isIntoStack, UIShowType showType)
    : Name(std::move(name)), IsIntoStack(isIntoStack), ShowType(showType) {}
