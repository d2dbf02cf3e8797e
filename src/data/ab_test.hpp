#pragma once

// The A/B table and its variant swaps.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct ShopData;

class AbData {
  public:
    // Sets every one of the 65 keys of the static table to 0, in table order (the reset).
    AbData();

    // The table: exactly the 65 keys below.
    static std::map<std::string, int> abDataDic;
    // The 65 keys in table order (the reset order and the order the table is walked).
    static const std::vector<std::string>& Keys();
    // The 30 ad-offer keys, in table order.
    static const std::vector<std::string>& AdOfferKeys();
    static bool HasKey(const std::string& key);
    // The value of a key; 0 for a key the table does not hold.
    static int Get(const std::string& key);
    // The folder of a variant: 1 "GameData/BTest/" … 7 "GameData/HTest/", 8 and 9
    // "GameData/ITest/", any other value "GameData/".
    static std::string GetPath(int index);

    static constexpr const char* building_upgrade = "building_upgrade";
    static constexpr const char* mission_collection = "mission_collection";
    static constexpr const char* chest_manager = "chest_manager";
    static constexpr const char* manager_diomond = "manager_diomond";
    static constexpr const char* nopass = "nopass";
    static constexpr const char* noroulette = "noroulette";
    static constexpr const char* inter_openlevelup = "inter_openlevelup";
    static constexpr const char* startappad = "startappad";
    static constexpr const char* banner = "banner";
    static constexpr const char* income = "income";
    static constexpr const char* money = "money";
    static constexpr const char* diamond = "diamond";
    static constexpr const char* coin = "coin";
    static constexpr const char* starReward = "starreward";
    static constexpr const char* originmoney = "originmoney";
    static constexpr const char* origindiamond = "origindiamond";
    static constexpr const char* ads_ASumOfMoneyUI_retime = "a_money_ret";
    static constexpr const char* ads_ASumOfMoneyUI_notime = "a_money_not";
    static constexpr const char* ads_ASumOfDiamondsUI_retime = "a_diamond_ret";
    static constexpr const char* ads_ASumOfDiamondsUI_notime = "a_diamond_not";
    static constexpr const char* ads_SpeedFastUI_retime = "a_speedfast_ret";
    static constexpr const char* ads_SpeedFastUI_notime = "a_speedfast_not";
    static constexpr const char* ads_CustomerFlowsUI_retime = "a_cusflows_ret";
    static constexpr const char* ads_CustomerFlowsUI_notime = "a_cusflows_not";
    static constexpr const char* ads_VIPUI_retime = "a_vip_ret";
    static constexpr const char* ads_VIPUI_notime = "a_vip_not";
    static constexpr const char* ads_ReduceCostsUI_retime = "a_reduce_ret";
    static constexpr const char* ads_ReduceCostsUI_notime = "a_reduce_not";
    static constexpr const char* ads_ASumOfCoin_retime = "a_coin_ret";
    static constexpr const char* ads_ASumOfCoin_notime = "a_coin_not";
    static constexpr const char* ads_MoveSpeed_retime = "a_move_ret";
    static constexpr const char* ads_MoveSpeed_notime = "a_move_not";
    static constexpr const char* ads_SpecialEven_retime = "a_special_ret";
    static constexpr const char* ads_SpecialEven_notime = "a_special_not";
    static constexpr const char* ads_SpecialEven2_retime = "a_special2_ret";
    static constexpr const char* ads_SpecialEven2_notime = "a_special2_not";
    static constexpr const char* ads_ASumOfMoneyUI = "a_money";
    static constexpr const char* ads_ASumOfDiamondsUI = "a_diamond";
    static constexpr const char* ads_SpeedFastUI = "a_speedfast";
    static constexpr const char* ads_CustomerFlowsUI = "a_cusflows";
    static constexpr const char* ads_VIPUI = "a_vip";
    static constexpr const char* ads_ReduceCostsUI = "a_reduce";
    static constexpr const char* ads_ASumOfCoin = "a_coin";
    static constexpr const char* ads_MoveSpeed = "a_move";
    static constexpr const char* ads_SpecialEven = "a_special";
    static constexpr const char* ads_SpecialEven2 = "a_special2";
    static constexpr const char* upgrade_ad = "upgrade_ad";
    static constexpr const char* vip_nod = "vip_nod";
    static constexpr const char* shopad_diamond = "shopad_diamond";
    static constexpr const char* shop_diamondx2 = "shop_diamondx2";
    static constexpr const char* scene_diamond = "scene_diamond";
    static constexpr const char* scene_coin = "scene_coin";
    static constexpr const char* rate = "rate";
    static constexpr const char* Timemachine = "Timemachine";
    static constexpr const char* noadsgift = "noadsgift";
    static constexpr const char* taskcoin = "taskcoin";
    static constexpr const char* x2diamond = "x2diamond";
    static constexpr const char* IAPdiamond = "IAPdiamond";
    static constexpr const char* neigou = "neigou";
    static constexpr const char* resourcepack_open = "resourcepack_open";
    static constexpr const char* xinshou = "xinshou";
    static constexpr const char* monetizatioin = "monetizatioin";
    static constexpr const char* diamond_ad_need = "diamond_ad_need";
    static constexpr const char* manager_ad_need = "manager_ad_need";
    static constexpr const char* newbee = "newbee";
};

// The ad offer kinds of the swaps: position in `adsmessage` and keys.
struct AdOfferKind {
    int position;
    const char* timeKey;
    const char* noAdsKey;
    const char* lockKey;
};
const std::vector<AdOfferKind>& AdOfferKinds();

class AbTest {
  public:
    // The current table; empty until the table has been initialised in this process.
    static std::shared_ptr<AbData> abData;

    static bool IsAbTest();
    // Runs Init() when the table is empty, then returns it.
    static AbData& GetVersion();
    // Restores the table from the preferences and reloads a loaded configuration.
    static void Init();
    // Takes the SDK's answer (the table already holds its values); nothing when null.
    static void Init(const AbData* answer);
    // The default group after the time-out.
    static void DefaultInit();
    // Debug panel: stores `index` for a key of the table and restores; other keys: nothing.
    static void GMSetData(const std::string& key, int index);
    static bool IsMonetizatioin();

    // The loaded shop catalogue, or nothing; `ShopData::Abtest` runs on it after a
    // first answer or the time-out. The shop sets this when it loads its catalogue.
    static std::function<ShopData*()> loadedShopCatalogue;

    // The analytics calls the table makes, which the game's start-up fills in with the SDK's;
    // unset, nothing is reported.
    struct Analytics {
        std::function<void()> init;
        // The player's group as the value of custom dimension 2 or 3.
        std::function<void(const std::string& value, int dimension)> setCustomDimension;
        // Every value custom dimension 2 or 3 can take.
        std::function<void(const std::vector<std::string>& values, int dimension)>
            setDimensionValues;
    };
    static Analytics analytics;

    // Forgets the table of this process (tests; a new process starts this way).
    static void ResetForTests();
};
