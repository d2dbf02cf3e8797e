/*
 * Plays music and effects through two sources on one object that outlives scene changes. Awake
 * settles which instance stays, Start finds the sources and schedules the first music, and the
 * play methods read the player's switches on every call, so a changed switch counts from the next
 * call on.
 */
#include "framework/audio_manager.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "framework/world_controller.hpp"

void AudioManager::Awake() {
    if (!instance) {
        instance = this;
        return;
    }
    // A later copy, such as one from loading the first scene again, removes its whole object.
    if (instance.get() != this) engine::Destroy(&gameObject());
}

void AudioManager::Start() {
    auto sources = gameObject().GetComponents<engine::AudioSource>();
    if (sources.size() < 2)
        engine::LogError("AudioManager: needs a music and an effect source on \"" +
                         gameObject().name() + "\"");
    // With a single source the music still works and PlaySfx returns without a sound.
    if (!sources.empty()) srcBgm = sources[0];
    if (sources.size() > 1) srcSfx = sources[1];
    engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
    StartCoroutine(MusicAfterStart());
}

engine::Routine AudioManager::MusicAfterStart() {
    co_await engine::WaitForSeconds{3};
    BgmGradualchange();
}

void AudioManager::PlaySfx(const engine::AudioClip& clip, float delay, float volumn) {
    // A switch that was never stored counts as on.
    if (engine::PreferenceStore::Current().GetInt(PrefKeys::Audio, 1) == 0) return;
    if (!srcSfx) return;
    srcSfx->clip = clip;
    srcSfx->volume = volumn;
    if (delay > 0)
        srcSfx->PlayDelayed(delay);
    else
        srcSfx->PlayOneShot(clip);
}

void AudioManager::PlayBgm() {
    auto& prefs = engine::PreferenceStore::Current();
    // Without a game controller the last index stays in use. World ids start at 1, so world 3
    // plays bgm[2].
    if (WorldController::Find())
        worldIndex = StoredNumber::ReadInt(PrefKeys::World, 1, 1, PrefKeys::WorldCount) - 1;
    if (!srcBgm) return;
    if (prefs.GetInt(PrefKeys::Bgm, 1) == 0) {
        srcBgm->Pause();
        return;
    }
    // Leaves the source untouched, so music that is already playing goes on.
    if (worldIndex < 0 || worldIndex >= static_cast<int>(bgm.size()) || !bgm[worldIndex]) {
        engine::LogWarning("AudioManager: no music for world index " + std::to_string(worldIndex));
        return;
    }
    srcBgm->clip = bgm[worldIndex];
    srcBgm->volume = 1;
    srcBgm->Play();
    srcBgm->loop = true;
}

void AudioManager::PauseBgm() {
    if (srcBgm) srcBgm->Pause();
}

bool AudioManager::BgmNotPlaying() const {
    return srcBgm && srcBgm->isPlaying();
}

void AudioManager::RegisterType() {
    engine::ComponentRegistry::Register<AudioManager>("AudioManager");
}
