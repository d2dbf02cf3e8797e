#pragma once

// The process's peak resident set (the kernel's high-water mark, VmHWM), and its reset to the
// resident set of now, so that a benchmark after another in the same process reports its own run.

#include <fstream>
#include <string>

namespace bench {

// Writing 5 to clear_refs sets the high-water mark to the current resident set (Linux 4.0 and
// later); false where it cannot.
inline bool ResetPeakResidentSet() {
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    refs.flush();
    return static_cast<bool>(refs);
}

// The peak resident set in MB, or -1 when it cannot be read.
inline double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

}  // namespace bench
