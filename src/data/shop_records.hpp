#pragma once

// The shop catalogue records (file "GameData/ShopData", record `ShopJsonData`).

#include <map>
#include <memory>
#include <string>
#include <vector>

// The price record of the store bridge, declared here because the catalogue's preparation
// fills it.
struct ChargeProducts {
    bool isLocalization = false;
    std::string productId;
    std::string money;
    std::string currency;
    std::string num;
    template <class V>
    void Fields(V& v) {
        v("isLocalization", isLocalization);
        v("productId", productId);
        v("money", money);
        v("currency", currency);
        v("num", num);
    }
};

struct ProductBaseData {
    std::string productId = "000";
    std::string productName = "Null";
    int reward = 0;
    float cost = 0;
    std::string label;
    int productType = 0;
    int isLocalization = 0;

    template <class V>
    void BaseFields(V& v) {
        v("productId", productId);
        v("productName", productName);
        v("reward", reward);
        v("cost", cost);
        v("label", label);
        v("productType", productType);
        v("isLocalization", isLocalization);
    }
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
    }

    // The price record, created empty on first access; copies of a row made after that share it.
    ChargeProducts& Charge();
    void SetCharge(const ChargeProducts& value) { Charge() = value; }
    bool HasCharge() const { return static_cast<bool>(charge_); }
    // The price record, when the row has one.
    const ChargeProducts* FindCharge() const { return charge_.get(); }
    bool IsMostPopular() const;
    bool IsBasePrices() const;

  private:
    std::shared_ptr<ChargeProducts> charge_;  // not in the file
};

struct ShopAdRewardData : ProductBaseData {
    int adReward = 10;
    int adCount = 5;
    int adCD = 300;
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("adReward", adReward);
        v("adCount", adCount);
        v("adCD", adCD);
    }
};

struct DiamondsData : ProductBaseData {};
struct TicketsData : ProductBaseData {};
struct TimeMachineData : ProductBaseData {};
struct ExperienceTicketsData : ProductBaseData {};
struct NoAdsData : ProductBaseData {};

struct AdsDiamondsData : DiamondsData {
    int adCount = 5;
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("adCount", adCount);
    }
};

struct GiftBagData : ProductBaseData {
    float addResurrectionTime = 0;
    int rewardMoney = 0;
    int rewardDiamonds = 0;
    int rewardCoin = 0;
    int rewardTicket = 0;
    int rewardChestType = 0;
    int rewardChestNumber = 0;
    int noAdsDurationTime = 0;
    float Off_Number = 0;
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("addResurrectionTime", addResurrectionTime);
        v("rewardMoney", rewardMoney);
        v("rewardDiamonds", rewardDiamonds);
        v("rewardCoin", rewardCoin);
        v("rewardTicket", rewardTicket);
        v("rewardChestType", rewardChestType);
        v("rewardChestNumber", rewardChestNumber);
        v("noAdsDurationTime", noAdsDurationTime);
        v("Off_Number", Off_Number);
    }
};

struct ManagerProductData : ProductBaseData {
    std::string langueageId_Name;
    std::string langueageId_Content;
    int diamondCost = 0;
    int AdNumber = 10;
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("langueageId_Name", langueageId_Name);
        v("langueageId_Content", langueageId_Content);
        v("diamondCost", diamondCost);
        v("AdNumber", AdNumber);
    }
};

struct ShopData {
    ShopAdRewardData adChestReward;
    std::vector<ProductBaseData> chestReward;
    ShopAdRewardData adDiamondsReward;
    std::vector<DiamondsData> diamondsDatas;
    std::vector<TicketsData> ticketsDatas;
    std::vector<TimeMachineData> timeMachine;
    std::vector<ProductBaseData> coinDatas;
    GiftBagData giftBagData;
    GiftBagData noAds;
    GiftBagData premiumPass;
    ExperienceTicketsData experienceTicketsData;
    std::vector<ManagerProductData> offlineDirector;
    std::vector<ManagerProductData> salesDirector;
    GiftBagData specialDirector;
    GiftBagData noadsAndOfflineDirector;
    GiftBagData ResourcePack;
    std::vector<GiftBagData> NewbiePackList;
    GiftBagData HalloweenPack;
    GiftBagData ValentinePack;
    GiftBagData EasterPack;
    std::vector<AdsDiamondsData> adsDiamondsDatas;

    static constexpr const char* MostPopular = "MostPopular";
    static constexpr const char* BasePrices = "BasePrices";
    // Product id → product, as the last Init entered it. The map owns its entries: each is a copy
    // of its catalogue row that shares the row's price record, so a price written through the map
    // shows in the row, and the map outlives the catalogue it was filled from.
    static std::map<std::string, std::unique_ptr<ProductBaseData>> products;

    template <class V>
    void Fields(V& v) {
        v("adChestReward", adChestReward);
        v("chestReward", chestReward);
        v("adDiamondsReward", adDiamondsReward);
        v("diamondsDatas", diamondsDatas);
        v("ticketsDatas", ticketsDatas);
        v("timeMachine", timeMachine);
        v("coinDatas", coinDatas);
        v("giftBagData", giftBagData);
        v("noAds", noAds);
        v("premiumPass", premiumPass);
        v("experienceTicketsData", experienceTicketsData);
        v("offlineDirector", offlineDirector);
        v("salesDirector", salesDirector);
        v("specialDirector", specialDirector);
        v("noadsAndOfflineDirector", noadsAndOfflineDirector);
        v("ResourcePack", ResourcePack);
        v("NewbiePackList", NewbiePackList);
        v("HalloweenPack", HalloweenPack);
        v("ValentinePack", ValentinePack);
        v("EasterPack", EasterPack);
        v("adsDiamondsDatas", adsDiamondsDatas);
    }

    // Fills `products` in the catalogue order and gives every product its price record, then
    // applies `Abtest`.
    void Init();
    // "shopad_diamond" > 0: the diamond ad grants that many diamonds.
    void Abtest();
};

struct ShopJsonData {
    ShopData shopData;
    template <class V>
    void Fields(V& v) {
        v("shopData", shopData);
    }
    void Init() { shopData.Init(); }
};

// Constant product ids: the four offline managers of the catalogue's `offlineDirector` rows.
struct ProductId {
    static constexpr const char* OfflineDirector1hour = "offlinemanager_1h";
    static constexpr const char* OfflineDirector2hour = "offlinemanager_2h";
    static constexpr const char* OfflineDirector4hour = "offlinemanager_4h";
    static constexpr const char* OfflineDirector8hour = "offlinemanager_8h";
    // The id all four shared once; the shop then kept only the last row under it (8 h), so a
    // purchase saved under it is the 8 h manager's.
    static constexpr const char* OfflineDirectorShared = "offlinemanager";
};

// The shortest decimal text of a float that reads back as the same float (4.99 → "4.99").
std::string ShortestFloatText(float value);
