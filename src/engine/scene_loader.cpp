#include "engine/scene_loader.hpp"

#include <algorithm>
#include <optional>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace engine {
namespace {

struct PendingReference {
    std::string path;
    std::string where;
    // Takes the object found at the path; returns why it does not serve, or nothing.
    std::function<std::optional<std::string>(GameObject&)> assign;
};

// The component being read, which the bindings met in its fields are told by.
struct ComponentBeingRead {
    std::string at;  // its place in the content, as the readers' paths begin
    const GameObject* go = nullptr;
    std::string type;
};

// The content being built; references are collected here while fields are read.
struct BuildContext {
    std::string source;
    Transform* parent = nullptr;  // what the content's root object is built under
    std::vector<PendingReference> references;
    json::Errors errors;
    // The prefabs being built around this content, outermost first, to stop one including itself.
    std::vector<std::string> prefabs;
    // Members the loader does not read, each told as "<file>: <where>: unknown key ...".
    std::vector<std::string> unknownKeys;
    ComponentBeingRead reading;
};

BuildContext* g_build = nullptr;

// The object's path of names from the root of the content being built ("Reception/Door").
std::string ObjectPath(const GameObject& go) {
    std::string path;
    for (const Transform* t = &go.transform(); t && t != g_build->parent; t = t->parent())
        path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
    return path;
}

// How a part of the content is named in what is told of it: the path of names of its object and
// the type of its component.
std::string Label(const GameObject* go, std::string_view component) {
    std::string label;
    if (go) label = "GameObject \"" + ObjectPath(*go) + "\"";
    if (!component.empty()) label += " component " + std::string(component);
    return label;
}

// Moves what reading the part of the content at `at` met into the content's lists. Its unknown
// keys are told by the path of names of `go` and the type of its `component`, in place of `at`;
// without an object they belong to the top of the content.
void TakeReadOutcome(json::Errors&& read, const std::string& at, const GameObject* go,
                     std::string_view component = {}) {
    for (std::string& e : read)
        g_build->errors.push_back(std::move(e));
    if (read.unknownKeys.empty()) return;
    const std::string label = Label(go, component);
    for (const json::UnknownKey& unknown : read.unknownKeys) {
        const json::UnknownKey named{label + unknown.path.substr(at.size()), unknown.key};
        g_build->unknownKeys.push_back(g_build->source + ": " + named.Describe());
    }
}

// Hands the object found for a reference to it, or records why there is none or it does not serve.
void Resolve(PendingReference& ref, GameObject* found, json::Errors& errors) {
    if (!found) {
        errors.push_back(ref.where + ": no object at \"" + ref.path + "\"");
        return;
    }
    if (auto error = ref.assign(*found)) errors.push_back(ref.where + ": " + *error);
}

void ApplyObjectFields(GameObject& go, const json::Json& def, const std::string& where) {
    std::string name = go.name(), tag = go.tag();
    int layer = go.layer();
    bool active = go.activeSelf();
    json::Errors read;
    json::FieldReader reader(def, where, read);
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
    // The transform's members are asked for only when present, the others BuildObject reads.
    reader.NoteUnknownKeys({"position", "rotation", "scale", "prefab", "components", "children"});
    TakeReadOutcome(std::move(read), where, &go);
}

GameObject* BuildObject(const json::Json& def, Transform* parent, const std::string& where,
                        int depth);

// Why `prefab` cannot be built inside the prefabs being built now, or nothing when it can.
std::optional<std::string> PrefabNestingError(const std::string& prefab) {
    const std::vector<std::string>& chain = g_build->prefabs;
    if (auto it = std::find(chain.begin(), chain.end(), prefab); it != chain.end()) {
        std::string loop;
        for (; it != chain.end(); ++it)
            loop += *it + " -> ";
        return prefab + " includes itself (" + loop + prefab + ")";
    }
    // Another name for a prefab already in the chain (such as "Prefabs/./A") is caught here.
    if (chain.size() >= static_cast<std::size_t>(kMaxObjectDepth))
        return "prefabs nested more than " + std::to_string(kMaxObjectDepth) + " deep";
    return std::nullopt;
}

// `depth` is that of the object naming the prefab, which the prefab's root becomes.
GameObject* BuildFromPrefab(const std::string& prefab, Transform* parent, const std::string& where,
                            int depth) {
    if (auto error = PrefabNestingError(prefab)) {
        g_build->errors.push_back(where + ": " + *error);
        return nullptr;
    }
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
    BuildContext inner{prefab, parent, {}, {}, outer->prefabs, {}, {}};
    inner.prefabs.push_back(prefab);
    g_build = &inner;
    GameObject* go = BuildObject(def, parent, prefab, depth);
    for (PendingReference& ref : inner.references) {
        GameObject* found = nullptr;
        if (go) {
            if (ref.path == ".")
                found = go;
            else if (Transform* t = go->transform().Find(ref.path))
                found = &t->gameObject();
        }
        Resolve(ref, found, inner.errors);
    }
    g_build = outer;
    for (auto& e : inner.errors)
        outer->errors.push_back(std::move(e));
    for (auto& line : inner.unknownKeys)
        outer->unknownKeys.push_back(std::move(line));
    return go;
}

void BuildComponents(GameObject& go, const json::Json& components, const std::string& where) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        const json::Json& c = components[i];
        const std::string at = where + ".components[" + std::to_string(i) + "]";
        if (!c.is_object()) {
            json::TypeError(c, "object", at, g_build->errors);
            continue;
        }
        const auto type = c.find("type");
        if (type == c.end()) {
            g_build->errors.push_back(at + ": a component needs a \"type\"");
            continue;
        }
        if (!type->is_string()) {
            json::TypeError(*type, "string", at + ".type", g_build->errors);
            continue;
        }
        const std::string& typeName = type->get_ref<const std::string&>();
        json::Errors read;
        g_build->reading = {at, &go, typeName};
        auto component = ComponentRegistry::Create(typeName, c, at, read);
        g_build->reading = {};
        TakeReadOutcome(std::move(read), at, &go, typeName);
        if (component) Engine::Current().AttachDormant(go, std::move(component));
    }
}

// `depth` counts the object's ancestors in the content, itself included: a root is at depth 1.
GameObject* BuildObject(const json::Json& def, Transform* parent, const std::string& where,
                        int depth) {
    if (!def.is_object()) {
        g_build->errors.push_back(where + ": an object definition must be a JSON object");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    GameObject* go = nullptr;
    if (auto prefab = def.find("prefab"); prefab != def.end() && prefab->is_string()) {
        go = BuildFromPrefab(prefab->get<std::string>(), parent, where, depth);
        if (!go) return nullptr;
    } else {
        go = &engine.CreateDormant("GameObject", parent);
    }
    ApplyObjectFields(*go, def, where);

    if (auto comps = def.find("components"); comps != def.end() && comps->is_array())
        BuildComponents(*go, *comps, where);
    auto children = def.find("children");
    if (children == def.end() || !children->is_array() || children->empty()) return go;
    if (depth >= kMaxObjectDepth) {
        g_build->errors.push_back(where + ": objects nested more than " +
                                  std::to_string(kMaxObjectDepth) + " levels deep are skipped");
        return go;
    }
    for (std::size_t i = 0; i < children->size(); ++i)
        BuildObject((*children)[i], &go->transform(),
                    where + ".children[" + std::to_string(i) + "]", depth + 1);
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
    for (const std::string& line : context.unknownKeys)
        LogWarning("Content " + line);
}

}  // namespace

void ComponentRegistry::Add(std::string typeName, ContentType type) {
    Types()[std::move(typeName)] = std::move(type);
}

bool ComponentRegistry::Has(std::string_view typeName) {
    return Types().find(typeName) != Types().end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName,
                                                     const json::Json& fields,
                                                     const std::string& where,
                                                     json::Errors& errors) {
    auto it = Types().find(typeName);
    if (it == Types().end()) {
        errors.push_back(where + ": unknown component type \"" + std::string(typeName) + "\"");
        return nullptr;
    }
    return it->second.create(fields, where, errors);
}

Component* ComponentRegistry::FindOn(GameObject& go, std::string_view typeName) {
    auto it = Types().find(typeName);
    return it == Types().end() ? nullptr : it->second.find(go);
}

const ContentMethod* ComponentRegistry::FindMethod(std::string_view typeName,
                                                   std::string_view name) {
    auto type = Types().find(typeName);
    if (type == Types().end()) return nullptr;
    auto method = type->second.methods.find(name);
    return method == type->second.methods.end() ? nullptr : &method->second;
}

std::map<std::string, ComponentRegistry::ContentType, std::less<>>& ComponentRegistry::Types() {
    static std::map<std::string, ContentType, std::less<>> types;
    return types;
}

void detail::DeferReference(std::string path, std::string where,
                            std::function<void(GameObject*)> assign) {
    if (!g_build) return;  // a record read outside content building has no objects to point at
    g_build->references.push_back(
        {std::move(path), std::move(where),
         [assign = std::move(assign)](GameObject& found) -> std::optional<std::string> {
             assign(&found);
             return std::nullopt;
         }});
}

void detail::DeferBinding(EventBinding binding, const std::string& where, BindMethod bind) {
    if (!g_build) return;
    // Told by its object and component, as the loader's warnings are: "GameObject \"Menu/Quit\"
    // component Button.onClick[0]".
    const ComponentBeingRead& reading = g_build->reading;
    std::string label = where;
    if (reading.go && where.starts_with(reading.at))
        label = Label(reading.go, reading.type) + where.substr(reading.at.size());
    if (!g_build->prefabs.empty()) label = g_build->source + ": " + label;
    std::string path = binding.target;
    g_build->references.push_back(
        {std::move(path), std::move(label),
         [binding = std::move(binding),
          bind = std::move(bind)](GameObject& found) -> std::optional<std::string> {
             const std::string& type = binding.component;
             if (!ComponentRegistry::Has(type)) return "unknown component type \"" + type + "\"";
             Component* target = ComponentRegistry::FindOn(found, type);
             if (!target) return "no component " + type + " on \"" + binding.target + "\"";
             const ContentMethod* method = ComponentRegistry::FindMethod(type, binding.method);
             if (!method) return "no method \"" + binding.method + "\" on component " + type;
             if (auto error = bind(*target, *method))
                 return "method \"" + binding.method + "\" of component " + type + " " + *error;
             return std::nullopt;
         }});
}

bool LoadSceneContent(std::string_view text, std::string_view source, std::string* error) {
    json::Json content;
    std::string reason;
    const bool parsed = json::Parse(text, content, reason);
    const bool hasObjects = parsed && content.is_object() && content.contains("objects") &&
                            content.at("objects").is_array();
    if (parsed && !hasObjects) reason = "the content has no \"objects\" array";
    if (!hasObjects) {
        LogError("Content " + std::string(source) + ": " + reason);
        if (error) *error = reason;
        return false;
    }
    BuildContext context{std::string(source), nullptr, {}, {}, {}, {}, {}};
    BuildContext* outer = g_build;
    g_build = &context;
    json::Errors read;
    json::FieldReader(content, "", read).NoteUnknownKeys({"objects"});
    TakeReadOutcome(std::move(read), "", nullptr);
    std::vector<GameObject*> built;
    const json::Json& objects = content.at("objects");
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (GameObject* go =
                BuildObject(objects[i], nullptr, "objects[" + std::to_string(i) + "]", 1))
            built.push_back(go);
    const auto& roots = Engine::Current().scenes().GetActiveScene().roots();
    for (PendingReference& ref : context.references)
        Resolve(ref, FindFromRoots(roots, ref.path), context.errors);
    g_build = outer;
    ReportErrors(context);
    for (GameObject* go : built)
        Engine::Current().Activate(*go);
    return true;
}

GameObject* InstantiatePrefab(std::string_view path, Transform* parent) {
    BuildContext context{std::string(path), parent, {}, {}, {}, {}, {}};
    BuildContext* outer = g_build;
    g_build = &context;
    GameObject* go = BuildFromPrefab(std::string(path), parent, std::string(path), 1);
    g_build = outer;
    ReportErrors(context);
    if (go) Engine::Current().Activate(*go);
    return go;
}

}  // namespace engine
