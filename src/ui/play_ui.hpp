#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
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
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The main HUD of a world scene: the balance bars, the feature buttons that the feature gate opens
// as missions are claimed or the progress sum grows, the ways the HUD is shown, dimmed and laid
// out, and the touch mask's watchdog. Also what the framework's effects, the wallet, the ad offers
// and the game controller use of it: the pools of floating income texts and head badges, the
// targets of flying icons, the offers that follow rewarded ads, the world tip, the star flights,
// the new-customer button with its hint hand, the joystick and unlock dialog of the tap routing,
// and the star bar's numbers. The missions, building models and venues reach their part of it as
// a WorldHud.
class PlayUI : public WorldHud {
  public:
    static void RegisterType();
    // The HUD of the live world scene; null outside one.
    static PlayUI* Current() { return locator_ ? locator_() : nullptr; }
    // Set once by the world scene's controller, which is wired to its HUD: how it is found.
    static void SetLocator(PlayUI* (*locator)()) { locator_ = locator; }
    // Makes the pools, binds the shop buttons and finds the HUD's neighbours.
    void Awake() override;
    // Once at world start: the star progress of the world, the feature buttons closed, the
    // start buttons bound, and the feature gate replayed.
    void InitStartProgress();
    // Hides the touch mask once it has shown for 5 s outside the newbie guide.
    void FixedUpdate() override;

    std::unique_ptr<GameObjectPool> addCoinTextPool;
    std::unique_ptr<GameObjectPool> addX2Pool;
    engine::Ref<engine::Transform> x2Parent;  // the scene canvas child "X2"
    // The anchors of the floating gain texts and their colours: money first, diamonds second.
    std::vector<engine::Ref<engine::Transform>> profitTextTrans;
    std::vector<engine::Color> profitTextColor;
    engine::Ref<engine::Transform> moneyIcon;
    engine::Ref<engine::Transform> move;  // the star bar's marker
    engine::Ref<engine::Transform> municipalShowBtn;

    // ---- balances: each text sits in its bar, which sits in the currency row ----
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> diamondsText;
    engine::Ref<engine::Text> ticketsText;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::RectTransform> currencyParnet;  // the row of currency bars

    // What the floating texts were last given.
    struct FloatNumber {
        int number;
        std::string type;
    };
    static constexpr std::size_t kFloatNumbersKept = 64;
    std::vector<FloatNumber> floatNumbersShown;  // the latest kFloatNumbersKept
    int coinTextBlows = 0;
    int diamondTextBlows = 0;
    int starMoveFx = 0;

    // The money and diamond balances in short form, and "Level " + level.
    void UpdateUI(int level, int money, int diamonds);
    // The ticket balance; a positive one shows the tickets bar outside the no-purchase market
    // variant and in the OVERSEAS region. Neither hides a bar.
    void UpdateTickets(int n);
    // The coin balance; a positive one shows the coin bar.
    void UpdateCoin(int n);
    // In the CHINA region the currency row narrows to 480 while the shop shows (moveMain) and
    // is 750 wide otherwise; in every region the row.
    engine::RectTransform* CurrencyChangeWidth(bool moveMain);
    // A floating "+" (type "add") or "-" text of `num` under `parent` in `colour`.
    void showFloatnumber(engine::Transform* parent, engine::Color colour, int num,
                         const std::string& type);
    // The feature gate: opens each feature whose mission is `id` or whose progress value (when
    // not negative) `sum` has reached; -1 stands for the route not taken. A feature opens once
    // per world scene: later matches leave it as it is.
    void MissionCompletUpdataUI(int id, int sum) override;
    // Opens again at world start the features of claimed missions and of the progress sum.
    void InitMissonCompletUpdataUI();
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

    // Shows or hides the new-gift-bag button.
    void SetNewGiftBagButton(bool show);
    void OpenExperienceTicketsButton();
    // Raise the bottom edges of the HUD, the collection book, the manager panel and the newbie
    // guide by 100 while a banner shows, and give them their full height back.
    void BannerUIChange();
    void BannerStopUIChange();

    engine::Ref<engine::GameObject> WordTip;  // the marker of a newly opened world

    // What the tap routing reaches: the full-screen input mask, the drag joystick and the unlock
    // dialog of the timed areas.
    engine::Ref<engine::GameObject> mouseMask;
    engine::Ref<RockerPanel> rockerPanel;
    engine::Ref<BuildUnlockPanel> buildUnlockPanel;
    engine::Ref<engine::Transform> directorPanel;  // the manager panel, kept in draw order

    // ---- feature buttons, bars and overlays ----
    engine::Ref<engine::Button> managerButton;
    engine::Ref<engine::Button> taskOpenBtn;
    engine::Ref<engine::Button> diamondShopBtn;
    engine::Ref<engine::Button> ticketsShopBtn;
    engine::Ref<engine::Button> moneyShopBtn;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> experienceTicketsButton;
    engine::Ref<engine::Button> starBtn;
    engine::Ref<engine::Button> UpgradeBtn;  // the add-visitor button
    engine::Ref<engine::Button> turntableBtn;
    engine::Ref<engine::Button> passShowBtn;
    engine::Ref<engine::Button> t3AdManagerShopBtn;
    engine::Ref<engine::Image> newGiftImg;
    engine::Ref<engine::GameObject> mapButton;
    engine::Ref<engine::GameObject> starProgressButton;
    engine::Ref<engine::GameObject> settingButton;
    engine::Ref<engine::GameObject> adsBtns;  // the group of ad-offer buttons
    engine::Ref<engine::GameObject> CollectionBtn;
    engine::Ref<engine::RectTransform> handBookPanel;  // the collection book's panel
    engine::Ref<engine::RectTransform> newbieGuide;    // the newbie guide's overlay
    engine::Ref<engine::Transform> handGuide;          // the guide's hand layer
    bool m_bIShowOrHideUI = true;                      // the HUD is shown
    float benMouseMaskTime = 0;                        // seconds the touch mask has shown
    static constexpr float kMouseMaskSeconds = 5;      // the longest it shows outside the guide
    static constexpr float kBannerHeight = 100;        // the bottom edges' rise under a banner

    // The developer switches: every element shown and usable, or all transparent and inert.
    void ShowOrHideUI(bool enable);
    // The upgrade panel dims the HUD while it is open; nothing while the HUD is hidden.
    void UpgradeShowOrHideUI(bool enable);
    // The newbie guide brings back the offers, the new-customer button and its hand.
    void NewbieGuideShowUI();

    template <class V>
    void Fields(V& v) {
        v("feedsCtrl", feedsCtrl);
        v("buildUnlockPanel", buildUnlockPanel);
        v("directorPanel", directorPanel);
        v("newGuest", newGuest);
        v("handGuideImage", handGuideImage);
        v("mouseMask", mouseMask);
        v("moneyText", moneyText);
        v("diamondsText", diamondsText);
        v("ticketsText", ticketsText);
        v("coinText", coinText);
        v("levelText", levelText);
        v("moneyIcon", moneyIcon);
        v("managerButton", managerButton);
        v("taskOpenBtn", taskOpenBtn);
        v("diamondShopBtn", diamondShopBtn);
        v("ticketsShopBtn", ticketsShopBtn);
        v("moneyShopBtn", moneyShopBtn);
        v("shopButton", shopButton);
        v("experienceTicketsButton", experienceTicketsButton);
        v("municipalShowBtn", municipalShowBtn);
        v("newGiftBag", newGiftBag);
        v("newGiftImg", newGiftImg);
        v("starBtn", starBtn);
        v("UpgradeBtn", UpgradeBtn);
        v("managerBundle", managerBundle);
        v("turntableBtn", turntableBtn);
        v("passShowBtn", passShowBtn);
        v("t3AdManagerShopBtn", t3AdManagerShopBtn);
        v("mapButton", mapButton);
        v("starProgressButton", starProgressButton);
        v("settingButton", settingButton);
        v("adsBtns", adsBtns);
        v("CollectionBtn", CollectionBtn);
        v("handBookPanel", handBookPanel);
        v("newbieGuide", newbieGuide);
        v("WordTip", WordTip);
        v("move", move);
        v("Perfabprofitani", Perfabprofitani);
        v("x2ani", x2ani);
    }
    engine::Ref<engine::GameObject> Perfabprofitani;  // template of a floating profit text
    engine::Ref<engine::GameObject> x2ani;            // template of a head badge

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
    void TestFlyStar(int /*kind*/) override { ++starFlights; }
    void AllMapProgress(int world) override;
    // Dims the balances and the shop and offer buttons while a building's level-up plays;
    // nothing while the HUD is hidden.
    void BuildingUpgradeUI(bool show) override;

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
    // Whether each row of the feature gate has opened in this world scene.
    static constexpr std::size_t kFeatureRows = 14;
    std::array<bool, kFeatureRows> featureOpened{};
    void OpenFeature(std::size_t row);
    void OpenShopFeature();
    void OpenCollectionFeature();
    void OpenMunicipalFeature();
    void BindStartButtons();
    // An object the HUD finds by its path below itself; nothing, with a log line, when missing.
    engine::Transform* FindPart(std::string_view path) const;
    // The object at `path` among the HUD's neighbours: beside it under its parent, or below it
    // when it is the root of its canvas.
    engine::Transform* FindNeighbour(std::string_view path) const;
    void upgradeStar(int world);
    class X2HeadAni* TakeBadge(engine::Vector3 pos);
};
