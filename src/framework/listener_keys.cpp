/*
 * Subscribes one listener to several keys, or removes it from them, by a separate bus call for
 * each key.
 */
#include "framework/listener_keys.hpp"

#include "framework/logic_node_mgr.hpp"

void AttachListenerToKeys(IEventListener& listener, std::span<const std::uint32_t> keys) {
    LogicNodeMgr& bus = LogicNodeMgr::Instance();
    for (std::uint32_t key : keys)
        bus.AttachListener(key, &listener);
}

void DetachListenerFromKeys(IEventListener& listener, std::span<const std::uint32_t> keys) {
    // Has to precede Instance, which would create a bus just to detach from it.
    if (!LogicNodeMgr::IsInitialized()) return;
    LogicNodeMgr& bus = LogicNodeMgr::Instance();
    for (std::uint32_t key : keys)
        bus.DetachListener(key, &listener);
}
