#pragma once

#include <functional>
#include <string>

#include "engine/audio.hpp"
#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/ui/text.hpp"

// A typewriter text: reveals its text character by character at `m_ShowSpeed` characters a
// second, or paced to last as long as its voice clip. Spaces and line feeds cost no time. Each
// line can be indented by ideographic spaces.
class TrendsText : public engine::Cloneable<TrendsText> {
  public:
    using FinishCallBack = std::function<void()>;
    static constexpr unsigned kMostIndent = 32;  // a longer indent from content is cut to this

    unsigned int m_TextIndent = 0;  // ideographic spaces before the text and after each line feed
    std::string m_Text;
    bool m_Enable = false;                // reveal whenever the object is enabled
    engine::Ref<engine::Text> m_Conetnt;  // the label, taken from this object
    float m_ShowSpeed = 1;                // characters per second
    engine::AudioClip m_AudioClip;        // an optional voice
    FinishCallBack m_FinishCallBack;      // raised when a reveal has finished
    bool CallBackEnable = true;
    std::u32string m_Text_Char;  // the prepared text, indents included, in characters
    bool suspend = false;        // the reveal stands still
    engine::Ref<engine::AudioSource> m_AudioSource;  // the voice's source while one plays

    template <class V>
    void Fields(V& v) {
        v("m_TextIndent", m_TextIndent);
        v("m_Text", m_Text);
        v("m_Enable", m_Enable);
        v("m_ShowSpeed", m_ShowSpeed);
        v("m_AudioClip", m_AudioClip);
        v("CallBackEnable", CallBackEnable);
    }
    static void RegisterType();

    void Awake() override;
    void OnEnable() override;

    // Reveals `m_Text` from the start, in place of a reveal still running. A voice clip sets the
    // pace from its length; a clip without length is no voice.
    void Play();
    void Play(std::string text);
    void Play(std::string text, engine::AudioClip clip);
    void Pause() { suspend = true; }
    void Recovery() { suspend = false; }
    void Stop();
    void SetPlaySpeed(float speed) { m_ShowSpeed = speed; }

  private:
    void Prepare();
    void PrepareVoice();
    engine::Routine Reveal();

    std::string prepared_;  // the prepared text as UTF-8
    engine::RoutineHandle reveal_;
};
