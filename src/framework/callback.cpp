/*
 * Numbers closures from 1 with an atomic counter, leaving 0 for bound entries.
 */
#include "framework/callback.hpp"

#include <atomic>

namespace callback_detail {

std::uint64_t NextClosureId() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

}  // namespace callback_detail
