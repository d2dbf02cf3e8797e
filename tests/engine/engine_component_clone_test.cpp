/*
 * Checks where a component's references point after its object has been copied. References to
 * objects inside the template must lead to their counterparts in the copy, while those to objects
 * outside it stay as they are. The first test covers the engine's own components, the second a
 * component made for the purpose that holds references in lists, maps, records and a base class.
 * Both name the template's children, copy the root, and find the expected targets by those names
 * under the copy.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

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

// Brings references to different component types down to the object they sit on, so that one table
// can compare them all. An empty reference gives null, which then shows up as a failed comparison
// rather than a crash.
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
    // One target lies under the root and one beside it, so a single list shows both rules: the
    // first entry is remapped, the second kept.
    root.AddComponent<MeshCombiner>().objectsToCombine = {&child("mesh"), &outside};

    // The references must be set before this point, since the copy is made from the template's
    // state at the time.
    GameObject& copy = Instantiate(root);
    auto inCopy = [&](const char* name) { return &copy.transform().Find(name)->gameObject(); };
    const auto& combined = copy.GetComponent<MeshCombiner>()->objectsToCombine;
    // The table below indexes both entries, so a wrong size has to end the test here.
    ASSERT_EQ(combined.size(), 2u);
    // Each row pairs the object a copied reference leads to with the one it should lead to. The
    // name is only for the trace of a failure.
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

    // The comparison above looks at pointers; this looks at the effect. A toggle still tied to the
    // template's graphic would switch off the wrong check mark.
    copy.GetComponent<Toggle>()->set_isOn(false);
    EXPECT_TRUE(check.enabled());  // the template's check mark is not the copy's to drive
    EXPECT_FALSE(inCopy("check")->GetComponent<Image>()->enabled());
}

// References in every shape a field can hold them, one of them in a base's fields, and one that
// is no field and that the class remaps itself.
struct Spot {
    // Spot is a plain record, not a component, so this reference is reached only through the
    // Fields of whatever holds the record.
    Ref<Transform> at;
    template <class V>
    void Fields(V& v) {
        v("at", at);
    }
};
// Serves as the base named in Cloneable's second argument below, so that the copy also has to deal
// with a reference declared further up.
struct HomeBase : Component {
    Ref<GameObject> home;
    template <class V>
    void Fields(V& v) {
        v("home", home);
    }
};
// Each member puts a reference at a different depth: directly in a list, in a list of lists, in
// records inside a list, a map and an optional, and outside the fields altogether.
struct Places : Cloneable<Places, HomeBase> {
    std::vector<Ref<GameObject>> list;
    std::vector<std::vector<Ref<GameObject>>> rows;
    std::vector<Spot> spots;
    std::map<std::string, Spot> named;
    std::optional<Spot> spare;
    // Fields does not pass this one on, so going through the fields cannot find it.
    // RemapReferences below has to handle it.
    Ref<GameObject> found;  // set at run time
    template <class V>
    void Fields(V& v) {
        // Fields in this class hides the base's, so the base's must be called by name or home
        // would go unvisited.
        HomeBase::Fields(v);
        v("list", list);
        v("rows", rows);
        v("spots", spots);
        v("named", named);
        v("spare", spare);
    }
    // Handles only what Fields leaves out; the references listed there are remapped without help
    // from the class.
    void RemapReferences(const CloneMap& map) override { map.Remap(found); }
};

TEST(EngineComponentClones, ReferencesInListsMapsRecordsAndBasesOfTheFieldsPointAtTheCopy) {
    Engine engine;
    GameObject& outside = GameObject::Create("outside");
    GameObject& root = GameObject::Create("template");
    auto child = [&](const char* name) -> GameObject& {
        return GameObject::Create(name, &root.transform());
    };
    Places& places = root.AddComponent<Places>();
    places.home = &child("home");
    // As above, the second entry lies outside the template and must come through unchanged.
    places.list = {&child("listed"), &outside};
    places.rows = {{&child("row")}};
    places.spots = {{&child("spot").transform()}};
    places.named = {{"first", {&child("named").transform()}}};
    places.spare = Spot{&child("spare").transform()};
    places.found = &child("found");

    GameObject& copy = Instantiate(root);
    const Places& copied = *copy.GetComponent<Places>();
    auto inCopy = [&](const char* name) { return &copy.transform().Find(name)->gameObject(); };
    // These checks guard the table below, which indexes the lists, calls at() on the map and
    // dereferences the optional. They also show that the containers were copied with their
    // contents, not just their references.
    ASSERT_EQ(copied.list.size(), 2u);
    ASSERT_EQ(copied.rows.size(), 1u);
    ASSERT_EQ(copied.rows[0].size(), 1u);
    ASSERT_EQ(copied.spots.size(), 1u);
    ASSERT_TRUE(copied.named.count("first"));
    ASSERT_TRUE(copied.spare);
    const struct {
        const char* reference;
        GameObject* target;
        GameObject* expected;
    } cases[] = {
        {"base's field", copied.home.get(), inCopy("home")},
        {"listed", copied.list[0].get(), inCopy("listed")},
        {"listed outside the template", copied.list[1].get(), &outside},
        {"list in a list", copied.rows[0][0].get(), inCopy("row")},
        {"record in a list", ObjectOf(copied.spots[0].at), inCopy("spot")},
        {"record in a map", ObjectOf(copied.named.at("first").at), inCopy("named")},
        {"optional record", ObjectOf(copied.spare->at), inCopy("spare")},
        {"no field", copied.found.get(), inCopy("found")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(c.target, c.expected);
    }
}

}  // namespace
}  // namespace engine
