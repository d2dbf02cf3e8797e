/*
 * Runs the scene-display components inside a real engine, with a fresh engine for each test or
 * table row, and reads their effect off the objects. The tests on LimitObjectShow and
 * ObjectsClassify share a static registry that outlives an engine, so they clear it before they
 * build objects through Classified. In those tests activation runs the check at once, and later
 * checks need simulated time. The remaining tests assemble a showcase, a guard with a target, a
 * camera or a small building by hand, then load, step or bake and compare the result.
 */
#include <gtest/gtest.h>

#include "engine/builtin_components.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/mesh_combiner.hpp"
#include "engine/particle_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/renderer.hpp"
#include "engine/sprite.hpp"
#include "engine/temp_resources.hpp"
#include "framework/resources_load_manager.hpp"
#include "framework/scene_display/check_view.hpp"
#include "framework/scene_display/depth_camera.hpp"
#include "framework/scene_display/exhibition_manager.hpp"
#include "framework/scene_display/limit_object_show.hpp"
#include "framework/scene_display/mesh_combine_bake.hpp"
#include "framework/scene_display/objects_classify.hpp"

namespace {

// The object is switched off before its components arrive, so both type strings are in place when
// the last call switches it on. The visibility check runs inside that call, so a second object of
// a type can come back already hidden. With active false nothing is checked yet, and the caller
// picks the moment.
engine::GameObject& Classified(const char* name, const char* type, bool active = true) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetActive(false);
    object.AddComponent<ObjectsClassify>().typeName = type;
    object.AddComponent<LimitObjectShow>().type = type;
    object.SetActive(active);
    return object;
}

TEST(LimitObjectShow, KeepsTheFirstVisibleObjectOfAType) {
    engine::Engine engine;
    ObjectsClassify::typeObjectsDic().clear();
    engine::GameObject& first = Classified("Tree A", "tree");
    engine::GameObject& other = Classified("Lamp", "lamp");
    engine::GameObject& second = Classified("Tree B", "tree");
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(other.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    first.SetActive(false);
    // Two seconds leave time for the one-second checks to run again, with no tree visible any
    // more.
    engine.RunFor(2);
    EXPECT_FALSE(second.activeSelf());  // a hidden object does not come back

    // Enabled while the first is hidden, a third stays; the first hides at its next check.
    engine::GameObject& third = Classified("Tree C", "tree");
    first.SetActive(true);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(third.activeSelf());
    // The third tree entered the registry when it was activated, so attaching it again under the
    // same type reports false.
    EXPECT_FALSE(ObjectsClassify::AttachObject("tree", third));
}

TEST(LimitObjectShow, ChecksEverySecondWhileActive) {
    engine::Engine engine;
    ObjectsClassify::typeObjectsDic().clear();
    engine::GameObject& first = Classified("Tree A", "tree");
    engine::GameObject& second = Classified("Tree B", "tree", false);
    second.SetActive(true);  // hides at once
    EXPECT_FALSE(second.activeSelf());
    // This tree is classified but carries no LimitObjectShow, so it counts as a visible tree and
    // never hides itself.
    engine::GameObject& late = engine::GameObject::Create("Tree Late");
    late.SetActive(false);
    late.AddComponent<ObjectsClassify>().typeName = "tree";
    late.SetActive(true);  // no rule on this one: both show until the first's next check
    EXPECT_TRUE(first.activeSelf());
    // Just past one second, so the first tree's repeated check has run once more. It finds another
    // visible tree and hides its own object, not the newcomer.
    engine.RunFor(1.05);
    EXPECT_FALSE(first.activeSelf());
}

// Destroying one object drops the lists of every type, not only its own: the lamp is still in the
// scene, yet its list is empty afterwards.
TEST(ObjectsClassify, ADestroyedObjectEmptiesTheRegistry) {
    engine::Engine engine;
    ObjectsClassify::typeObjectsDic().clear();
    engine::GameObject& gone = Classified("Tree A", "tree");
    Classified("Lamp", "lamp");
    engine::Destroy(&gone);
    // Destroy is carried out by the frame step, so the registry is read only after it.
    engine.StepFrame(0.1f);
    EXPECT_TRUE(ObjectsClassify::typeObjectsDic().empty());
    // A type without entries still yields a list that can be dereferenced.
    EXPECT_TRUE(ObjectsClassify::GetObjects("lamp")->empty());
    engine::GameObject& later = Classified("Tree B", "tree");
    EXPECT_TRUE(later.activeSelf());
    // One entry, not two: the destroyed tree is not counted beside the new one.
    EXPECT_EQ(ObjectsClassify::GetObjects("tree")->size(), 1u);
}

TEST(ExhibitionManager, ShowsOneModelTurningOnTheShowcaseLayer) {
    TempResources resources;
    resources.Write("Sprites/sprites", R"({"sprites": []})");
    resources.Write("Prefabs/Car", R"({"name": "Car", "children": [
        {"name": "Body"}, {"name": "print"},
        {"name": "Smoke", "components": [{"type": "ParticleSystem"}]}]})");
    resources.Write("Prefabs/Bus", R"({"name": "Bus"})");
    // LoadModel is given the m_ObjectName, and this table leads from it to the prefab's path.
    // There is no entry for Model/Plane, which the last step depends on.
    resources.Write("Asset/PrefManager", R"({"m_GameObjectAssets": [
        {"m_ObjectName": "Model/Car", "Object": "Prefabs/Car"},
        {"m_ObjectName": "Model/Bus", "Object": "Prefabs/Bus"}]})");
    engine::Engine engine;
    engine::RegisterEngineComponents();
    engine::GameObject& showcase = engine::GameObject::Create("Showcase");
    auto& manager = showcase.AddComponent<ExhibitionManager>();
    // Loaded models become children of this turntable. It hangs under the showcase, so hiding the
    // showcase hides the model too.
    manager.exhibition =
        &engine::GameObject::Create("Turntable", &showcase.transform()).transform();
    // Starts hidden, so that the check after LoadModel proves that loading switches the showcase
    // on.
    showcase.SetActive(false);

    manager.LoadModel("Model/Car");
    EXPECT_TRUE(showcase.activeSelf());
    ASSERT_TRUE(manager.exhibit);
    engine::Transform& car = manager.exhibit->transform();
    // The model's root and its plain child move to layer 8, while the child named print and the
    // one with a particle system keep layer 0.
    EXPECT_EQ(car.gameObject().layer(), 8);
    EXPECT_EQ(car.Find("Body")->gameObject().layer(), 8);
    EXPECT_EQ(car.Find("print")->gameObject().layer(), 0);
    EXPECT_EQ(car.Find("Smoke")->gameObject().layer(), 0);

    // Eight frames of 0.125 seconds, a step that binary floats hold exactly, turn the table by 30
    // degrees, or 3.75 a frame.
    engine.RunFor(1, 0.125f);
    EXPECT_FLOAT_EQ(manager.angle, 30);
    manager.LoadModel("Model/Bus");
    // After one frame the Car has left the turntable and the Bus is its only child.
    engine.StepFrame(0.125f);
    ASSERT_EQ(manager.exhibition->childCount(), 1);
    EXPECT_EQ(manager.exhibition->GetChild(0)->gameObject().name(), "Bus");
    // The angle runs on across a change of model: 30 degrees from the first second plus 3.75 from
    // this one frame.
    EXPECT_NEAR(manager.exhibition->localEulerAngles().y, 33.75f, 1e-3f);

    manager.LoadModel("Model/Plane");
    // An unknown name leaves no exhibit at all; the Bus does not stay on as the current one.
    EXPECT_FALSE(manager.exhibit);
    engine::Sprites::Reload();
}

TEST(CheckView, TestsTheRayOnlyInsideTheCone) {
    struct Case {
        engine::Vector3 target;
        bool tagged;
        bool stillChecking;
    };
    // The guard is never moved or turned, so it looks along +z from the origin. The off-axis rows
    // lie 3.61 and 4.24 away, both within the limit of 5, so the angle alone decides them:
    // atan(2/3) is 33.7 degrees, under the half angle of 35, and 45 is over it.
    const Case cases[] = {
        {{0, 0, 5.0f}, true, false},  // at the distance limit, straight ahead
        {{0, 0, 5.1f}, true, true},   // beyond it
        {{2, 0, 3}, true, false},     // 34 degrees off: inside the 70 degree cone
        {{3, 0, 3}, true, true},      // 45 degrees off: outside
        {{0, 0, 3}, false, true},     // the ray hits something that is not the player
    };
    for (const Case& c : cases) {
        engine::Engine engine;
        engine::GameObject& target = engine::GameObject::Create("Player");
        target.transform().set_position(c.target);
        target.AddComponent<engine::BoxCollider>();
        if (c.tagged) target.set_tag("Player");
        engine::GameObject& guard = engine::GameObject::Create("Guard");
        auto& view = guard.AddComponent<CheckView>();
        view.checkObj = &target;
        engine.RunFor(0.1);
        SCOPED_TRACE(c.target.z);
        // isCheck goes false once the player has been seen, so true means that the guard is still
        // looking.
        EXPECT_EQ(view.isCheck, c.stillChecking);
    }
}

TEST(SceneDisplay, DepthCameraAndMeshCombineList) {
    engine::Engine engine;
    engine::GameObject& eye = engine::GameObject::Create("Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    // Set beforehand to show that DepthCamera adds its flag to the mode and does not overwrite it.
    camera.depthTextureMode = engine::DepthTextureMode::DepthNormals;
    eye.AddComponent<DepthCamera>();
    engine.StepFrame(0.1f);
    EXPECT_EQ(camera.depthTextureMode,
              engine::DepthTextureMode::DepthNormals | engine::DepthTextureMode::Depth);

    engine::GameObject& build = engine::GameObject::Create("Church");
    engine::GameObject& roof = engine::GameObject::Create("Roof", &build.transform());
    roof.AddComponent<engine::MeshRenderer>();
    engine::GameObject::Create("Door", &build.transform());
    // Tile has a renderer but is a grandchild of the building. Bake collects direct children with
    // a renderer, so Tile is left out, as is Door, which has none.
    engine::GameObject::Create("Tile", &roof.transform()).AddComponent<engine::MeshRenderer>();
    auto& tool = engine::GameObject::Create("Combiner").AddComponent<engine::MeshCombiner>();
    // The list starts with the building in it, so a final size of 1 shows that Bake replaces the
    // old contents.
    tool.objectsToCombine = {&build};
    auto& bake = build.AddComponent<MeshCombineBake>();
    bake.mB = &tool;
    bake.build = &build;
    bake.Bake();
    ASSERT_EQ(tool.objectsToCombine.size(), 1u);
    EXPECT_EQ(tool.objectsToCombine[0], &roof);
}

}  // namespace
