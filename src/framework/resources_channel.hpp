/*
 * Holds the fixed texts that tell analytics where a currency change came from, as constants that
 * need no instance. Most are complete channels, while those ending in an underscore or a colon
 * read as prefixes to be completed. GetVIP returns a std::string, possibly empty, so that it can
 * be joined to a channel with `+`, which two plain character pointers do not allow. Reports see
 * the text and not the constant's name, so changing a text starts a new channel there. Compare
 * channels by content, since `==` on these pointers compares addresses.
 */
#pragma once

#include <string>

// The channel strings naming the source or sink of a currency change, as reported to analytics.
class ResourcesChannel {
  public:
    // GetVIP(true) + Parking gives "vip_parking", and GetVIP(false) + Parking gives "parking".
    // Plane and VipCar already contain the prefix and would carry it twice.
    static constexpr const char* Vip = "vip_";
    static constexpr const char* ItemUpgarde = "item_upgarde_";
    // The text is spelled differently from the constant, so search reports for "scnen_upgarde_".
    static constexpr const char* SceneUpgarde = "scnen_upgarde_";
    static constexpr const char* GM = "GM";
    static constexpr const char* ShopAd = "shop_ad";
    static constexpr const char* ShopDollarBuy = "shop_dollar_buy";
    static constexpr const char* ShopGiftBuy = "shop_gift_buy";
    static constexpr const char* ShopDiamondsExchangeMoney = "shop_diamonds_exchange";
    // Same text as the money exchange above: the channel alone does not say which of the two
    // currencies was bought.
    static constexpr const char* ShopDiamondsExchangeCoin = "shop_diamonds_exchange";
    static constexpr const char* ShopNoadsAndOfflineDirector = "shop_noads_and_offlineDirector";
    static constexpr const char* ShopIncomeManager = "shop_income_manager";
    static constexpr const char* ShopOfflineManager = "shop_offline_manager";
    static constexpr const char* ShopNewbiePack = "shop_newbie_pack";
    static constexpr const char* ShopValentinePack = "shop_valentine_pack";
    static constexpr const char* Mission = "mission_";
    // A different channel from CrematoriumUnlock further down, whose text has the words the other
    // way round.
    static constexpr const char* UnlockCrematorium = "unlock_crematorium";
    static constexpr const char* CemeteryReset = "cemetery_reset";
    // Staff channels are reported as "lounge", here and in Staff below.
    static constexpr const char* StaffReset = "lounge_reset";
    static constexpr const char* FurnaceReset = "furnace_reset";
    static constexpr const char* BoneAshReset = "boneash_reset";
    static constexpr const char* Parking = "parking";
    static constexpr const char* Reception = "reception";
    static constexpr const char* Church = "church";
    static constexpr const char* Morgue = "morgue";
    static constexpr const char* Cemetery = "cemetery";
    static constexpr const char* Staff = "lounge";
    static constexpr const char* Vault = "vault";
    static constexpr const char* WhiteCar = "white_car";
    static constexpr const char* Memorial = "memorial";
    // Reported as "cremation_fire", although the matching reset is "furnace_reset".
    static constexpr const char* CremationFurnace = "cremation_fire";
    static constexpr const char* CremationBoneAsh = "cremation_boneAsh";
    static constexpr const char* CremationIdle = "cremation_idle";
    // Capital A here and in "cremation_boneAsh", but all lower case in "boneash_reset"; a
    // case-sensitive filter has to allow for both.
    static constexpr const char* BoneAsh = "boneAsh";
    static constexpr const char* Shipyard = "shipyard";
    static constexpr const char* SaluteStand = "salute_stand";
    static constexpr const char* Bartizan = "bartizan";
    static constexpr const char* Carriage = "carriage";
    static constexpr const char* CrematoriumWhiteCar = "crematorium_white_car";
    static constexpr const char* ChurchNote = "church_note";
    static constexpr const char* MorgueJewel = "morgue_jewel";
    static constexpr const char* ReceptionFlower = "reception_flower";
    static constexpr const char* DailyLogin = "daily_login";
    static constexpr const char* Plane = "vip_plane";
    static constexpr const char* VipCar = "vip_car";
    static constexpr const char* Offline = "offline_reward";
    static constexpr const char* DoubleReward = "double_reward_ad";
    static constexpr const char* Worship = "worship";
    static constexpr const char* ExperienceTicketsBuy = "experience_tickets_buy";
    static constexpr const char* DirecotrUpgrade = "direcotr_upgrade:";
    // The colon ends the shorter "direcotr_upgrade:", so a prefix match on that text does not
    // catch this channel as well.
    static constexpr const char* DirecotrUpgradeCostDiamonds = "direcotr_upgrade_cost_diamonds:";
    static constexpr const char* Chest = "chest";
    static constexpr const char* Scene_Diamonds = "scene_diamonds";
    static constexpr const char* Scene_Money = "scene_money";
    static constexpr const char* Scene_Coins = "scene_coins";
    static constexpr const char* CollectionGetMoney = "collection_money";
    static constexpr const char* CollectionGetDiamonds = "collection_diamonds";
    static constexpr const char* CollectionGetTicket = "collection_ticket";
    static constexpr const char* CollectionGetCoin = "collection_coin";
    static constexpr const char* PanelExchange = "panel_exchange";
    static constexpr const char* RepairBuilding = "repair_building";
    static constexpr const char* StarReward = "star_reward";
    static constexpr const char* CrematoriumUnlock = "crematorium_unlock";
    static constexpr const char* SubsidiaryCrematoriumUnlock = "subsidiary_crematorium_unlock";
    // The same text as PrefKeys::PortUnlock, but used as a channel name and not as a storage key;
    // the two can change independently.
    static constexpr const char* PortUnlock = "port_unlock";
    // The premium track's channel reads "advanced" in reports.
    static constexpr const char* BattlePassPreReward = "battle_pass_advanced_reward";
    static constexpr const char* BattlePassReward = "battle_pass_reward";
    static constexpr const char* BattlePassRewardAd = "battle_pass_reward_Ad";
    static constexpr const char* BattlePassSkipLevel = "battle_pass_skip_level";

    // "vip_" for a VIP customer, else the empty text; venues put it in front of their channel.
    static std::string GetVIP(bool vip) { return vip ? Vip : ""; }
};
