/*
 * Finds text files below a root folder and keeps their contents in one process-wide cache keyed by
 * the requested path. The loading calls go through FindOrRead, which looks in the cache first and
 * then tries the file extensions in turn. Load shares the cached string, while the text calls
 * return a copy. The share count of each string later decides whether it can be unloaded.
 */
#include "engine/resources.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/log.hpp"

namespace engine {
namespace {

struct ResourceState {
    std::filesystem::path root;
    bool rootSet = false;
    std::unordered_map<std::string, std::shared_ptr<const std::string>> cache;
};

// Built on the first call, so it is ready even for use during static initialization.
ResourceState& State() {
    static ResourceState state;
    return state;
}

// A resource path names a file below the root: no absolute paths, no climbing out with "..".
bool IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    std::filesystem::path p{std::string(path)};
    // Compares whole path parts: "a/../b" is refused although it stays below the root, while
    // "a..b" passes.
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    // With an error code the check reports a missing or unreadable path as false instead of
    // throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    ResourceState& state = State();
    state.root = std::move(root);
    state.rootSet = true;
    // Keys do not include the root, so old entries would answer for files of the new one.
    state.cache.clear();
}

const std::filesystem::path& Resources::Root() {
    ResourceState& state = State();
    if (!state.rootSet) {
        const char* env = std::getenv("FUNERAL_RESOURCES");
        state.root =
            env && *env ? std::filesystem::path(env) : std::filesystem::path(FUNERAL_RESOURCES_DIR);
        state.rootSet = true;
    }
    return state.root;
}

namespace {

// The cached text, read and cached on first request; nullptr when there is none.
std::shared_ptr<const std::string> FindOrRead(std::string_view path) {
    ResourceState& state = State();
    std::string key(path);
    if (auto it = state.cache.find(key); it != state.cache.end()) return it->second;
    if (!IsSafeRelative(path)) return nullptr;
    // The order decides which file wins: "a" takes a.json before a.txt, and a file named just "a"
    // last. Misses are not cached, so a file added later is found.
    for (const char* ext : {".json", ".txt", ""}) {
        if (auto text = ReadFile(Resources::Root() / (key + ext))) {
            auto shared = std::make_shared<const std::string>(std::move(*text));
            state.cache.emplace(std::move(key), shared);
            return shared;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> Resources::TryLoadText(std::string_view path) {
    if (auto text = FindOrRead(path)) return *text;
    return std::nullopt;
}

std::shared_ptr<const std::string> Resources::Load(std::string_view path) {
    auto text = FindOrRead(path);
    if (!text) LogWarning("Resources: no resource at \"" + std::string(path) + "\"");
    return text;
}

std::vector<std::string> Resources::UnloadUnusedAssets() {
    std::vector<std::string> freed;
    std::erase_if(State().cache, [&freed](const auto& entry) {
        // A count of 1 means that only the cache holds the text.
        if (entry.second.use_count() > 1) return false;
        freed.push_back(entry.first);
        return true;
    });
    std::sort(freed.begin(), freed.end());
    LogInfo("Resources: unloaded " + std::to_string(freed.size()) + " unused resources");
    return freed;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto text = TryLoadText(path);
    if (!text) LogWarning("Resources: no resource at \"" + std::string(path) + "\"");
    return text;
}

bool Resources::Exists(std::string_view path) {
    // Reads and caches the whole text, so a load that follows needs no disk access.
    return TryLoadText(path).has_value();
}

void Resources::ClearCache() {
    // Texts still held through Load stay valid, since their holders share ownership.
    State().cache.clear();
}

}  // namespace engine
