// The scene-authoring tools on children: names by count and the move of a name prefix.
#include "devtools/scene_tools.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"

namespace {

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return engine::GameObject::Create(name, &parent.transform());
}

TEST(SceneTools, NamesByCountAndPlacesAtEvenSteps) {
    engine::Engine engine;
    engine::GameObject& row = engine::GameObject::Create("SceneToolsRow");
    // The children start with one shared name, so the numbered names checked below can only come
    // from the component.
    for (int k = 0; k < 3; ++k)
        Child(row, "x");
    CreateNameByAccumulator& names = row.AddComponent<CreateNameByAccumulator>();
    names.childName = "Seat";
    names.startNumber = 1;
    // The flag asks for the work and the next frame does it, so the other fields have to be set
    // before StepFrame.
    names.isStart = true;
    ChildeInterval& steps = row.AddComponent<ChildeInterval>();
    steps.startPos = {1, 0, 0};
    steps.interval = {0, 0, 2};
    steps.isStart = true;
    engine.StepFrame(0.02f);
    for (int k = 0; k < 3; ++k) {
        // Numbers run on from startNumber: the child at index 0 is Seat1 and the one at index 2 is
        // Seat3.
        EXPECT_EQ(row.transform().GetChild(k)->gameObject().name(), "Seat" + std::to_string(k + 1));
        // startPos has z 0 and each step adds 2, which gives 0, 2 and 4.
        EXPECT_FLOAT_EQ(row.transform().GetChild(k)->localPosition().z, 2.0f * k);
    }
}

TEST(SceneTools, TransferMovesTheChildrenOfAPrefixOnce) {
    engine::Engine engine;
    engine::GameObject& from = engine::GameObject::Create("SceneToolsFrom");
    engine::GameObject& to = engine::GameObject::Create("SceneToolsTo");
    // BigLamp holds the name but not at its front, which tells a prefix match from a search
    // anywhere in the name.
    for (const char* name : {"Lamp", "Lamp_2", "BigLamp", "Tree"})
        Child(from, name);
    TransferChildren& transfer = from.AddComponent<TransferChildren>();
    transfer.transferTarget = &to.transform();
    transfer.childName = "Lamp";
    transfer.isStart = true;
    engine::Logger::ClearConsole();
    engine.StepFrame(0.02f);
    // The run clears the flag itself, so later frames do not repeat the move until it is set
    // again.
    EXPECT_FALSE(transfer.isStart);
    ASSERT_EQ(to.transform().childCount(), 2);
    EXPECT_EQ(to.transform().GetChild(0)->gameObject().name(), "Lamp");
    EXPECT_EQ(to.transform().GetChild(1)->gameObject().name(), "Lamp_2");
    EXPECT_EQ(from.transform().childCount(), 2) << "BigLamp and Tree stay";
    EXPECT_TRUE(engine::Logger::ConsoleContains("一共转移了 2个对象，分别：Lamp;Lamp_2;"));

    // An empty prefix would match whatever name a child has, so the tool has to refuse it with a
    // log line.
    transfer.childName.clear();
    transfer.isStart = true;
    engine.StepFrame(0.02f);
    EXPECT_TRUE(engine::Logger::ConsoleContains("子对象名称为空，转移失败！！"));
}

}  // namespace
