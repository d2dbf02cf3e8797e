// The saved purchases of the offline managers, each under its own product id.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "game/shop_state.hpp"

namespace {

TEST(ShopStatePurchases, EachOfflineManagerReadsItsOwnPurchaseAndTheSharedIdReadsAsTheLast) {
    const std::vector<std::string> managers = {
        ProductId::OfflineDirector1hour, ProductId::OfflineDirector2hour,
        ProductId::OfflineDirector4hour, ProductId::OfflineDirector8hour};
    struct Case {
        std::string saved;                // the product id saved as bought
        std::vector<bool> ownedManagers;  // 1 h, 2 h, 4 h, 8 h
    };
    const Case cases[] = {
        {ProductId::OfflineDirector1hour, {true, false, false, false}},
        {ProductId::OfflineDirector4hour, {false, false, true, false}},
        // A save from before the managers had their own ids.
        {ProductId::OfflineDirectorShared, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        auto prefs = engine::PreferenceStore::OpenInMemory();
        engine::PreferenceStore::SetCurrent(prefs.get());
        prefs->SetInt(PrefKeys::Product(c.saved), 1);
        for (std::size_t i = 0; i < managers.size(); ++i)
            EXPECT_EQ(ShopState::IsBoughtDirector(managers[i]), c.ownedManagers[i]) << managers[i];
        engine::PreferenceStore::SetCurrent(nullptr);
    }
}

}  // namespace
