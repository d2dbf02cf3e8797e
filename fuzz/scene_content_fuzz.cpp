// libFuzzer target: arbitrary bytes through the scene and prefab loader with every engine
// component registered. The input is split at NUL bytes: the first part is scene content, the
// next ones become the prefabs "Prefabs/P1" and "Prefabs/P2", which the content and each other
// may name. Each input is built into the active scene and destroyed again; the engine lives on to
// the next input. No input may crash or trip a sanitizer.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefabs[] = {"Prefabs/P1", "Prefabs/P2"};

struct Fixture {
    fs::path root;
    std::unique_ptr<engine::Engine> engine;
    // What each prefab file holds now; nothing when there is no file.
    std::optional<std::string> prefabTexts[std::size(kPrefabs)];
};

Fixture& State() {
    static Fixture fixture;
    return fixture;
}

void RemoveRoot() {
    std::error_code ec;
    fs::remove_all(State().root, ec);
}

// A resource folder of its own, with the shipped resources linked in and a folder for the
// prefabs each input brings; in memory where the system offers a folder there, since writing
// the prefabs to a disk on every input would cost more than building them.
fs::path MakeRoot() {
    const fs::path shipped = engine::Resources::Root();
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? "/dev/shm" : fs::temp_directory_path();
    fs::path root = base / ("scene_content_fuzz_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Prefabs");
    // The shipped prefabs are linked in one by one, beside the ones the inputs bring.
    auto linkAll = [](const fs::path& from, const fs::path& to, const fs::path& except) {
        for (const auto& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() == except) continue;
            const fs::path link = to / entry.path().filename();
            if (entry.is_directory())
                fs::create_directory_symlink(entry.path(), link);
            else
                fs::create_symlink(entry.path(), link);
        }
    };
    linkAll(shipped, root, "Prefabs");
    if (fs::is_directory(shipped / "Prefabs", ec))
        linkAll(shipped / "Prefabs", root / "Prefabs", "");
    return root;
}

std::vector<std::string_view> SplitAtNul(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t nul; (nul = text.find('\0', start)) != std::string_view::npos; start = nul + 1)
        parts.push_back(text.substr(start, nul - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Writes the prefab files an input brings and removes those it does not, touching only the files
// that change.
void WritePrefabs(const std::vector<std::string_view>& parts) {
    for (std::size_t i = 0; i < std::size(kPrefabs); ++i) {
        std::optional<std::string>& held = State().prefabTexts[i];
        std::optional<std::string_view> wanted;
        if (i + 1 < parts.size()) wanted = parts[i + 1];
        if (held == wanted) continue;
        const fs::path file = State().root / (std::string(kPrefabs[i]) + ".json");
        if (wanted) {
            std::ofstream(file, std::ios::binary | std::ios::trunc)
                .write(wanted->data(), static_cast<std::streamsize>(wanted->size()));
            held = std::string(*wanted);
        } else {
            std::error_code ec;
            fs::remove(file, ec);
            held.reset();
        }
    }
    engine::Resources::ClearCache();
}

void DestroyEverything(engine::Engine& engine) {
    std::vector<engine::GameObject*> roots = engine.scenes().GetActiveScene().GetRootGameObjects();
    for (engine::GameObject* go : roots)
        engine.DestroyImmediate(go);
    engine.StepFrame(0.0f);  // drains what the engine queued for the objects
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Content errors are expected on every input; keep them off stderr.
    engine::Logger::SetStderrLevel(static_cast<engine::LogLevel>(99));
    engine::Logger::SetConsoleCapacity(16);
    engine::RegisterEngineComponents();
    State().root = MakeRoot();
    std::atexit(RemoveRoot);
    engine::Resources::SetRoot(State().root);
    State().engine = std::make_unique<engine::Engine>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts =
        SplitAtNul(std::string_view(reinterpret_cast<const char*>(data), size));
    WritePrefabs(parts);
    engine::LoadSceneContent(parts[0], "fuzz");
    DestroyEverything(*State().engine);
    // The log lines of one input are dropped with it, so memory stays flat from input to input.
    engine::Logger::ClearConsole();
    return 0;
}
