// The facade's purchases: starting them, redelivery, local prices and the grant of each order.

#include <charconv>
#include <optional>
#include <vector>

#include "data/shop_records.hpp"
#include "framework/log.hpp"
#include "game/shop_opener.hpp"
#include "sdk/bridge/pub_sdk_base.hpp"
#include "sdk/my_torvik_sdk.hpp"
#include "sdk/sdk_manager.hpp"
#include "sdk/torvik_event_text.hpp"
#include "sdk/torvik_records.hpp"

namespace {

// The sale's amount in cents as the business event takes it: the price text times 100 in single
// precision, truncated ("4.99" → 498); nothing for a price that is no number.
std::optional<int> AmountInCents(const std::string& num) {
    float price = 0;
    const char* end = num.data() + num.size();
    const auto [stop, fault] = std::from_chars(num.data(), end, price);
    // from_chars accepts a numeric prefix, so the end must be checked as well: "4.99 USD" stops at
    // the space and yields nothing.
    if (num.empty() || fault != std::errc() || stop != end) return std::nullopt;
    const float cents = price * 100.0f;
    // Converting a float outside the range of int is undefined, so the range is tested before the
    // cast. Written as a negation, the test also rejects NaN, for which both comparisons are
    // false.
    if (!(cents > -2147483648.0f && cents < 2147483648.0f)) return std::nullopt;
    return static_cast<int>(cents);
}

}  // namespace

void MyTorvikSDK::Charge(const std::string& productId, const std::string& /*productName*/,
                         float /*money*/) {
    // Only the product id is passed on; the name and the price given by the caller are not used.
    Bridge().Charge(productId, std::nullopt);
}

void MyTorvikSDK::ChargeRecovery() {
    Bridge().ChargeRecovery();
}

void MyTorvikSDK::ChargeProducts() {
    std::vector<std::string> ids;
    // The same isLocalization test guards OnChargeProducts, so prices are requested only for
    // products that can take one.
    for (auto& [id, product] : ShopData::products)
        if (product->Charge().isLocalization) ids.push_back(id);
    Bridge().ChargeProducts(ids, [self = engine::Ref<MyTorvikSDK>(this)](
                                     int ret, const std::string&,
                                     const std::optional<std::vector<PubChargeProductData>>& list) {
        if (!self) return;
        Log::Debug("Torvik::ChargeProducts回调");
        // Without any entries the dispatcher is not called and the catalogue keeps its present
        // prices.
        if (!list || list->empty()) {
            Log::Debug("Torvik::ChargeProducts回调:datas的list列表为空或数量为0");
            return;
        }
        // `ret` is passed through unchecked; OnChargeProducts drops the list when it is not 1.
        TorvikChargeProducts prices{ret, {}};
        for (const PubChargeProductData& entry : *list)
            prices.data.push_back({false, entry.ProductId, entry.Money, entry.Currency, entry.Num});
        self->torvikSDKCallback(
            torvik::EventText(static_cast<int>(TorvikSDKEvent::ChargeProducts), prices));
    });
}

// The texts are taken by value because the routine outlives its caller's records: references would
// dangle after the first wait.
engine::Routine MyTorvikSDK::RewardIE(std::string productId, std::string orderSn,
                                      bool /*isRecovery*/) {
    // An order can be answered while no shop exists yet, so it is looked for again each frame,
    // without a limit.
    while (!ShopOpener::Current())
        co_await engine::NextFrame{};
    ShopOpener* shop = ShopOpener::Current();
    // The grant comes before ChargeFinish, so an order is never finished with the SDK while its
    // product is still owed.
    switch (shop->RewardOrder(productId, orderSn)) {
        case OrderGrant::Refused:
            Log::Error("Torvik::RewardIE: \"" + productId + "\" of order \"" + orderSn +
                       "\" was not granted; the order is not finished");
            co_return;
        case OrderGrant::AlreadyGranted:
            // The product was handed out earlier, so the order is only closed: no second grant and
            // no second sale event.
            Bridge().ChargeFinish(orderSn);
            co_return;
        case OrderGrant::Granted:
            break;
    }
    // Finished before the sale is reported, so an unreadable price costs the business event but
    // does not leave the order open.
    Bridge().ChargeFinish(orderSn);
    auto product = ShopData::products.find(productId);
    if (product != ShopData::products.end()) {
        const ::ChargeProducts& price = product->second->Charge();
        if (const std::optional<int> amount = AmountInCents(price.num))
            SDKManager::Purchase(price.currency, *amount, shop->GetProductTypeName(productId),
                                 productId, "Shop");
        else
            Log::Error("Torvik::RewardIE: the price \"" + price.num + "\" of \"" + productId +
                       "\" is no number; no business event");
    }
    co_await engine::NextFrame{};
}
