/*
 * Builds the key texts under which the game's values are stored: fixed keys are constants, and
 * keys that vary by world, id or name come from small functions that glue numbers and names onto a
 * fixed part through `detail`. Nothing here touches the store, so a key's exact text, with its
 * case, underscores and spelling, is all that links a saved value to the code looking for it;
 * changing a text orphans what was saved under the old one. The builders return a new std::string
 * by value, so a `c_str()` taken from a result must not outlive that string.
 */
#pragma once

#include <string>
#include <string_view>

// Every key the game keeps in the preference store, grouped by the part of the game that writes
// it. In the world-bound forms `w` is the world id (1 to 3); keys without `w` are shared by all
// worlds.
namespace PrefKeys {

// The worlds `w` of the world-bound forms run from 1 to this.
inline constexpr int WorldCount = 3;

namespace detail {
// Copies `a` into an owned string and appends `b`, so the result does not depend on how long the
// views stay valid. `+=` accepts a string_view, while `+` between a string and a string_view does
// not exist before C++26. No separator is added; one that is wanted has to be part of `a`, as in
// "abtest_".
inline std::string Join(std::string_view a, std::string_view b) {
    std::string out(a);
    out += b;
    return out;
}
// Plain decimal digits without padding, so 7 gives "7" and never "07". The wide parameter takes
// int ids without loss.
inline std::string Num(long long n) {
    return std::to_string(n);
}
}  // namespace detail

// ---- framework and game data ----
inline constexpr const char* AbTestData = "abtest_data";
// `abKey` must not be "data": that would give "abtest_data", the text AbTestData already holds.
inline std::string AbTestValue(std::string_view abKey) {
    return detail::Join("abtest_", abKey);
}
inline constexpr const char* DataCenter = "data_center";
inline constexpr const char* Language = "Language";
inline constexpr const char* SystemLanguage = "SystemLanguage";
// A world's star level, 0 to SceneStarTop.
inline std::string SceneStar(int w) {
    return "Scene_Star" + detail::Num(w);
}
// The ceiling of the value stored under SceneStar, not a key. It is inclusive, so 0 to 5 makes six
// levels.
inline constexpr int SceneStarTop = 5;
inline constexpr const char* StarAll = "Star_All";

// ---- game flow ----
inline constexpr const char* World = "World";
// World 2 gives "Money2". The digit is what keeps these entries apart from LegacyMoney, whose text
// is the bare "Money".
inline std::string Money(int w) {
    return "Money" + detail::Num(w);
}
inline constexpr const char* Diamond = "Diamond";
inline constexpr const char* Coin = "Coin";
// The text starts with "product_" although it does not come from Product(); a product id of
// "ad_tickets_count" would land on this entry.
inline constexpr const char* TicketBalance = "product_ad_tickets_count";
// Three builders have similar names but separate entries: for world 1 this gives "OfflineTime1",
// PlayerOfflineTime gives "player_offline_Time_1" and OfflineTimestamp gives
// "offline_timestamp_1". A value written through one is not found through another.
inline std::string OfflineTime(int w) {
    return "OfflineTime" + detail::Num(w);
}
inline constexpr const char* Level = "Level";
inline std::string SumOfAllUnitsFloat(int w) {
    return "sumofallunits_float" + detail::Num(w);
}
inline constexpr const char* MoneyDay = "money_Day";
inline constexpr const char* MoneyTotal = "money_Total";
// Read once at start and carried over.
inline constexpr const char* LegacyMoney = "Money";
inline constexpr const char* LegacyOldDiamond = "Old_Diamond";
inline constexpr const char* LegacyTicket = "Ticket";
inline constexpr const char* LegacyVersion = "M_Version1.0.40";
// The text "LoginCount" belongs to this constant, while the constant named LoginCount holds
// "login_count". They are two entries, so check the text and not just the constant's name when
// tracing a saved value.
inline constexpr const char* ProcessLoginCounted = "LoginCount";
inline constexpr const char* LoginCount = "login_count";
inline constexpr const char* FirstLoginTime = "first_login_time";
inline constexpr const char* LoginTime = "login_time";
inline constexpr const char* DayLoginTime = "day_login_time";
inline constexpr const char* LoginTimeStamp = "login_time_stamp";
inline constexpr const char* SumAllTime = "sum_all_time";
inline constexpr const char* SumDayTime = "sum_day_time";
inline constexpr const char* GameLoginDay = "game_login_day";
inline std::string Start(int n) {
    return "Start_" + detail::Num(n);
}
inline constexpr const char* AdRewardCount = "ad_reward_count";
inline constexpr const char* AdTodayGiftpackCount = "ad_today_giftpack_count";
inline constexpr const char* AdLoginGiftpackCount = "ad_login_giftpack_count";
inline constexpr const char* RewardFirst = "reward_First";
inline std::string OfflineRevenue(int w) {
    return "offline_revenue_" + detail::Num(w);
}
inline constexpr const char* LastOffline = "last_offline";
inline std::string ReceiveRevenue(int w) {
    return "receive_revenue_" + detail::Num(w);
}

// ---- building model ----
inline std::string BuildingLevel(int w, int buildingId) {
    // World 2 and building 14 give "2_14". Two bare numbers cannot equal UnitLevel's three, but no
    // word marks the key, so a new builder must not return a bare pair in this shape.
    return detail::Num(w) + "_" + detail::Num(buildingId);
}
// The underscores keep neighbouring ids apart: (1, 12, 3) gives "1_12_3" and (1, 1, 23) gives
// "1_1_23", where both would be "1123" without them.
inline std::string UnitLevel(int w, int unitId, int unitDataId) {
    return detail::Num(w) + "_" + detail::Num(unitId) + "_" + detail::Num(unitDataId);
}
// Has no world in it: building 5 gives "BuildingUnlock_5" whatever world is live, a different
// entry from the "2:BuildingUnlock_5" that BuildingUnlock gives for world 2.
inline std::string BuildingUnlockRead(int buildingId) {
    return "BuildingUnlock_" + detail::Num(buildingId);
}
inline std::string BuildingUnlock(int w, int buildingId) {
    return detail::Num(w) + ":BuildingUnlock_" + detail::Num(buildingId);
}
// The placement follows with no separator, and an empty one leaves the bare "AdSkipCount".
inline std::string AdSkipCount(std::string_view placement) {
    return detail::Join("AdSkipCount", placement);
}
// The "_Index" suffix keeps this apart from BuildingLevel when the ids are equal: world 2 and id
// 14 give "2_14_Index" here and "2_14" there.
inline std::string RepairIndex(int w, int repairPointId) {
    return detail::Num(w) + "_" + detail::Num(repairPointId) + "_Index";
}
inline std::string UnlockFlag(std::string_view unlockId) {
    return detail::Join("unlock_", unlockId);
}

// ---- arrival and service venues ----
inline constexpr const char* AddCustomerCountDay = "addCustomerCount_Day";
inline constexpr const char* AddCustomerCountTotal = "addCustomerCount_Total";
inline constexpr const char* DeletCustomerCustomerDay = "deletcustomer_Customer_Day";
inline constexpr const char* DeletCustomerCustomerTotal = "deletcustomer_Customer_Total";
inline constexpr const char* DeletCustomerCarDay = "deletcustomer_Car_Day";
inline constexpr const char* DeletCustomerCarTotal = "deletcustomer_Car_Total";
inline std::string VipGoin(int w) {
    return "vip_goin" + detail::Num(w);
}
inline std::string ParkingCarCount(int w) {
    return "parking_car_count" + detail::Num(w);
}
inline constexpr const char* ReceptionActorCount = "reception_actor_count";
// The world leads and the sofa closes the text, so world 2 and sofa 0 give
// "2_blackmen_idle_time_0".
inline std::string BlackmenIdleTime(int w, int sofa) {
    return detail::Num(w) + "_blackmen_idle_time_" + detail::Num(sofa);
}
inline std::string PlayerOfflineTime(int w) {
    return "player_offline_Time_" + detail::Num(w);
}
inline std::string VaultGratuity(int w) {
    return "vault_gratuity" + detail::Num(w);
}
inline constexpr const char* FirstTip = "first_tip";
inline constexpr const char* AdsSpecialEven2Count = "Ads_SpecialEven2_Count";
inline constexpr const char* NewCustomer = "NEW_CUSTOMER";

// ---- actors and vehicles ----
inline constexpr const char* FirstBusPerform = "first_bus_perform";

// ---- burial, cremation and sea-burial venues ----
inline std::string CrematoriumUnlock(int w) {
    return "crematorium_unlock_" + detail::Num(w);
}
// The time has its own entry beside the unlock state: world 2 uses "crematorium_unlock_time_2" and
// "crematorium_unlock_2". The legacy keys below are the same texts without the trailing underscore
// and number, so old and new entries can exist side by side.
inline std::string CrematoriumUnlockTime(int w) {
    return "crematorium_unlock_time_" + detail::Num(w);
}
// One entry for all worlds, although the unlock state and its time are kept per world.
inline constexpr const char* CrematoriumUnlocking = "crematorium_unlocking";
inline constexpr const char* LegacyCrematoriumUnlock = "crematorium_unlock";
inline constexpr const char* LegacyCrematoriumUnlockTime = "crematorium_unlock_time";
inline constexpr const char* PortUnlock = "port_unlock";
inline constexpr const char* PortUnlockTime = "port_unlock_time";
inline constexpr const char* PortUnlocking = "port_unlocking";
inline constexpr const char* SubsidiaryCemeteryUnlock = "subsidiaryCemetery_unlock";
inline constexpr const char* SubsidiaryCemeteryUnlockTime = "subsidiaryCemetery_unlock_time";
inline constexpr const char* SubsidiaryCemeteryUnlocking = "subsidiaryCemetery_unlocking";
// The key is the numbers alone, in the order world, unit, grave: (1, 20, 3) gives "1_20_3".
inline std::string GraveUsed(int w, int unitId, int grave) {
    return detail::Num(w) + "_" + detail::Num(unitId) + "_" + detail::Num(grave);
}
// One time for the whole unit, with no grave number: world 1 and unit 20 give "1_20_reset_time".
inline std::string GraveRowResetTime(int w, int unitId) {
    return detail::Num(w) + "_" + detail::Num(unitId) + "_reset_time";
}
// The unit comes before the world here, in the parameters and in the text, unlike the other
// builders that take both: unit 7 in world 2 gives "bone_ash_7_2". Both are int, so swapped
// arguments compile and silently address another entry.
inline std::string BoneAshUrns(int unitId, int w) {
    return "bone_ash_" + detail::Num(unitId) + "_" + detail::Num(w);
}

// ---- player progression ----
inline std::string NewbieGuide(int w) {
    return "NewbieGuide" + detail::Num(w);
}
// World 2 and step 5 give "World_2:NewbieGuide:5", an entry separate from the "NewbieGuide2" that
// NewbieGuide returns for the whole world.
inline std::string NewbieGuideStep(int w, int step) {
    return "World_" + detail::Num(w) + ":NewbieGuide:" + detail::Num(step);
}
inline constexpr const char* Guide = "Guide";
inline constexpr const char* GuideOpenManager = "guide_open_manager";
// The world number leads with no separator, so world 2 gives "2Missions_Save".
inline std::string MissionsSave(int w) {
    return detail::Num(w) + "Missions_Save";
}
// World 2 and star 3 give "Scene_Star_Reward23". With nothing between the numbers, the key is
// unambiguous only because the world is a single digit; from world 10 on, (1, 23) and (12, 3)
// would both end in "123".
inline std::string SceneStarReward(int w, int star) {
    return "Scene_Star_Reward" + detail::Num(w) + detail::Num(star);
}
inline constexpr const char* FirstMunicipalGetReward = "first_municipal_get_reward";
inline constexpr const char* DailyLoginRewardGainedCount = "dailylogin_reward_gained_count";
inline constexpr const char* DailyLoginRewardGainedDay = "dailylogin_reward_gained_day";
// Day 3 gives "dailylogin_reward_3". The fixed keys above share the prefix but go on with
// "gained_", which a number can never produce.
inline std::string DailyLoginReward(int day) {
    return "dailylogin_reward_" + detail::Num(day);
}
inline std::string OfflineTimestamp(int w) {
    return "offline_timestamp_" + detail::Num(w);
}
inline constexpr const char* BpOpenPass = "bp_open_pass";
inline constexpr const char* BpUnlockPremium = "bp_unlock_premium";
inline constexpr const char* BpUnlockLevel = "bp_unlock_level";
inline constexpr const char* BpCurrentEx = "bp_current_ex";
inline constexpr const char* BpCurrentAllEx = "bp_current_all_ex";
inline constexpr const char* BpBattlePassTag = "bp_battle_pass_tag";
// The leading number is the pass tag, not a world: tag 4 gives "4bp_normal_reward". A different
// tag addresses a different entry, so what is saved for tag 4 stays untouched when tag 5 is used.
inline std::string BpNormalReward(int tag) {
    return detail::Num(tag) + "bp_normal_reward";
}
inline std::string BpPremiumReward(int tag) {
    return detail::Num(tag) + "bp_premium_reward";
}
inline constexpr const char* BpStartTimeStamp = "bp_start_time_stamp";

// ---- managers, collection and rewards ----
inline constexpr const char* Customer = "Customer";
inline constexpr const char* Relics = "Relics";
// The type is appended directly and its case matters; an empty type leaves the bare "NowReward".
inline std::string NowReward(std::string_view type) {
    return detail::Join("NowReward", type);
}
inline std::string HandBookSeen(std::string_view entryName) {
    return detail::Join("HandBook_", entryName);
}
inline std::string Collction(int n) {
    return "Collction" + detail::Num(n);
}
// World 2 and item 14 give "2_Card_14"; the word in the middle keeps it from matching the
// number-only building and unit keys.
inline std::string CardSeen(int w, int itemId) {
    return detail::Num(w) + "_Card_" + detail::Num(itemId);
}
inline constexpr const char* FirstChestOpen = "first_chest_open";
inline std::string DirectorExp(int id) {
    return "director_exp" + detail::Num(id);
}
inline std::string DirectorLevel(int id) {
    return "director_level" + detail::Num(id);
}
inline constexpr const char* OpenDirectorManager = "open_director_manager";
inline std::string RouletteString(int w) {
    return "roulette_string" + detail::Num(w);
}
// This one has an underscore before the world ("roulette_next_spin_time_2"), while RouletteString
// and RoulettePaynumber have none ("roulette_string2"). Build these through the functions rather
// than by hand.
inline std::string RouletteNextSpinTime(int w) {
    return "roulette_next_spin_time_" + detail::Num(w);
}
inline std::string RoulettePaynumber(int w) {
    return "roulette_paynumber" + detail::Num(w);
}
// Shared by all worlds, in contrast to the per-world pay number above it.
inline constexpr const char* RouletteResetnumber = "roulette_resetnumber";
inline constexpr const char* RouletteGuide = "RouletteGuide";
inline std::string RouletteDailyResetWord(int w) {
    return "Roulette_Daily_Reset_Word_" + detail::Num(w);
}
inline constexpr const char* GaRouletteDailyNumber = "GA_roulette_daily_number";
inline constexpr const char* GaRouletteNumber = "GA_roulette_number";
inline constexpr const char* GaRouletteDayspin = "GA_roulette_dayspin";

// ---- user interface ----
inline constexpr const char* Audio = "Audio";
inline constexpr const char* Bgm = "Bgm";
inline constexpr const char* Haptics = "Haptics";
inline constexpr const char* Camera = "Camera";
inline constexpr const char* Evaluate = "evaluate";
inline constexpr const char* FirstMunicipalBtn = "first_municipal_btn";
inline constexpr const char* Word2TipisShow = "Word2TipisShow";
inline constexpr const char* UpgradeRewardOnce = "UpgradeRewardOnce";
// The underscore between the numbers keeps (1, 23) and (12, 3) apart, as "new_item_1_23" and
// "new_item_12_3".
inline std::string NewItemSeen(int id, int n) {
    return "new_item_" + detail::Num(id) + "_" + detail::Num(n);
}
inline constexpr const char* ExperienceTicketsButtonSurplusTime =
    "experience_tickets_button_surplus_time";
inline constexpr const char* Hasdone = "hasdone";
// The number is the world, despite the word "Level": world 2 gives "Level_Complete_2".
inline std::string LevelComplete(int w) {
    return "Level_Complete_" + detail::Num(w);
}

// ---- publisher SDK bridge and analytics ----
inline std::string RetainedEvent(int n) {
    return "RetainedEvent_" + detail::Num(n);
}
inline std::string WatchRewardedEvent(int n) {
    return "WatchRewardedEvent_" + detail::Num(n);
}
inline constexpr const char* WatchRewardedAdCount = "WatchRewardedAdCount";

// ---- shop and advertising ----
inline std::string Product(std::string_view productId) {
    // The fixed product keys below are texts this builder can also produce: "no_ads" gives
    // "product_no_ads", the same entry as ProductNoAds. Editing the prefix here alone would part
    // the two.
    return detail::Join("product_", productId);
}
inline constexpr const char* ProductNoAds = "product_no_ads";
inline constexpr const char* ProductNewGiftbag = "product_new_giftbag";
inline constexpr const char* ProductOfflineDirector = "product_offline_director";
// The bundle has its own entry, so a value stored here changes neither ProductNoAds nor
// ProductOfflineDirector. Note the capital D in the text.
inline constexpr const char* ProductNoadsAndOfflineDirector = "product_noads_and_offlineDirector";
inline constexpr const char* ProductSpecialDirector = "product_special_director";
inline constexpr const char* ProductNewbiepack1 = "product_newbiepack_1";
inline constexpr const char* ProductNewbiepack2 = "product_newbiepack_2";
inline constexpr const char* ProductResourcepack1 = "product_resourcepack_1";
inline constexpr const char* ProductValentinePack = "product_valentine_pack";
inline constexpr const char* ProductHalloweenPack = "product_halloween_pack";
inline constexpr const char* ProductEasterPack = "product_easter_pack";
// A diamond product's first purchase: its own key, which no product id can reach; saves made
// before it have the mark under the product id itself.
inline std::string DiamondProductFirstPurchase(std::string_view productId) {
    return detail::Join("shop_first_buy:", productId);
}
// Returns the id unchanged, as an owned copy that stays valid after the view's source is gone.
// With no prefix to set it apart, it is meant for finding old marks; new ones belong under
// DiamondProductFirstPurchase.
inline std::string DiamondProductFirstPurchaseOld(std::string_view productId) {
    return std::string(productId);
}
// A store order whose product was granted, by its order number.
inline std::string GrantedOrder(std::string_view orderSn) {
    // The same order number always builds the same key, which is what lets a repeated order be
    // matched with its earlier mark.
    return detail::Join("shop_granted_order:", orderSn);
}
inline constexpr const char* ProductAdChestCount = "product_ad_chest_count";
inline constexpr const char* ProductAdDiamondsCount = "product_ad_diamonds_count";
// Number 3 gives "product_ad_diamonds_count3". The constant without a number is a separate entry,
// not a sum of the numbered ones.
inline std::string ProductAdDiamondsCount_n(int n) {
    return "product_ad_diamonds_count" + detail::Num(n);
}
inline constexpr const char* ProductAdChestBuyTime = "product_ad_chest_buy_time";
inline constexpr const char* ProductAdDiamondsBuyTime = "product_ad_diamonds_buy_time";
inline constexpr const char* ProductAdGiftbagBuyTime = "product_ad_giftbag_buy_time";
inline constexpr const char* FirstOpenShopChest = "first_open_shop_chest";
inline constexpr const char* ShopNewbiePackShowTime = "shop_newbie_pack_show_time";
inline constexpr const char* T3DirectorAdnumber = "t3_director_adnumber";
inline constexpr const char* RewardSecond = "reward_Second";
// World 2 and the name "X" give "2reward_X". The leading digit keeps these apart from the fixed
// "reward_First" and "reward_Second". The view is turned into a string first because `+` needs
// one.
inline std::string AdOffer(int w, std::string_view offerRecordName) {
    return detail::Num(w) + "reward_" + std::string(offerRecordName);
}

// ---- developer tools ----
inline constexpr const char* GmAddDay = "GM_ADD_DAY";
inline constexpr const char* OpenFakeShop = "open_fake_shop";
inline constexpr const char* AddVisitorButton = "add_Visitor_Button";

}  // namespace PrefKeys
