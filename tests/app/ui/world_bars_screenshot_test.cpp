// World 1 played for a few minutes: the venues' progress bars over the world-space canvas fill as
// their services run, and offscreen pictures show a bar and a timer board over their venues.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game_manager.hpp"
#include "app/game_session.hpp"
#include "app/run_game.hpp"
#include "app/ui/screenshot_support.hpp"
#include "engine/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/image.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "engine/video/video_driver.hpp"
#include "game/camera_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world.hpp"
#include "ui/bulletin_board.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/disposal/cemetery.hpp"

namespace game {
namespace {

using screenshot::Shot;

using Bars = std::vector<engine::GameObject*>;

// The fill of a shown bar, or below 0 for a hidden one.
float ShownFill(const engine::GameObject* bar) {
    // Checks for two children before the second is taken, so a bar without a fill child reads as
    // hidden.
    if (!bar || !bar->activeInHierarchy() || bar->transform().childCount() < 2) return -1;
    const auto* fill = bar->transform().GetChild(1)->GetComponent<engine::Image>();
    return fill ? fill->fillAmount() : -1;
}

TEST(WorldBarsScreenshot, TheVenuesBarsFillAsTheirServicesRun) {
    screenshot::WorldStart start(1, "world-bars");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    ASSERT_TRUE(screenshot::WorldStart::Playing()) << "world 1 plays within 30 s";

    // Each entry looks its bars up through the registry again on every call, so bars made during
    // play are found too. A missing bar goes in as null, which ShownFill turns into -1.
    const struct {
        const char* venue;
        std::function<Bars(const GameSceneManager&)> bars;
    } venues[] = {
        {"reception desks",
         [](const GameSceneManager& r) {
             Bars out;
             if (const Reception* hall = r.reception.get())
                 for (const ReceptionSeat& desk : hall->seatActors)
                     out.push_back(desk.bar ? &desk.bar->gameObject() : nullptr);
             return out;
         }},
        {"morgue rooms",
         [](const GameSceneManager& r) {
             Bars out;
             if (const Morgue* morgue = r.morgue.get())
                 for (const DressingRoomSeat& room : morgue->dressingRooms)
                     out.push_back(room.bar ? &room.bar->gameObject() : nullptr);
             return out;
         }},
        {"cemetery rows",
         [](const GameSceneManager& r) {
             Bars out;
             if (const Cemetery* cemetery = r.cemetery.get())
                 for (const Cemetery::Row& row : cemetery->cemeteryLists)
                     out.push_back(row ? row->bar.get() : nullptr);
             return out;
         }},
    };
    // Per venue: whether one of its bars was seen part-filled and then fuller on a later frame.
    std::map<std::string, bool> filled;
    // Fill of each bar on the frame before, by object. Missing bars share the null key, whose
    // value stays at -1, so they can't count as filling.
    std::map<const engine::GameObject*, float> last;
    // 2400 frames of 0.1 s give four minutes of play.
    for (int frame = 0; frame < 10 * 240; ++frame) {
        session->StepFrame(0.1);
        const GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
        ASSERT_TRUE(registry);
        for (const auto& v : venues)
            for (engine::GameObject* bar : v.bars(*registry)) {
                const float fill = ShownFill(bar);
                // The lookup comes before the write at the end of the loop body. With the write
                // first, the old value would already equal the new one and no growth would be
                // seen.
                const auto before = last.find(bar);
                // A rise counts between two shown, part-filled states: 0.30 then 0.35 does, while
                // -1 then 0.20 is a bar that has just appeared and 0.90 then 0.10 is a new service
                // starting.
                if (fill > 0 && fill < 1 && before != last.end() && before->second > 0 &&
                    fill > before->second)
                    filled[v.venue] = true;
                last[bar] = fill;
            }
    }
    // A venue that was not marked has no entry yet; the lookup adds one with false, so the check
    // fails with its name.
    for (const auto& v : venues)
        EXPECT_TRUE(filled[v.venue]) << v.venue << ": no bar filled while its service ran";

    // The camera over the first bar that shows, half way through its service.
    const engine::GameObject* shown = nullptr;
    // Plays up to two more minutes and stops at the first bar between 0.4 and 0.7. The test on
    // `shown` inside the loops keeps a later match on the same frame from replacing it.
    for (int frame = 0; frame < 10 * 120 && !shown; ++frame) {
        session->StepFrame(0.1);
        const GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
        for (const auto& v : venues)
            for (engine::GameObject* bar : v.bars(*registry))
                if (!shown && ShownFill(bar) > 0.4f && ShownFill(bar) < 0.7f) shown = bar;
    }
    ASSERT_TRUE(shown) << "a bar half full";
    CameraManager* camera = engine::FindObjectOfType<CameraManager>();
    ASSERT_TRUE(camera);
    // One short frame follows the camera move, so the bar is still close to the fill it was picked
    // for.
    camera->SetCameraPos(shown->transform().position());
    session->StepFrame(1.0 / 30);

    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Shot(*session, offscreen, "funeral-idle-world-bars.png");
}

// The first timer board of world 1 that shows, drawn over its venue and paid with a click on its
// button, as the finger would.
TEST(WorldBarsScreenshot, ATimerBoardShowsItsPriceAndAClickPaysIt) {
    screenshot::WorldStart start(1, "world-board");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    // Asks for the model to be active in the hierarchy, because a board component can exist while
    // its face is hidden.
    const auto shownBoard = []() -> BulletinBoard* {
        for (BulletinBoard* board : engine::FindObjectsOfType<BulletinBoard>())
            if (board->model && board->model->activeInHierarchy()) return board;
        return nullptr;
    };
    BulletinBoard* board = nullptr;
    // The search runs before each step, so the loop ends on the frame a board is found without
    // playing on. 9000 steps of 0.1 s are the 15 minutes of the message below.
    for (int frame = 0; frame < 10 * 900 && !(board = shownBoard()); ++frame)
        session->StepFrame(0.1);
    ASSERT_TRUE(board) << "a board shows within 15 minutes";
    World* world = World::Current();
    ASSERT_TRUE(world);
    // The diamonds must be there before the one-second step below, which is when the board chooses
    // between the price face and the ad button.
    world->wallet().Put(ResourcesType::Diamond, 1000);
    // The board is held by a Ref over the coming frames, so that the check after the step can tell
    // whether it still exists.
    const engine::Ref<BulletinBoard> kept(board);
    CameraManager* camera = engine::FindObjectOfType<CameraManager>();
    ASSERT_TRUE(camera);
    camera->SetCameraPos(board->model->transform().position());
    session->StepFrame(1.0);  // the venue's next second writes the time and the price face
    ASSERT_TRUE(kept && kept->model && kept->model->activeInHierarchy());
    EXPECT_TRUE(kept->Shown(kept->costPart)) << "the price face with enough diamonds";
    EXPECT_FALSE(kept->showAdImageButton->gameObject().activeSelf());
    // The price is read from the label the player sees, so the payment at the end is measured
    // against the displayed number.
    const int price = std::stoi(kept->costText->text());
    EXPECT_GT(price, 0);

    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Shot(*session, offscreen, "funeral-idle-world-board.png");

    const engine::Camera* eye = engine::Camera::main();
    ASSERT_TRUE(eye);
    // The button stands in the world, so its screen point holds just for the current camera
    // position and is worked out after the camera has moved.
    const engine::Vector3 at = eye->WorldToScreenPoint(kept->resetButton->transform().position());
    // Taken right before the click, with the price already known: from 1000 diamonds, a price of
    // 20 must leave exactly 980.
    const int before = world->wallet().diamonds();
    using Kind = engine::InputEvent::Kind;
    // Press and release go to the same point on two separate frames, which makes them one click on
    // the button.
    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseDown, {at.x, at.y}, 0));
    session->StepFrame(1.0 / 30);
    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseUp, {at.x, at.y}, 0));
    session->StepFrame(1.0 / 30);
    EXPECT_EQ(world->wallet().diamonds(), before - price) << "the click paid the board's price";
}

}  // namespace
}  // namespace game
