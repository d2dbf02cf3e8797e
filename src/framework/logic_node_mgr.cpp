/*
 * Resolves the tree's root and stores it in `instance`, so the scene search runs only while that
 * reference yields null.
 */
#include "framework/logic_node_mgr.hpp"

#include "engine/engine.hpp"
#include "engine/game_object.hpp"

LogicNodeMgr& LogicNodeMgr::Instance() {
    if (LogicNodeMgr* live = instance.get()) return *live;
    LogicNodeMgr* root = engine::FindObjectOfType<LogicNodeMgr>();
    if (!root) root = &engine::GameObject::Create("LogicNodeMgr").AddComponent<LogicNodeMgr>();
    instance = root;
    return *root;
}

bool LogicNodeMgr::IsInitialized() {
    return instance.get() != nullptr;
}
