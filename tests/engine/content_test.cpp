/*
 * Loads a scene from JSON text and checks that its values reach the engine's components. Component
 * types are registered first, then the loader builds the object tree, sets fields and resolves
 * references written as names or paths. The checks then look objects up by the same paths and read
 * the components back. One frame is stepped before the slider's effect on its fill is checked.
 */
#include <gtest/gtest.h>

#include "engine/builtin_components.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/mesh_combiner.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace engine {
namespace {

TEST(ContentTest, SceneContentSetsTheEnginesComponents) {
    Engine engine;
    // The content names its components by type, so these names must be registered before the load.
    RegisterEngineComponents();
    // Messages logged earlier would otherwise count against the warning check after the load.
    Logger::ClearConsole();
    ASSERT_TRUE(LoadSceneContent(R"({"objects": [
        {"name": "Cam", "tag": "MainCamera", "components": [
            {"type": "Camera", "orthographic": true, "orthographicSize": 12}]},
        {"name": "Crate", "layer": 10, "components": [
            {"type": "BoxCollider", "isTrigger": true, "size": {"x": 2, "y": 3, "z": 4}}]},
        {"name": "Combiner", "components": [
            {"type": "MeshCombiner", "objectsToCombine": ["Crate", "Cam"]}]},
        {"name": "HUD", "components": [{"type": "Canvas", "sortingOrder": 3}], "children": [
            {"name": "Bar", "components": [
                {"type": "RectTransform", "sizeDelta": {"x": 400, "y": 40},
                 "anchoredPosition": {"x": 0, "y": -500}},
                {"type": "Image", "imageType": 3, "fillAmount": 0.25,
                 "color": {"r": 1, "g": 0, "b": 0}},
                {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false},
                {"type": "Slider", "fillRect": "HUD/Bar/Fill", "maxValue": 4, "value": 1}],
             "children": [
                {"name": "Fill", "components": [{"type": "RectTransform"}]},
                {"name": "Label", "components": [{"type": "Text", "text": "Hi", "fontSize": 30}]}]}]}
    ]})",
                                 "test"));
    EXPECT_FALSE(Logger::ConsoleContains("", LogLevel::Warning));
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::main()->orthographic);
    EXPECT_EQ(Camera::main()->orthographicSize, 12.0f);
    auto* crate = GameObject::Find("Crate")->GetComponent<BoxCollider>();
    EXPECT_TRUE(crate->isTrigger());
    EXPECT_EQ(crate->size(), Vector3(2, 3, 4));
    const auto& combined =
        GameObject::Find("Combiner")->GetComponent<MeshCombiner>()->objectsToCombine;
    // Content gives these references as object names. The list must keep its written order, and
    // the size is asserted because both entries are indexed next.
    ASSERT_EQ(combined.size(), 2u);
    EXPECT_EQ(combined[0].get(), &crate->gameObject());
    EXPECT_EQ(combined[1].get(), &Camera::main()->gameObject());
    EXPECT_EQ(GameObject::Find("HUD")->GetComponent<Canvas>()->sortingOrder, 3);
    GameObject& bar = *GameObject::Find("HUD/Bar");
    EXPECT_EQ(bar.GetComponent<RectTransform>()->anchoredPosition(), Vector2(0, -500));
    // Content writes the image type as a number; 3 selects Filled.
    EXPECT_EQ(bar.GetComponent<Image>()->type, ImageType::Filled);
    EXPECT_EQ(bar.GetComponent<Image>()->fillAmount(), 0.25f);
    // The content leaves out alpha, and the colour comes out opaque.
    EXPECT_EQ(bar.GetComponent<Image>()->color(), Color(1, 0, 0, 1));
    EXPECT_FALSE(bar.GetComponent<CanvasGroup>()->blocksRaycasts());
    engine.StepFrame(1.0f / 60.0f);
    auto* slider = bar.GetComponent<Slider>();
    // The path names a child of the slider's own object, written after the slider in the content.
    // The reference can therefore only be resolved once the children have been made.
    EXPECT_EQ(slider->fillRect.get(),
              GameObject::Find("HUD/Bar/Fill")->GetComponent<RectTransform>());
    // The slider drives its fill through the right anchor: value 1 of a maximum of 4 fills 1 / 4 =
    // 0.25 of the width. The content sets no minimum, so this also relies on it starting at 0.
    EXPECT_EQ(slider->fillRect->anchorMax().x, 0.25f);
    EXPECT_EQ(GameObject::Find("HUD/Bar/Label")->GetComponent<Text>()->text(), "Hi");
}

}  // namespace
}  // namespace engine
