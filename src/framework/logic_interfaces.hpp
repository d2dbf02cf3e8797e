#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "framework/event_payload.hpp"

// An update leaf of the logic tree.
class ILogic {
  public:
    virtual ~ILogic() = default;
    virtual void OnFixedUpdate() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;
};

class IEventListener;

namespace listener_detail {
// Points at its listener while the listener lives; the bus holds these, so a delivery never
// reaches a listener that was destroyed meanwhile.
struct Anchor {
    IEventListener* target;
};
}  // namespace listener_detail

// A receiver of keyed events.
class IEventListener {
  public:
    IEventListener() : anchor_(std::make_shared<listener_detail::Anchor>(this)) {}
    // A copy is another listener.
    IEventListener(const IEventListener&) : IEventListener() {}
    IEventListener& operator=(const IEventListener&) { return *this; }
    virtual ~IEventListener() { anchor_->target = nullptr; }

    // True when the event was handled without error.
    virtual bool HandleEvent(std::uint32_t key, const EventPayload& payload) = 0;
    // Listeners of a key run from the highest priority down; every listener of the game says 0.
    virtual int GetListenerPriority(std::uint32_t /*eventKey*/) { return 0; }

    const std::shared_ptr<listener_detail::Anchor>& ListenerAnchor() const { return anchor_; }

  private:
    std::shared_ptr<listener_detail::Anchor> anchor_;
};

// An event as it waits in a queue.
class IEvent {
  public:
    virtual ~IEvent() = default;
    virtual std::uint32_t GetKey() const = 0;
    virtual const std::any& GetParam1() const = 0;
    virtual const std::any& GetParam2() const = 0;
    virtual const EventPayload& GetParamList() const = 0;
};

class GameEvent final : public IEvent {
  public:
    GameEvent(std::uint32_t key, std::any param1, std::any param2)
        : key(key), param1(std::move(param1)), param2(std::move(param2)) {}
    GameEvent(std::uint32_t key, EventPayload paramList)
        : key(key), paramList(std::move(paramList)) {}

    std::uint32_t GetKey() const override { return key; }
    const std::any& GetParam1() const override { return param1; }
    const std::any& GetParam2() const override { return param2; }
    const EventPayload& GetParamList() const override { return paramList; }

    std::uint32_t key;
    std::any param1;
    std::any param2;
    EventPayload paramList;
};
