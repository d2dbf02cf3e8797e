#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/component.hpp"
#include "framework/logic_interfaces.hpp"

// A node of the scene's update-logic tree and its event bus. While one of the root's phases runs,
// every attach and detach is queued and applied at the start of the root's next per-frame step,
// so no list changes under a walk.
class LogicNode : public engine::Component, public ILogic {
  public:
    enum class LogicType { Default = 0, Update = 1, FixedUpdate = 2, LateUpdate = 3 };

    // A logic or a listener as the tree keeps it: its target is null once it is destroyed.
    using LogicHandle = std::shared_ptr<logic_detail::Anchor<ILogic>>;
    using ListenerHandle = std::shared_ptr<logic_detail::Anchor<IEventListener>>;

    struct LogicLeaf {
        LogicHandle logic;
        int logicPriority = 0;
        LogicType type = LogicType::Default;
        std::shared_ptr<ILogic> owned;  // set when the tree keeps the logic alive (timers)
    };

    int NodePriority() const { return m_iNodePriority; }
    void SetNodePriority(int priority) { m_iNodePriority = priority; }
    bool EventDispatcher() const { return m_bIsEventDispatcher; }
    void SetEventDispatcher(bool value) { m_bIsEventDispatcher = value; }

    void AttachListener(std::uint32_t eventKey, IEventListener* listener);
    void DetachListener(std::uint32_t eventKey, IEventListener* listener);

    // One logic is attached at most once until it is detached; a second attach is ignored.
    void AttachLogic(ILogic* logic, LogicType type, int priority);
    // The same, and the tree keeps the logic alive while it is attached.
    void AttachLogic(std::shared_ptr<ILogic> logic, LogicType type, int priority);
    void DetachLogic(ILogic* logic);

    void AttachLogicNode(LogicNode* node);
    void DetachLogicNode(LogicNode* node);

    // Queues an event of a key without data; it is delivered at the second event pass from now,
    // or at the next one when queued by a listener during a pass.
    void SendEvent(std::uint32_t eventKey);
    // Delivers at once.
    void SendEventNow(std::uint32_t eventKey);
    bool DispatchEvent(std::uint32_t key);
    // The same for an event with data, under the key its struct names.
    template <KeyedEvent Event>
    void Send(Event event) {
        QueueEvent(Event::kKey, EventPayload(std::move(event)));
    }
    template <KeyedEvent Event>
    void SendNow(Event event) {
        Deliver(Event::kKey, EventPayload(std::move(event)));
    }

    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

  protected:
    // The phases of a root, called by its engine hooks.
    void OnFixedUpdateRoot();
    void OnLogicFrameRoot();
    void OnUpdateRoot();
    void OnLateUpdateRoot();
    void ClearAll();

  private:
    struct NodePack {
        engine::Ref<LogicNode> logicNode;
        bool addOrRemove;
    };
    struct LogicPack {
        std::shared_ptr<LogicLeaf> logicLeaf;
        bool addOrRemove;
    };
    struct ListenerPack {
        std::uint32_t evenKey;
        ListenerHandle listener;
        bool addOrRemove;
    };
    using ListenerList = std::vector<ListenerHandle>;
    using LeafList = std::vector<std::shared_ptr<LogicLeaf>>;

    void QueueEvent(std::uint32_t key, EventPayload payload);
    bool Deliver(std::uint32_t key, const EventPayload& payload);
    bool TriggerEvent(std::uint32_t key, const EventPayload& payload);
    void EventPass();
    void ApplyQueuedChanges();

    void AttachLogicLeaf(std::shared_ptr<LogicLeaf> leaf);
    void AttachListener_Now(std::uint32_t eventKey, const ListenerHandle& listener);
    void DetachListener_Now(std::uint32_t eventKey, const ListenerHandle& listener);
    // The listeners of the list that are still alive, without `leaving`.
    static std::shared_ptr<const ListenerList> LiveListeners(const ListenerList& list,
                                                             const ListenerHandle& leaving);
    void AttachLogic_Now(std::shared_ptr<LogicLeaf> leaf);
    void DetachLogic_Now(const LogicHandle& logic);
    // Forgets the leaves whose logic was destroyed without detaching.
    void DropDeadLeaves();
    void AttachLogicNode_Now(LogicNode* node);
    void DetachLogicNode_Now(LogicNode* node);

    template <class Step>
    void WalkPhase(const LeafList& leaves, Step step);

    bool m_bIsInProcessing = false;
    int m_iNodePriority = 0;
    bool m_bIsEventDispatcher = true;
    std::vector<engine::Ref<LogicNode>> m_nodeList;
    std::deque<NodePack> m_logicNodeToUpdate;
    std::deque<LogicPack> m_logicToUpdate;
    LeafList logicOnFixedUpdateList;
    LeafList logicOnUpdateList;
    LeafList logicOnLateUpdateList;
    std::unordered_map<const logic_detail::Anchor<ILogic>*, std::shared_ptr<LogicLeaf>>
        logciLeafDict;
    // Each list is replaced, never changed in place, so a running delivery keeps the listeners it
    // started with. Listeners destroyed without detaching are dropped when their list is next
    // delivered to or changed.
    std::unordered_map<std::uint32_t, std::shared_ptr<const ListenerList>> m_listenerList;
    std::deque<ListenerPack> m_listenerToUpdate;
    std::deque<std::unique_ptr<IEvent>> eventQueue_Now;
    std::deque<std::unique_ptr<IEvent>> eventQueue_Next;
};
