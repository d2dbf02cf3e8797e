#include <gtest/gtest.h>

#include <string>

#include "buildings/time_text.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/text.hpp"
#include "ui/capacity_text.hpp"
#include "ui/scene_canvas.hpp"

namespace {

struct CanvasScene {
    engine::Engine engine;
    SceneCanvas& canvas = engine::GameObject::Create("SceneCanvas").AddComponent<SceneCanvas>();
};

}  // namespace

TEST(SceneCanvasBoards, ATimerBoardShowsTheTimeLeftAndPricesItsShareOfTheFullPrice) {
    CanvasScene s;
    int completed = 0;
    engine::GameObject& board = s.canvas.CreateTimeText(
        {1, 2, 3}, 47, 30, [&completed] { ++completed; }, BuildType::StaffLounge, "blackmen_idle",
        "lounge_reset", true, false);
    EXPECT_FALSE(board.activeSelf()) << "made hidden";
    EXPECT_EQ(board.transform().parent(), &s.canvas.transform());
    const TimeText& values = *board.GetComponent<TimeText>();
    EXPECT_EQ(values.placement, "blackmen_idle");
    EXPECT_EQ(values.channel, "lounge_reset");

    const struct {
        float seconds;
        bool isFive;
        const char* text;
        int price;
    } cases[] = {
        {14, false, "00:00:14", 24},  // ceil(ceil(4.67) × 0.1 × 47) = ceil(23.5)
        {14, true, "00:00:14", 25},   // up to a multiple of 5
        {30, true, "00:00:30", 50},   // ceil(47) = 47, up to 50
        {29.5f, false, "00:00:29", 47},
        {3725, false, "01:02:05", 5838},  // past the full time the price grows on
        {-1, true, "00:00", 0},
    };
    for (const auto& c : cases) {
        TimeText::SetTimeText(board, c.seconds, c.isFive);
        EXPECT_EQ(values.text, c.text) << c.seconds;
        EXPECT_EQ(values.price, c.price) << c.seconds << (c.isFive ? " rounded to 5" : "");
    }
    values.Complete();
    EXPECT_EQ(completed, 1);

    engine::GameObject& plain = engine::GameObject::Create("Plain");
    TimeText::SetTimeText(plain, 5, true);  // logged: no board
}

TEST(SceneCanvasBoards, TheCapacityLabelWritesTwoDigitsAndTurnsRedWhenFull) {
    CanvasScene s;
    CapacityText& capacity = s.canvas.gameObject().AddComponent<CapacityText>();
    engine::Text& label = engine::GameObject::Create("Label").AddComponent<engine::Text>();
    capacity.labels.resize(static_cast<std::size_t>(BuildType::StaffLounge) + 1);
    capacity.labels[static_cast<std::size_t>(BuildType::StaffLounge)] = &label;

    capacity.SetCapacityText(3, 12, BuildType::StaffLounge);
    EXPECT_EQ(label.text(), "03/12");
    EXPECT_FLOAT_EQ(label.color().g, 1);
    capacity.SetCapacityText(12, 12, BuildType::StaffLounge);
    EXPECT_EQ(label.text(), "12/12");
    EXPECT_FLOAT_EQ(label.color().g, 0) << "red when full";
    capacity.SetCapacityText(1, 2, BuildType::Memorial);  // no label of that kind: skipped
    EXPECT_EQ(label.text(), "12/12");
}
