#include <gtest/gtest.h>

#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/mesh_combiner.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"

namespace engine {
namespace {

template <class T>
GameObject* ObjectOf(const Ref<T>& ref) {
    return ref ? &ref->gameObject() : nullptr;
}

TEST(EngineComponentClones, ReferencesIntoTheTemplatePointAtTheCopy) {
    Engine engine;
    GameObject& outside = GameObject::Create("outside");
    GameObject& root = GameObject::Create("template");
    auto child = [&](const char* name) -> GameObject& {
        return GameObject::Create(name, &root.transform());
    };
    auto rect = [&](const char* name) { return &child(name).AddComponent<RectTransform>(); };
    Image& check = child("check").AddComponent<Image>();
    root.AddComponent<Canvas>().worldCamera = &child("eye").AddComponent<Camera>();
    root.AddComponent<Toggle>().graphic = &check;
    auto& scroll = root.AddComponent<ScrollRect>();
    scroll.content = rect("content");
    scroll.viewport = rect("viewport");
    auto& slider = root.AddComponent<Slider>();
    slider.fillRect = rect("fill");
    slider.handleRect = rect("handle");
    root.AddComponent<MeshCombiner>().objectsToCombine = {&child("mesh"), &outside};

    GameObject& copy = Instantiate(root);
    auto inCopy = [&](const char* name) { return &copy.transform().Find(name)->gameObject(); };
    const auto& combined = copy.GetComponent<MeshCombiner>()->objectsToCombine;
    ASSERT_EQ(combined.size(), 2u);
    const struct {
        const char* reference;
        GameObject* target;
        GameObject* expected;
    } cases[] = {
        {"canvas camera", ObjectOf(copy.GetComponent<Canvas>()->worldCamera), inCopy("eye")},
        {"toggle graphic", ObjectOf(copy.GetComponent<Toggle>()->graphic), inCopy("check")},
        {"scroll content", ObjectOf(copy.GetComponent<ScrollRect>()->content), inCopy("content")},
        {"scroll viewport", ObjectOf(copy.GetComponent<ScrollRect>()->viewport),
         inCopy("viewport")},
        {"slider fill", ObjectOf(copy.GetComponent<Slider>()->fillRect), inCopy("fill")},
        {"slider handle", ObjectOf(copy.GetComponent<Slider>()->handleRect), inCopy("handle")},
        {"combined object in the template", combined[0].get(), inCopy("mesh")},
        {"combined object outside it", combined[1].get(), &outside},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(c.target, c.expected);
    }

    copy.GetComponent<Toggle>()->set_isOn(false);
    EXPECT_TRUE(check.enabled());  // the template's check mark is not the copy's to drive
    EXPECT_FALSE(inCopy("check")->GetComponent<Image>()->enabled());
}

}  // namespace
}  // namespace engine
