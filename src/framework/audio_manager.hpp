#pragma once

#include <vector>

#include "engine/audio.hpp"
#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"

// Plays the music of the current world and the game's sound effects, obeying the player's
// switches "Bgm" and "Audio". One instance for the run, on the first scene's object, which carries
// the music source first and the effect source second; callers check `instance` before use.
class AudioManager : public engine::Cloneable<AudioManager> {
  public:
    static inline engine::Ref<AudioManager> instance;

    engine::AudioClip tap, pick, tab, ticking, car, star, tip, unlock, money, show_icon, show_ui,
        close_ui, select_ui, bo, Dcost, coin, diamond;
    std::vector<engine::AudioClip> bgm;  // one per world: index = world id - 1
    int worldIndex = 0;
    engine::Ref<engine::AudioSource> srcBgm;
    engine::Ref<engine::AudioSource> srcSfx;

    template <class V>
    void Fields(V& v) {
        v("tap", tap);
        v("pick", pick);
        v("tab", tab);
        v("ticking", ticking);
        v("car", car);
        v("star", star);
        v("tip", tip);
        v("unlock", unlock);
        v("money", money);
        v("show_icon", show_icon);
        v("show_ui", show_ui);
        v("close_ui", close_ui);
        v("select_ui", select_ui);
        v("bo", bo);
        v("Dcost", Dcost);
        v("coin", coin);
        v("diamond", diamond);
        v("bgm", bgm);
    }

    void Awake() override;
    void Start() override;

    // With "Audio" on: a one-shot on the effect source, or, with a delay, the clip after that
    // many seconds (a later delayed effect replaces one still waiting).
    void PlaySfx(const engine::AudioClip& clip, float delay, float volumn);
    // The music of the current world ("World" - 1 while a game controller exists), looping; with
    // "Bgm" off the music is paused instead.
    void PlayBgm();
    void BgmGradualchange() { PlayBgm(); }
    void PauseBgm();
    // True while music plays.
    bool BgmNotPlaying() const;

    void Tap() { PlaySfx(tap, 0, 1); }
    void Pick() { PlaySfx(pick, 0, 1); }
    void Tick() { PlaySfx(ticking, 0, 1); }
    void Tip() { PlaySfx(tip, 0, 1); }
    void Star() { PlaySfx(star, 0, 1); }
    void Unlock() { PlaySfx(unlock, 0, 1); }
    void Bo() { PlaySfx(bo, 0, 1); }
    void Car() { PlaySfx(car, 0, 1); }
    void Money() { PlaySfx(money, 0, 1); }
    void Show_Icon() { PlaySfx(show_icon, 0, 1); }
    void Show_UI() { PlaySfx(show_ui, 0, 1); }
    void Close_UI() { PlaySfx(close_ui, 0, 1); }
    void Select_UI() { PlaySfx(select_ui, 0, 1); }
    void DCost_UI() { PlaySfx(Dcost, 0, 1); }
    void GetCoin() { PlaySfx(coin, 0, 1); }
    void GetDiamond() { PlaySfx(diamond, 0, 1); }

    static void RegisterType();

  private:
    engine::Routine MusicAfterStart();
};
