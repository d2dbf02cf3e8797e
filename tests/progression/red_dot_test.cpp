/*
 * Checks that a badge's canvas group shows the answer of the predicates registered for its tag,
 * with the RedDotMgr singleton as the place where both meet. A badge registers when it is enabled;
 * predicates added earlier wait in the manager's cache until then. Answers are read again on
 * registration, on enabling and on an explicit update, so the tests change a flag first and then
 * trigger one of these. One test loads the badge from scene content, and the last one sends real
 * taps through it.
 */
#include "progression/red_dot.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui_fixture.hpp"
#include "progression/red_dot_mgr.hpp"

namespace {

// Badges made inactive, given their tag, and enabled when the test says so, with predicates that
// answer a flag the test sets and count their calls.
struct Badges {
    engine::Engine engine;

    // A badge registers under the tag it holds when it is enabled, so the object is switched off
    // before the component is added and on only after the tag is set. With enabled false it stays
    // unregistered until the test activates it.
    static RedDot& Make(RedDotTag tag, bool enabled = true) {
        engine::GameObject& object = engine::GameObject::Create("RedDot");
        object.SetActive(false);
        RedDot& badge = object.AddComponent<RedDot>();
        badge.redDotTag = tag;
        object.SetActive(enabled);
        return badge;
    }
    static float Alpha(const RedDot& badge) { return badge.m_cCanvasGroup->alpha(); }
    static RedDotMgr& Registry() { return RedDotMgr::Instance(); }
};

struct Predicate {
    bool answer = false;
    int calls = 0;
    // The callback keeps a pointer to this object, so a Predicate must stay where it is and
    // outlive every call the manager may make.
    ResultCallBack<bool> Check() {
        return ResultCallBack<bool>([this] {
            ++calls;
            return answer;
        });
    }
};

// Two predicates of one tag, the first answering true and the second false, registered with the
// badge enabled before, between or after them: both run, the later one's answer decides, and
// each later change shows after an update.
TEST(RedDot, PredicatesBeforeAndAfterTheirBadgeRegistersAndTheLastOneDecides) {
    enum Moment { BeforeBoth, Between, AfterBoth };
    for (Moment badgeAt : {BeforeBoth, Between, AfterBoth}) {
        SCOPED_TRACE(badgeAt);
        // Each round needs a new engine, since all three use one tag and a badge left registered
        // from the round before would keep the new one out.
        Badges s;
        Predicate first{true}, last{false};
        RedDot* badge = badgeAt == BeforeBoth ? &Badges::Make(RedDotTag::ShopRewardTips) : nullptr;
        Badges::Registry().AddRedDotCallBack(RedDotTag::ShopRewardTips, first.Check());
        if (badgeAt == Between) badge = &Badges::Make(RedDotTag::ShopRewardTips);
        Badges::Registry().AddRedDotCallBack(RedDotTag::ShopRewardTips, last.Check());
        if (badgeAt == AfterBoth) {
            EXPECT_EQ(first.calls + last.calls, 0) << "cached predicates wait for their badge";
            badge = &Badges::Make(RedDotTag::ShopRewardTips);
        }
        // At least once rather than exactly once, because a predicate may run again when the other
        // predicate or the badge arrives.
        EXPECT_GE(first.calls, 1);
        EXPECT_GE(last.calls, 1);
        EXPECT_EQ(Badges::Alpha(*badge), 0) << "the later predicate's false decides";

        last.answer = true;
        EXPECT_EQ(Badges::Alpha(*badge), 0) << "nothing is polled";
        Badges::Registry().UpdateRedDot(RedDotTag::ShopRewardTips);
        EXPECT_EQ(Badges::Alpha(*badge), 1);
        // Once the badge is there, no predicate may remain in the cache.
        EXPECT_TRUE(Badges::Registry().m_dicCacheListener.empty());
    }
}

TEST(RedDot, HiddenWithoutAPredicateAndReEvaluatedOnEachEnabling) {
    Badges s;
    RedDot& badge = Badges::Make(RedDotTag::ManagerRewardTips);
    EXPECT_TRUE(Badges::Registry().IsExist(RedDotTag::ManagerRewardTips));
    EXPECT_EQ(Badges::Alpha(badge), 0);

    Predicate reward{true};
    Badges::Registry().AddRedDotCallBack(RedDotTag::ManagerRewardTips, reward.Check());
    EXPECT_EQ(Badges::Alpha(badge), 1) << "evaluated at once";
    // The answer changes while the badge is off and no update is called, so the 0 below can come
    // only from the enabling.
    badge.gameObject().SetActive(false);
    reward.answer = false;
    badge.gameObject().SetActive(true);
    EXPECT_EQ(Badges::Alpha(badge), 0);
    reward.answer = true;
    Badges::Registry().UpdateAllRedDots();
    EXPECT_EQ(Badges::Alpha(badge), 1);
}

// A second badge of a registered tag is never registered: it stays hidden whenever enabled.
// Updating a tag whose badge has not registered changes nothing and logs no error.
TEST(RedDot, OnlyTheFirstBadgeOfATagRegistersAndAnUpdateWithoutBadgeIsIgnored) {
    Badges s;
    Predicate reward{true};
    RedDot& first = Badges::Make(RedDotTag::TurntableRewardTips);
    Badges::Registry().AddRedDotCallBack(RedDotTag::TurntableRewardTips, reward.Check());
    RedDot& second = Badges::Make(RedDotTag::TurntableRewardTips);
    // Off and on again gives the second badge another chance to register, which it must not take
    // while the first holds the tag.
    second.gameObject().SetActive(false);
    second.gameObject().SetActive(true);
    EXPECT_EQ(Badges::Alpha(first), 1);
    EXPECT_EQ(Badges::Alpha(second), 0);
    EXPECT_EQ(Badges::Registry().m_dicRedDots.at(RedDotTag::TurntableRewardTips).get(), &first);

    engine::Logger::ClearConsole();
    Predicate waiting{true};
    Badges::Registry().AddRedDotCallBack(RedDotTag::HandBookRewardTips, waiting.Check());
    Badges::Registry().UpdateRedDot(RedDotTag::HandBookRewardTips);
    Badges::Registry().UpdateRedDot(RedDotTag::None);
    EXPECT_EQ(waiting.calls, 0);
    EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Warning));
}

// A registered badge that is destroyed hands its predicates on to the next badge of its tag,
// which would otherwise never show.
TEST(RedDot, ADestroyedBadgeHandsItsPredicatesToTheNextBadgeOfItsTag) {
    Badges s;
    Predicate reward{true};
    RedDot& old = Badges::Make(RedDotTag::MunicipalRewardTips);
    Badges::Registry().AddRedDotCallBack(RedDotTag::MunicipalRewardTips, reward.Check());
    engine::Destroy(&old.gameObject());
    // The frame carries out the Destroy; only then is the tag free for another badge.
    s.engine.StepFrame(0.02f);
    EXPECT_FALSE(Badges::Registry().IsExist(RedDotTag::MunicipalRewardTips));
    Badges::Registry().UpdateRedDot(RedDotTag::MunicipalRewardTips);  // no badge: nothing

    // No predicate is added for the new badge, so it can show only through the one the old badge
    // held.
    RedDot& next = Badges::Make(RedDotTag::MunicipalRewardTips);
    EXPECT_EQ(Badges::Alpha(next), 1);
}

TEST(RedDot, ContentNamesTheTagByNumberAndAnUnknownNumberIsNone) {
    Badges s;
    // The loader finds the component by the type name in the scene text, so the type has to be
    // registered before loading.
    RedDot::RegisterType();
    const struct {
        int number;
        RedDotTag tag;
    } cases[] = {
        {10, RedDotTag::ShopRewardChestTips}, {11, RedDotTag::None}, {-1, RedDotTag::None}};
    for (const auto& c : cases) {
        const std::string scene = R"({"objects": [{"name": "Dot", "components": [)"
                                  R"({"type": "RedDot", "redDotTag": )" +
                                  std::to_string(c.number) + "}]}]}";
        engine::Logger::ClearConsole();
        ASSERT_TRUE(engine::LoadSceneContent(scene, "badge"));
        engine::GameObject* dot = engine::GameObject::Find("Dot");
        ASSERT_TRUE(dot);
        EXPECT_EQ(dot->GetComponent<RedDot>()->redDotTag, c.tag) << c.number;
        // The message must appear for 11 and -1 and be absent for 10, so an unknown number is
        // reported and not just dropped.
        EXPECT_EQ(engine::Logger::ConsoleContains("no badge tag " + std::to_string(c.number)),
                  c.tag == RedDotTag::None)
            << c.number;
        // Removed at once, so that Find in the next round cannot return this round's object.
        engine::Engine::Current().DestroyImmediate(dot);
    }
}

// Over a button, shown or hidden, the badge lets the tap through to the button.
class RedDotOverAButton : public engine::UiTest {};

TEST_F(RedDotOverAButton, TheButtonBelowTakesTheTapShownOrHidden) {
    engine::Image& below = Panel("Button", nullptr, {0, 0}, {200, 100});
    engine::Button& button = below.gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    // The badge is a child of the button at the same position, 60 by 60 over 200 by 100, so a tap
    // at 0, 0 falls on both.
    engine::RectTransform& rect = Rect("RedDot", &below.transform(), {0, 0}, {60, 60});
    rect.gameObject().AddComponent<engine::Image>();
    rect.gameObject().SetActive(false);
    RedDot& badge = rect.gameObject().AddComponent<RedDot>();
    badge.redDotTag = RedDotTag::DoubleRewardTips;
    rect.gameObject().SetActive(true);
    Predicate offer{false};
    RedDotMgr::Instance().AddRedDotCallBack(RedDotTag::DoubleRewardTips, offer.Check());
    for (bool shown : {false, true}) {
        offer.answer = shown;
        RedDotMgr::Instance().UpdateRedDot(RedDotTag::DoubleRewardTips);
        EXPECT_EQ(badge.m_cCanvasGroup->alpha(), shown ? 1 : 0);
        const int before = clicks;
        Press({0, 0});
        Release({0, 0});
        EXPECT_EQ(clicks, before + 1) << shown;
    }
}

}  // namespace
