/*
 * Swaps the engine's front end while keeping the slot filled, since driver() dereferences whatever
 * it holds.
 */
#include "engine/video/video_driver.hpp"

namespace engine {

void VideoSlot::Install(std::unique_ptr<VideoDriver> driver) {
    driver_ = driver ? std::move(driver) : std::make_unique<NullVideoDriver>();
}

}  // namespace engine
