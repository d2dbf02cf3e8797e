#pragma once

#include <cstdint>
#include <span>

#include "framework/logic_interfaces.hpp"

// Attaches `listener` to each of `keys`, in their order, on the scene's event bus (creating the
// bus if the scene has none yet).
void AttachListenerToKeys(IEventListener& listener, std::span<const std::uint32_t> keys);

// Detaches `listener` from each of `keys`, in their order. Once the scene's bus is gone (a scene
// load destroys it with its listeners) there is nothing to detach from, and no new bus is made.
void DetachListenerFromKeys(IEventListener& listener, std::span<const std::uint32_t> keys);
