#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/component.hpp"
#include "engine/json.hpp"

namespace engine {

// A sound by name with its length in seconds. An empty name is no clip.
struct AudioClip {
    std::string name;
    float length = 0;

    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.name == b.name; }
};

// The clips of the game, read once from the resource "Audio/clips":
// {"clips": [{"name": "tap", "length": 0.3}, ...]}.
class AudioClips {
  public:
    // The clip of that exact name, or nothing (with a log line).
    static std::optional<AudioClip> Get(std::string_view name);
    static void Reload();
};

// Content names a clip by its registry name.
void ReadValue(const json::Json& j, AudioClip& out, const std::string& path, json::Errors& errors);

// What the sources started, in order. Headless nothing sounds; a window driver will play these.
struct AudioEvent {
    enum class Kind { Play, OneShot };
    Kind kind;
    std::string source;  // name of the source's object
    std::string clip;
    float volume;
    double time;  // unscaled engine time at which it started sounding
};

// The latest kCapacity events; recording one more drops the oldest.
class AudioOutput {
  public:
    static constexpr std::size_t kCapacity = 1000;
    static void Record(AudioEvent event);
    static const std::deque<AudioEvent>& Events();
    static void Clear();
};

// Plays clips on its object. Audio runs on unscaled time: a paused game (time scale 0) still
// sounds.
class AudioSource : public Cloneable<AudioSource> {
  public:
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    template <class V>
    void Fields(V& v) {
        v("clip", clip);
        v("volume", volume);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
    }

    // Starts `clip` from the beginning.
    void Play();
    // Starts `clip` after `delay` seconds; a later call replaces one still waiting.
    void PlayDelayed(float delay);
    // Sounds `clip` once on top of whatever plays; it does not change what the source plays.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    void Pause();
    void Stop();

    // True from Play (or a delayed play) until the clip ends, is paused or stopped; a looping clip
    // plays until stopped.
    bool isPlaying() const { return state_ == State::Playing || state_ == State::Waiting; }
    // Seconds into the playing clip.
    float time() const { return static_cast<float>(position_); }

    void Awake() override;
    void Update() override;

  private:
    enum class State { Stopped, Waiting, Playing, Paused };
    void StartSounding();

    State state_ = State::Stopped;
    double position_ = 0;
    double delayLeft_ = 0;
};

}  // namespace engine
