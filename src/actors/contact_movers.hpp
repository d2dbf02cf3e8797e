#pragma once

#include <algorithm>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/physics/collider.hpp"

// The mover component behind each collider a give-way handler touches, looked up at the first
// report of a contact instead of at every one, and dropped at its exit. Both sides are held by
// handle: a destroyed collider no longer matches, and a mover being destroyed reads as none, as
// the lookup itself would have it.
template <class Mover>
class ContactMovers {
  public:
    // The live mover on the object of `other`, or nullptr.
    Mover* Of(engine::Collider& other) {
        for (const Entry& e : entries_)
            if (e.key == &other && e.collider.get() == &other) return Live(e.mover.get());
        Mover* mover = other.gameObject().template GetComponent<Mover>();
        entries_.push_back(
            {&other, engine::Ref<engine::Collider>(other), engine::Ref<Mover>(mover)});
        return mover;
    }

    // Ends the contact with `other`, and any whose collider is gone.
    void Forget(const engine::Collider& other) {
        std::erase_if(entries_, [&](const Entry& e) {
            const engine::Collider* c = e.collider.get();
            return !c || c == &other;
        });
    }

  private:
    struct Entry {
        // The collider's address as the contact began, compared before the handle is asked, so
        // that the search reads no other contact's handle; never followed.
        const engine::Collider* key;
        engine::Ref<engine::Collider> collider;
        engine::Ref<Mover> mover;
    };

    static Mover* Live(Mover* mover) { return mover && !mover->IsDestroying() ? mover : nullptr; }

    std::vector<Entry> entries_;
};
