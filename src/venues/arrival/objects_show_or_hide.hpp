#pragma once

#include <map>
#include <string>

#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "framework/singleton_auto_mono.hpp"

// One named hint object of the scene.
struct ObjectItem {
    std::string key;
    engine::Ref<engine::GameObject> obj;
};

// The scene's named hint objects (the pointing hand at the tip box, the relic hint), authored as
// the children of the component's first child and registered under their names when it is
// created. Others show them, at a position or where they stand, and hide them by name.
class ObjectsShowOrHide
    : public engine::Cloneable<ObjectsShowOrHide, SingletonAutoMono<ObjectsShowOrHide>> {
  public:
    std::map<std::string, ObjectItem> nameObjDic;  // a later child of a name replaces an earlier

    static void RegisterType();
    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;

    // A key that is not registered (or whose object is gone) is logged and skipped by all three.
    void ShowObj(const std::string& key);
    void ShowObj(const std::string& key, engine::Vector3 position);
    void Hide(const std::string& key);

  private:
    engine::GameObject* Registered(const std::string& key) const;
};
