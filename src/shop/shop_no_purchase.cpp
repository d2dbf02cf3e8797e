// The shop of the market variant without purchases: managers unlocked by the number of rewarded
// ads watched anywhere in the game, and diamond rows paid after a number of ads each.

#include <algorithm>
#include <climits>
#include <string>

#include "buildings/dialog_support.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/image.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "game/world.hpp"
#include "progression/red_dot_mgr.hpp"
#include "sdk/game_ga_event.hpp"
#include "shop/shop_ad_button.hpp"
#include "shop/shop_panel.hpp"
#include "ui/packs/t3_ad_manager_shop_btn.hpp"
#include "ui/play_ui.hpp"

namespace {

using dialog::TextAt;

// Runs the two parts of the shop that are paid for with ads. BuildAllManagers turns the shop data
// into t3DirectorDatas, one entry per manager with the ads it needs; PlayAdAfterUpdate then raises
// the stored total, copies it into the entries and grants the managers that became unlocked.
// BuildAdsDiamonds fills adsDiamondsButtons, and a click hands a record's index to
// AdsDiamondsButtonOnclick, which moves that row's own count forward in the ad's callback. Both
// kinds of count are kept in the preference store, so a build picks up earlier progress.
constexpr const char* kManagerRows = "AllManager/AllManager";

void Show(engine::Transform* t, bool shown) {
    if (t) t->gameObject().SetActive(shown);
}

// The ad-unlocked managers' rows: the offline ones, then the income ones.
struct ManagerKind {
    const char* rowPrefix;
    // Refers to the shop data's own list without copying it. Its order fixes the row names:
    // element 0 belongs to the row numbered 1.
    const std::vector<ManagerProductData>& products;
    // Only ReloadAllManagersLanguage uses this, to choose the reward text; the build treats both
    // kinds alike.
    bool income;
};

// The rewarded ads counted so far; the saved game is outside input.
int StoredAdCount() {
    return StoredNumber::ReadCount(PrefKeys::T3DirectorAdnumber);
}

// The ads watched towards an ad-diamond row of `needed` ads: always short of the count, so that
// the next ad pays at the latest.
int StoredRowCount(int k, int needed) {
    // For a row of 3 ads the upper bound is 2. The max keeps the bound at 0, not -1, when the data
    // asks for 0 ads.
    return StoredNumber::ReadInt(PrefKeys::ProductAdDiamondsCount_n(k), 0, 0,
                                 std::max(0, needed - 1));
}

}  // namespace

// Null means the list has not been built yet, which a caller can tell apart from a built but empty
// list. The pointer leads to the panel's own vector, which BuildAllManagers clears and refills.
const std::vector<T3DirectorData>* ShopPanel::T3DirectorDatas() const {
    return t3Built_ ? &t3DirectorDatas : nullptr;
}

void ShopPanel::UpdateT3Button() {
    PlayUI* hud = Hud();
    engine::Button* button = hud ? hud->t3AdManagerShopBtn.get() : nullptr;
    if (auto* window = button ? button->gameObject().GetComponent<T3AdManagerShopBtn>() : nullptr)
        window->UpdateWindow();
}

void ShopPanel::BuildAllManagers() {
    engine::Transform* rows = Section(kManagerRows);
    const int counted = StoredAdCount();
    const ManagerKind kinds[] = {{"Offline_Manager_", Data().offlineDirector, false},
                                 {"Income_Manager_", Data().salesDirector, true}};
    // A repeated build replaces the entries instead of appending a second set.
    t3DirectorDatas.clear();
    for (const ManagerKind& kind : kinds) {
        for (std::size_t k = 0; k < kind.products.size(); ++k) {
            const ManagerProductData& product = kind.products[k];
            const std::string name = kind.rowPrefix + std::to_string(k + 1);
            engine::Transform* row = rows ? rows->Find(name) : nullptr;
            if (rows && !row) Log::Warn("ShopPanel: no manager row \"" + name + "\"");
            engine::Transform* state = row ? row->Find("BG/BuyState") : nullptr;
            // Needs three children: the first is hidden, the second holds the ad button and shows
            // while the manager is not owned, the third shows once it is. With fewer, the state is
            // left as it is.
            if (state && state->childCount() >= 3) {
                const bool owned = IsBoughtDirector(product.productId);
                Show(state->GetChild(0), false);
                Show(state->GetChild(1), !owned);
                Show(state->GetChild(2), owned);
                auto* ad = state->GetChild(1)->gameObject().GetComponent<engine::Button>();
                if (!owned && ad)
                    ad->onClick.AddListener([] {
                        // The ad itself pays nothing: every paid ad counts for the managers.
                        if (World* world = World::Current())
                            world->ads().PlayAd("shop:Director", CallBack<>([] {}));
                    });
            }
            engine::Transform* bar = row ? row->Find("BG/Slider/slider") : nullptr;
            // Added even when the scene has no row for the product, so a missing row costs only
            // its display and the manager can still be reached by counting ads.
            t3DirectorDatas.emplace_back(
                product.productId, product.AdNumber, counted, TextAt(row, "BG/NunberText/Number1"),
                TextAt(row, "BG/NunberText/Number2"),
                bar ? bar->gameObject().GetComponent<engine::Image>() : nullptr);
        }
    }
    // Fewest ads first. Being stable, the sort keeps build order among equals: offline 5, offline
    // 3, income 5 becomes offline 3, offline 5, income 5.
    std::stable_sort(
        t3DirectorDatas.begin(), t3DirectorDatas.end(),
        [](const T3DirectorData& a, const T3DirectorData& b) { return a.MaxAd < b.MaxAd; });
    // Raised before the button's window updates, because T3DirectorDatas answers null until then.
    t3Built_ = true;
    UpdateT3Button();
}

void ShopPanel::PlayAdAfterUpdate() {
    if (!IsMonetizatioin()) {
        Log::Debug(
            "ShopPanel::PlayAdAfterUpdate: a paid ad; only the no-purchase variant counts it");
        return;
    }
    // The total is read from the store and not from the entries, so an ad counts even before the
    // list is built; BuildAllManagers then reads the new total.
    const int before = StoredAdCount();
    // Stops at INT_MAX, since adding one there would be signed overflow, which is undefined.
    const int count = before < INT_MAX ? before + 1 : INT_MAX;
    engine::PreferenceStore::Current().SetInt(PrefKeys::T3DirectorAdnumber, count);
    Log::Debug("ShopPanel::PlayAdAfterUpdate: rewarded ad " + std::to_string(count) +
               " counted for the managers");
    // A grant may refresh the rows; the ids to grant are taken first.
    std::vector<std::string> reached;
    for (T3DirectorData& entry : t3DirectorDatas) {
        entry.NowAd = count;
        entry.UpdateText();
        // The ownership test keeps a manager granted earlier from being granted again with each
        // later ad. IsUnlock is read after the entry has its new count and texts.
        if (entry.IsUnlock && !IsBoughtDirector(entry.Pid)) reached.push_back(entry.Pid);
    }
    for (const std::string& id : reached)
        RewardPurchase(id);
    // Comes after the grants, so the window is refreshed with the new ownership in place.
    UpdateT3Button();
}

void ShopPanel::BuildAdsDiamonds() {
    Show(Section("AdsDiamonds"), IsMonetizatioin());
    engine::Transform* rows = Section("AdsDiamonds/Product");
    if (!rows || !IsMonetizatioin()) return;
    const auto& data = Data().adsDiamondsDatas;
    const engine::Ref<ShopPanel> self(this);
    for (int k = 0; k < rows->childCount(); ++k) {
        engine::Transform* row = rows->Find("Product_" + std::to_string(k + 1));
        if (!row) continue;
        const std::size_t index = static_cast<std::size_t>(k);
        // A row in the scene with no product behind it is hidden; with 4 rows and 3 products,
        // Product_4 disappears.
        Show(row, index < data.size());
        if (index >= data.size()) continue;
        engine::Transform* buy = row->Find("BuyButton");
        engine::Button* button = buy ? buy->gameObject().GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        const AdsDiamondsData& product = data[index];
        ShopAdButton record;
        record.button = button;
        // Points into the shop data, so that data has to outlive the record.
        record.diamondsData = &product;
        record.rewardText = TextAt(row, "Reward/RewardCountText");
        record.countText = TextAt(buy, "CountText");
        record.adMaxCount = product.adCount;
        record.adCount = StoredRowCount(k, product.adCount);
        dialog::SetText(record.rewardText, std::to_string(product.reward));
        ShowLabel(*buy, product);
        // The size before push_back is the index the record is about to get. The listener keeps
        // this index and not a pointer, because a growing vector may move its records.
        const std::size_t position = adsDiamondsButtons.size();
        button->onClick.AddListener([self, position] {
            if (ShopPanel* shop = self.get()) shop->AdsDiamondsButtonOnclick(position);
        });
        adsDiamondsButtons.push_back(record);
        WriteAdsDiamondsCount(adsDiamondsButtons.back());
    }
    redDotDiamondStatus = false;
    RedDotMgr::Instance().UpdateRedDot(RedDotTag::ShopRewardDiamondTips);
}

// Writes the label as "[2/5]" for 2 ads watched out of 5. Call it after each change of adCount;
// the ad's name and the success event both reuse this text.
void ShopPanel::WriteAdsDiamondsCount(ShopAdButton& b) {
    dialog::SetText(b.countText,
                    "[" + std::to_string(b.adCount) + "/" + std::to_string(b.adMaxCount) + "]");
}

void ShopPanel::AdsDiamondsButtonOnclick(std::size_t i) {
    World* world = World::Current();
    if (i >= adsDiamondsButtons.size() || !world) return;
    const engine::Text* count = adsDiamondsButtons[i].countText.get();
    // The label goes into the ad's name, such as "shop:adsDiamondsCount:1:[2/5]"; a row without a
    // label leaves the last part empty.
    const std::string shown = count ? count->text() : "";
    const engine::Ref<ShopPanel> self(this);
    world->ads().PlayAd("shop:adsDiamondsCount:" + std::to_string(i + 1) + ":" + shown, [self, i] {
        ShopPanel* shop = self.get();
        // Checked again because the shop may be gone, or its list changed, by the time the
        // callback runs.
        if (!shop || i >= shop->adsDiamondsButtons.size()) return;
        ShopAdButton& b = shop->adsDiamondsButtons[i];
        const engine::Text* text = b.countText.get();
        // Sent before the count goes up, so the event carries the progress before this ad.
        GameGAEvent::Event("Ads_Success_ShopDiamonds_" + std::to_string(i + 1) + ":" +
                           (text ? text->text() : ""));
        b.adCount += 1;
        // With 3 ads needed and 2 counted, this ad makes 3, pays the reward and returns the row to
        // 0; from 0 it only reaches 1. The save below comes after the reset, so a full count is
        // never stored.
        if (b.adCount >= b.adMaxCount) {
            ShopAds::FlyDiamonds(b.diamondsData ? b.diamondsData->reward : 0, b.button);
            b.adCount = 0;
        }
        engine::PreferenceStore::Current().SetInt(
            PrefKeys::ProductAdDiamondsCount_n(static_cast<int>(i)), b.adCount);
        shop->WriteAdsDiamondsCount(b);
    });
}

void ShopPanel::ReloadAllManagersLanguage() {
    dialog::SetText(TextAt(Section("AllManager"), "Top/Top/TicketsText"),
                    dialog::Localized("UpgradePanel_Manager_Text"));
    engine::Transform* rows = Section(kManagerRows);
    if (!rows) return;
    const std::string watch = dialog::Localized("ShopPanel_WatchAdNumberText");
    // The prefixes and the numbering from 1 must match those in BuildAllManagers, or texts and
    // buttons land on different rows.
    const ManagerKind kinds[] = {{"Offline_Manager_", Data().offlineDirector, false},
                                 {"Income_Manager_", Data().salesDirector, true}};
    for (const ManagerKind& kind : kinds) {
        for (std::size_t k = 0; k < kind.products.size(); ++k) {
            engine::Transform* row = rows->Find(kind.rowPrefix + std::to_string(k + 1));
            if (!row) continue;
            const ManagerProductData& product = kind.products[k];
            ManagerRowTexts(*row, product);
            dialog::SetText(TextAt(row, "BG/OfflineImage/OfflineReward"),
                            ManagerRewardText(product, kind.income));
            // A fresh copy for each row, since the replacement changes it. Only the first star is
            // filled: "Watch * ads" with 5 becomes "Watch 5 ads", and a text without a star is
            // shown unchanged.
            std::string cd = watch;
            if (const std::size_t star = cd.find('*'); star != std::string::npos)
                cd.replace(star, 1, std::to_string(product.AdNumber));
            dialog::SetText(TextAt(row, "BG/CdText"), cd);
        }
    }
}
