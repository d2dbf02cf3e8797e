#pragma once

#include "engine/object.hpp"
#include "framework/logic_node.hpp"

// The root of the scene's update-logic tree and its event bus. It belongs to the scene: a scene
// load destroys it with every timer, leaf and listener, and the next access creates a new one.
class LogicNodeMgr final : public LogicNode {
  public:
    // The live root: the stored one, else one found in the scene, else a new scene object
    // "LogicNodeMgr" carrying it.
    static LogicNodeMgr& Instance();
    // True while the stored root exists; never creates one.
    static bool IsInitialized();

    void FixedUpdate() override { OnFixedUpdateRoot(); }
    void Update() override {
        OnLogicFrameRoot();
        OnUpdateRoot();
    }
    void LateUpdate() override { OnLateUpdateRoot(); }
    void OnApplicationQuit() override { ClearAll(); }

  private:
    static inline engine::Ref<LogicNodeMgr> instance;
};
