#pragma once

#include <functional>
#include <memory>
#include <string>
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
#include "ui/animations/star_ui_ani.hpp"
#include "ui/resource_pack_panel.hpp"

class BuildUnlockPanel;
class RockerPanel;
namespace engine {
class Button;
}

// The main HUD. So far what the framework's effects, the wallet, the ad offers and the game
// controller's core use of it: the ad controller, the floating income texts and head badges with
// their pools, the targets of flying icons, balance bars and counter effects that keep what they
// were given, the offers that follow rewarded ads (the experience-ticket offer with its countdown
// and the gift bag) and the banner, the daily reset of the ad offers, the world tip, the start
// hook, the star bar with its star images, fill and effects, the building-upgrade controls of the
// building models, which only keep what they were asked, the new-customer button with its hint
// hand and its wiggle, the press and wiggle tweens of buttons and the opening and closing of
// ad-offer windows, the input mask, joystick and unlock dialog of the tap routing, and the world
// start's progress hook, which starts the collection book.
// The missions, building models and venues reach their part of it as a WorldHud.
class PlayUI : public WorldHud {
  public:
    static void RegisterType();
    // The HUD of the live world scene; null outside one.
    static PlayUI* Current() { return locator_ ? locator_() : nullptr; }
    // Set once by the world scene's controller, which is wired to its HUD: how it is found.
    static void SetLocator(PlayUI* (*locator)()) { locator_ = locator; }
    // Once at world start: the star bar of the world and the offers that follow rewarded ads.
    void InitStartProgress();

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
    engine::Ref<engine::Transform> diamondsText;
    engine::Ref<engine::Transform> move;  // the star bar's marker
    engine::Ref<engine::Transform> ticketsText;
    engine::Ref<engine::Transform> coinText;
    engine::Ref<engine::Transform> municipalShowBtn;

    // What the bars and effects were last given.
    int levelShown = 0;
    int moneyShown = 0;
    int diamondsShown = 0;
    int ticketsShown = 0;
    int coinShown = 0;
    int featureGateSum = 0;
    int coinTextBlows = 0;
    int diamondTextBlows = 0;
    int starMoveFx = 0;  // star flights that landed

    void UpdateUI(int level, int money, int diamonds);
    void UpdateTickets(int n);
    void UpdateCoin(int n);
    // A floating "+" (type "add") or "-" text of `num` under `parent` in `colour`, from
    // `addCoinTextPool`; nothing without a parent or a template.
    void showFloatnumber(engine::Transform* parent, engine::Color colour, int num,
                         const std::string& type);
    void MissionCompletUpdataUI(int id, int sum) override;
    // The world positions that flying icons aim at.
    engine::Vector3 CollectMoneyPosition() const;
    engine::Vector3 CollectDiamondsPosition() const;
    engine::Vector3 CollectStarMovePosition() const;
    void BlowCoinText() { ++coinTextBlows; }
    void BlowDiamondText() { ++diamondTextBlows; }
    // A star flight has landed: the marker flashes at the bar's fill and the bar pulses.
    void MoveFX();

    // ---- offers around rewarded ads and the banner ----
    engine::Ref<engine::Button> managerBundle;  // opens the manager-bundle offer
    engine::Ref<engine::Button> newGiftBag;     // opens the new gift bag
    bool isShowmanagerBundle = false;           // the manager-bundle offer is still to be shown
    bool bannerRaised = false;  // the bottom edges stand higher while a banner shows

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
        StarBarAndOfferFields(v);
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
    // The world scene's start: nothing to show yet.
    void GameStartUI() {}

    // ---- building level-ups ----
    int starFlights = 0;  // star flights started
    std::vector<bool> buildingUpgradeUIShown;
    // Stars fly from `starpos[id]` to the bar: 2 to 5 of them, worth as many.
    void TestFlyStar(int id) override;
    // The game controller's currency flight (amount, icons, start, type, channel, may double),
    // which the game's start-up fills in; unset, a star flight shows its particles only.
    static inline std::function<void(int, int, engine::Vector3, const std::string&,
                                     const std::string&, bool)>
        flyCoins;
    void AllMapProgress(int world) override;
    void BuildingUpgradeUI(bool show) override { buildingUpgradeUIShown.push_back(show); }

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
    // The star images and the fill, found under the HUD at world start.
    void FindStarBar();

    engine::Ref<ResourcePackPanel> resourcePackPanel;  // offered again as stars are won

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
    }
    template <class M>
    static void Methods(M& m) {
        m("ShowExperienceTicketsPanel", &PlayUI::ShowExperienceTicketsPanel);
    }

  private:
    static inline PlayUI* (*locator_)() = nullptr;
    // Adds the next star of `world`; false when every star is won.
    bool upgradeStar(int world);
    class X2HeadAni* TakeBadge(engine::Vector3 pos);
    // Shows the offers that the stored rewarded-ad marks call for at world start.
    void RestoreOffers();
    engine::Ref<engine::Tween> hideMoveFx_;  // the pending HideMoveFx
};
