#include "engine/scene_loader.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace engine {
namespace {

std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}

struct PendingReference {
    std::string path;
    std::string where;
    std::function<void(GameObject*)> assign;
};

// The content being built; references are collected here while fields are read.
struct BuildContext {
    std::string source;
    std::vector<PendingReference> references;
    json::Errors errors;
};

BuildContext* g_build = nullptr;

void ApplyObjectFields(GameObject& go, const json::Json& def, const std::string& where,
                       json::Errors& errors) {
    std::string name = go.name(), tag = go.tag();
    int layer = go.layer();
    bool active = go.activeSelf();
    json::FieldReader reader(def, where, errors);
    reader("name", name);
    reader("tag", tag);
    reader("layer", layer);
    reader("active", active);
    go.set_name(name);
    go.set_tag(tag);
    go.set_layer(layer);
    // Dormant objects only record the flag; activation happens once the content is complete.
    Engine::Current().SetDormantActive(go, active);

    // Only the members present change the transform, so a prefab keeps what it does not override.
    Transform& t = go.transform();
    Vector3 value;
    auto present = [&](const char* member) {
        return def.contains(member) && !def[member].is_null();
    };
    if (present("position")) {
        value = t.localPosition();
        reader("position", value);
        t.set_localPosition(value);
    }
    if (present("rotation")) {
        value = t.localEulerAngles();
        reader("rotation", value);
        t.set_localEulerAngles(value);
    }
    if (present("scale")) {
        value = t.localScale();
        reader("scale", value);
        t.set_localScale(value);
    }
}

GameObject* BuildObject(const json::Json& def, Transform* parent, const std::string& where);

GameObject* BuildFromPrefab(const std::string& prefab, Transform* parent,
                            const std::string& where) {
    auto text = Resources::LoadText(prefab);
    if (!text) {
        g_build->errors.push_back(where + ": no prefab \"" + prefab + "\"");
        return nullptr;
    }
    json::Json def;
    std::string error;
    if (!json::Parse(*text, def, error)) {
        g_build->errors.push_back(prefab + ": " + error);
        return nullptr;
    }
    // The prefab's own references are relative to its root, so it is built as content of its own.
    BuildContext* outer = g_build;
    BuildContext inner{prefab, {}, {}};
    g_build = &inner;
    GameObject* go = BuildObject(def, parent, prefab);
    for (PendingReference& ref : inner.references) {
        GameObject* found = nullptr;
        if (go) {
            if (ref.path == ".")
                found = go;
            else if (Transform* t = go->transform().Find(ref.path))
                found = &t->gameObject();
        }
        if (found)
            ref.assign(found);
        else
            inner.errors.push_back(ref.where + ": no object at \"" + ref.path + "\"");
    }
    g_build = outer;
    for (auto& e : inner.errors)
        outer->errors.push_back(std::move(e));
    return go;
}

GameObject* BuildObject(const json::Json& def, Transform* parent, const std::string& where) {
    if (!def.is_object()) {
        g_build->errors.push_back(where + ": an object definition must be a JSON object");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    GameObject* go = nullptr;
    if (auto prefab = def.find("prefab"); prefab != def.end() && prefab->is_string()) {
        go = BuildFromPrefab(prefab->get<std::string>(), parent, where);
        if (!go) return nullptr;
    } else {
        go = &engine.CreateDormant("GameObject", parent);
    }
    ApplyObjectFields(*go, def, where, g_build->errors);

    if (auto comps = def.find("components"); comps != def.end() && comps->is_array()) {
        for (std::size_t i = 0; i < comps->size(); ++i) {
            const json::Json& c = (*comps)[i];
            std::string at = where + ".components[" + std::to_string(i) + "]";
            std::string type = c.is_object() ? c.value("type", std::string()) : std::string();
            auto component = ComponentRegistry::Create(type, c, at, g_build->errors);
            if (component) engine.AttachDormant(*go, std::move(component));
        }
    }
    if (auto children = def.find("children"); children != def.end() && children->is_array()) {
        for (std::size_t i = 0; i < children->size(); ++i)
            BuildObject((*children)[i], &go->transform(),
                        where + ".children[" + std::to_string(i) + "]");
    }
    return go;
}

GameObject* FindFromRoots(const std::vector<Transform*>& roots, std::string_view path) {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* root : roots) {
        if (root->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return &root->gameObject();
        if (Transform* t = root->Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

void ReportErrors(const BuildContext& context) {
    for (const std::string& e : context.errors)
        LogError("Content " + context.source + ": " + e);
}

}  // namespace

void ComponentRegistry::Add(std::string typeName, Factory factory) {
    Factories()[std::move(typeName)] = std::move(factory);
}

bool ComponentRegistry::Has(std::string_view typeName) {
    return Factories().find(typeName) != Factories().end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName,
                                                     const json::Json& fields,
                                                     const std::string& where,
                                                     json::Errors& errors) {
    auto it = Factories().find(typeName);
    if (it == Factories().end()) {
        errors.push_back(where + ": unknown component type \"" + std::string(typeName) + "\"");
        return nullptr;
    }
    return it->second(fields, where, errors);
}

void detail::DeferReference(std::string path, std::string where,
                            std::function<void(GameObject*)> assign) {
    if (!g_build) return;  // a record read outside content building has no objects to point at
    g_build->references.push_back({std::move(path), std::move(where), std::move(assign)});
}

bool LoadSceneContent(std::string_view text, std::string_view source) {
    json::Json content;
    std::string error;
    if (!json::Parse(text, content, error)) {
        LogError("Content " + std::string(source) + ": " + error);
        return false;
    }
    BuildContext context{std::string(source), {}, {}};
    BuildContext* outer = g_build;
    g_build = &context;
    std::vector<GameObject*> built;
    if (auto objects = content.find("objects"); objects != content.end() && objects->is_array()) {
        for (std::size_t i = 0; i < objects->size(); ++i)
            if (GameObject* go =
                    BuildObject((*objects)[i], nullptr, "objects[" + std::to_string(i) + "]"))
                built.push_back(go);
    } else {
        context.errors.push_back("the content has no \"objects\" array");
    }
    const auto& roots = Engine::Current().scenes().GetActiveScene().roots();
    for (PendingReference& ref : context.references) {
        if (GameObject* found = FindFromRoots(roots, ref.path))
            ref.assign(found);
        else
            context.errors.push_back(ref.where + ": no object at \"" + ref.path + "\"");
    }
    g_build = outer;
    ReportErrors(context);
    for (GameObject* go : built)
        Engine::Current().Activate(*go);
    return true;
}

GameObject* InstantiatePrefab(std::string_view path, Transform* parent) {
    BuildContext context{std::string(path), {}, {}};
    BuildContext* outer = g_build;
    g_build = &context;
    GameObject* go = BuildFromPrefab(std::string(path), parent, std::string(path));
    g_build = outer;
    ReportErrors(context);
    if (go) Engine::Current().Activate(*go);
    return go;
}

}  // namespace engine
