/*
 * Reveals a text step by step in a coroutine. Play prepares the text first, then the voice, whose
 * pace needs the character count, and then swaps the running reveal for a new one. Reveal advances
 * a position counted in characters and writes the matching prefix to the label; after that it
 * waits for the voice to end and raises the callback.
 */
#include "ui/widgets/trends_text.hpp"

#include <algorithm>
#include <utility>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/utf8.hpp"
#include "framework/log.hpp"

namespace {
constexpr const char* kIdeographicSpace = "\u3000";

// Characters the reveal passes over without spending time on them.
bool FreeToReveal(char32_t c) {
    return c == U'\n' || c == U' ' || c == U'\u3000';
}
}  // namespace

void TrendsText::RegisterType() {
    engine::ComponentRegistry::Register<TrendsText>("TrendsText");
}

void TrendsText::Awake() {
    m_Conetnt = GetComponent<engine::Text>();
}

void TrendsText::OnEnable() {
    if (m_Enable) Play();
}

void TrendsText::Play() {
    // Without this, a Pause made during an earlier reveal would hold the new one still.
    suspend = false;
    Prepare();
    PrepareVoice();
    Stop();
    reveal_ = StartCoroutine(Reveal());
}

void TrendsText::Play(std::string text) {
    m_Text = std::move(text);
    // Drops the clip of an earlier call or of the content, which would otherwise voice the new
    // text.
    m_AudioClip = {};
    Play();
}

void TrendsText::Play(std::string text, engine::AudioClip clip) {
    m_Text = std::move(text);
    m_AudioClip = std::move(clip);
    Play();
}

void TrendsText::Stop() {
    // The handle is emptied as it is passed on, so a second Stop does nothing.
    if (reveal_) StopCoroutine(std::exchange(reveal_, {}));
}

void TrendsText::Prepare() {
    std::string indent;
    for (unsigned i = 0; i < std::min(m_TextIndent, kMostIndent); ++i)
        indent += kIdeographicSpace;
    prepared_ = indent;
    for (char c : m_Text) {
        prepared_ += c;
        // With an indent of 2, "a\nb" becomes 7 characters: two spaces, a, the line feed, two
        // spaces, b. Going byte by byte is fine, as no byte of a longer UTF-8 sequence equals a
        // line feed.
        if (c == '\n') prepared_ += indent;
    }
    m_Text_Char = engine::DecodeUtf8(prepared_);
}

void TrendsText::PrepareVoice() {
    m_AudioSource = nullptr;
    if (!m_AudioClip) return;
    // Written as a negation so that a NaN length is refused too, before it reaches the division
    // below.
    if (!(m_AudioClip.length > 0)) {
        Log::Warn("TrendsText: the voice " + m_AudioClip.name + " has no length; not voiced");
        return;
    }
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) source = &gameObject().AddComponent<engine::AudioSource>();
    source->clip = m_AudioClip;
    m_AudioSource = source;
    // Indents count as characters here: 60 characters over a 12 second clip give 5 a second. This
    // overwrites the speed set before.
    m_ShowSpeed = static_cast<float>(m_Text_Char.size()) / m_AudioClip.length;
}

engine::Routine TrendsText::Reveal() {
    float position = 0;  // in characters
    if (engine::Text* label = m_Conetnt.get()) label->set_text("");
    co_await engine::NextFrame{};
    if (engine::AudioSource* voice = m_AudioSource.get()) voice->Play();
    const std::size_t length = m_Text_Char.size();
    while (position <= static_cast<float>(length)) {
        if (!suspend) {
            position += engine::Time::fixedDeltaTime() * m_ShowSpeed;
            std::size_t shown = 0;
            for (std::size_t i = 0; i < length; ++i) {
                // At position 1.2, characters 0 and 1 are shown. If character 2 is a space, the
                // position rises to 2.2, and the space appears on the next step.
                if (position >= static_cast<float>(i))
                    shown = i + 1;
                else if (FreeToReveal(m_Text_Char[i]))
                    position += 1;  // shown one step later, at no cost
                else
                    break;
            }
            if (engine::Text* label = m_Conetnt.get())
                label->set_text(engine::Utf8Prefix(prepared_, shown));
        }
        co_await engine::WaitForFixedUpdate{};
    }
    while (m_AudioSource && m_AudioSource->isPlaying())
        co_await engine::WaitForFixedUpdate{};
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>()) engine::Destroy(source);
    co_await engine::NextFrame{};
    m_AudioSource = nullptr;
    // Emptied before the callback, so that a Play or Stop made from it does not try to stop the
    // very routine that is calling it.
    reveal_ = {};
    if (CallBackEnable && m_FinishCallBack) {
        const FinishCallBack finished = m_FinishCallBack;  // it may replace itself or destroy us
        finished();
    }
}
