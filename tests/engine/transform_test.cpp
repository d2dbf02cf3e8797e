#include <gtest/gtest.h>

#include <cstdint>

#include "engine/engine.hpp"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldPositionFollowsParentRotationAndScale) {
    Engine e;
    GameObject& parent = GameObject::Create("parent");
    parent.transform().set_position({10, 0, 0});
    parent.transform().set_localEulerAngles({0, 90, 0});
    parent.transform().set_localScale({2, 2, 2});
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.transform().set_localPosition({0, 0, 1});
    // +90 degrees about Y turns forward (+Z) into right (+X).
    ExpectNear(child.transform().position(), {12, 0, 0});
    child.transform().set_position({10, 4, 0});
    ExpectNear(child.transform().localPosition(), {0, 2, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPlacement) {
    Engine e;
    GameObject& a = GameObject::Create("a");
    a.transform().set_position({5, 0, 0});
    a.transform().set_localEulerAngles({0, 45, 0});
    GameObject& b = GameObject::Create("b");
    b.transform().set_position({1, 2, 3});
    b.transform().SetParent(&a.transform());
    ExpectNear(b.transform().position(), {1, 2, 3});
    b.transform().SetParent(nullptr, false);
    ExpectNear(b.transform().position(), b.transform().localPosition());
}

// What a transform read of its world placement is kept, and every later change of it or of an
// ancestor shows in the next read, however deep, with a change tick past the one read before.
TEST(Transform, KeptWorldPlacementFollowsEveryChangeAboveIt) {
    Engine e;
    Transform& a = GameObject::Create("a").transform();
    Transform& b = GameObject::Create("b", &a).transform();
    Transform& c = GameObject::Create("c", &b).transform();
    Transform& d = GameObject::Create("d").transform();
    c.set_localPosition({1, 0, 0});
    std::uint64_t tick = c.WorldChangeTick();
    const auto expectMoved = [&](Vector3 position, Vector3 forward, float scale) {
        // Its own place as a local point, before the world position is read again.
        ExpectNear(c.TransformPoint({0, 0, 0}), position);
        ExpectNear(c.position(), position);
        ExpectNear(c.forward(), forward);
        ExpectNear(c.lossyScale(), {scale, scale, scale});
        EXPECT_GT(c.WorldChangeTick(), tick);
        tick = c.WorldChangeTick();
    };
    ExpectNear(c.position(), {1, 0, 0});  // only the deepest one reads
    a.set_localPosition({0, 0, 5});
    expectMoved({1, 0, 5}, {0, 0, 1}, 1);
    a.set_localEulerAngles({0, 90, 0});
    expectMoved({0, 0, 4}, {1, 0, 0}, 1);
    b.set_localScale({2, 2, 2});
    expectMoved({0, 0, 3}, {1, 0, 0}, 2);
    b.SetParent(&d, false);
    expectMoved({2, 0, 0}, {0, 0, 1}, 2);
    d.set_position({0, 3, 0});
    expectMoved({2, 3, 0}, {0, 0, 1}, 2);
    EXPECT_EQ(c.WorldChangeTick(), tick) << "no change, no new tick";
    // A value set again as it stands is no change; one that differs only in its sign bit is.
    d.set_position({0, 3, 0});
    b.set_localScale({2, 2, 2});
    a.set_localEulerAngles({0, 90, 0});
    c.set_localRotation(c.localRotation());
    EXPECT_EQ(c.WorldChangeTick(), tick);
    c.set_localPosition({1, 0, -0.0f});
    EXPECT_GT(c.WorldChangeTick(), tick);
}

TEST(Transform, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0},    {30, 0, 0},    {0, 270, 0},
                             {10, 20, 30}, {350, 100, 5}, {90, 40, 0}};
    for (Vector3 c : cases) {
        Quaternion q = Quaternion::Euler(c);
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        EXPECT_LT(Quaternion::Angle(q, back), 0.05f) << c.x << " " << c.y << " " << c.z;
    }
}

TEST(Transform, ChildrenKeepOrderAndAreFoundByPath) {
    Engine e;
    GameObject& root = GameObject::Create("Canvas");
    GameObject& panel = GameObject::Create("Panel", &root.transform());
    GameObject::Create("Title", &panel.transform());
    GameObject& button = GameObject::Create("Button", &panel.transform());
    EXPECT_EQ(root.transform().Find("Panel/Button"), &button.transform());
    EXPECT_EQ(root.transform().Find("Panel/Missing"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Title"), &panel.transform().GetChild(0)->gameObject());
    EXPECT_EQ(GameObject::Find("Button"), &button);

    button.transform().SetAsFirstSibling();
    EXPECT_EQ(button.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(panel.transform().GetChild(1)->gameObject().name(), "Title");
    EXPECT_EQ(panel.transform().GetChild(2), nullptr);  // out of range: logged, nothing returned

    panel.SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);  // only active objects are found
}

TEST(Transform, AnObjectCannotBecomeItsOwnAncestor) {
    Engine e;
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b", &a.transform());
    a.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(b.transform().parent(), &a.transform());
}

}  // namespace
}  // namespace engine
