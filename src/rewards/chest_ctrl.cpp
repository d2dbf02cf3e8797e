/*
 * Grants chests at once but shows them one at a time. OpenChest queues a chest and shows it if the
 * screen is free; the CloseChest it adds to endCallback removes the front chest and shows the
 * next. The chest on screen is also the front of the queue.
 */
#include "rewards/chest_ctrl.hpp"

#include "framework/log.hpp"

void ChestCtrl::OpenChest(ChestType type, CallBack<> finishCallback) {
    auto chest = std::make_shared<Chest>(type);
    if (!chest->chestData) {
        // Nothing to show or grant: the caller still hears of the end.
        finishCallback();
        return;
    }
    chest->GetChestRewards();
    chest->endCallback += finishCallback;
    chest->endCallback += CallBack<>([] { ChestCtrl::instance().CloseChest(); });
    const bool show = !m_cCurOpenChest;
    if (show) m_cCurOpenChest = chest;
    // Both the queue and m_cCurOpenChest are set before the panel is shown, because CloseChest
    // accepts only a chest that is in both places.
    m_queueOpenChests.push_back(chest);
    if (show) chest->OpenChestNotTip(nullptr);
}

void ChestCtrl::OpenChests(ChestType type, int count, CallBack<> finishCallback) {
    openings.push_back({type, count});
    for (int i = 0; i < count; ++i)
        OpenChest(type, finishCallback);
}

void ChestCtrl::OpenChestHasTip(ChestType type, const ResourcesUsed& price,
                                CallBack<> finishCallback) {
    offers.push_back({type, price});
    auto chest = std::make_shared<Chest>(type);
    if (!chest->chestData) {
        finishCallback();
        return;
    }
    chest->OpenChestHasTip(price, finishCallback);
}

void ChestCtrl::CloseChest() {
    if (m_queueOpenChests.empty() || !m_cCurOpenChest ||
        m_queueOpenChests.front() != m_cCurOpenChest) {
        Log::Error("宝箱逻辑有问题，请检查！！");
        return;
    }
    m_cCurOpenChest.reset();
    m_queueOpenChests.pop_front();
    if (m_queueOpenChests.empty()) return;
    m_cCurOpenChest = m_queueOpenChests.front();
    m_cCurOpenChest->OpenChestNotTip(nullptr);
}

void ChestCtrl::SceneClosed() {
    if (!m_queueOpenChests.empty())
        Log::Debug("ChestCtrl: " + std::to_string(m_queueOpenChests.size()) +
                   " granted chests leave the queue with their scene");
    m_queueOpenChests.clear();
    // If this stayed set, the next OpenChest would take the screen for busy and only queue its
    // chest.
    m_cCurOpenChest.reset();
}
