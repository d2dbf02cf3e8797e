/*
 * Clamps a loop count to 0 and a limit that is itself raised to 0 first, so a count of 3 with a
 * limit of -1 gives 0 and a warning.
 */
#include "buildings/bounded_count.hpp"

#include <algorithm>
#include <string>

#include "framework/log.hpp"

int BoundedCount(int count, int limit, std::string_view what) {
    limit = std::max(limit, 0);
    if (count <= limit) return std::max(count, 0);
    Log::Warn(std::string(what) + ": " + std::to_string(count) + " asked for, only " +
              std::to_string(limit) + " there; stopped at " + std::to_string(limit));
    return limit;
}
