#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.hpp"

namespace engine {
namespace {

class Marker : public Cloneable<Marker> {};
class Special : public Cloneable<Special, Marker> {};
class Other : public Cloneable<Other> {};

// The searches keep an index per type from the first search on: what they find must follow the
// components made, copied, switched off and destroyed after it, in creation order.
TEST(FindObjects, FollowTheComponentsMadeAndRemovedAfterTheFirstSearch) {
    Engine e;
    Marker& first = GameObject::Create("first").AddComponent<Marker>();
    EXPECT_EQ(FindObjectOfType<Marker>(), &first);
    EXPECT_EQ(FindObjectOfType<Special>(), nullptr);

    GameObject& later = GameObject::Create("later");
    later.AddComponent<Other>();
    Special& special = later.AddComponent<Special>();
    Marker& copy = *Instantiate(first.gameObject()).GetComponent<Marker>();
    EXPECT_EQ(FindObjectsOfType<Marker>(), (std::vector<Marker*>{&first, &special, &copy}));
    EXPECT_EQ(FindObjectOfType<Special>(), &special);

    first.gameObject().SetActive(false);
    EXPECT_EQ(FindObjectOfType<Marker>(), &special);
    EXPECT_EQ(FindObjectOfType<Marker>(true), &first);
    special.set_enabled(false);
    EXPECT_EQ(FindObjectsOfType<Marker>(), (std::vector<Marker*>{&copy}));
    EXPECT_EQ(FindObjectsOfType<Marker>(true), (std::vector<Marker*>{&first, &special, &copy}));

    special.set_enabled(true);
    Destroy(&later);
    EXPECT_EQ(FindObjectsOfType<Marker>(), (std::vector<Marker*>{&copy}));
    e.StepFrame(0.02f);  // the destroyed object goes and the lists close their gaps
    EXPECT_EQ(FindObjectOfType<Special>(true), nullptr);
    EXPECT_EQ(FindObjectsOfType<Marker>(true), (std::vector<Marker*>{&first, &copy}));
    Marker& last = GameObject::Create("last").AddComponent<Marker>();
    EXPECT_EQ(FindObjectsOfType<Marker>(true), (std::vector<Marker*>{&first, &copy, &last}));
    e.DestroyImmediate(&copy.gameObject());
    EXPECT_EQ(FindObjectsOfType<Marker>(), (std::vector<Marker*>{&last}));
}

// An index made after components of a class were first met takes in the ones made after it too,
// and lets them go with the others.
TEST(FindObjects, AnIndexMadeLaterFollowsAClassMetBefore) {
    Engine e;
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    Special& before = GameObject::Create("before").AddComponent<Special>();
    EXPECT_EQ(FindObjectOfType<Special>(), &before);
    Special& after = GameObject::Create("after").AddComponent<Special>();
    EXPECT_EQ(FindObjectsOfType<Special>(), (std::vector<Special*>{&before, &after}));
    EXPECT_EQ(FindObjectsOfType<Marker>(), (std::vector<Marker*>{&before, &after}));
    e.DestroyImmediate(&before.gameObject());
    EXPECT_EQ(FindObjectsOfType<Special>(true), (std::vector<Special*>{&after}));
    EXPECT_EQ(FindObjectsOfType<Marker>(true), (std::vector<Marker*>{&after}));
}

// The first search for a type takes in every component made before it, of every class that is
// one, however many of each class there are and in whatever order they were made.
TEST(FindObjects, AFirstSearchTakesInEveryComponentOfEveryClassThatIsOne) {
    Engine e;
    std::vector<Marker*> markers;
    std::vector<Special*> specials;
    for (int i = 0; i < 3; ++i) {
        GameObject& go = GameObject::Create("mixed");
        markers.push_back(&go.AddComponent<Marker>());
        go.AddComponent<Other>();
        Special& special = go.AddComponent<Special>();
        markers.push_back(&special);
        specials.push_back(&special);
    }
    EXPECT_EQ(FindObjectsOfType<Special>(), specials);
    EXPECT_EQ(FindObjectsOfType<Marker>(), markers);
    EXPECT_EQ(FindObjectsOfType<Other>().size(), 3u);
}

// A new engine starts without the components of the one before.
TEST(FindObjects, AnEngineSeesOnlyItsOwnComponents) {
    {
        Engine e;
        GameObject::Create("a").AddComponent<Marker>();
        ASSERT_NE(FindObjectOfType<Marker>(), nullptr);
    }
    Engine e;
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    Marker& b = GameObject::Create("b").AddComponent<Marker>();
    EXPECT_EQ(FindObjectOfType<Marker>(), &b);
}

}  // namespace
}  // namespace engine
