#include "engine/low_memory.hpp"

#include <algorithm>

#include "engine/log.hpp"

namespace engine {

int LowMemoryNotice::Subscribe(std::function<void()> handler, Ref<Object> owner) {
    const bool owned = owner != nullptr;
    handlers_.push_back({nextId_, std::move(handler), std::move(owner), owned});
    return nextId_++;
}

void LowMemoryNotice::Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

void LowMemoryNotice::Raise() {
    LogInfo("Application: low memory");
    std::erase_if(handlers_, [](const Handler& h) { return h.owned && !h.owner; });
    std::vector<int> ids;
    for (const Handler& h : handlers_)
        ids.push_back(h.id);
    // By id and on a copy: a handler may change the list or destroy what the next one owns.
    for (int id : ids) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(),
                               [id](const Handler& h) { return h.id == id; });
        if (it == handlers_.end() || (it->owned && (!it->owner || it->owner->IsDestroying())))
            continue;
        const std::function<void()> call = it->call;
        call();
    }
}

}  // namespace engine
