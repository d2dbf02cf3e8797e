#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // The cached text itself, or nullptr (with a log line) when there is none. Whoever keeps the
    // pointer keeps the resource in the cache through UnloadUnusedAssets.
    static std::shared_ptr<const std::string> Load(std::string_view path);

    // Drops the cached resources that nobody holds (see Load), so the next request reads them from
    // disk again. Returns their paths, sorted, and logs how many there were.
    static std::vector<std::string> UnloadUnusedAssets();

    // Forgets cached texts, for tests that change files on disk.
    static void ClearCache();
};

}  // namespace engine
