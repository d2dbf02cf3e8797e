#pragma once

// Scene content and prefabs as data.
//
// An object is {"name", "tag", "layer", "active", "position", "rotation" (local Euler degrees),
// "scale", "components": [{"type": <registered name>, <fields>...}], "children": [...]}; an object
// may instead name {"prefab": "Prefabs/X"} and override name, tag, layer, active and transform.
// A scene file is {"objects": [...]}; a prefab file is one object.
//
// Component fields are read through the component's Fields() like any JSON record. A field of type
// Ref<T> holds a path of object names: from the scene root for scene content, from the prefab's
// root for a prefab ("." is the prefab root itself). References are resolved once every object of
// the content exists, before anything wakes.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/json.hpp"

namespace engine {

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>(
        const json::Json& fields, const std::string& where, json::Errors& errors)>;

    // Makes `T` available to content as `typeName`. Fields come from T::Fields when it has one.
    template <class T>
    static void Register(std::string typeName) {
        Add(std::move(typeName),
            [](const json::Json& fields, const std::string& where,
               json::Errors& errors) -> std::unique_ptr<Component> {
                auto component = std::make_unique<T>();
                json::FieldReader reader(fields, where, errors);
                if constexpr (json::Record<T>) {
                    component->Fields(reader);
                    if constexpr (json::HasAfterRead<T>) component->OnAfterRead();
                }
                reader.NoteUnknownKeys({"type"});
                return component;
            });
    }
    static void Add(std::string typeName, Factory factory);
    static bool Has(std::string_view typeName);
    static std::unique_ptr<Component> Create(std::string_view typeName, const json::Json& fields,
                                             const std::string& where, json::Errors& errors);
};

// How deep content nests objects, a root object being at depth 1 and the objects of a prefab
// counting from the object that names it. Deeper objects are skipped with an error, as is a
// prefab that includes itself.
inline constexpr int kMaxObjectDepth = 100;

// Builds scene content into the active scene. Errors are logged with `source`; content that
// does not parse, or has no "objects" array, builds nothing and returns false (with the reason in
// `error` when given). A member that the loader does not read is logged as a warning naming its
// file, its object's path of names and the component's type.
bool LoadSceneContent(std::string_view text, std::string_view source, std::string* error = nullptr);

// A new copy of the prefab at a resource path, or nullptr (with a log line) when there is none.
GameObject* InstantiatePrefab(std::string_view path, Transform* parent = nullptr);

namespace detail {
// Reference fields met while reading content, resolved once the objects exist.
void DeferReference(std::string path, std::string where, std::function<void(GameObject*)> assign);
}  // namespace detail

template <class T>
void ReadValue(const json::Json& j, Ref<T>& out, const std::string& path, json::Errors& errors) {
    if (!j.is_string()) {
        json::TypeError(j, "object path", path, errors);
        return;
    }
    detail::DeferReference(j.get<std::string>(), path, [&out](GameObject* found) {
        if constexpr (std::is_same_v<T, GameObject>)
            out = found;
        else if constexpr (std::is_same_v<T, Transform>)
            out = &found->transform();
        else
            out = found->GetComponent<T>();
    });
}

// Lists of references resolve in place, so each element keeps its own slot; a null element is
// an empty slot.
template <class T>
void ReadValue(const json::Json& j, std::vector<Ref<T>>& out, const std::string& path,
               json::Errors& errors) {
    if (!j.is_array()) {
        json::TypeError(j, "array", path, errors);
        return;
    }
    out.assign(j.size(), Ref<T>());
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!j[i].is_null()) ReadValue(j[i], out[i], path + "[" + std::to_string(i) + "]", errors);
}

}  // namespace engine
