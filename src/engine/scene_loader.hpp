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
//
// A control's event (a button's "onClick", a slider's "onValueChanged") may be bound to methods
// that component types register for content: [{"target": <object path>, "component": <registered
// type name>, "method": <registered method name>}, ...]. Bindings resolve with the references; one
// whose object, component or method is missing is an error naming its file, object, component
// and member.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/component.hpp"
#include "engine/content_methods.hpp"
#include "engine/game_object.hpp"
#include "engine/json.hpp"

namespace engine {

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>(
        const json::Json& fields, const std::string& where, json::Errors& errors)>;

    // Makes `T` available to content as `typeName`. Fields come from T::Fields and the methods
    // that events may be bound to from T::Methods, when T has them.
    template <class T>
    static void Register(std::string typeName) {
        ContentType type;
        type.create = [](const json::Json& fields, const std::string& where,
                         json::Errors& errors) -> std::unique_ptr<Component> {
            auto component = std::make_unique<T>();
            json::FieldReader reader(fields, where, errors);
            if constexpr (json::Record<T>) {
                component->Fields(reader);
                if constexpr (json::HasAfterRead<T>) component->OnAfterRead();
            }
            reader.NoteUnknownKeys({"type"});
            return component;
        };
        type.find = [](GameObject& go) -> Component* { return go.GetComponent<T>(); };
        if constexpr (HasContentMethods<T>) {
            MethodTable<T> table(type.methods);
            T::Methods(table);
        }
        Add(std::move(typeName), std::move(type));
    }
    static bool Has(std::string_view typeName);
    static std::unique_ptr<Component> Create(std::string_view typeName, const json::Json& fields,
                                             const std::string& where, json::Errors& errors);
    // The component of the registered type on `go`, as GetComponent finds it; nullptr when there
    // is none or no such type.
    static Component* FindOn(GameObject& go, std::string_view typeName);
    // The method `name` registered for content on the type, or nullptr.
    static const ContentMethod* FindMethod(std::string_view typeName, std::string_view name);

  private:
    struct ContentType {
        Factory create;
        std::function<Component*(GameObject&)> find;
        ContentMethods methods;
    };
    static void Add(std::string typeName, ContentType type);
    static std::map<std::string, ContentType, std::less<>>& Types();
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

// An event's binding met while reading content: the component of type `component` on the object
// at `target` and its method `method`, handed to `bind` once the objects exist. `bind` returns
// why the method does not fit the event, or nothing.
struct EventBinding {
    std::string target;
    std::string component;
    std::string method;

    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("component", component);
        v("method", method);
    }
};
using BindMethod =
    std::function<std::optional<std::string>(Component& target, const ContentMethod& method)>;
void DeferBinding(EventBinding binding, const std::string& where, BindMethod bind);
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
