#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Read-only game resources by path under the resource folder, named without extension
// ("GameData/game_data" is "<root>/GameData/game_data.json" or ".txt").
class Resources {
  public:
    // The folder resources are read from: set explicitly, else $FUNERAL_RESOURCES, else the
    // folder the build was configured with.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The text of a resource, or nothing (with a log line) when there is none.
    static std::optional<std::string> LoadText(std::string_view path);
    // Like LoadText, without the log line: for resources that may legitimately be absent.
    static std::optional<std::string> TryLoadText(std::string_view path);
    static bool Exists(std::string_view path);

    // Forgets cached texts, for tests that change files on disk.
    static void ClearCache();
};

}  // namespace engine
