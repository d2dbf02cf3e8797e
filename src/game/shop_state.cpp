/*
 * Answers ownership questions from the preference store on every call, while the catalogue is read
 * once and cached. The first GetShopData call loads the base catalogue, overlays the lists picked
 * by the A/B values and runs Init, in that order; later calls return the cached object. The
 * ownership checks do not touch the catalogue.
 */
#include "game/shop_state.hpp"

#include <climits>
#include <optional>
#include <string>

#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"

namespace {

// The catalogue of an A/B variant folder; nothing when the folder has none.
std::optional<ShopData> Variant(const std::string& path) {
    auto read = DataManager::GetInstance().ReadObject<ShopJsonData>(path);
    if (!read) return std::nullopt;
    return std::move(read->shopData);
}

// Copies the lists that the stored A/B values choose from their variant catalogues.
void ApplyAbVariants(ShopData& shop) {
    // A value above 0 picks a variant folder, and just this one list is taken from its file; if
    // the file does not read, the base list stays.
    if (const int v = AbData::Get("noadsgift"); v > 0)
        if (auto variant = Variant(AbData::GetPath(v) + "ShopData")) shop.noAds = variant->noAds;
    if (const int v = AbData::Get("IAPdiamond"); v > 0)
        if (auto variant = Variant(AbData::GetPath(v) + "ShopData"))
            shop.diamondsDatas = variant->diamondsDatas;
    // Runs after the IAPdiamond swap, so with both set the diamonds list of ShopDataneigou wins.
    if (AbData::Get("neigou") == 1)
        if (auto variant = Variant(AbData::GetPath(1) + "ShopDataneigou"))
            shop.diamondsDatas = variant->diamondsDatas;
    if (const int v = AbData::Get("diamond_ad_need"); v > 0)
        if (auto variant = Variant(AbData::GetPath(v) + "ShopData"))
            shop.adsDiamondsDatas = variant->adsDiamondsDatas;
    // Counts one higher than the values above: 1 keeps the base lists, 2 reads the folder of
    // GetPath(1) and 3 that of GetPath(2).
    if (const int v = AbData::Get("manager_ad_need"); v > 1)
        if (auto variant = Variant(AbData::GetPath(v - 1) + "ShopData")) {
            shop.offlineDirector = variant->offlineDirector;
            shop.salesDirector = variant->salesDirector;
            Log::Debug("读取offlineDirector" + std::to_string(shop.offlineDirector.size()));
        }
}

}  // namespace

bool ShopState::IsOwned(std::string_view key) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    if (!prefs.HasKey(key)) return false;
    // A damaged value reads as 0 and is kept aside; a huge one stays what it is: neither is 1.
    return StoredNumber::ReadInt(prefs, key, 0, INT_MIN, INT_MAX) == 1;
}

void ShopState::SetOwned(std::string_view key) {
    engine::PreferenceStore::Current().SetInt(key, 1);
}

bool ShopState::IsNoAds() {
    return IsOwned(PrefKeys::ProductNoAds);
}

bool ShopState::IsMonetizatioin() {
    return AbTest::IsMonetizatioin();
}

bool ShopState::IsBoughtNoadsOrOfflineDirector() {
    return IsOwned(PrefKeys::ProductNoAds) ||
           IsOwned(PrefKeys::Product(ProductId::OfflineDirectorShared)) ||
           IsOwned(PrefKeys::ProductOfflineDirector) ||
           IsOwned(PrefKeys::ProductNoadsAndOfflineDirector);
}

bool ShopState::IsBoughtDirector(std::string_view productId) {
    if (IsOwned(PrefKeys::Product(productId))) return true;
    // A purchase saved under the id the offline managers once shared.
    return productId == ProductId::OfflineDirector8hour &&
           IsOwned(PrefKeys::Product(ProductId::OfflineDirectorShared));
}

const ShopData& ShopState::GetShopData() {
    // Resetting the public shopJsonData makes the next call read the files and ask the A/B values
    // again, and ends the references handed out before.
    if (!shopJsonData) {
        Log::Debug("读取ShopData");
        auto read = DataManager::GetInstance().ReadObject<ShopJsonData>("GameData/ShopData");
        if (!read) Log::Error("ShopState::GetShopData-> GameData/ShopData unreadable; empty shop");
        // An unreadable file still fills the cache, with an empty catalogue, so the read is not
        // retried on later calls; variant lists can still be copied into it.
        shopJsonData = std::make_unique<ShopJsonData>(read.value_or(ShopJsonData{}));
        ApplyAbVariants(shopJsonData->shopData);
        // Init comes last so that it works on the lists swapped in, not on those they replaced.
        shopJsonData->Init();
    }
    return shopJsonData->shopData;
}
