#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/event_payload.hpp"

namespace logic_detail {
// Points at its owner while the owner lives. The logic tree keeps these instead of the owner, so
// nothing it holds across a frame or a delivery reaches an owner destroyed meanwhile.
template <class Owner>
struct Anchor {
    explicit Anchor(Owner* owner) : target(owner) {}
    Owner* target;
};
}  // namespace logic_detail

// An update leaf of the logic tree.
class ILogic {
  public:
    ILogic() : anchor_(std::make_shared<logic_detail::Anchor<ILogic>>(this)) {}
    // A copy is another leaf.
    ILogic(const ILogic&) : ILogic() {}
    ILogic& operator=(const ILogic&) { return *this; }
    virtual ~ILogic() { anchor_->target = nullptr; }

    virtual void OnFixedUpdate() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;

    const std::shared_ptr<logic_detail::Anchor<ILogic>>& LogicAnchor() const { return anchor_; }

  private:
    std::shared_ptr<logic_detail::Anchor<ILogic>> anchor_;
};

// A receiver of keyed events.
class IEventListener {
  public:
    IEventListener() : anchor_(std::make_shared<logic_detail::Anchor<IEventListener>>(this)) {}
    // A copy is another listener.
    IEventListener(const IEventListener&) : IEventListener() {}
    IEventListener& operator=(const IEventListener&) { return *this; }
    virtual ~IEventListener() { anchor_->target = nullptr; }

    // True when the event was handled without error.
    virtual bool HandleEvent(std::uint32_t key, const EventPayload& payload) = 0;
    // Listeners of a key run from the highest priority down; every listener of the game says 0.
    virtual int GetListenerPriority(std::uint32_t /*eventKey*/) { return 0; }

    const std::shared_ptr<logic_detail::Anchor<IEventListener>>& ListenerAnchor() const {
        return anchor_;
    }

  private:
    std::shared_ptr<logic_detail::Anchor<IEventListener>> anchor_;
};

// An event as it waits in a queue.
class IEvent {
  public:
    virtual ~IEvent() = default;
    virtual std::uint32_t GetKey() const = 0;
    virtual const EventPayload& GetPayload() const = 0;
};

class GameEvent final : public IEvent {
  public:
    GameEvent(std::uint32_t key, EventPayload payload) : key(key), payload(std::move(payload)) {}

    std::uint32_t GetKey() const override { return key; }
    const EventPayload& GetPayload() const override { return payload; }

    std::uint32_t key;
    EventPayload payload;
};
