/*
 * Creates, fills and removes the progress bars. Callers hold a bar as a plain object, and
 * `barDict` leads from its instance id to the fill image, so that SetBarProgress needs no search
 * through the children.
 */
#include "engine/engine.hpp"
#include "engine/transform.hpp"
#include "framework/log.hpp"
#include "ui/scene_canvas.hpp"

// The bar is returned inactive, and the caller has to switch it on. Without a template the caller
// still gets a valid, empty object, which has no entry in `barDict`, so progress set on it has no
// effect.
engine::GameObject& SceneCanvas::CreateBar(engine::Vector3 position) {
    const engine::GameObject* shape = barObj.get();
    if (!shape) Log::Warn("SceneCanvas: no bar template");
    engine::Transform* parent =
        shape && shape->transform().parent() ? shape->transform().parent() : &transform();
    engine::GameObject& bar =
        shape ? engine::Instantiate(*shape, parent) : engine::GameObject::Create("Bar", parent);
    bar.transform().set_position(position);
    bar.SetActive(false);
    engine::Image* fill = bar.transform().childCount() > 1
                              ? bar.transform().GetChild(1)->GetComponent<engine::Image>()
                              : nullptr;
    if (fill)
        barDict[bar.GetInstanceID()] = fill;
    else if (shape)
        Log::Error("SceneCanvas: the bar template has no fill image as its second child");
    return bar;
}

void SceneCanvas::SetBarProgress(engine::GameObject& bar, float value) {
    const auto found = barDict.find(bar.GetInstanceID());
    if (found == barDict.end()) return;
    if (engine::Image* fill = found->second.get()) fill->set_fillAmount(value);
}

void SceneCanvas::DeleteBar(engine::GameObject& bar) {
    if (barDict.erase(bar.GetInstanceID()) > 0) engine::Destroy(&bar);
}
