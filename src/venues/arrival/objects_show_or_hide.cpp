/*
 * Keeps a table from name to scene object and switches the objects in it on and off. Awake fills
 * the table, so it has to run before a name can be found. The show and hide calls get their object
 * from Registered, which turns a failed lookup into a warning and a null.
 */
#include "venues/arrival/objects_show_or_hide.hpp"

#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"
#include "framework/log.hpp"

void ObjectsShowOrHide::RegisterType() {
    engine::ComponentRegistry::Register<ObjectsShowOrHide>("ObjectsShowOrHide");
}

// It reads no fields: the hint objects it refers to are the ones Awake registers.
void ObjectsShowOrHide::RemapReferences(const engine::CloneMap& map) {
    for (auto& [key, item] : nameObjDic)
        map.Remap(item.obj);
}

void ObjectsShowOrHide::Awake() {
    const engine::Transform& self = transform();
    // Without a first child nothing is registered, and a later lookup ends in the warning.
    if (self.childCount() > 0) {
        const engine::Transform& group = *self.GetChild(0);
        for (int i = 0; i < group.childCount(); ++i) {
            engine::GameObject& child = group.GetChild(i)->gameObject();
            nameObjDic[child.name()] = {child.name(), &child};
        }
    }
}

engine::GameObject* ObjectsShowOrHide::Registered(const std::string& key) const {
    const auto found = nameObjDic.find(key);
    // find does not insert, unlike operator[], so an unknown key leaves the map unchanged.
    engine::GameObject* object = found == nameObjDic.end() ? nullptr : found->second.obj.get();
    if (!object) Log::Warn("ObjectsShowOrHide: no hint object \"" + key + "\"");
    return object;
}

void ObjectsShowOrHide::ShowObj(const std::string& key) {
    if (engine::GameObject* object = Registered(key)) object->SetActive(true);
}

void ObjectsShowOrHide::ShowObj(const std::string& key, engine::Vector3 position) {
    if (engine::GameObject* object = Registered(key)) {
        object->SetActive(true);
        object->transform().set_position(position);
    }
}

void ObjectsShowOrHide::Hide(const std::string& key) {
    if (engine::GameObject* object = Registered(key)) object->SetActive(false);
}
