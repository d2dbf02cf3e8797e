#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "engine/transform.hpp"
#include "framework/building_text_ids.hpp"
#include "framework/log.hpp"
#include "framework/process_static.hpp"

class DataCenter;
class DirectorManager;

// The game's shared names and a few helpers: resource names, pool names, collection and
// ad-offer names (the preference keys are in framework/pref_keys.hpp), the short number format and
// the building-name lookups.
class G {
  public:
    // The live configuration of the running world.
    static DataCenter& dc;

    // Seconds (besides 1.2 s) a building upgrade waits before reopening its upgrade panel.
    static inline ProcessStatic<int> UPGRADE_UI_HIDE_OFFSET_TIME = 0;

    // The resource names the analytics events carry.
    static constexpr const char* MONEY = "Money";
    static constexpr const char* DIAMONDS = "Diamond";
    static constexpr const char* TICKETS = "Ticket";
    static constexpr const char* COIN = "Coin";
    static constexpr const char* OFFLINETIME = "OfflineTime";

    // Other names.
    static constexpr const char* CHEST = "Chest";
    static constexpr const char* MUNICIPAL = "Municipal";
    static constexpr const char* STAR = "Star";
    static constexpr const char* DIRECTOR = "director";
    static constexpr const char* INCOME = "Income";
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* USE = "use";
    static constexpr const char* ADD = "add";

    // Pool names.
    static constexpr const char* FLY_MONEY_POOL = "fly_money_pool";
    static constexpr const char* FLY_DIAMOND_POOL = "fly_diamond_pool";
    static constexpr const char* FLY_STAR_POOL = "fly_star_pool";
    static constexpr const char* FLY_COIN_POOL = "fly_coin_pool";
    static constexpr const char* FLY_TICKET_POOL = "fly_ticket_pool";
    static constexpr const char* FLY_TIME_POOL = "fly_time_pool";
    static constexpr const char* FLY_MUNICIPAL_POOL = "fly_municipal_pool";
    static constexpr const char* MUNICIPAL_POOL = "municipal_pool";

    // Collection-book building names.
    static constexpr const char* Collection_Park = "Parking";
    static constexpr const char* Collection_Embalming = "Embalming";
    static constexpr const char* Collection_Hall = "Hall";
    static constexpr const char* Collection_Farewell = "Farewell";
    static constexpr const char* Collection_Cemetery = "Cemetery";
    static constexpr const char* Collection_Vault = "Vault";
    static constexpr const char* Collection_Staff = "Staff";
    static constexpr const char* Collection_Memorial = "Memorial";
    static constexpr const char* Collection_Cremator = "Cremator";
    static constexpr const char* Collection_Lounge = "Lounge";
    static constexpr const char* Collection_Cinerarium = "Cinerarium";
    static constexpr const char* Collection_Buggy = "Buggy";
    static constexpr const char* Collection_NowReward = "NowReward";
    static constexpr const char* Collection_Init = "Init";
    static constexpr const char* Collection_Shipyard = "Shipyar";
    static constexpr const char* Collection_SaluteStand = "SaluteStand";
    static constexpr const char* Collection_Bartian = "Bartian";
    static constexpr const char* Collection_Carriage = "Carriage";
    static constexpr const char* Collection_SubsidiaryCemetery = "SubsidiaryCemetery";

    // Ad-offer record names.
    static constexpr const char* ADS_Double = "Ads_Double";
    static constexpr const char* ADS_DoubleNumber = "Ads_DoubleDiamonds";
    static constexpr const char* ADS_DoubleDiamnodsTimer = "Ads_DoubleDiamondstimer";
    static constexpr const char* ADS_Speed = "Ads_Speed";
    static constexpr const char* Ads_ReduceCosts = "Ads_ReduceCosts";
    static constexpr const char* ADS_Flows = "Ads_Flows";
    static constexpr const char* ADS_Money = "Ads_Money";
    static constexpr const char* ADS_Diamonds = "Ads_Diamonds";
    static constexpr const char* ADS_Coin = "Ads_Coin";
    static constexpr const char* ADS_MoveSpeed = "Ads_MoveSpeed";
    static constexpr const char* ADS_SpecialEven = "Ads_SpecialEven";
    static constexpr const char* ADS_SpecialEven2 = "Ads_SpecialEven2";
    static constexpr const char* ADS_VIP = "Ads_VIP";
    static constexpr const char* ADS_OFFLine = "Ads_OffLine";
    static constexpr const char* ADS_UPGRADE = "Ads_UPgrade";
    static constexpr const char* ADS_BATCHTASK = "Ads_BatchTask";

    static constexpr float FLY_COINS_DURATION = 0.5f;
    static constexpr int JEWEL_SHOW_GUIDE_COUNT = 1;
    static constexpr int UPGRADE_SUM = 300;

    // The short number of the interface: from 10,000 as thousands ("12.3K"), from 1,000,000 as
    // millions, from 1,000,000,000 as billions; two decimals below 10, else one.
    static std::string FormatNum(int num);
    // The same letters without decimals.
    static std::string FormatNumWithOut(int num);
    // Seconds as "mm:ss".
    static std::string FormatTime(int num);
    static bool Guess(float probability);
    // Destroys every child object of the container.
    static void CleanContentContainer(engine::Transform& contentContainer);
    // One debug line: "name: [ a b c ]".
    template <class Range>
    static void DebugArray(const Range& arr, std::string_view arrName);

    // The building id named by `name` (with the game's other names for some buildings), or -1.
    static int GetBuilingId(std::string_view name) { return BuildingIdByName(name); }

    // The text key of a unit or building name in the live configuration, or "NULL".
    // (A template only so that this header needs no more than the declaration of DataCenter.)
    template <class Data = DataCenter>
    static std::string GetBuilingUnitId(std::string_view name);
    // The text key of a building's display name in the manager text table, for an id given as
    // decimal text, or "NULL".
    template <class Managers = DirectorManager>
    static std::string GetBuilingUnitIdHandBook(std::string_view name);
};

template <class Range>
void G::DebugArray(const Range& arr, std::string_view arrName) {
    std::ostringstream line;
    if (!arrName.empty()) line << arrName << ": ";
    line << "[ ";
    for (const auto& element : arr)
        line << element << " ";
    line << "]";
    Log::Debug(line.str());
}

template <class Data>
std::string G::GetBuilingUnitId(std::string_view name) {
    const Data& data = dc;
    if (!data.gd) {
        Log::Warn("G::GetBuilingUnitId-> no configuration loaded");
        return "NULL";
    }
    return UnitTextId(name, data.gd->unitModle, data.gd->idBuilingDict);
}

template <class Managers>
std::string G::GetBuilingUnitIdHandBook(std::string_view name) {
    return HandBookTextId(name, Managers::Instance().DJD.directorTextData);
}
