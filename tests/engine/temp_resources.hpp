#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/resources.hpp"

// Points the resource folder at a fresh temporary folder for one test, and back afterwards.
class TempResources {
  public:
    TempResources() : saved_(engine::Resources::Root()) {
        root_ = std::filesystem::temp_directory_path() /
                ("media_resources_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(root_);
        engine::Resources::SetRoot(root_);
    }
    ~TempResources() {
        engine::Resources::SetRoot(saved_);
        std::filesystem::remove_all(root_);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    // Writes `text` to the resource `path` (a ".json" file).
    void Write(std::string_view path, std::string_view text) {
        auto file = root_ / (std::string(path) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        engine::Resources::ClearCache();
    }

  private:
    std::filesystem::path saved_;
    std::filesystem::path root_;
};
