// The small display components: the animated fill bar, the bubble pictures, the icon switcher,
// the reaction bubble and the font replacer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "ui/icons.hpp"
#include "ui/widgets/bullet_char_panel.hpp"
#include "ui/widgets/change_text_air.hpp"
#include "ui/widgets/emoji.hpp"
#include "ui/widgets/progress_animation.hpp"

namespace {

// Seconds per frame; a slide can overshoot a checked time by about this much, hence the tolerances
// of 0.025 s below.
constexpr float kFrame = 0.01f;

// A bar at 0.25 whose spark runs from x = 0 to x = 100.
struct BarScene {
    // Declared before the objects because the initializers below create them in a running engine,
    // in this order.
    engine::Engine engine;
    engine::GameObject& bar = engine::GameObject::Create("Bar");
    engine::Image& fill = bar.AddComponent<engine::Image>();
    engine::GameObject& fx = engine::GameObject::Create("Fx");
    ProgressAnimation& progress = bar.AddComponent<ProgressAnimation>();

    BarScene() {
        fill.type = engine::ImageType::Filled;
        fill.set_fillAmount(0.25f);
        // Only the x of the two end points differs, so the spark's expected x is simply 100 times
        // the fill.
        engine::Transform& left = engine::GameObject::Create("Left").transform();
        engine::Transform& right = engine::GameObject::Create("Right").transform();
        right.set_position({100, 0, 0});
        progress.progressLeftPoint = &left;
        progress.progressRightPoint = &right;
        progress.progressFx = &fx;
        fx.SetActive(false);
        // One frame passes before a test starts its animation, with the fill still at 0.25 and the
        // spark hidden.
        engine.StepFrame(kFrame);
    }
    float Flash() const { return progress.uiFlow.GetFloat(ProgressAnimation::kFlashProperty); }
    float FxX() const { return fx.transform().position().x; }
    // Steps frames until the fill reaches `value`; the seconds it took.
    float StepUntilFill(float value) {
        float seconds = 0;
        // The limit of 5 s ends the loop if the fill never gets there; the caller's time check
        // then fails instead of the test hanging.
        while (fill.fillAmount() < value && seconds < 5) {
            engine.StepFrame(kFrame);
            seconds += kFrame;
        }
        return seconds;
    }
};

}  // namespace

TEST(ProgressAnimation, TheFillSlidesToItsEndWithTheSparkOnItsEdgeAndFlashesOnce) {
    BarScene s;
    s.progress.ShowAnimation(0.75f, 0.3f);
    EXPECT_TRUE(s.fx.activeSelf());
    EXPECT_FLOAT_EQ(s.Flash(), 1);
    // The fill goes from 0.25 to 0.75 in 0.3 s, so 0.5 is the halfway mark, reached after 0.15 s.
    // The flash is still on then, as 0.15 s is less than its 0.2 s.
    EXPECT_NEAR(s.StepUntilFill(0.5f), 0.15f, 0.025f);
    EXPECT_NEAR(s.FxX(), 100 * s.fill.fillAmount(), 1e-3f) << "the spark rides the edge";
    EXPECT_FLOAT_EQ(s.Flash(), 1);
    EXPECT_NEAR(s.StepUntilFill(0.75f), 0.15f, 0.025f);
    EXPECT_FLOAT_EQ(s.fill.fillAmount(), 0.75f) << "exactly its end";
    EXPECT_NEAR(s.FxX(), 75, 1e-3f);
    EXPECT_FLOAT_EQ(s.Flash(), 0) << "the flash lasts 0.2 s";
    // The two runs bracket the 0.1 s delay: at about 0.07 s after the fill's end the spark still
    // shows, at about 0.13 s it is gone.
    s.engine.RunFor(0.07, kFrame);
    EXPECT_TRUE(s.fx.activeSelf());
    s.engine.RunFor(0.06, kFrame);
    EXPECT_FALSE(s.fx.activeSelf()) << "0.1 s after the fill";
}

TEST(ProgressAnimation, AnInstantOrHiddenBarTakesItsValueAtOnce) {
    BarScene s;
    // A duration of 0 leaves no slide for the spark to follow, so it stays at 25, the place of the
    // old fill 0.25, while the bar itself jumps to 0.6.
    s.progress.ShowAnimation(0.6f, 0);
    s.engine.StepFrame(kFrame);
    EXPECT_FLOAT_EQ(s.fill.fillAmount(), 0.6f);
    EXPECT_NEAR(s.FxX(), 25, 1e-3f) << "the spark stays at the start";
    EXPECT_FLOAT_EQ(s.Flash(), 1) << "the flash still runs";
    s.engine.RunFor(0.12, kFrame);
    EXPECT_FALSE(s.fx.activeSelf());

    // Stopping freezes the fill wherever it is, and it also cancels the delayed hiding of the
    // spark: after 0.2 s, twice the usual delay, the spark still shows until HideFx is called.
    s.progress.ShowAnimation(0.9f, 1);
    s.progress.StopAnimation();
    const float stopped = s.fill.fillAmount();
    s.engine.RunFor(0.2, kFrame);
    EXPECT_FLOAT_EQ(s.fill.fillAmount(), stopped);
    EXPECT_TRUE(s.fx.activeSelf()) << "the spark stays where it is";
    s.progress.HideFx();
    EXPECT_FALSE(s.fx.activeSelf());

    s.bar.SetActive(false);
    // No frame is stepped before the check: on an inactive bar the value must be set within the
    // call itself, despite the duration of 1 s.
    s.progress.ShowAnimation(0.1f, 1);
    EXPECT_FLOAT_EQ(s.fill.fillAmount(), 0.1f);

    engine::Logger::ClearConsole();
    // Without an Image on its object the component logs the message as it is added, and a later
    // ShowAnimation has to cope with having no fill.
    ProgressAnimation& bare = engine::GameObject::Create("Bare").AddComponent<ProgressAnimation>();
    EXPECT_TRUE(engine::Logger::ConsoleContains("ProgressAnimation不存在进度图片Image!!"));
    bare.ShowAnimation(1, 1);  // nothing to fill
}

TEST(Emoji, EachKindGivesItsOwnPictureAndTheListsPickAmongTheirOwn) {
    engine::Engine engine;
    // A fixed seed makes the random picks below the same on every run.
    engine::Random::Current().Seed(3);
    Emoji& emoji = engine::GameObject::Create("Emoji").AddComponent<Emoji>();
    const auto sprite = [](const std::string& name) { return engine::Sprite{name, {8, 8}}; };
    emoji.time = sprite("time");
    emoji.seat = sprite("seat");
    emoji.bus = sprite("bus");
    emoji.parking = sprite("parking");
    emoji.doctor = sprite("doctor");
    emoji.gravedigger = sprite("gravedigger");
    emoji.lifter = sprite("lifter");
    emoji.cemetery = sprite("cemetery");
    emoji.angryLevel = sprite("angryLevel");
    // A list of one leaves the random pick no choice, so Angry can stand in the table with the
    // single pictures.
    emoji.angry = {sprite("angry0")};
    emoji.work = {sprite("work0"), sprite("work1"), sprite("work2")};
    const struct {
        EmojiType type;
        const char* name;
    } singles[] = {
        {EmojiType::Time, "time"},
        {EmojiType::Seat, "seat"},
        {EmojiType::Bus, "bus"},
        {EmojiType::Parking, "parking"},
        {EmojiType::Doctor, "doctor"},
        {EmojiType::Gravedigger, "gravedigger"},
        {EmojiType::Lifter, "lifter"},
        {EmojiType::Cemetery, "cemetery"},
        {EmojiType::AngryLevel, "angryLevel"},
        {EmojiType::Angry, "angry0"},
        {static_cast<EmojiType>(40), "time"},  // a kind content does not know
    };
    for (const auto& c : singles)
        EXPECT_EQ(emoji.GetEmojiSprite(c.type).name, c.name) << static_cast<int>(c.type);

    std::set<std::string> picked;
    // With three pictures, 60 draws are ample to meet each of them, and the set comparison also
    // fails if a picture from elsewhere turns up.
    for (int i = 0; i < 60; ++i)
        picked.insert(emoji.GetEmojiSprite(EmojiType::Work).name);
    EXPECT_EQ(picked, (std::set<std::string>{"work0", "work1", "work2"}))
        << "every one of its own list, none of another";
    // The idle list was never filled, so the result is an empty sprite, which tests as false.
    EXPECT_FALSE(emoji.GetEmojiSprite(EmojiType::Idle)) << "an empty list gives no picture";
}

TEST(Icons, ShowsTheIconOfTheTypeAlone) {
    engine::Engine engine;
    Icons& icons = engine::GameObject::Create("Icons").AddComponent<Icons>();
    for (ResourcesType type : {ResourcesType::Money, ResourcesType::Diamond, ResourcesType::Coin})
        icons.resourcesIcons.push_back({type, &engine::GameObject::Create("Icon")});
    icons.resourcesIcons.push_back({ResourcesType::Ticket, nullptr});  // no object: passed over
    // Collects the types whose object is active, skipping the entry without an object, so that one
    // comparison shows both the icon switched on and those switched off.
    const auto shown = [&icons] {
        std::vector<ResourcesType> types;
        for (const ResourcesIcon& icon : icons.resourcesIcons)
            if (icon.iconObj && icon.iconObj->activeSelf()) types.push_back(icon.resourcesType);
        return types;
    };
    icons.ShowIcon(ResourcesType::Diamond);
    EXPECT_EQ(shown(), std::vector<ResourcesType>{ResourcesType::Diamond});
    // None matches no entry, so every icon ends up hidden, including the Diamond one shown just
    // before.
    icons.ShowIcon(ResourcesType::None);
    EXPECT_TRUE(shown().empty());
}

TEST(BulletCharPanel, ShowsOneCopyOfTheTemplateWithAPictureOfTheMoodAtItsOwnSize) {
    engine::Engine engine;
    engine::Transform& bubbles = engine::GameObject::Create("Bubbles").transform();
    engine::GameObject& model = engine::GameObject::Create("EmojiImage", &bubbles);
    engine::Image& templateImage = model.AddComponent<engine::Image>();
    // The template stays hidden as a model; the copy made from it has to be activated by the
    // panel.
    model.SetActive(false);
    BulletCharPanel& panel = engine::GameObject::Create("Panel").AddComponent<BulletCharPanel>();
    panel.emojiImage = &templateImage;
    // The two happy pictures differ in size, so the size check below can tell whether the copy
    // took the size of the very picture that was picked.
    panel.happySprite = {{"smile", {40, 30}}, {"grin", {50, 20}}};
    panel.badSprite = {{"frown", {24, 24}}};

    panel.ShowEmoji(true);
    engine::GameObject* first = panel.emoji.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().parent(), &bubbles);
    const engine::Image& happy = *first->GetComponent<engine::Image>();
    EXPECT_TRUE(happy.sprite == "smile" || happy.sprite == "grin") << happy.sprite;
    EXPECT_EQ(first->GetComponent<engine::RectTransform>()->sizeDelta(),
              happy.sprite == "smile" ? (engine::Vector2{40, 30}) : (engine::Vector2{50, 20}));

    panel.ShowEmoji(false);
    // The frame lets the removal of the earlier copy take effect before the children are counted;
    // the pointer to that first copy is not used after this.
    engine.StepFrame(0.02f);
    EXPECT_EQ(bubbles.childCount(), 2) << "the template and one copy";
    ASSERT_TRUE(panel.emoji);
    EXPECT_EQ(panel.emoji->GetComponent<engine::Image>()->sprite, "frown");

    // With the list empty there is nothing to pick, and the panel must find that out before it
    // discards the copy on show.
    panel.badSprite.clear();
    panel.ShowEmoji(false);  // no picture of that mood: the shown one stays
    engine.StepFrame(0.02f);
    ASSERT_TRUE(panel.emoji);
    EXPECT_EQ(panel.emoji->GetComponent<engine::Image>()->sprite, "frown");
}

TEST(ChangeTextAir, GivesTheFontToEveryTextBeneathButItsOwn) {
    engine::Engine engine;
    engine::GameObject& root = engine::GameObject::Create("Root");
    engine::Text& own = root.AddComponent<engine::Text>();
    engine::GameObject& child = engine::GameObject::Create("Child", &root.transform());
    engine::Text& childText = child.AddComponent<engine::Text>();
    // Nested two levels down and inactive, so the search has to go deeper than direct children and
    // include hidden objects.
    engine::GameObject& hidden = engine::GameObject::Create("Hidden", &child.transform());
    engine::Text& hiddenText = hidden.AddComponent<engine::Text>();
    hidden.SetActive(false);
    ChangeTextAir& changer = root.AddComponent<ChangeTextAir>();
    changer.font = "NotoSansCJK";
    // Cleared just before the call, so the closing message found at the end comes from ChangeText.
    engine::Logger::ClearConsole();
    changer.ChangeText();
    EXPECT_EQ(childText.font, "NotoSansCJK");
    EXPECT_EQ(hiddenText.font, "NotoSansCJK");
    // The text on the changer's own object keeps the font it was created with.
    EXPECT_EQ(own.font, "DejaVuSans");
    EXPECT_TRUE(engine::Logger::ConsoleContains("换字体结束"));
}
