#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"

// Registers its object under a type name, for the one-visible-per-type rule of LimitObjectShow.
class ObjectsClassify : public engine::Cloneable<ObjectsClassify> {
  public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    std::string typeName;

    template <class V>
    void Fields(V& v) {
        v("typeName", typeName);
    }

    // Type name to the objects registered under it. Lists are shared with those who asked for
    // them, so later registrations of a type show in lists handed out before.
    static std::map<std::string, std::shared_ptr<ObjectList>>& typeObjectsDic();
    // Appends the object to the type's list; false when it is listed already.
    static bool AttachObject(const std::string& type, engine::GameObject& object);
    // The type's list, or a new empty one for a type nobody registered.
    static std::shared_ptr<ObjectList> GetObjects(const std::string& type);

    void Awake() override;
    // Any classified object going away empties the whole registry.
    void OnDestroy() override;

    static void RegisterType();
};
