// A new player of world 1 who does what the newbie guide shows, tap by tap on the screen, from
// the first talk to its end: the first customer followed from arrival to burial, the first
// receptionist and dressing room bought under the guide, the coffin's tap prompt, the
// new-customer button, and in the missions panel the claims the hand points at until the go
// button of a mission ends the guide.
#include <gtest/gtest.h>

#include <string>

#include "app/game_manager.hpp"
#include "app/ui/screenshot_support.hpp"
#include "buildings/building_level_data.hpp"
#include "engine/camera.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/preference_store.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "framework/pref_keys.hpp"
#include "game/layer.hpp"
#include "game/speed_manager.hpp"
#include "game/world.hpp"
#include "progression/mission_mgr.hpp"
#include "ui/newbie_guide.hpp"
#include "ui/play_ui.hpp"
#include "ui/tasks_panel.hpp"
#include "ui/upgrade_panel.hpp"
#include "venues/arrival/factory.hpp"

namespace game {
namespace {

using screenshot::Keep;

constexpr double kFrame = 1.0 / 30;
constexpr double kMostSeconds = 600;  // of game time for the whole guide
constexpr int kMissionsTalk = 12;     // the talk that follows the first claimed mission
constexpr int kFirstMission = 1001;   // the first mission of world 1, claimed under the guide

bool Shows(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

void Tap(GameSession& session, engine::Vector3 screenPoint) {
    screenshot::Click(session, static_cast<int>(screenPoint.x),
                      static_cast<int>(1334 - screenPoint.y));
}

void Tap(GameSession& session, const engine::Transform& where) {
    Tap(session, where.position());
}

// The screen point of the venue (the reception or the morgue, where the guide's hand points) whose
// building collider is nearest on screen to `point`: what the player taps under the hand.
engine::Vector3 VenueNear(engine::Vector3 point) {
    engine::Vector3 best = point;
    float bestDistance = 1e9f;
    const engine::Camera* eye = engine::Camera::main();
    if (!eye) return best;
    for (engine::BoxCollider* box : engine::FindObjectsOfType<engine::BoxCollider>()) {
        const std::string& tag = box->gameObject().tag();
        if (box->gameObject().layer() != Layer::BUILD ||
            (tag != Tag::RECEPTION && tag != Tag::MORGUE))
            continue;
        engine::Vector3 s = eye->WorldToScreenPoint(box->transform().TransformPoint(box->center()));
        s.z = 0;
        const float d = engine::Vector3::Distance(s, {point.x, point.y, 0});
        if (d < bestDistance) bestDistance = d, best = s;
    }
    return best;
}

TEST(NewbieGuideRun, ScriptedTapsTakeANewPlayerThroughTheWholeGuide) {
    screenshot::WorldStart start{1, "newbie-guide-run", false, true};
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    NewbieGuide* guide = NewbieGuide::Of(PlayUI::Current());
    ASSERT_TRUE(guide);
    ASSERT_TRUE(WorldContext::GuideRunning()) << "a new player in the window starts in the guide";
    TasksPanel* missions = engine::FindObjectOfType<TasksPanel>();
    ASSERT_TRUE(missions);

    std::string last;
    double t = 0;
    auto act = [&](const std::string& what, const engine::Transform& where) {
        last = what + " at " + std::to_string(t) + " s";
        Tap(*session, where);
    };
    const auto atMissions = [&] {
        const Factory* f = engine::FindObjectOfType<Factory>();
        return f && !f->newbieGuideAddCarCallBack && guide->tallId == kMissionsTalk &&
               Shows(missions->taskGuide.get());
    };
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const auto finished = [&] { return prefs.GetInt(PrefKeys::NewbieGuide(1)) == 1; };
    bool reachedMissions = false, keptPanel = false;
    engine::OffscreenDriver* offscreen = nullptr;
    for (; t < kMostSeconds && !finished(); t += 0.25) {
        reachedMissions = reachedMissions || atMissions();
        for (int k = 0; k < 7; ++k)
            session->StepFrame(kFrame);
        if (finished()) break;
        if (Shows(&guide->closeBtn->gameObject())) {
            act("next of talk " + std::to_string(guide->showTallId), guide->closeBtn->transform());
        } else if (Shows(&guide->stipTallBtn->gameObject())) {
            act("close of talk " + std::to_string(guide->showTallId),
                guide->stipTallBtn->transform());
        } else if (Shows(guide->buyHole.get())) {
            act("the buy hole", guide->buyHole->transform());
        } else if (Shows(guide->guideHand.get())) {
            last = "the venue under the hand at " + std::to_string(t) + " s";
            Tap(*session, VenueNear(guide->guideHand->transform().position()));
        } else if (Factory* f = engine::FindObjectOfType<Factory>();
                   f && f->newbieGuideAddCarCallBack && f->addCarBtn &&
                   Shows(&f->addCarBtn->gameObject())) {
            act("the new-customer button", f->addCarBtn->transform());
        } else if (!missions->IsOpen() && missions->openBtn &&
                   Shows(&missions->openBtn->gameObject()) && missions->openBtn->interactable) {
            act("the missions button", missions->openBtn->transform());
        } else if (missions->IsOpen() && Shows(missions->taskGuide.get())) {
            if (!keptPanel) {  // the hand on the first claim, drawn once to look at
                offscreen = &screenshot::InstallOffscreen();
                Keep(*session, *offscreen, "guide_missions.png");
                keptPanel = true;
            }
            act("the missions hand", missions->taskGuide->transform());
        }
    }
    ASSERT_TRUE(reachedMissions) << "the guide reaches its missions step; the last tap was " << last
                                 << ", talk " << guide->tallId;
    ASSERT_TRUE(finished()) << "the guide ends by taps; the last tap was " << last << ", talk "
                            << guide->tallId;
    for (int k = 0; k < 30; ++k)
        session->StepFrame(kFrame);
    if (offscreen) Keep(*session, *offscreen, "guide_finished.png");
    EXPECT_FALSE(WorldContext::GuideRunning());
    EXPECT_TRUE(guide->m_bIsFinish);
    EXPECT_FALSE(World::Current()->taps().m_bIsLockMouse) << "world taps are free again";
    EXPECT_EQ(prefs.GetInt(PrefKeys::Start(1)), 1) << "level 1's progression start, logged once";
    EXPECT_GE(BuildingLevelData::GetLevelByDataID(11011), 1) << "the first receptionist, bought";
    EXPECT_GE(BuildingLevelData::GetLevelByDataID(13011), 1) << "the first dressing room, bought";
    EXPECT_EQ(SpeedManager::ActorSpeed, 1) << "the burial gave the actors their speed back";
    EXPECT_GE(prefs.GetInt(PrefKeys::NewbieGuideStep(1, 11)), 1) << "the steps reported";
    EXPECT_EQ(MissionMgr::Instance().GetMission(kFirstMission)->m_missionState,
              MissionState::HasGotRewards);
    EXPECT_FALSE(missions->IsOpen()) << "the go button closed the missions panel";
    EXPECT_TRUE(missions->openBtn->interactable);
    EXPECT_TRUE(missions->closeBtn->interactable);
}

}  // namespace
}  // namespace game
