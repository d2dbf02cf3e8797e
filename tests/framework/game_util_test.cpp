/*
 * Checks the scene, curve, table and text helpers of GameUtil, plus the component helper of
 * ComUtil. Tests that work on game objects, and the one that shuffles, first create a local
 * engine::Engine that lives to the end of the test. The curve and table tests use plain values and
 * need no engine. Expected values are small enough to be worked out by hand.
 */
#include "framework/game_util.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/ui/text.hpp"
#include "framework/com_util.hpp"

namespace {

// Turns the transforms into their object names, in list order, so that a comparison checks both
// which nodes were found and the order of the walk.
std::vector<std::string> Names(const std::vector<engine::Transform*>& list) {
    std::vector<std::string> names;
    for (engine::Transform* t : list)
        names.push_back(t->gameObject().name());
    return names;
}

class Marker : public engine::Component {};

}  // namespace

TEST(GameUtil, AllChildrenDepthFirst) {
    engine::Engine e;
    engine::Transform& root = engine::GameObject::Create("root").transform();
    engine::Transform& a = engine::GameObject::Create("a", &root).transform();
    engine::GameObject::Create("a1", &a);
    engine::GameObject::Create("a2", &a);
    engine::GameObject::Create("b", &root);

    std::vector<engine::Transform*> list;
    GameUtil::GetAllChild(list, root, false);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "a1", "a2", "b"}));
    list.clear();
    GameUtil::GetAllChild(list, root, true);
    EXPECT_EQ(list.front(), &root);
    // The route starts at the topmost object and so includes root, while Find takes a path
    // relative to root.
    EXPECT_EQ(GameUtil::GetRoute(*root.Find("a/a2"), "/"), "root/a/a2");

    // A list already past 1,000 entries takes nothing more.
    std::vector<engine::Transform*> full(1001, &root);
    GameUtil::GetAllChild(full, root, true);
    EXPECT_EQ(full.size(), 1001u);
}

TEST(GameUtil, BezierClampsItsTime) {
    const engine::Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{2, 0, 0}, p3{3, 3, 3};
    EXPECT_EQ(GameUtil::Bezier(p0, p1, p2, -0.5f), p0);
    EXPECT_EQ(GameUtil::Bezier(p0, p1, p2, 2), p2);
    // Halfway, the weights are 1/4, 1/2 and 1/4: x is 0.5 * 1 + 0.25 * 2 = 1 and y is 0.5 * 2 = 1.
    EXPECT_EQ(GameUtil::Bezier(p0, p1, p2, 0.5f), engine::Vector3(1, 1, 0));
    EXPECT_EQ(GameUtil::Bezier(p0, p1, p2, p3, 5), p3);
    EXPECT_EQ(GameUtil::Bezier(p0, p1, p2, p3, -1), p0);
}

TEST(GameUtil, TableLookupsLogWhatIsMissing) {
    const std::map<int, std::string> table = {{1, "one"}};
    std::string value = "kept";
    EXPECT_TRUE(GameUtil::CheckDictionary(table, 1, value));
    EXPECT_EQ(value, "one");
    // A failed lookup leaves the output argument as it was, so it still holds the text of key 1.
    EXPECT_FALSE(GameUtil::CheckDictionary(table, 7, value));
    EXPECT_EQ(value, "one");
    EXPECT_TRUE(engine::Logger::ConsoleContains("中找不到键值：7"));
}

TEST(GameUtil, ShuffleKeepsEveryElement) {
    engine::Engine e;  // the shuffle draws from the engine's source
    std::vector<int> cards = {1, 2, 3, 4, 5, 6, 7, 8};
    GameUtil::ShuffleCards(cards);
    std::vector<int> sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> none;
    GameUtil::ShuffleCards(none);
}

TEST(ComUtil, GetOrAddComponentAddsOnlyOnce) {
    engine::Engine e;
    engine::GameObject& go = engine::GameObject::Create("holder");
    Marker& first = ComUtil::GetOrAddComponent<Marker>(go);
    // The second call goes through the transform and must find the component added through the
    // object.
    EXPECT_EQ(&ComUtil::GetOrAddComponent<Marker>(go.transform()), &first);
    EXPECT_EQ(go.GetComponents<Marker>().size(), 1u);
}

TEST(GameUtil, ViewportAndTextLength) {
    engine::Engine e;
    engine::GameObject& camObject = engine::GameObject::Create("Main Camera");
    camObject.set_tag("MainCamera");
    camObject.transform().set_position({0, 0, -10});
    camObject.AddComponent<engine::Camera>();

    engine::Transform& target = engine::GameObject::Create("target").transform();
    EXPECT_TRUE(GameUtil::IsInViewport(target));
    target.set_position({0, 0, -20});  // behind the camera
    EXPECT_FALSE(GameUtil::IsInViewport(target));
    target.set_position({500, 0, 0});  // far off to the side
    EXPECT_FALSE(GameUtil::IsInViewport(target));

    // DejaVu Sans advances: A 1401, W 2025 font units of 2048 to the em.
    engine::Text& text = engine::GameObject::Create("label").AddComponent<engine::Text>();
    text.fontSize = 40;
    // 1401 * 2 + 2025 = 4827 units, which at size 40 is 94.28 and is cut to 94. Cutting each
    // letter by itself would give 27 + 39 + 27 = 93.
    EXPECT_EQ(GameUtil::CalculateLengthOfText("AWA", text),
              static_cast<int>((1401 * 2 + 2025) * 40 / 2048.0f));
    text.font = "NoSuchFont";
    EXPECT_EQ(GameUtil::CalculateLengthOfText("AWA", text), 0);
}
