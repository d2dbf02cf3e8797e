/*
 * Keeps the single bridge object in a function-local static, so a reset invalidates references
 * handed out earlier.
 */
#include "sdk/bridge/pub_sdk.hpp"

#include <memory>

namespace {
std::unique_ptr<PubSDK>& Slot() {
    static std::unique_ptr<PubSDK> instance = std::make_unique<PubSDK>();
    return instance;
}
}  // namespace

PubSDK& PubSDK::Instance() {
    return *Slot();
}

void PubSDK::ResetForTests() {
    Slot() = std::make_unique<PubSDK>();
}
