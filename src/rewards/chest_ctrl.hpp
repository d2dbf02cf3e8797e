#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "data/enums.hpp"
#include "data/progress_records.hpp"
#include "framework/callback.hpp"
#include "framework/process_static.hpp"
#include "rewards/chest.hpp"

// The chests of the process shown one after the other: each chest of a batch is granted when it
// is made, and shown as soon as the panel of the one before it has closed.
class ChestCtrl {
  public:
    // The one instance of the process, made on first use; it outlives scene loads.
    static ChestCtrl& instance() { return Instance; }

    // One chest through the queue; `finishCallback` (may be empty) runs when its panel closes.
    void OpenChest(ChestType type, CallBack<> finishCallback);
    // `count` chests through the queue, each with `finishCallback`; nothing for count <= 0.
    void OpenChests(ChestType type, int count, CallBack<> finishCallback);
    // A chest of `type` on its offer pop-up at `price`; the queue is not involved.
    void OpenChestHasTip(ChestType type, const ResourcesUsed& price, CallBack<> finishCallback);
    // The panel of the chest on screen has closed: the next one waiting is shown.
    void CloseChest();
    // The world scene that shows the chests goes away: the chests of the queue, all granted
    // already, are dropped with it, so that the next scene's chests are shown again.
    void SceneClosed();

    const std::deque<std::shared_ptr<Chest>>& Queue() const { return m_queueOpenChests; }
    const std::shared_ptr<Chest>& OnScreen() const { return m_cCurOpenChest; }

    // ---- inspection ----
    // Every OpenChests request, in order.
    struct Opening {
        ChestType type;
        int count;
    };
    std::vector<Opening> openings;
    // Every chest offered on its pop-up, in order.
    struct Offer {
        ChestType type;
        ResourcesUsed price;
    };
    std::vector<Offer> offers;

  private:
    static ProcessStatic<ChestCtrl> Instance;

    std::deque<std::shared_ptr<Chest>> m_queueOpenChests;
    std::shared_ptr<Chest> m_cCurOpenChest;
};

inline ProcessStatic<ChestCtrl> ChestCtrl::Instance;
