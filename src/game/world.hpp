#pragma once

#include "engine/object.hpp"
#include "game/ad_gate.hpp"
#include "game/reward_gate.hpp"
#include "game/tap_router.hpp"
#include "game/wallet.hpp"
#include "game/world_context.hpp"

class CameraManager;
class WorldController;

// The owners of a world scene's state. The world scene's controller, which sits above every folder,
// holds one; code of any folder reaches the live one through `Current()`.
class World {
  public:
    World() : wallet_(context_), taps_(context_) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    WorldContext& context() { return context_; }
    const WorldContext& context() const { return context_; }
    Wallet& wallet() { return wallet_; }
    const Wallet& wallet() const { return wallet_; }
    TapRouter& taps() { return taps_; }
    const TapRouter& taps() const { return taps_; }
    // The world scene's camera, as the scene wires it to the controller; empty until then.
    engine::Ref<CameraManager>& cameraManager() { return cameraManager_; }
    // The controller that holds these owners, the ads it holds and the rewards it offers.
    WorldController& controller() { return *controller_; }
    AdGate& ads() { return *ads_; }
    RewardGate& rewards() { return *rewards_; }

    // Called once by the controller that holds these owners.
    void Wire(WorldController& controller, AdGate& ads, RewardGate& rewards) {
        controller_ = &controller;
        ads_ = &ads;
        rewards_ = &rewards;
    }

    // The owners of the live world scene; null outside one.
    static World* Current() { return locator_ ? locator_() : nullptr; }
    // Set once by the controller's own code: how the live world scene's owners are found.
    static void SetLocator(World* (*locator)()) { locator_ = locator; }

  private:
    WorldContext context_;
    Wallet wallet_;
    TapRouter taps_;
    engine::Ref<CameraManager> cameraManager_;
    WorldController* controller_ = nullptr;
    AdGate* ads_ = nullptr;
    RewardGate* rewards_ = nullptr;
    static inline World* (*locator_)() = nullptr;
};
