#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners that a control calls when something happens to it. A copy of a control
// starts with no listeners.
template <class... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Calls the listeners in the order they were added; changes made while they run apply to
    // the next call.
    void Invoke(Args... args) const {
        auto listeners = listeners_;
        for (const auto& [id, listener] : listeners)
            if (listener) listener(args...);
    }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
