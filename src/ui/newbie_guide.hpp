#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/progress_records.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/callback.hpp"
#include "framework/logic_interfaces.hpp"
#include "framework/timer.hpp"
#include "game/guide_prompt.hpp"
#include "ui/widgets/trends_text.hpp"

class PlayUI;

// The newbie guide: a pastor talks the new player through the first minutes of a world. In world
// 1 the script follows the first customer from arrival to burial, has the player hire the first
// receptionist and open the first dressing room under the guide's holes, tap the new-customer
// button and claim the first mission; in worlds 2 and 3 it is two talks. While it runs, world
// taps are locked except where the script opens them, and the player may hold a button to play
// three times faster and, in world 1, skip the guide. It ends by writing "NewbieGuide" + world.
class NewbieGuide : public engine::Cloneable<NewbieGuide>,
                    public IEventListener,
                    public GuidePrompt {
  public:
    enum class GuideState : std::int32_t {
        None = 0,
        NewCostomer = 1,
        OpenTaskPanel = 2,
        GetTaskReward = 3,
        ShowAddSpeedGuide = 4
    };
    // How the next talk ends: with the next button, letting the script go on, or with the close
    // button, the script waiting for something else.
    enum class TallFinishStatus { AutoNextStep = 0, CloseTall = 1 };

    static constexpr float kTallSpeed = 30;      // characters per second
    static constexpr float kTapTallSpeed = 150;  // after a tap on a typing talk
    static constexpr float kSpeedUpScale = 3;

    // ---- scene content ----
    engine::Ref<engine::GameObject> tallPanel;
    engine::Ref<engine::GameObject> tallFinishTag;  // shows once the text is fully typed
    engine::Ref<engine::Image> manHead;
    engine::Ref<engine::Text> PastorText;
    engine::Ref<engine::Text> showText;
    engine::Ref<TrendsText> trendsText;
    engine::Ref<engine::Button> closeBtn;     // the next button
    engine::Ref<engine::Button> stipTallBtn;  // the close button
    engine::Ref<engine::GameObject> guideHand;
    engine::Ref<engine::GameObject> buyHole;  // also the morgue's tap prompt
    engine::Ref<engine::GameObject> closeHole;
    std::vector<engine::Sprite> manImgs;
    engine::Ref<engine::Button> SpeedUp;
    engine::Ref<engine::Button> skip;

    // ---- state ----
    bool m_bIsNextStep = false;  // the script's go-on flag
    bool m_bIsBuyShow = false;   // the upgrade panel is open under the buy hole
    bool m_bIsBuy = false;       // a unit was bought while it was open
    bool m_bIsFinish = false;
    std::vector<Tall> talls;
    int tallId = 1;
    int showTallId = 0;
    float tallSpeed = kTallSpeed;
    std::map<int, Tall> tallIdValueDic;
    std::size_t m_manImgIndex = 0;
    bool m_bIsTallAddSpeed = false;
    std::shared_ptr<Timer> tallTimer;         // the close timer
    std::shared_ptr<Timer> nextTimer;         // the next timer
    std::shared_ptr<Timer> rebackSpeedTimer;  // restores the typing speed
    float tallDuration = 0.5f;
    float duration = 0.8f;
    TallFinishStatus tallFinishStatus = TallFinishStatus::AutoNextStep;
    float value = 0;       // skips, for the skip analytics
    int LogGuideStep = 0;  // guide steps logged in this run
    bool speedUpHeld = false;

    template <class V>
    void Fields(V& v) {
        v("tallPanel", tallPanel);
        v("tallFinishTag", tallFinishTag);
        v("manHead", manHead);
        v("PastorText", PastorText);
        v("showText", showText);
        v("trendsText", trendsText);
        v("closeBtn", closeBtn);
        v("stipTallBtn", stipTallBtn);
        v("guideHand", guideHand);
        v("buyHole", buyHole);
        v("closeHole", closeHole);
        v("manImgs", manImgs);
        v("SpeedUp", SpeedUp);
        v("skip", skip);
    }
    static void RegisterType();
    // The guide on the HUD's guide overlay; null without one.
    static NewbieGuide* Of(PlayUI* hud);

    GuideState CurState() const { return curState; }
    void set_CurState(GuideState state) { curState = state; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    void StartNewbieGuide();
    void CancelNewbeiGuide();

    // ---- the talk cycle ----
    void ShowTalls();
    // Types `text` as it stands, also outside the guide, as a pop-up.
    void ShowTalls(const std::string& text);
    void HideTallPanel();
    void NextStepBtnOnClick();
    void FinishTallBtnOnClick();
    void ClickStipTall();
    void NextPrepare();
    void UpdateTallStatus();

    // ---- speed-up and skip ----
    void ShowSpeedUp();
    void OffSpeedUp();
    void ShowSkip();
    void OffSkip();
    void SpeedUpPointerDown();
    void SpeedUpPointerUp();

    // A press while the guide runs: a typing talk types faster for a second, and the coffin's
    // tap prompt goes.
    void NewbieGuideClick();
    // Reports the next guide step once per installation.
    void LogEvent();
    void SkipGuide();
    // The end of the guide.
    void Step16();

    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;
    int GetListenerPriority(std::uint32_t /*key*/) override { return 0; }

    // The morgue's tap prompt.
    void ShowAddSpeedPrompt(engine::Vector3 worldPoint) override;
    bool AddSpeedPromptShown() const override;
    void EndAddSpeedPrompt() override;

    void ReloadLanguage();

  private:
    engine::Routine NewbieGuide_();
    engine::Routine NewbieGuide_2();
    // The steps of the world-1 script that do more than show a talk.
    void Step01();
    void Step02();
    void Step04();
    void Step05();
    void Step06();
    void Step07();
    void Step08();
    void Step09();
    void Step10();
    void Step11();
    void Step12();
    // Glides the camera each frame to where `anchor` is plus the camera's offset from it now,
    // for `seconds` (forever when negative), while the guide runs; replaces a running follow.
    void Follow(std::function<engine::Vector3()> anchor, float seconds, CallBack<> then);
    engine::Routine FollowRoutine(std::function<engine::Vector3()> anchor, float seconds,
                                  CallBack<> then);
    void StopFollow();
    // Moves the camera to `point` in `seconds`, then runs `then` while the guide runs. A camera
    // that refuses the move does not stall the script: `then` runs a second later all the same.
    void CameraTo(engine::Vector3 point, float seconds, CallBack<> then);
    void Zoom(float size, float seconds);
    // The hand over the scene point, world taps open with the building collider group.
    void PointHandAt(engine::Vector3 worldPoint, int colliderGroup);
    void EndTall(const std::shared_ptr<Timer>& timer);

    GuideState curState = GuideState::None;
    engine::RoutineHandle script_;
    engine::RoutineHandle follow_;
    float rememberedActorSpeed_ = 1;
    bool listening_ = false;
};
