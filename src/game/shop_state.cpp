#include "game/shop_state.hpp"

#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"

namespace {
bool Owns(const char* productKey) {
    return engine::PreferenceStore::Current().GetInt(productKey) == 1;
}
}  // namespace

bool ShopState::IsNoAds() {
    return Owns(PrefKeys::ProductNoAds);
}

bool ShopState::IsMonetizatioin() {
    return AbTest::IsMonetizatioin();
}

bool ShopState::IsBoughtNoadsOrOfflineDirector() {
    return Owns(PrefKeys::ProductNoAds) || Owns(PrefKeys::ProductOfflineDirector) ||
           Owns(PrefKeys::ProductNoadsAndOfflineDirector);
}

bool ShopState::IsBoughtDirector(std::string_view productId) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    if (prefs.GetInt(PrefKeys::Product(productId)) == 1) return true;
    // A purchase saved under the id the offline managers once shared.
    return productId == ProductId::OfflineDirector8hour &&
           prefs.GetInt(PrefKeys::Product(ProductId::OfflineDirectorShared)) == 1;
}

const ShopData& ShopState::GetShopData() {
    if (!shopJsonData) {
        auto read = DataManager::GetInstance().ReadObject<ShopJsonData>("GameData/ShopData");
        if (!read) Log::Error("ShopState::GetShopData-> GameData/ShopData unreadable; empty shop");
        shopJsonData = std::make_unique<ShopJsonData>(read.value_or(ShopJsonData{}));
    }
    return shopJsonData->shopData;
}
