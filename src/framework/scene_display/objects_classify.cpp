/*
 * Keeps one process-wide map from type name to a shared list of objects. Awake adds the
 * component's object, GetObjects hands the list out, and OnDestroy drops the whole map.
 */
#include "framework/scene_display/objects_classify.hpp"

#include <algorithm>

#include "engine/scene_loader.hpp"

std::map<std::string, std::shared_ptr<ObjectsClassify::ObjectList>>&
ObjectsClassify::typeObjectsDic() {
    static std::map<std::string, std::shared_ptr<ObjectList>> registry;
    return registry;
}

bool ObjectsClassify::AttachObject(const std::string& type, engine::GameObject& object) {
    auto& list = typeObjectsDic()[type];
    if (!list) list = std::make_shared<ObjectList>();
    if (std::any_of(list->begin(), list->end(),
                    [&](const engine::Ref<engine::GameObject>& o) { return o == &object; }))
        return false;
    list->emplace_back(&object);
    return true;
}

std::shared_ptr<ObjectsClassify::ObjectList> ObjectsClassify::GetObjects(const std::string& type) {
    auto it = typeObjectsDic().find(type);
    // This empty list is not put in the map, so objects registered later do not appear in it.
    if (it == typeObjectsDic().end()) return std::make_shared<ObjectList>();
    return it->second;
}

void ObjectsClassify::Awake() {
    AttachObject(typeName, gameObject());
}

void ObjectsClassify::OnDestroy() {
    // Lists already handed out survive with their old entries; the next Awake starts a new one.
    typeObjectsDic().clear();
}

void ObjectsClassify::RegisterType() {
    engine::ComponentRegistry::Register<ObjectsClassify>("ObjectsClassify");
}
