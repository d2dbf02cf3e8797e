/*
 * Checks how TrendsText reveals text in an engine::Text label: its pace, indents, whole
 * characters, voice timing, and how a reveal is replaced or held. A TypewriterScene puts both
 * components on one object and steps the engine by hand, so times come from its own counter and
 * not from a real clock. Timed checks allow 0.1 s, which is five frames.
 */
#include "ui/widgets/trends_text.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/text.hpp"

namespace {

constexpr float kStep = 0.02f;  // a frame, and the fixed step

// A typewriter text at one character a second that counts its finishes.
struct TypewriterScene {
    // Declared first, so the engine exists before the object and its components are made and is
    // destroyed after the other members.
    engine::Engine engine;
    engine::GameObject& object = engine::GameObject::Create("Line");
    engine::Text& label = object.AddComponent<engine::Text>();
    TrendsText& text = object.AddComponent<TrendsText>();
    int finished = 0;
    double seconds = 0;

    TypewriterScene() {
        text.m_FinishCallBack = [this] { ++finished; };
    }
    void Step() {
        engine.StepFrame(kStep);
        seconds += kStep;
    }
    // Steps until `done` holds (at most `limit` seconds); the time it first held.
    double Until(const std::function<bool()>& done, double limit = 10) {
        // The count runs from the scene's start, so a later call has only the rest of the limit:
        // after 2 s, the default leaves 8. On a timeout the time reached is returned, for the
        // caller's check to judge.
        while (!done() && seconds < limit)
            Step();
        return seconds;
    }
    // Steps `limit` seconds, collecting every text the label showed.
    std::vector<std::string> Shown(double limit) {
        // Starts with the text before the first step and skips repeats, so a reveal that holds
        // still gives exactly one entry.
        std::vector<std::string> shown{label.text()};
        for (const double end = seconds + limit; seconds < end;) {
            Step();
            if (label.text() != shown.back()) shown.push_back(label.text());
        }
        return shown;
    }
};

using Texts = std::vector<std::string>;

}  // namespace

// Two letters, a space and two letters at one character a second: the space costs no time.
TEST(TrendsText, RevealsACharacterASecondPassingOverSpacesForFree) {
    TypewriterScene s;
    s.text.Play("ab cd");
    EXPECT_LE(s.Until([&s] { return s.label.text() == "a"; }), 2 * kStep) << "at the first step";
    // At one character a second, "a" shows at 0 s, "b" at 1, "c" at 2 and "d" at 3; the finish
    // comes a second after the last.
    EXPECT_NEAR(s.Until([&s] { return s.label.text() == "ab cd"; }), 3, 0.1);
    EXPECT_EQ(s.finished, 0);
    EXPECT_NEAR(s.Until([&s] { return s.finished > 0; }), 4, 0.1);
    s.Shown(2);
    EXPECT_EQ(s.finished, 1);
}

TEST(TrendsText, IndentsEachLineWithIdeographicSpacesAndStartsWhenEnabled) {
    TypewriterScene s;
    // The fields are set while the object is inactive, so activating it builds the text and starts
    // the reveal without a Play call.
    s.object.SetActive(false);
    s.text.m_TextIndent = 2;
    s.text.m_Text = "a\nb";
    s.text.m_Enable = true;
    s.object.SetActive(true);
    EXPECT_EQ(s.text.m_Text_Char, U"\u3000\u3000a\n\u3000\u3000b");
    s.Until([&s] { return s.finished > 0; });
    EXPECT_EQ(s.label.text(), "\u3000\u3000a\n\u3000\u3000b");
    EXPECT_NEAR(s.seconds, 3, 0.1) << "the indents and the line feed cost nothing";
}

// A character beyond the basic plane, or a Chinese one, is one character and shows whole.
TEST(TrendsText, CountsCharactersAndNeverShowsPartOfOne) {
    TypewriterScene s;
    s.text.Play("a\U0001F600\u4F60b");
    // In UTF-8 these four characters take 1 + 4 + 3 + 1 = 9 bytes, so a count of bytes would fail
    // here.
    EXPECT_EQ(s.text.m_Text_Char.size(), 4u);
    EXPECT_EQ(s.Shown(5),
              (Texts{"", "a", "a\U0001F600", "a\U0001F600\u4F60", "a\U0001F600\u4F60b"}));
}

TEST(TrendsText, AVoicePacesTheRevealAndAVoiceWithoutLengthIsNone) {
    TypewriterScene s;
    s.text.Play("abcd", {"voice", 2});
    EXPECT_FLOAT_EQ(s.text.m_ShowSpeed, 2) << "four characters in two seconds";
    engine::AudioSource* source = s.object.GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr) << "a source is added for the voice";
    EXPECT_EQ(source->clip.name, "voice");
    EXPECT_NEAR(s.Until([&s] { return s.finished > 0; }), 2, 0.1) << "it waits for the voice";
    EXPECT_EQ(s.object.GetComponent<engine::AudioSource>(), nullptr) << "removed at the end";

    s.text.SetPlaySpeed(1);
    s.text.Play("abcd", {"silent", 0});
    EXPECT_FLOAT_EQ(s.text.m_ShowSpeed, 1);
    EXPECT_EQ(s.object.GetComponent<engine::AudioSource>(), nullptr);
    const double start = s.seconds;
    EXPECT_NEAR(s.Until([&s] { return s.label.text() == "abcd"; }) - start, 3, 0.1)
        << "at its own pace, not at once";
}

TEST(TrendsText, ASecondRevealReplacesTheFirstAndPauseAndStopHoldIt) {
    TypewriterScene s;
    s.text.Play("abc");
    s.Until([&s] { return s.label.text() == "ab"; });
    s.text.Play("xyz");
    // The first entry is the label right after Play, so a leftover "ab" would fail.
    for (const std::string& shown : s.Shown(6))
        EXPECT_TRUE(std::string("xyz").starts_with(shown)) << shown;
    EXPECT_EQ(s.label.text(), "xyz");
    EXPECT_EQ(s.finished, 1) << "the first reveal never finished";

    s.text.Play("pqr");
    s.Until([&s] { return s.label.text() == "pq"; });
    s.text.Pause();
    EXPECT_EQ(s.Shown(3), Texts{"pq"});
    // Resumed first, so that Stop and not the earlier pause has to hold the text.
    s.text.Recovery();
    s.text.Stop();
    EXPECT_EQ(s.Shown(6), Texts{"pq"});
    EXPECT_EQ(s.finished, 1);
}
