// The shop's two ad products, the ad chest and the ad diamonds: their buttons, views per day,
// cool-downs, badges and daily reset.

#include "shop/shop_ad_button.hpp"

#include <algorithm>
#include <climits>
#include <string>

#include "buildings/dialog_support.hpp"
#include "engine/clock.hpp"
#include "engine/preference_store.hpp"
#include "engine/time.hpp"
#include "engine/ui/image.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "game/ad_offer_hooks.hpp"
#include "game/packed_date_time.hpp"
#include "game/process_state.hpp"
#include "game/time_manager.hpp"
#include "game/world.hpp"
#include "progression/red_dot_mgr.hpp"
#include "rewards/chest_ctrl.hpp"
#include "sdk/game_ga_event.hpp"
#include "shop/shop_panel.hpp"

namespace ShopAds {

// The day's count serves as both the default and the upper bound, so lowering it in the
// configuration also limits a larger count already saved. A negative perDay is taken as 0 and
// gives no views.
int ReadViewsLeft(std::string_view key, int perDay) {
    const int most = std::max(0, perDay);
    return StoredNumber::ReadInt(key, most, 0, most);
}

// The missing view is tested first, so a product that was never viewed starts ready whatever its
// count. With adCD 300 and views left, 120 seconds elapsed give 180 and 300 elapsed give 0; with
// no views left and 3600 seconds to midnight the result is 3600, however long ago the view was.
float RestoredCooldown(std::optional<std::int64_t> elapsed, int adCD, int viewsLeft,
                       int toMidnight) {
    if (!elapsed) return 0;
    if (viewsLeft <= 0) return static_cast<float>(toMidnight);
    return *elapsed < adCD ? static_cast<float>(adCD - *elapsed) : 0.0f;
}

std::optional<std::int64_t> SecondsSinceView(std::string_view key) {
    const std::optional<std::int64_t> moment = PackedDateTime::ReadStoredPast(key);
    if (!moment) return std::nullopt;
    // Whole seconds, the rest cut off: 1999 ms count as 1, so a restored cool-down can be up to a
    // second long rather than short.
    return (engine::Clock::Current().UtcMilliseconds() - *moment) / 1000;
}

bool FirstChestTaken() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    // The key is tested first because the default of 1, meant for a mark that cannot be read,
    // would otherwise report an absent mark as taken.
    return prefs.HasKey(PrefKeys::FirstOpenShopChest) &&
           StoredNumber::ReadInt(prefs, PrefKeys::FirstOpenShopChest, 1, INT_MIN, INT_MAX) != 0;
}

void FlyDiamonds(int amount, const engine::Ref<engine::Button>& from) {
    const int diamonds = std::max(0, amount);
    // One branch or the other pays, never both, so the diamonds cannot be credited twice. Without
    // hooks and without a world nothing is paid.
    if (AdOfferHooks* hooks = AdOfferHooks::Current()) {
        const engine::Vector3 start = from ? from->transform().position() : engine::Vector3::Zero();
        hooks->FlyCoins(diamonds, 10, start, "Diamond", "shop_ad", false);
    } else if (World* live = World::Current()) {
        live->wallet().AddDiamonds(diamonds, "shop_ad");
    }
}

}  // namespace ShopAds

namespace {

constexpr const char* kNormalSprite = "adDiamondsNormal";
constexpr const char* kForbiddenSprite = "adDiamondsForbidden";

void SetShown(const engine::Ref<engine::GameObject>& part, bool shown) {
    dialog::SetActive(part, shown);
}
void SetShown(const engine::Ref<engine::Text>& text, bool shown) {
    if (engine::Text* t = text.get()) t->gameObject().SetActive(shown);
}
// Reads the part's own switch, not whether it can be seen, so closing the shop does not change the
// answer. AdButtonRecordTime relies on this to remember which look a button has.
bool IsShown(const engine::Ref<engine::GameObject>& part) {
    return part && part->activeSelf();
}
bool IsShown(const engine::Ref<engine::Text>& text) {
    return text && text->gameObject().activeSelf();
}

// A missing base or path gives an empty Ref instead of failing, so a row without some of its parts
// can still be bound.
engine::Ref<engine::GameObject> PartOf(engine::Transform* base, std::string_view path) {
    engine::Transform* found = base ? base->Find(path) : nullptr;
    return found ? engine::Ref<engine::GameObject>(&found->gameObject())
                 : engine::Ref<engine::GameObject>();
}
engine::Ref<engine::Text> TextOf(engine::Transform* base, std::string_view path) {
    engine::Transform* found = base ? base->Find(path) : nullptr;
    engine::Text* text = found ? found->gameObject().GetComponent<engine::Text>() : nullptr;
    return text ? engine::Ref<engine::Text>(text) : engine::Ref<engine::Text>();
}

void SetSprite(ShopAdButton& b, const char* sprite) {
    if (engine::Button* button = b.button.get())
        if (auto* image = button->gameObject().GetComponent<engine::Image>())
            image->sprite = sprite;
}

int ToMidnight() {
    return TimeManager::Instance().GetToNextDayDistanceTime();
}

std::string WorldLog() {
    World* world = World::Current();
    return WorldContext::Label(world ? world->context().worldId : 1);
}

// Stores the moment in the packed form that SecondsSinceView reads back after a restart.
void StoreViewNow(const char* key) {
    engine::PreferenceStore::Current().SetString(
        key, PackedDateTime::Pack(engine::Clock::Current().UtcMilliseconds()));
}

void UpdateBadge(RedDotTag tag) {
    RedDotMgr::Instance().UpdateRedDot(tag);
}

}  // namespace

void ShopPanel::BindAdButton(ShopAdButton& b, engine::Transform& row, const ShopAdRewardData& data,
                             void (ShopPanel::*click)()) {
    // The paths below are names in the scene: renaming a part there leaves its Ref empty without a
    // message. The buy button is the one part whose absence is logged.
    engine::Transform* buy = row.Find("BuyButton");
    b.button = buy ? buy->gameObject().GetComponent<engine::Button>() : nullptr;
    b.rewardText = TextOf(&row, "Reward/RewardCountText");
    b.countText = TextOf(buy, "CountText");
    b.timeText = TextOf(buy, "TimeText");
    b.costText = TextOf(buy, "CostText");
    b.costText0 = PartOf(buy, "CostText");
    b.costText1 = PartOf(buy, "CostText1");
    b.adImage = PartOf(buy, "AdImage");
    b.adVolume = PartOf(buy, "AdVolume");
    b.freeText = PartOf(buy, "FreeText");
    if (!b.button) {
        Log::Warn("ShopPanel: the ad product row \"" + row.gameObject().name() +
                  "\" has no buy button");
        return;
    }
    // The listener keeps a Ref and not the bare pointer, so a click that comes after the panel is
    // gone does nothing. Listeners add up, so a row is to be bound once per built button.
    const engine::Ref<ShopPanel> self(this);
    b.button->onClick.AddListener([self, click] {
        if (ShopPanel* shop = self.get()) (shop->*click)();
    });
    ShowLabel(*buy, data);
    SetShown(b.adImage, !IsNoAds());
}

// Shows the views left against the day's count: 2 left of 5 reads "[2/5]".
void ShopPanel::WriteAdCount(ShopAdButton& b, const ShopAdRewardData& data) {
    dialog::SetText(b.countText,
                    "[" + std::to_string(b.adCount) + "/" + std::to_string(data.adCount) + "]");
}

void ShopPanel::BuildAdChest(engine::Transform& row) {
    const ShopAdRewardData& data = Data().adChestReward;
    // The count is read before the row is bound and written out, and UpdateAdButtonTime later
    // chooses the kind of cool-down by it.
    adChestButton.adCount = ShopAds::ReadViewsLeft(PrefKeys::ProductAdChestCount, data.adCount);
    BindAdButton(adChestButton, row, data, &ShopPanel::AdChestButtonOnClick);
    WriteAdCount(adChestButton, data);
    // Until the first chest is taken the button shows just its free text. AdButtonRecordTime
    // leaves this look alone while that text is shown, and AdChestButtonOnClick ends it.
    const bool free = !ShopAds::FirstChestTaken();
    if (free) {
        SetShown(adChestButton.adImage, false);
        SetShown(adChestButton.costText0, false);
        SetShown(adChestButton.costText1, false);
        SetShown(adChestButton.countText, false);
        SetShown(adChestButton.timeText, false);
    }
    SetShown(adChestButton.freeText, free);
}

void ShopPanel::BuildAdDiamonds(engine::Transform& row) {
    const ShopAdRewardData& data = Data().adDiamondsReward;
    adDiamondsButton.adCount =
        ShopAds::ReadViewsLeft(PrefKeys::ProductAdDiamondsCount, data.adCount);
    BindAdButton(adDiamondsButton, row, data, &ShopPanel::AdDiamondsButtonOnclick);
    dialog::SetText(adDiamondsButton.rewardText, std::to_string(data.adReward));
    WriteAdCount(adDiamondsButton, data);
    // The two cost texts exclude each other: CostText1 is for a player with tickets, CostText for
    // one without.
    const bool tickets = HaveTickes();
    SetShown(adDiamondsButton.costText1, tickets);
    SetShown(adDiamondsButton.costText0, !tickets);
}

void ShopPanel::RegisterAdBadges() {
    const engine::Ref<ShopPanel> self(this);
    // Builds the answer for one badge from a pointer to its status flag. The flag is read when the
    // badge asks, not now, so the code that changes a status must set the flag first and call
    // UpdateBadge after it. A panel that is gone answers false.
    const auto answer = [self](bool ShopPanel::*status) {
        return ResultCallBack<bool>([self, status] {
            const ShopPanel* shop = self.get();
            return shop && shop->*status;
        });
    };
    RedDotMgr& badges = RedDotMgr::Instance();
    badges.AddRedDotCallBack(RedDotTag::ShopRewardTips, answer(&ShopPanel::redDotStatus));
    badges.AddRedDotCallBack(RedDotTag::ShopRewardDiamondTips,
                             answer(&ShopPanel::redDotDiamondStatus));
    badges.AddRedDotCallBack(RedDotTag::ShopRewardChestTips, answer(&ShopPanel::redDotChestStatus));
}

void ShopPanel::UpdateAdButtonTime(ShopAdButton& b, const ShopAdRewardData& data, const char* key) {
    // Without a stored view the cool-down keeps the value it has.
    if (!engine::PreferenceStore::Current().HasKey(key)) return;
    if (b.adCount <= 0) Log::Debug("没有次数");
    // Midnight is asked for only when the views are used up, the one case in which
    // RestoredCooldown reads that argument.
    b.adCd = ShopAds::RestoredCooldown(ShopAds::SecondsSinceView(key), data.adCD, b.adCount,
                                       b.adCount <= 0 ? ToMidnight() : 0);
}

// Restores both cool-downs from the save, so the view counts must have been read before. It can
// raise badges but not lower them; a chest or diamond badge goes down when its ad has been
// rewarded.
void ShopPanel::UpDateProductTime() {
    UpdateAdButtonTime(adDiamondsButton, Data().adDiamondsReward,
                       PrefKeys::ProductAdDiamondsBuyTime);
    UpdateAdButtonTime(adChestButton, Data().adChestReward, PrefKeys::ProductAdChestBuyTime);
    // The common badge needs one ready product, while the two below each follow their own.
    if (adDiamondsButton.adCd <= 0 || adChestButton.adCd <= 0) {
        redDotStatus = true;
        UpdateBadge(RedDotTag::ShopRewardTips);
    }
    if (!IsMonetizatioin() && adDiamondsButton.adCd <= 0) {
        redDotDiamondStatus = true;
        UpdateBadge(RedDotTag::ShopRewardDiamondTips);
    }
    if (adChestButton.adCd <= 0) {
        redDotChestStatus = true;
        UpdateBadge(RedDotTag::ShopRewardChestTips);
    }
}

// Advances one button by a frame. Whether TimeText is shown marks the state: the switch to the
// waiting look and the switch back each run once, at the change, and not in every frame. The
// badges are raised in the switch back.
void ShopPanel::AdButtonRecordTime(ShopAdButton& b, bool chest) {
    if (b.adCd > 0) {
        b.adCd -= engine::Time::deltaTime();
        if (!IsShown(b.timeText)) {
            SetShown(b.timeText, true);
            SetShown(b.countText, false);
            SetShown(b.costText0, false);
            SetShown(b.costText1, false);
            SetShown(b.adImage, true);
            SetShown(b.adVolume, false);
            SetSprite(b, kForbiddenSprite);
        }
        // The subtraction above can go below zero in the last frame, so the shown time is held at
        // 0.
        dialog::SetText(b.timeText, TimeManager::GetTimeWithHours(std::max(0.0f, b.adCd)));
    } else if (IsShown(b.timeText)) {
        const bool tickets = HaveTickes();
        SetShown(b.timeText, false);
        SetShown(b.countText, true);
        SetShown(b.costText1, tickets);
        SetShown(b.costText0, !tickets);
        SetSprite(b, kNormalSprite);
        redDotStatus = true;
        UpdateBadge(RedDotTag::ShopRewardTips);
        if (chest) {
            redDotChestStatus = true;
            UpdateBadge(RedDotTag::ShopRewardChestTips);
        } else {
            redDotDiamondStatus = true;
            UpdateBadge(RedDotTag::ShopRewardDiamondTips);
        }
    }
    // The ready look is refreshed while the shop is open, because the tickets may be gained or
    // spent meanwhile and the button must change between its ad and its ticket look.
    if (b.adCd > 0 || !panel || !panel->activeInHierarchy()) return;
    // The free first chest has neither an ad nor a cost to show.
    if (chest && IsShown(b.freeText)) return;
    const bool tickets = HaveTickes();
    SetShown(b.adImage, !tickets);
    SetShown(b.costText0, !tickets);
    SetShown(b.adVolume, tickets);
    SetShown(b.costText1, tickets);
}

void ShopPanel::AdChestButtonOnClick() {
    ShopAdButton& b = adChestButton;
    // Both tests are needed: the cool-down may have run out while the count is still 0, until
    // ShopButtonUpData fills it again.
    if (b.adCd > 0 || b.adCount <= 0) return;
    // The first chest plays no ad, uses up no view and starts no cool-down. The mark stored at the
    // end closes this path for good.
    if (!ShopAds::FirstChestTaken()) {
        ChestCtrl::instance().OpenChests(ChestType::Free, 1, nullptr);
        WriteAdCount(b, Data().adChestReward);
        const bool tickets = HaveTickes();
        SetShown(b.freeText, false);
        SetShown(b.adImage, !tickets);
        SetShown(b.adVolume, tickets);
        SetShown(b.costText0, true);
        SetShown(b.countText, true);
        // The cool-down is not running here, so showing TimeText makes the next AdButtonRecordTime
        // take its switch back to the ready look, which hides the text again, sets the normal
        // sprite and raises the badges.
        SetShown(b.timeText, true);
        engine::PreferenceStore::Current().SetInt(PrefKeys::FirstOpenShopChest, 1);
        return;
    }
    World* world = World::Current();
    if (!world) return;
    // The reward waits for the ad's callback, by which time the shop may be gone; then no view is
    // used and no chest opens.
    const engine::Ref<ShopPanel> self(this);
    world->ads().PlayAd("shop:adChest", [self] {
        ShopPanel* shop = self.get();
        if (!shop) return;
        ShopAdButton& chest = shop->adChestButton;
        const ShopAdRewardData& data = shop->Data().adChestReward;
        StoreViewNow(PrefKeys::ProductAdChestBuyTime);
        chest.adCount = std::max(0, chest.adCount - 1);
        engine::PreferenceStore::Current().SetInt(PrefKeys::ProductAdChestCount, chest.adCount);
        // Chosen after the count went down: with 3 views before, 2 are left and adCD applies; with
        // 1 before, none is left and the wait lasts to midnight. RestoredCooldown makes the same
        // choice after a restart, from the moment and count stored above.
        chest.adCd = static_cast<float>(chest.adCount > 0 ? data.adCD : ToMidnight());
        ChestCtrl::instance().OpenChests(ChestType::Free, 1, nullptr);
        shop->WriteAdCount(chest, data);
        shop->redDotChestStatus = false;
        UpdateBadge(RedDotTag::ShopRewardChestTips);
        // Reports the views used and not those left: with 5 a day and 3 left the event carries 2.
        GameGAEvent::Event("Shop:Ad_Success_Chest_Count:" +
                           std::to_string(data.adCount - chest.adCount) + ":" + WorldLog());
    });
}

void ShopPanel::AdDiamondsButtonOnclick() {
    ShopAdButton& b = adDiamondsButton;
    World* world = World::Current();
    // All refusals come before the ad starts, so a player does not watch one that cannot pay.
    if (b.adCd > 0 || b.adCount <= 0 || !world) return;
    const engine::Ref<ShopPanel> self(this);
    world->ads().PlayAd("shop:adDiamonds", [self] {
        ShopPanel* shop = self.get();
        if (!shop) return;
        ShopAdButton& ad = shop->adDiamondsButton;
        const ShopAdRewardData& data = shop->Data().adDiamondsReward;
        // The moment and the count are stored before the diamonds fly, so a restart during the
        // flight still finds the view used.
        StoreViewNow(PrefKeys::ProductAdDiamondsBuyTime);
        ad.adCount = std::max(0, ad.adCount - 1);
        engine::PreferenceStore::Current().SetInt(PrefKeys::ProductAdDiamondsCount, ad.adCount);
        ad.adCd = static_cast<float>(ad.adCount > 0 ? data.adCD : ToMidnight());
        ShopAds::FlyDiamonds(data.adReward, ad.button);
        shop->WriteAdCount(ad, data);
        shop->redDotDiamondStatus = false;
        UpdateBadge(RedDotTag::ShopRewardDiamondTips);
        GameGAEvent::Event("Shop:Ad_Success_Diamonds_Count:" +
                           std::to_string(data.adCount - ad.adCount) + ":" + WorldLog());
    });
}

void ShopPanel::ShopButtonUpData() {
    // The flag asks for one refresh and is cleared at once, so calls that follow in the same day
    // do not fill the counts again.
    if (!refreshShop) return;
    refreshShop = false;
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const ShopAdRewardData& chest = Data().adChestReward;
    const ShopAdRewardData& diamonds = Data().adDiamondsReward;
    // Stores the full counts first and then reads them back through ReadViewsLeft, so the save and
    // the buttons agree. Running cool-downs are not touched. With views left again, a restart
    // measures the wait by adCD instead of to midnight.
    prefs.SetInt(PrefKeys::ProductAdChestCount, std::max(0, chest.adCount));
    prefs.SetInt(PrefKeys::ProductAdDiamondsCount, std::max(0, diamonds.adCount));
    adChestButton.adCount = ShopAds::ReadViewsLeft(PrefKeys::ProductAdChestCount, chest.adCount);
    adDiamondsButton.adCount =
        ShopAds::ReadViewsLeft(PrefKeys::ProductAdDiamondsCount, diamonds.adCount);
    WriteAdCount(adChestButton, chest);
    WriteAdCount(adDiamondsButton, diamonds);
    Log::Debug("商店每日刷新");
}
