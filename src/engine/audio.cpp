/*
 * Tracks what audio sources would be playing, in unscaled time, and records each start as an
 * event; no samples are mixed here. Clips are looked up by name in a registry read on first use. A
 * source moves from waiting to playing to stopped in Update, while the recorded events form one
 * bounded list shared by all sources.
 */
#include "engine/audio.hpp"

#include <cmath>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/time.hpp"

namespace engine {
namespace {

struct ClipEntry {
    std::string name;
    float length = 0;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("length", length);
    }
};

struct ClipRegistryFile {
    std::vector<ClipEntry> clips;

    template <class V>
    void Fields(V& v) {
        v("clips", clips);
    }
};

std::optional<ClipRegistryFile>& Loaded() {
    static std::optional<ClipRegistryFile> loaded;
    return loaded;
}

const ClipRegistryFile& Registry() {
    auto& loaded = Loaded();
    if (!loaded) {
        // Set before reading, so a missing file leaves an empty registry and is not looked for
        // again until Reload.
        loaded.emplace();
        if (auto text = Resources::LoadText("Audio/clips")) {
            auto result = json::Read(*text, *loaded);
            if (!result.ok()) LogError("AudioClips: Audio/clips: " + result.Describe());
        }
    }
    return *loaded;
}

std::deque<AudioEvent>& RecordedEvents() {
    static std::deque<AudioEvent> events;
    return events;
}

}  // namespace

std::optional<AudioClip> AudioClips::Get(std::string_view name) {
    for (const ClipEntry& entry : Registry().clips)
        if (entry.name == name) return AudioClip{entry.name, entry.length};
    LogWarning("AudioClips: no clip named \"" + std::string(name) + "\"");
    return std::nullopt;
}

// Only drops the registry; the next lookup reads it again.
void AudioClips::Reload() {
    Loaded().reset();
}

// On failure the clip passed in keeps its value and the error names the path.
void ReadValue(const json::Json& j, AudioClip& out, const std::string& path, json::Errors& errors) {
    if (!j.is_string()) {
        json::TypeError(j, "clip name", path, errors);
        return;
    }
    if (auto clip = AudioClips::Get(j.get<std::string>()))
        out = *clip;
    else
        errors.push_back(path + ": no clip named \"" + j.get<std::string>() + "\"");
}

void AudioOutput::Record(AudioEvent event) {
    auto& events = RecordedEvents();
    // At capacity the oldest event makes room for the new one.
    if (events.size() == kCapacity) events.pop_front();
    events.push_back(std::move(event));
}

const std::deque<AudioEvent>& AudioOutput::Events() {
    return RecordedEvents();
}

void AudioOutput::Clear() {
    RecordedEvents().clear();
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

// Cancels a pending delay and restarts from the beginning, even if the source is already playing.
void AudioSource::Play() {
    delayLeft_ = 0;
    StartSounding();
}

void AudioSource::PlayDelayed(float delay) {
    if (delay <= 0) {
        Play();
        return;
    }
    // Waiting replaces whatever the source was playing.
    state_ = State::Waiting;
    position_ = 0;
    delayLeft_ = delay;
}

// Leaves the source's own clip, state and position alone.
void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!oneShot) return;
    AudioOutput::Record({AudioEvent::Kind::OneShot, gameObject().name(), oneShot.name,
                         volume * volumeScale, Time::unscaledTime()});
}

void AudioSource::Pause() {
    // A source still waiting for its delay is not paused and keeps counting down.
    if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    position_ = 0;
    delayLeft_ = 0;
}

void AudioSource::StartSounding() {
    position_ = 0;
    if (!clip) {
        state_ = State::Stopped;
        return;
    }
    state_ = State::Playing;
    AudioOutput::Record(
        {AudioEvent::Kind::Play, gameObject().name(), clip.name, volume, Time::unscaledTime()});
}

void AudioSource::Update() {
    double dt = Time::unscaledDeltaTime();
    if (state_ == State::Waiting) {
        delayLeft_ -= dt;
        // The tolerance keeps rounding from costing an extra frame.
        if (delayLeft_ > 1e-9) return;
        // The overshoot goes to the sound: with 0.01 seconds left and a step of 0.016, playback
        // begins at 0.006.
        dt = -delayLeft_;
        StartSounding();
    }
    // Also reached when the delay ran out without a clip, which leaves the source stopped.
    if (state_ != State::Playing) return;
    position_ += dt;
    if (position_ + 1e-9 < clip.length) return;
    // The remainder carries over: 2.1 in a clip of 2 seconds continues at 0.1, and no new event is
    // recorded. A clip without length stops even when looping, since fmod by zero gives no number.
    if (loop && clip.length > 0)
        position_ = std::fmod(position_, static_cast<double>(clip.length));
    else
        Stop();
}

}  // namespace engine
