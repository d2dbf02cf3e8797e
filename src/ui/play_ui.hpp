#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "framework/game_object_pool.hpp"
#include "game/world_hud.hpp"

class BuildUnlockPanel;
class RockerPanel;
namespace engine {
class Button;
}

// The main HUD. So far only what the framework's effects, the wallet, the ad offers and the game
// controller's core use of it: the ad controller, the pools of floating income texts and head
// badges, the two head badges, the targets of flying icons, balance bars and counter effects that
// keep what they were given, the offers that follow rewarded ads and the banner, the daily reset
// of the ad offers, the world tip, the start hook, the star flights and building-upgrade controls
// of the building models, which only keep what they were asked, the new-customer button with its
// hint hand and its wiggle, which only counts its runs, the input mask, joystick and unlock
// dialog of the tap routing, the world start's progress hook, which starts the collection book,
// and the star bar's numbers, which raise the world's star level (no images or effects yet).
// The missions, building models and venues reach their part of it as a WorldHud.
class PlayUI : public WorldHud {
  public:
    static void RegisterType();
    // The HUD of the live world scene; null outside one.
    static PlayUI* Current() { return locator_ ? locator_() : nullptr; }
    // Set once by the world scene's controller, which is wired to its HUD: how it is found.
    static void SetLocator(PlayUI* (*locator)()) { locator_ = locator; }
    // Once at world start: the star progress of the world.
    void InitStartProgress();

    std::unique_ptr<GameObjectPool> addCoinTextPool;
    std::unique_ptr<GameObjectPool> addX2Pool;
    engine::Ref<engine::Transform> x2Parent;  // the scene canvas child "X2"
    // The anchors of the floating gain texts and their colours: money first, diamonds second.
    std::vector<engine::Ref<engine::Transform>> profitTextTrans;
    std::vector<engine::Color> profitTextColor;
    engine::Ref<engine::Transform> moneyIcon;
    engine::Ref<engine::Transform> diamondsText;
    engine::Ref<engine::Transform> move;  // the star bar's marker
    engine::Ref<engine::Transform> ticketsText;
    engine::Ref<engine::Transform> coinText;
    engine::Ref<engine::Transform> municipalShowBtn;

    // What the bars and effects were last given.
    struct FloatNumber {
        int number;
        std::string type;
    };
    int levelShown = 0;
    int moneyShown = 0;
    int diamondsShown = 0;
    int ticketsShown = 0;
    int coinShown = 0;
    static constexpr std::size_t kFloatNumbersKept = 64;
    std::vector<FloatNumber> floatNumbersShown;  // the latest kFloatNumbersKept
    int featureGateSum = 0;
    int coinTextBlows = 0;
    int diamondTextBlows = 0;
    int starMoveFx = 0;

    void UpdateUI(int level, int money, int diamonds);
    void UpdateTickets(int n);
    void UpdateCoin(int n);
    // A floating "+" (type "add") or "-" text of `num` under `parent` in `colour`.
    void showFloatnumber(engine::Transform* parent, engine::Color colour, int num,
                         const std::string& type);
    void MissionCompletUpdataUI(int id, int sum) override;
    // The world positions that flying icons aim at.
    engine::Vector3 CollectMoneyPosition() const;
    engine::Vector3 CollectDiamondsPosition() const;
    engine::Vector3 CollectStarMovePosition() const;
    void BlowCoinText() { ++coinTextBlows; }
    void BlowDiamondText() { ++diamondTextBlows; }
    void MoveFX() { ++starMoveFx; }

    // ---- offers around rewarded ads and the banner ----
    engine::Ref<engine::Button> managerBundle;  // opens the manager-bundle offer
    engine::Ref<engine::Button> newGiftBag;     // opens the new gift bag
    bool isShowmanagerBundle = false;           // the manager-bundle offer is still to be shown
    bool experienceTicketsButtonOpen = false;
    bool bannerRaised = false;  // the bottom edges stand higher while a banner shows

    // Shows or hides the new-gift-bag button.
    void SetNewGiftBagButton(bool show);
    void OpenExperienceTicketsButton();
    // Gives the HUD its full height back once the banner is gone.
    void BannerStopUIChange();

    engine::Ref<engine::GameObject> WordTip;  // the marker of a newly opened world

    // What the tap routing reaches: the full-screen input mask, the drag joystick and the unlock
    // dialog of the timed areas.
    engine::Ref<engine::GameObject> mouseMask;
    engine::Ref<RockerPanel> rockerPanel;
    engine::Ref<BuildUnlockPanel> buildUnlockPanel;
    engine::Ref<engine::Transform> directorPanel;  // the manager panel, kept in draw order

    template <class V>
    void Fields(V& v) {
        v("feedsCtrl", feedsCtrl);
        v("buildUnlockPanel", buildUnlockPanel);
        v("directorPanel", directorPanel);
        v("newGuest", newGuest);
        v("handGuideImage", handGuideImage);
    }

    // A badge from `addX2Pool` at `pos` playing its x2 picture.
    void ShowX2Ani(engine::Vector3 pos);
    // A badge from `addX2Pool` at `pos` showing "x" + number.
    void ShowVipHeadAni(engine::Vector3 pos, float number);
    // The daily reset of the ad offers' counts, when the ad controller is there.
    void ResetAdsNumber();
    // Hides the world tip and remembers that it was seen ("Word2TipisShow" = 1).
    void WorldTipFalse();
    // A hook of the start button; it has nothing to do.
    void GameStartClick() {}
    // The world scene's start and the recomputed offer time on regaining focus: nothing to show
    // yet.
    void GameStartUI() {}
    void CalculateExperienceTicketsSurplusTime() {}

    // ---- building level-ups ----
    int starFlights = 0;
    std::vector<bool> buildingUpgradeUIShown;
    void TestFlyStar(int /*kind*/) override { ++starFlights; }
    void AllMapProgress(int world) override;
    void BuildingUpgradeUI(bool show) override { buildingUpgradeUIShown.push_back(show); }

    int newCustomerPerforms = 0;      // wiggles begun on the new-customer button
    bool newCustomerShowing = false;  // the wiggle runs
    void NewCustomerPerform() override {
        ++newCustomerPerforms;
        newCustomerShowing = true;
    }
    void NewCustomerClose() override { newCustomerShowing = false; }

    // ---- the star bar: the progress points between the world's star levels ----
    static constexpr int kStarImages = 5;  // one star image per star level
    float Kstar = 1;                       // the world's weight of a progress point on the bar
    int minrangeline = 0;                  // the points of the star level reached
    int maxrangeline = 0;                  // the points of the next star level
    float starFill = 0;                    // the bar's fill, 0 to 1
    bool StarNotfull = true;               // the world has a star still to win

    // The bar's range for star level `level` (nothing changes above the fourth).
    void loadStarData(int level);
    void UpdateStarFillamount();

  private:
    static inline PlayUI* (*locator_)() = nullptr;
    void upgradeStar(int world);
    class X2HeadAni* TakeBadge(engine::Vector3 pos);
};
