#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "actors/actor_enums.hpp"
#include "buildings/building_type.hpp"
#include "buildings/time_text.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/ui/image.hpp"
#include "framework/game_object_pool.hpp"
#include "game/world_canvas.hpp"
#include "ui/bulletin_board.hpp"
#include "ui/widgets/emoji.hpp"

// The ad-skip cool-down shared by the timer boards of one group: once an ad of a board of the
// group is watched, the group's ads stay blocked for `cdTime` one-second ticks.
struct CDTime {
    float cdTime = 0;  // the group's cool-down length, s
    float time = 0;    // cool-down left, s; above 0 the group's ad skip is blocked
};

// The world-space canvas of a world scene: the venues' progress bars, the timer boards that sell
// the skip of a wait for diamonds or a rewarded ad, the bubbles over customers and staff and the
// rising money texts of payments. The actors and venues reach it as a WorldCanvas.
class SceneCanvas : public WorldCanvas {
  public:
    engine::Ref<Emoji> emoji;  // the bubbles' pictures by kind
    // Templates, each a hidden child of the canvas.
    engine::Ref<engine::GameObject> barObj, timeBulletinBoard, emojiFrame, moneyTextObj;
    std::unique_ptr<GameObjectPool> moneyTextObjPool;
    bool m_bIsShowTimeBulletinBoard = true;  // the boards' content is shown
    bool isMissionComplet = false;           // the boards' ad route is open
    CDTime cemeteryCdTime, loungeCdTime, otherCdTime;

    template <class V>
    void Fields(V& v) {
        v("emoji", emoji);
        v("capacityText", capacityText);
        v("barObj", barObj);
        v("timeBulletinBoard", timeBulletinBoard);
        v("emojiFrame", emojiFrame);
        v("moneyTextObj", moneyTextObj);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Called by the game controller at the start of a world; the canvas has nothing to prepare.
    void Init() {}

    engine::GameObject& CreateBar(engine::Vector3 position) override;
    void SetBarProgress(engine::GameObject& bar, float value) override;
    void DeleteBar(engine::GameObject& bar);

    engine::GameObject& CreateTimeText(engine::Vector3 position, int cost, float timeMax,
                                       std::function<void()> action, BuildType buildType,
                                       std::string placement, std::string channel, bool isCanPlayAd,
                                       bool isUnlock) override;
    // The board's button: with diamonds for the current price, spends them on the board's channel
    // and runs its action; with too few, asks for a rewarded ad whose reward runs the action and
    // starts the group's cool-down, when the board's ad route is open and the group is not
    // cooling down. False when neither happened.
    bool PayTimeText(engine::GameObject& board);
    // The board's small ad button: without diamonds for the price it toasts and opens the shop's
    // diamonds; then switches the board to its ad face when the ad route is open and the group is
    // not cooling down.
    void ShowAdImage(engine::GameObject& board);
    int GetCostDiamond(const engine::GameObject& board) const;

    engine::GameObject& CreateEmojiFrame(engine::Vector3 pos, EmojiType type) override;
    void SetEmojiPicture(engine::GameObject& bubble, EmojiType type) override;

    // Shows or hides the content of every board, and of the boards made later.
    void ShowOrHideTimeBulletinBoard(bool enable);
    // A money text from the pool at `pos` reading "+" + money that rises and grows, back in the
    // pool after 1.6 s.
    void ShowMoneyText(engine::Vector3 pos, int money);

    // The once-a-second tick of the cemetery and lounge cool-downs.
    void TickCoolDowns();

    static void RegisterType();

  private:
    std::unordered_map<std::int64_t, engine::Ref<engine::Image>> barDict;  // bar id -> its fill
    std::vector<engine::Ref<BulletinBoard>> timeBulletinBoards;

    CDTime& CoolDownGroup(BuildType buildType);
    // The board's ad route is open: the feature gate opened it and, with no-ads owned, the board
    // allows the ad (which no-ads then grants at once).
    bool AdRouteOpen(const TimeText& values) const;
    void RedrawBoard(BulletinBoard& board, float seconds);
    engine::Routine ReturnAfter(engine::Ref<engine::GameObject> text, float seconds);
};
