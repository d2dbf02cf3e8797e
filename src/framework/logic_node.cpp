/*
 * Runs one node of a tree that carries per-frame updates and keyed events. Attach and detach
 * requests take effect at once while the node is idle and are queued while it is processing;
 * OnLogicFrameRoot applies the queues before it passes events. Queued events wait for a later
 * pass, whereas Deliver calls listeners immediately, children before the node itself. Leaves and
 * listeners are reached through anchors, so one whose owner has been destroyed is skipped.
 */
#include "framework/logic_node.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/game_object.hpp"
#include "framework/log.hpp"
#include "framework/type_name.hpp"

namespace {

// Sets a node's processing flag for the length of a walk and restores it after.
class ProcessingScope {
  public:
    // Remembers the old value because the Root methods set the flag before the walk starts;
    // resetting it to false would end their processing state early.
    explicit ProcessingScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~ProcessingScope() { flag_ = before_; }
    ProcessingScope(const ProcessingScope&) = delete;
    ProcessingScope& operator=(const ProcessingScope&) = delete;

  private:
    bool& flag_;
    bool before_;
};

bool IsLive(const LogicNode* node) {
    return node && node->isActiveAndEnabled();
}

}  // namespace

// ---- requests ----

void LogicNode::AttachListener(std::uint32_t eventKey, IEventListener* listener) {
    if (!listener) return;
    // The queue stores the anchor, so the listener may be destroyed before its turn. The root's
    // event pass sets only the root's own flag, so a request to a child node during that pass
    // usually applies at once.
    if (m_bIsInProcessing)
        m_listenerToUpdate.push_back({eventKey, listener->ListenerAnchor(), true});
    else
        AttachListener_Now(eventKey, listener->ListenerAnchor());
}

void LogicNode::DetachListener(std::uint32_t eventKey, IEventListener* listener) {
    if (!listener) return;
    if (m_bIsInProcessing)
        m_listenerToUpdate.push_back({eventKey, listener->ListenerAnchor(), false});
    else
        DetachListener_Now(eventKey, listener->ListenerAnchor());
}

void LogicNode::AttachLogic(ILogic* logic, LogicType type, int priority) {
    // A null logic still travels on as a leaf with an empty handle, so that AttachLogic_Now
    // reports it.
    LogicHandle handle = logic ? logic->LogicAnchor() : nullptr;
    // The empty last member means the node does not own this logic; the anchor tells when it is
    // gone.
    AttachLogicLeaf(
        std::make_shared<LogicLeaf>(LogicLeaf{std::move(handle), priority, type, nullptr}));
}

void LogicNode::AttachLogic(std::shared_ptr<ILogic> logic, LogicType type, int priority) {
    // Taken before the shared pointer is moved into the leaf, which then keeps the logic alive for
    // as long as the leaf exists.
    LogicHandle handle = logic ? logic->LogicAnchor() : nullptr;
    AttachLogicLeaf(std::make_shared<LogicLeaf>(
        LogicLeaf{std::move(handle), priority, type, std::move(logic)}));
}

void LogicNode::AttachLogicLeaf(std::shared_ptr<LogicLeaf> leaf) {
    if (m_bIsInProcessing)
        m_logicToUpdate.push_back({std::move(leaf), true});
    else
        AttachLogic_Now(std::move(leaf));
}

void LogicNode::DetachLogic(ILogic* logic) {
    if (!logic) return;
    // Only the handle of this temporary leaf is read when the request is applied; its priority and
    // type have no effect.
    if (m_bIsInProcessing)
        m_logicToUpdate.push_back({std::make_shared<LogicLeaf>(LogicLeaf{
                                       logic->LogicAnchor(), 0, LogicType::Default, nullptr}),
                                   false});
    else
        DetachLogic_Now(logic->LogicAnchor());
}

void LogicNode::AttachLogicNode(LogicNode* node) {
    // Queued as a reference that empties if the node is destroyed meanwhile; the attach then logs
    // a warning and adds nothing.
    if (m_bIsInProcessing)
        m_logicNodeToUpdate.push_back({engine::Ref<LogicNode>(node), true});
    else
        AttachLogicNode_Now(node);
}

void LogicNode::DetachLogicNode(LogicNode* node) {
    if (m_bIsInProcessing)
        m_logicNodeToUpdate.push_back({engine::Ref<LogicNode>(node), false});
    else
        DetachLogicNode_Now(node);
}

// ---- immediate changes ----

void LogicNode::AttachListener_Now(std::uint32_t eventKey, const ListenerHandle& listener) {
    // A listener destroyed before its queued attach came due attaches nothing.
    if (!listener || !listener->target) return;
    auto it = m_listenerList.find(eventKey);
    if (it == m_listenerList.end()) {
        m_listenerList.emplace(eventKey,
                               std::make_shared<const ListenerList>(ListenerList{listener}));
        return;
    }
    const ListenerList& current = *it->second;
    // A listener is held once per key, so a repeated attach does not make it run twice per event.
    if (std::find(current.begin(), current.end(), listener) != current.end()) return;
    const int priority = listener->target->GetListenerPriority(eventKey);
    // Builds a new list and swaps it in, because TriggerEvent may be iterating over the old one.
    auto updated = std::make_shared<ListenerList>();
    updated->reserve(current.size() + 1);
    bool placed = false;
    for (const ListenerHandle& other : current) {
        // The rebuild drops destroyed listeners, which could not be asked for a priority anyway.
        if (!other->target) continue;
        // Strictly lower, so equal priorities keep their attach order: with 5, 0, 0 in the list, a
        // new 3 goes after the 5 and a new 0 goes last.
        if (!placed && other->target->GetListenerPriority(eventKey) < priority) {
            updated->push_back(listener);
            placed = true;
        }
        updated->push_back(other);
    }
    if (!placed) updated->push_back(listener);
    it->second = std::move(updated);
}

void LogicNode::DetachListener_Now(std::uint32_t eventKey, const ListenerHandle& listener) {
    if (!listener) return;
    auto it = m_listenerList.find(eventKey);
    if (it == m_listenerList.end()) return;
    const ListenerList& current = *it->second;
    if (std::find(current.begin(), current.end(), listener) == current.end()) return;
    // The key stays in the map even if its list is now empty, so a later event on it returns false
    // without the missing-key error.
    it->second = LiveListeners(current, listener);
}

std::shared_ptr<const LogicNode::ListenerList> LogicNode::LiveListeners(
    const ListenerList& list, const ListenerHandle& leaving) {
    auto live = std::make_shared<ListenerList>();
    live->reserve(list.size());
    // With a null `leaving` only the destroyed listeners are dropped, since attached handles are
    // not null.
    for (const ListenerHandle& listener : list)
        if (listener->target && listener != leaving) live->push_back(listener);
    return live;
}

void LogicNode::AttachLogic_Now(std::shared_ptr<LogicLeaf> leaf) {
    if (!leaf) return;
    if (!leaf->logic) {
        Log::Error("LogicNode, AttachLogic_Now: failed due to logic null.");
        return;
    }
    // A logic destroyed before its queued attach came due attaches nothing.
    if (!leaf->logic->target) return;
    // The key is the anchor's address. The stored leaf holds the anchor, so the address cannot be
    // reused while the entry exists.
    if (logciLeafDict.contains(leaf->logic.get())) {
        Log::Warn("LogicNode, AttachLogic_Now: logic is already attached.");
        return;
    }
    logciLeafDict.emplace(leaf->logic.get(), leaf);
    // Keeps the list in falling priority, with a newcomer behind its equals. The same leaf object
    // goes into each list, which lets the detach find it by pointer.
    auto insert = [&](LeafList& list) {
        auto place = std::find_if(list.begin(), list.end(), [&](const auto& other) {
            return other->logicPriority < leaf->logicPriority;
        });
        list.insert(place, leaf);
    };
    // A Default leaf joins all three phase lists, any other type just its own.
    const LogicType type = leaf->type;
    if (type == LogicType::Default || type == LogicType::FixedUpdate)
        insert(logicOnFixedUpdateList);
    if (type == LogicType::Default || type == LogicType::Update) insert(logicOnUpdateList);
    if (type == LogicType::Default || type == LogicType::LateUpdate) insert(logicOnLateUpdateList);
}

void LogicNode::DetachLogic_Now(const LogicHandle& logic) {
    auto it = logciLeafDict.find(logic.get());
    if (it == logciLeafDict.end()) return;
    // Held locally because the map entry is about to go, while the pointer is still needed to
    // search the lists.
    std::shared_ptr<LogicLeaf> leaf = std::move(it->second);
    logciLeafDict.erase(it);
    for (LeafList* list : {&logicOnFixedUpdateList, &logicOnUpdateList, &logicOnLateUpdateList})
        std::erase(*list, leaf);
}

// Removal is left to this step because a walk goes by index: it skips dead leaves but does not
// erase them.
void LogicNode::DropDeadLeaves() {
    auto dead = [](const std::shared_ptr<LogicLeaf>& leaf) { return !leaf->logic->target; };
    std::erase_if(logciLeafDict, [&](const auto& entry) { return dead(entry.second); });
    for (LeafList* list : {&logicOnFixedUpdateList, &logicOnUpdateList, &logicOnLateUpdateList})
        std::erase_if(*list, dead);
}

void LogicNode::AttachLogicNode_Now(LogicNode* node) {
    if (!node || node->IsDestroying()) {
        Log::Warn("AttachLogicNode_Now -> node is Null");
        return;
    }
    if (std::find(m_nodeList.begin(), m_nodeList.end(), node) != m_nodeList.end()) {
        Log::Warn("AttachLogicNode_Now -> node is Exit");
        return;
    }
    // An emptied reference has no priority to compare, so the search passes over it.
    auto place = std::find_if(m_nodeList.begin(), m_nodeList.end(), [&](const auto& other) {
        return other && other->NodePriority() < node->NodePriority();
    });
    m_nodeList.insert(place, engine::Ref<LogicNode>(node));
}

void LogicNode::DetachLogicNode_Now(LogicNode* node) {
    if (!node) return;
    auto found = std::find(m_nodeList.begin(), m_nodeList.end(), node);
    if (found != m_nodeList.end()) m_nodeList.erase(found);
}

// Applies requests in order of arrival within each queue, so an attach followed by a detach of the
// same item leaves it detached. Nodes come first, then logics, then listeners.
void LogicNode::ApplyQueuedChanges() {
    DropDeadLeaves();
    while (!m_logicNodeToUpdate.empty()) {
        NodePack pack = std::move(m_logicNodeToUpdate.front());
        m_logicNodeToUpdate.pop_front();
        if (pack.addOrRemove)
            AttachLogicNode_Now(pack.logicNode.get());
        else
            DetachLogicNode_Now(pack.logicNode.get());
    }
    while (!m_logicToUpdate.empty()) {
        LogicPack pack = std::move(m_logicToUpdate.front());
        m_logicToUpdate.pop_front();
        if (pack.addOrRemove)
            AttachLogic_Now(std::move(pack.logicLeaf));
        else
            DetachLogic_Now(pack.logicLeaf->logic);
    }
    while (!m_listenerToUpdate.empty()) {
        ListenerPack pack = std::move(m_listenerToUpdate.front());
        m_listenerToUpdate.pop_front();
        if (pack.addOrRemove)
            AttachListener_Now(pack.evenKey, pack.listener);
        else
            DetachListener_Now(pack.evenKey, pack.listener);
    }
    // Read after the node queue is done, so children attached just now have their own queues
    // applied in the same frame. Inactive children are included too.
    const std::size_t count = m_nodeList.size();
    for (std::size_t i = 0; i < count && i < m_nodeList.size(); ++i)
        if (LogicNode* child = m_nodeList[i].get()) child->ApplyQueuedChanges();
}

// ---- events ----

void LogicNode::SendEvent(std::uint32_t eventKey) {
    QueueEvent(eventKey, EventPayload());
}

void LogicNode::SendEventNow(std::uint32_t eventKey) {
    Deliver(eventKey, EventPayload());
}

bool LogicNode::DispatchEvent(std::uint32_t key) {
    return Deliver(key, EventPayload());
}

void LogicNode::QueueEvent(std::uint32_t key, EventPayload payload) {
    // Always joins the next queue, even during a pass, so handlers that send events cannot prolong
    // the current one. An event queued before the pass of frame 7 is swapped in at that pass's end
    // and delivered in frame 8.
    eventQueue_Next.push_back(std::make_unique<GameEvent>(key, std::move(payload)));
}

bool LogicNode::Deliver(std::uint32_t key, const EventPayload& payload) {
    // An inactive node, or one that is not a dispatcher, also shuts off its whole subtree.
    if (!m_bIsEventDispatcher || !isActiveAndEnabled()) return false;
    const std::size_t count = m_nodeList.size();
    // A handler may change the children. The fixed count leaves out nodes added meanwhile, and the
    // size test covers removals.
    for (std::size_t i = 0; i < count && i < m_nodeList.size(); ++i) {
        engine::Ref<LogicNode> child = m_nodeList[i];
        // The first child that reports true ends the delivery: its later siblings and this node's
        // own listeners do not see the event.
        if (child && child->Deliver(key, payload)) return true;
    }
    return TriggerEvent(key, payload);
}

bool LogicNode::TriggerEvent(std::uint32_t key, const EventPayload& payload) {
    auto it = m_listenerList.find(key);
    if (it == m_listenerList.end()) {
        Log::Error(TypeName(typeid(*this)) + "(LogicNode)::TriggerEvent-> EventKey " +
                   std::to_string(key) + " is not Exit!");
        return false;
    }
    // The listeners as they stood when the delivery began; the result of the last one called.
    const std::shared_ptr<const ListenerList> listeners = it->second;
    // Stays false when no living listener is left. If two listeners answer true and then false,
    // the result is false and a parent's Deliver goes on to its next child.
    bool result = false;
    bool metDead = false;
    for (const ListenerHandle& anchor : *listeners) {
        // Read anew for each listener, because an earlier one may have destroyed it. One that was
        // merely detached during this delivery is still called.
        IEventListener* listener = anchor->target;
        if (!listener) {
            metDead = true;
            continue;
        }
        result = listener->HandleEvent(key, payload);
        // The anchor is checked again because a listener may destroy itself while handling the
        // event, and typeid would then read a dead object.
        if (!result && anchor->target)
            Log::Error(TypeName(typeid(*listener)) + " " + std::to_string(key) + " is Error");
    }
    // Listeners may have changed the map meanwhile.
    if (metDead)
        if (auto now = m_listenerList.find(key); now != m_listenerList.end())
            now->second = LiveListeners(*now->second, nullptr);
    return result;
}

void LogicNode::EventPass() {
    // Returning here also skips the swap, so the events of an inactive node wait in their queues
    // until it is active again.
    if (!m_bIsEventDispatcher || !isActiveAndEnabled()) return;
    const std::size_t count = eventQueue_Now.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_ptr<IEvent> event = std::move(eventQueue_Now.front());
        // Removed before delivery, so the event is already off the queue when its handlers run.
        eventQueue_Now.pop_front();
        if (event) Deliver(event->GetKey(), event->GetPayload());
    }
    const std::size_t children = m_nodeList.size();
    for (std::size_t i = 0; i < children && i < m_nodeList.size(); ++i)
        if (LogicNode* child = m_nodeList[i].get()) child->EventPass();
    // The current queue has been used up, so the swap brings in the waiting events, including
    // those sent during this pass, and leaves an empty queue to fill.
    std::swap(eventQueue_Now, eventQueue_Next);
}

// ---- phases ----

template <class Step>
void LogicNode::WalkPhase(const LeafList& leaves, Step step) {
    ProcessingScope processing(m_bIsInProcessing);
    const std::size_t children = m_nodeList.size();
    for (std::size_t i = 0; i < children && i < m_nodeList.size(); ++i) {
        LogicNode* child = m_nodeList[i].get();
        // A node is itself an ILogic, so this step calls the child's own phase method, which walks
        // that child's subtree before this node's leaves run.
        if (IsLive(child)) step(*child);
    }
    const std::size_t count = leaves.size();
    for (std::size_t i = 0; i < count && i < leaves.size(); ++i) {
        // The local copy keeps the leaf, and a logic it owns, alive during the call even if the
        // lists are cleared meanwhile.
        std::shared_ptr<LogicLeaf> leaf = leaves[i];
        if (ILogic* logic = leaf->logic->target) step(*logic);
    }
}

void LogicNode::OnFixedUpdate() {
    WalkPhase(logicOnFixedUpdateList, [](ILogic& logic) { logic.OnFixedUpdate(); });
}

void LogicNode::OnUpdate() {
    WalkPhase(logicOnUpdateList, [](ILogic& logic) { logic.OnUpdate(); });
}

void LogicNode::OnLateUpdate() {
    WalkPhase(logicOnLateUpdateList, [](ILogic& logic) { logic.OnLateUpdate(); });
}

// Starts the phase at this node; nodes below are entered through OnFixedUpdate instead, where
// WalkPhase sets their flags.
void LogicNode::OnFixedUpdateRoot() {
    if (!isActiveAndEnabled()) return;
    m_bIsInProcessing = true;
    OnFixedUpdate();
    m_bIsInProcessing = false;
}

void LogicNode::OnLogicFrameRoot() {
    if (!isActiveAndEnabled()) return;
    m_bIsInProcessing = true;
    // Comes before the event pass, so listeners queued since the last logic frame already receive
    // this frame's events.
    ApplyQueuedChanges();
    EventPass();
    m_bIsInProcessing = false;
}

void LogicNode::OnUpdateRoot() {
    if (!isActiveAndEnabled()) return;
    m_bIsInProcessing = true;
    OnUpdate();
    m_bIsInProcessing = false;
}

void LogicNode::OnLateUpdateRoot() {
    if (!isActiveAndEnabled()) return;
    m_bIsInProcessing = true;
    OnLateUpdate();
    m_bIsInProcessing = false;
}

// Discards undelivered events and pending requests as well. Child nodes are only let go of, and
// their own lists stay as they are.
void LogicNode::ClearAll() {
    m_nodeList.clear();
    m_logicNodeToUpdate.clear();
    m_logicToUpdate.clear();
    m_listenerToUpdate.clear();
    logicOnFixedUpdateList.clear();
    logicOnUpdateList.clear();
    logicOnLateUpdateList.clear();
    logciLeafDict.clear();
    m_listenerList.clear();
    eventQueue_Now.clear();
    eventQueue_Next.clear();
}
