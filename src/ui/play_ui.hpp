#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/game_object_pool.hpp"
#include "game/world_hud.hpp"
#include "ui/ads_pickup_ui.hpp"
#include "ui/animations/star_ui_ani.hpp"
#include "ui/daily_login_panel.hpp"
#include "ui/hand_book/hand_book_ctrl.hpp"
#include "ui/packs/newbie_pack_panel.hpp"
#include "ui/packs/seasonal_pack_panel.hpp"
#include "ui/resource_pack_panel.hpp"
#include "ui/widgets/bullet_char_panel.hpp"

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
// out, and the touch mask's watchdog; the star bar with its star images, fill and effects, the
// offers that follow rewarded ads (the experience-ticket offer with its countdown and the gift
// bag), the press and wiggle tweens of buttons and the opening and closing of ad-offer windows.
// Also what the framework's effects, the wallet, the ad offers and the game controller use of it:
// the pools of floating income texts and head badges, the targets of flying icons, the world tip,
// the star flights, the new-customer button with its hint hand, and the joystick and unlock
// dialog of the tap routing. The missions, building models and venues reach their part of it as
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
    // Once at world start: the star bar of the world, the feature buttons closed, the start
    // buttons bound, the feature gate replayed and the offers that follow rewarded ads restored.
    void InitStartProgress();
    // Hides the touch mask once it has shown for 5 s outside the newbie guide.
    void FixedUpdate() override;

    // The templates of the floating gain texts and of the head badges, and their pools, made
    // from them on first use.
    engine::Ref<engine::GameObject> Perfabprofitani;
    engine::Ref<engine::GameObject> x2ani;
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
    int coinTextBlows = 0;                       // the money balance's
    int diamondTextBlows = 0;
    int coinBarTextBlows = 0;  // the coin balance's
    int starMoveFx = 0;        // star flights that landed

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
    // A floating "+" (type "add") or "-" text of `num` under `parent` in `colour`, from
    // `addCoinTextPool`; nothing without a parent or a template.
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
    void BlowCoinBarText() { ++coinBarTextBlows; }
    // A star flight has landed: the marker flashes at the bar's fill and the bar pulses.
    void MoveFX();

    // ---- offers around rewarded ads and the banner ----
    engine::Ref<engine::Button> managerBundle;  // opens the manager-bundle offer
    engine::Ref<engine::Button> newGiftBag;     // opens the new gift bag
    bool isShowmanagerBundle = false;           // the manager-bundle offer is still to be shown

    // The experience-ticket offer: a HUD button for the 24 hours after the first rewarded ad,
    // with its countdown, and the window it opens.
    static constexpr int kExperienceTicketsSeconds = 86400;
    engine::Ref<engine::Button> experienceTicketsButton;
    engine::Ref<engine::Button> buyExperienceTicketsButton;  // the window's purchase
    engine::Ref<engine::Text> experienceTicketsSurplusTimeText;
    engine::Ref<engine::Text> ExperienceTicketsPanel_Text;
    engine::Ref<engine::Text> ExperienceTicketsMoneyText;
    int experienceTicketsSurplusTime = -1;  // seconds left; -1 until computed
    std::string curTicketsPanelText = "0.99$";

    // Seconds left of the offer from its stored start, once the first rewarded ad has paid.
    void CalculateExperienceTicketsSurplusTime();
    // The one-second countdown while the button shows; at 0 the offer ends.
    void ExperienceTicketsButtonSurplusTime();
    // The first rewarded ad starts the offer now (not in the market variant without purchases).
    void OpenExperienceTicketsButton();
    void HideExperienceTicketsButton();
    // The offer's price texts and the text that quotes it.
    void ChangeExperienceTicketsCurrency(const std::string& currency);
    // The offer's window, through its pop-up, with the tickets the product gives.
    void ShowExperienceTicketsPanel();

    // Shows or hides the new-gift-bag button (hidden in the market variant without purchases and
    // while the A/B value "xinshou" is not 0).
    void SetNewGiftBagButton(bool show);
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
    engine::Ref<engine::Button> starBtn;
    engine::Ref<engine::Button> UpgradeBtn;  // the add-visitor button
    engine::Ref<engine::Button> turntableBtn;
    engine::Ref<engine::Button> passShowBtn;
    engine::Ref<engine::Button> t3AdManagerShopBtn;
    engine::Ref<engine::Image> newGiftImg;
    engine::Ref<engine::GameObject> mapButton;
    engine::Ref<engine::GameObject> settingButton;
    engine::Ref<engine::GameObject> adsBtns;  // the group of ad-offer buttons
    engine::Ref<engine::GameObject> CollectionBtn;
    engine::Ref<engine::RectTransform> handBookPanel;  // the collection book's panel
    engine::Ref<HandBookCtrl> handBookCtrl;            // the collection book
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
    void ShowMapControls() override;
    void ShowManagerButton() override;

    template <class V>
    void Fields(V& v) {
        StarBarAndOfferFields(v);
        v("adsCtrl", adsCtrl);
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
        v("municipalShowBtn", municipalShowBtn);
        v("newGiftImg", newGiftImg);
        v("starBtn", starBtn);
        v("UpgradeBtn", UpgradeBtn);
        v("managerBundle", managerBundle);
        v("turntableBtn", turntableBtn);
        v("passShowBtn", passShowBtn);
        v("t3AdManagerShopBtn", t3AdManagerShopBtn);
        v("mapButton", mapButton);
        v("settingButton", settingButton);
        v("adsBtns", adsBtns);
        v("CollectionBtn", CollectionBtn);
        v("handBookPanel", handBookPanel);
        v("handBookCtrl", handBookCtrl);
        v("newbieGuide", newbieGuide);
        v("WordTip", WordTip);
        v("tipText", tipText);
        v("progressUI", progressUI);
        v("nextButton", nextButton);
        v("startButton", startButton);
        v("bulletCharPanel", bulletCharPanel);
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
    // The world scene's start: nothing to show yet.
    void GameStartUI() {}
    // A hook of the shop's end; it has nothing to do.
    void ResultShop() {}

    // ---- hooks of the shop, the developer panel and the scene's bindings ----
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Image> progressUI;  // a fill; its parent shows and hides it
    engine::Ref<engine::Button> nextButton, startButton;
    engine::Ref<BulletCharPanel> bulletCharPanel;
    engine::Ref<DailyLogin> dailyLogin;  // the child "DailyLogin"
    // The shop button's badge, its first child.
    void SetShopRedNode(bool show);
    void WorldTipShow();
    // The developer's opening of every gated feature but the battle pass, whatever the progress.
    void OpenAllUI();
    bool GetDailyLoginShow() const;
    void ShowDailyLoginUI();
    // The tip shown, with `text` written into it first in the second form.
    void ShowTip();
    void ShowTip(const std::string& text);
    void HideTip();
    void ShowNextButton();
    void HideNextButton();
    void SetStartButton(bool shown);
    void ShowEmoji(bool isHappy);
    void ShowProgressUI();
    void HideProgressUI();
    void SetProgressUI(float value);
    // The money icon drawn over the rest of the HUD: last under the HUD's parent.
    void SetMoneyImageInFront();
    void ClickMaskBg();

    // ---- building level-ups ----
    int starFlights = 0;  // star flights started
    // Stars fly from `starpos[id]` to the bar: 2 to 5 of them, worth as many.
    void TestFlyStar(int id) override;
    // The game controller's currency flight (amount, icons, start, type, channel, may double),
    // which the game's start-up fills in; unset, a star flight shows its particles only.
    static inline std::function<void(int, int, engine::Vector3, const std::string&,
                                     const std::string&, bool)>
        flyCoins;
    void AllMapProgress(int world) override;
    // Dims the balances and the shop and offer buttons while a building's level-up plays;
    // nothing while the HUD is hidden.
    void BuildingUpgradeUI(bool show) override;

    // ---- press and attention tweens, ad-offer windows ----
    bool onceNewGuestani = true;  // the new-customer wiggle may play
    int newCustomerPerforms = 0;  // wiggles played on the new-customer button
    engine::Sprite AdsBtnOFF;     // the look of an ad window's decline button while it waits
    // A press: `btn` shrinks to 0.8 of `scale` and back, with a light pulse while "Haptics" is 1.
    void BTNPerform(engine::Transform& btn, float scale);
    // A shake of `btn` about z: -10, 0, -10, 0 degrees.
    void NewSPerform(engine::Transform& btn);
    // The new-customer button's wiggle, once until NewCustomerClose.
    void NewCustomerPerform() override;
    void NewCustomerClose() override { onceNewGuestani = true; }
    // An ad-offer window `panel` opens: its window (second child) grows in, it joins the panel
    // queue, then the watch button and the decline button pop in.
    void ADSUIaniTrue(engine::Transform& panel, engine::Button& adGainBtn,
                      engine::Button& noGainBtn);
    // The window shrinks away, then `panel` hides.
    void ADSUIaniFalse(engine::Transform& panel);

    // ---- the star bar: the progress points between the world's star levels ----
    static constexpr int kStarImages = 5;       // the star images the content is expected to have
    engine::Ref<engine::Transform> StarParent;  // "StarProgress/bg/star"
    std::vector<engine::Ref<engine::Image>> stars;  // its star images, one per star level
    engine::Sprite star_on, star_off;
    engine::Ref<engine::Image> Star_progress;   // the fill, "StarProgress/bg/progressbg/progress"
    engine::Ref<StarUIAni> StarEffect;          // the star's flight to the bar
    engine::Ref<engine::Transform> start, end;  // the marker's path along the fill
    std::vector<engine::Ref<engine::Transform>> starpos;  // where flying stars start
    engine::Ref<engine::GameObject> starProgressButton;   // the bar; its first child pulses
    float Kstar = 1;            // the world's weight of a progress point on the bar
    int minrangeline = 0;       // the points of the star level reached
    int maxrangeline = 0;       // the points of the next star level
    float starFill = 0;         // the bar's fill, 0 to 1
    bool StarNotfull = true;    // the world has a star still to win
    bool isAllStarAni = false;  // the bar's pulse runs

    // The bar's range for star level `level` (nothing changes above the fourth).
    void loadStarData(int level);
    void UpdateStarFillamount();
    // Lights the stars below `nowlevel`.
    void StarUILoad(int nowlevel);
    void AllStarAni();
    void HideMoveFx();
    // The star effect on the first star, for the developer panel.
    void StarEffectTest();
    // The next star of the current world, for the developer panel.
    void UpgradeStar();
    // The star images and the fill, found under the HUD at world start.
    void FindStarBar();

    engine::Ref<ResourcePackPanel> resourcePackPanel;  // offered again as stars are won
    engine::Ref<NewbiePackPanel> newbiePackPanel;
    engine::Ref<HalloweenPackPanel> halloweenPackPanel;
    engine::Ref<ValentinePackPanel> valentinePackPanel;
    engine::Ref<EasterPackPanel> easterPackPanel;  // the content names it "EasterPackPanel"
    // The offer packs' buy buttons take the store's prices.
    void PackChangeCharge();

    // The pop-ups of the scene's reward pickups.
    engine::Ref<Ads_CoinUI> ads_CoinUI;
    engine::Ref<Ads_DiamondsUI> ads_DiamondsUI;
    engine::Ref<Ads_MoneyUI> ads_MoneyUI;

    template <class V>
    void StarBarAndOfferFields(V& v) {
        v("Perfabprofitani", Perfabprofitani);
        v("x2ani", x2ani);
        v("profitTextTrans", profitTextTrans);
        v("profitTextColor", profitTextColor);
        v("move", move);
        v("start", start);
        v("end", end);
        v("starpos", starpos);
        v("StarEffect", StarEffect);
        v("Star_progress", Star_progress);
        v("star_on", star_on);
        v("star_off", star_off);
        v("starProgressButton", starProgressButton);
        v("experienceTicketsButton", experienceTicketsButton);
        v("buyExperienceTicketsButton", buyExperienceTicketsButton);
        v("experienceTicketsSurplusTimeText", experienceTicketsSurplusTimeText);
        v("ExperienceTicketsPanel_Text", ExperienceTicketsPanel_Text);
        v("ExperienceTicketsMoneyText", ExperienceTicketsMoneyText);
        v("newGiftBag", newGiftBag);
        v("AdsBtnOFF", AdsBtnOFF);
        v("resourcePackPanel", resourcePackPanel);
        v("newbiePackPanel", newbiePackPanel);
        v("halloweenPackPanel", halloweenPackPanel);
        v("valentinePackPanel", valentinePackPanel);
        v("EasterPackPanel", easterPackPanel);
        v("ads_CoinUI", ads_CoinUI);
        v("ads_DiamondsUI", ads_DiamondsUI);
        v("ads_MoneyUI", ads_MoneyUI);
    }
    template <class M>
    static void Methods(M& m) {
        m("ShowExperienceTicketsPanel", &PlayUI::ShowExperienceTicketsPanel);
    }

  private:
    static inline PlayUI* (*locator_)() = nullptr;
    // Whether each row of the feature gate has opened in this world scene.
    static constexpr std::size_t kFeatureRows = 14;
    static constexpr std::size_t kShopRow = 5, kBattlePassRow = 12;
    std::array<bool, kFeatureRows> featureOpened{};
    void OpenFeature(std::size_t row);
    // The shop's buttons; the developer's opening shows the manager bundle without marking it and
    // leaves the ad-manager button alone.
    void OpenShopFeature(bool developer = false);
    void OpenCollectionFeature();
    void OpenMunicipalFeature();
    void BindStartButtons();
    // An object the HUD finds by its path below itself; nothing, with a log line, when missing.
    engine::Transform* FindPart(std::string_view path) const;
    // The object at `path` among the HUD's neighbours: beside it under its parent, or below it
    // when it is the root of its canvas.
    engine::Transform* FindNeighbour(std::string_view path) const;
    // Adds the next star of `world`; false when every star is won.
    bool upgradeStar(int world);
    class X2HeadAni* TakeBadge(engine::Vector3 pos);
    // Shows the offers that the stored rewarded-ad marks call for at world start.
    void RestoreOffers();
    engine::Ref<engine::Tween> hideMoveFx_;  // the pending HideMoveFx
};
