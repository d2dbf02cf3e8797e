/*
 * Turns the shop catalogue's rows into an id-indexed map of priced products. Init first collects a
 * pointer to the winning row of each id, then writes that row's price record and stores a copy in
 * the static map, and runs Abtest last.
 */
#include "data/shop_records.hpp"

#include <charconv>

#include "data/ab_test.hpp"

std::map<std::string, std::unique_ptr<ProductBaseData>> ShopData::products;

ChargeProducts& ProductBaseData::Charge() {
    if (!charge_) charge_ = std::make_shared<ChargeProducts>();
    return *charge_;
}

bool ProductBaseData::IsMostPopular() const {
    return label == ShopData::MostPopular;
}

bool ProductBaseData::IsBasePrices() const {
    return label == ShopData::BasePrices;
}

std::string ShortestFloatText(float value) {
    char buffer[64];
    // Without a format argument to_chars picks the shortest text that reads back exactly; it adds
    // no terminator, so the string is built from the two pointers.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

void ShopData::Init() {
    // The row entered last for each id.
    std::map<std::string, ProductBaseData*> rows;
    // Assignment replaces an earlier row with the same id, so the order of the enter calls decides
    // which one wins.
    auto enter = [&](ProductBaseData& p) { rows[p.productId] = &p; };
    enter(adChestReward);
    for (auto& p : chestReward)
        enter(p);
    enter(adDiamondsReward);
    for (auto& p : diamondsDatas)
        enter(p);
    for (auto& p : ticketsDatas)
        enter(p);
    for (auto& p : timeMachine)
        enter(p);
    for (auto& p : coinDatas)
        enter(p);
    enter(noAds);
    enter(giftBagData);
    enter(experienceTicketsData);
    for (auto& p : offlineDirector)
        enter(p);
    for (auto& p : salesDirector)
        enter(p);
    enter(specialDirector);
    enter(noadsAndOfflineDirector);
    enter(premiumPass);
    enter(ResourcePack);
    for (auto& p : NewbiePackList)
        enter(p);
    enter(HalloweenPack);
    enter(ValentinePack);
    enter(EasterPack);
    products.clear();
    for (auto& [id, product] : rows) {
        // Must come before the copy below, which shares the record only once it exists. A cost of
        // 4.99 gives num "4.99" and money "4.99$".
        ChargeProducts& charge = product->Charge();
        std::string text = ShortestFloatText(product->cost);
        charge.productId = id;
        charge.currency = "USD";
        charge.money = text + "$";
        charge.num = text;
        charge.isLocalization = product->isLocalization == 1;
        products.emplace(id, std::make_unique<ProductBaseData>(*product));
    }
    Abtest();
}

void ShopData::Abtest() {
    int value = AbData::Get(AbData::shopad_diamond);
    if (value > 0) adDiamondsReward.adReward = value;
}
