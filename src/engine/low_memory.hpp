#pragma once

#include <functional>
#include <vector>

#include "engine/engine.hpp"
#include "engine/object.hpp"

namespace engine {

// The device's notice that it is short of memory. The platform layer raises it; the game's
// handlers drop what they can rebuild. A handler may unsubscribe itself or others, or destroy its
// object, while the notice is delivered.
class LowMemoryNotice final : public EngineSubsystem {
  public:
    explicit LowMemoryNotice(Engine&) {}

    static LowMemoryNotice& Current() { return Engine::Current().Subsystem<LowMemoryNotice>(); }

    // Returns an id for Unsubscribe. With an owner, the handler is dropped once the owner is
    // destroyed.
    int Subscribe(std::function<void()> handler, Ref<Object> owner = nullptr);
    void Unsubscribe(int id);

    // Calls the handlers subscribed before the call, in subscription order.
    void Raise();

  private:
    struct Handler {
        int id;
        std::function<void()> call;
        Ref<Object> owner;
        bool owned;
    };
    std::vector<Handler> handlers_;
    int nextId_ = 1;
};

}  // namespace engine
