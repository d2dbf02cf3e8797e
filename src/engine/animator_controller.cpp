/*
 * Reads controllers from resource text, finds their states and parameters by name, and creates
 * state behaviours through factories kept by type name. A controller only stores specs for its
 * behaviours; the objects are made from them on request, so each animator can have its own.
 */
#include "engine/animator_controller.hpp"

#include <map>

#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace engine {
namespace {

// The map is created on first use, so a class may register during static initialisation in
// whatever order the source files are initialised.
std::map<std::string,
         std::function<std::unique_ptr<StateMachineBehaviour>(const json::Json&, const std::string&,
                                                              json::Errors&)>,
         std::less<>>&
Factories() {
    static std::map<std::string,
                    std::function<std::unique_ptr<StateMachineBehaviour>(
                        const json::Json&, const std::string&, json::Errors&)>,
                    std::less<>>
        factories;
    return factories;
}

}  // namespace

std::optional<AnimatorParameterType> AnimatorParameter::kind() const {
    if (type == "Float") return AnimatorParameterType::Float;
    if (type == "Int") return AnimatorParameterType::Int;
    if (type == "Bool") return AnimatorParameterType::Bool;
    if (type == "Trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

// The whole object is kept, "type" included, for the factory to read its fields later. Malformed
// input adds an error and leaves the spec as it was.
void ReadValue(const json::Json& j, StateBehaviourSpec& out, const std::string& path,
               json::Errors& errors) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        json::TypeError(j, "behaviour object with a \"type\"", path, errors);
        return;
    }
    out.type = j["type"].get<std::string>();
    out.fields = j;
}

void StateBehaviourRegistry::Add(std::string typeName, Factory factory) {
    // Registering a type name again replaces its earlier factory.
    Factories()[std::move(typeName)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateBehaviourRegistry::Create(
    const StateBehaviourSpec& spec) {
    auto it = Factories().find(spec.type);
    if (it == Factories().end()) {
        LogError("Animator: no state behaviour type \"" + spec.type + "\"");
        return nullptr;
    }
    json::Errors errors;
    auto behaviour = it->second(spec.fields, spec.type, errors);
    // Field errors are logged under the type name, and the behaviour is still returned.
    for (const std::string& error : errors)
        LogError("Animator: " + error);
    return behaviour;
}

std::optional<AnimatorController> AnimatorController::Load(std::string_view path) {
    auto text = Resources::LoadText(path);
    if (!text) return std::nullopt;
    AnimatorController controller;
    controller.name = path;
    auto result = json::Read(*text, controller);
    // Text that does not parse yields no controller, while errors in single fields are only logged
    // and the controller is used with what was read.
    if (!result.parsed) {
        LogError("Animator: " + std::string(path) + ": " + result.Describe());
        return std::nullopt;
    }
    if (!result.errors.empty())
        LogError("Animator: " + std::string(path) + ": " + result.Describe());
    return controller;
}

// Names are compared exactly, and of several states with one name the first is found.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
