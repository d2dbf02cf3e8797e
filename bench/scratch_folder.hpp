#pragma once

// A data folder of one benchmark run: a new folder under the system's temporary folder, named by
// the process and a unique suffix, so that runs side by side never share or delete each other's
// saved game; removed with everything in it when the run ends.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& purpose) {
        const std::filesystem::path pattern =
            std::filesystem::temp_directory_path() /
            ("funeral-bench-" + purpose + "-" + std::to_string(getpid()) + "-XXXXXX");
        std::string name = pattern.string();
        if (mkdtemp(name.data())) path_ = name;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empty when no folder could be made.
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace bench
