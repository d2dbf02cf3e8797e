// The shop's sections: rows bound to the catalogue, their texts, labels and store prices.

#include <string>
#include <utility>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/issuing_region.hpp"
#include "framework/log.hpp"
#include "game/shop_state.hpp"
#include "game/toast_manager.hpp"
#include "game/world.hpp"
#include "shop/shop_panel.hpp"
#include "ui/packs/manager_bundle.hpp"
#include "ui/play_ui.hpp"

namespace {

using dialog::TextAt;

// Gives null both for a missing transform and for an object without a Button, so callers can pass
// the result of a Find directly and test once.
engine::Button* ButtonOf(engine::Transform* t) {
    return t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
}

// The cost text of a buy button: its first child.
engine::Text* CostTextOf(engine::Transform* button) {
    // The child count is checked before GetChild(0), so a missing button and a button without
    // children both end as null.
    return button && button->childCount() > 0 ? TextAt(button->GetChild(0), "") : nullptr;
}

// Accepts null so that the builders can pass Section(...) straight in; a section or row the scene
// does not have is simply passed over.
void Show(engine::Transform* t, bool shown) {
    if (t) t->gameObject().SetActive(shown);
}

// The figure comes from the catalogue alone, without the store. The builders write it first and
// ChargeCost later overwrites many of these texts through PriceText.
std::string Dollars(const ProductBaseData& row) {
    return ShortestFloatText(row.cost) + "$";
}

// The store's price text of a row; its cost in dollars while it has no price record.
std::string PriceText(const ProductBaseData& row) {
    const ChargeProducts* charge = row.FindCharge();
    return charge ? charge->money : Dollars(row);
}

// The two parts of a reward template around its "*"; a template without one is its own first
// part.
std::pair<std::string, std::string> SplitOnce(const std::string& templ) {
    // Only the first star splits: "Up to *% more" gives "Up to " and "% more", while "a*b*c" gives
    // "a" and "b*c", which UpdataOfflineRewardText splits once more.
    const std::size_t star = templ.find('*');
    // Without this return, star + 1 would wrap from npos to 0 and the second part would repeat the
    // whole template.
    if (star == std::string::npos) return {templ, ""};
    return {templ.substr(0, star), templ.substr(star + 1)};
}

// The sprite of a row's picture, the icon its exchange window shows.
std::string IconOf(engine::Transform& row) {
    // A row without the picture, or a picture without an Image, yields an empty name and not an
    // error.
    engine::Transform* picture = row.Find("ProductBgImage");
    const auto* image = picture ? picture->gameObject().GetComponent<engine::Image>() : nullptr;
    return image ? image->sprite : "";
}

}  // namespace

// The listener holds its own name and id and keeps no reference to the row. The panel is looked up
// through its handle at click time, so a click that finds no panel does nothing. Each call adds
// another listener, so binding one button twice would start two purchases per click.
void ShopPanel::BindPurchase(engine::Button* button, const ProductBaseData& row) {
    if (!button) return;
    const engine::Ref<ShopPanel> self(this);
    button->onClick.AddListener([self, name = row.productName, id = row.productId] {
        if (ShopPanel* shop = self.get()) shop->PurchaseProduct(name, id);
    });
}

// Shows at most one tag on a buy button. Base prices win over most popular when a row is both; a
// row that is neither has its label hidden and returns before anything is registered for
// translation.
void ShopPanel::ShowLabel(engine::Transform& buyButton, const ProductBaseData& row) {
    engine::Transform* label = buyButton.Find("BuyButtonMask/Label");
    if (!label) return;
    const bool basePrices = row.IsBasePrices();
    if (!basePrices && !row.IsMostPopular()) {
        Show(label, false);
        return;
    }
    if (auto* image = label->gameObject().GetComponent<engine::Image>())
        image->sprite = basePrices ? "button_yellow" : "button_green";
    const std::string key = basePrices ? "ShopPanel_basePrices" : "ShopPanel_mostPopular";
    if (engine::Text* text = TextAt(label, "Text")) {
        // The channels are fractions of 1, so the 0 to 255 values are divided by a float; an
        // integer division would turn them all into 0.
        text->set_color(basePrices ? engine::Color{136 / 255.0f, 35 / 255.0f, 42 / 255.0f, 1}
                                   : engine::Color::White());
        text->set_text(dialog::Localized(key));
        // Remembers the text with its key so that ReloadLanguage can translate it again. The list
        // is appended to, so labelling the same button twice would leave two entries for it.
        PostOrMustText.emplace_back(text, key);
    }
    Show(label, true);
}

// Rows of a section are "Product_" + n; those past the catalogue are hidden.
void ShopPanel::BuildChests() {
    // This section is built in both variants, unlike diamonds and tickets, which are hidden where
    // IsMonetizatioin holds.
    engine::Transform* rows = Section("Chest/Product/Product");
    if (!rows) return;
    const auto& chests = Data().chestReward;
    if (engine::Transform* ad = rows->Find("Product_1")) BuildAdChest(*ad);
    // Product_1 is the ad row, so catalogue rows start at Product_2: n = 2 takes chests[0], n = 3
    // takes chests[1]. Rows are found by name, with the child count as the highest number tried,
    // so a gap in the numbering skips one row and does not stop the loop.
    for (int n = 2; n <= rows->childCount(); ++n) {
        engine::Transform* row = rows->Find("Product_" + std::to_string(n));
        if (!row) continue;
        const std::size_t k = static_cast<std::size_t>(n - 2);
        Show(row, k < chests.size());
        if (k >= chests.size()) continue;
        engine::Transform* buy = row->Find("BuyButton");
        // The cost is a bare number without the dollar sign, because the click goes to RewardChest
        // and not to a store purchase.
        dialog::SetText(CostTextOf(buy), ShortestFloatText(chests[k].cost));
        if (buy) ShowLabel(*buy, chests[k]);
        const engine::Ref<ShopPanel> self(this);
        if (engine::Button* button = ButtonOf(buy))
            button->onClick.AddListener([self, id = chests[k].productId] {
                if (ShopPanel* shop = self.get()) shop->RewardChest(id);
            });
    }
}

// Builds the ad row and the store packs, and records each bound pack in diamondsButtons for
// ChargeCost. In the monetization variant the section is hidden and the list stays empty, so
// ChargeCost has nothing to write here. Meant to run once per panel: a second run would add
// records and listeners again and shift the doubled texts further.
void ShopPanel::BuildDiamonds() {
    engine::Transform* rows = Section("Diamonds/Product");
    Show(Section("Diamonds"), !IsMonetizatioin());
    if (!rows || IsMonetizatioin()) return;
    const auto& packs = Data().diamondsDatas;
    if (engine::Transform* ad = rows->Find("Product_1")) BuildAdDiamonds(*ad);
    for (int n = 2; n <= rows->childCount(); ++n) {
        engine::Transform* row = rows->Find("Product_" + std::to_string(n));
        if (!row) continue;
        // The ad row takes Product_1, so the pack index is two less than the row number: Product_4
        // shows packs[2].
        const std::size_t k = static_cast<std::size_t>(n - 2);
        Show(row, k < packs.size());
        if (k >= packs.size()) continue;
        engine::Transform* buy = row->Find("BuyButton");
        engine::Button* button = ButtonOf(buy);
        // A row without a working button is left out before any record is made, so later code can
        // rely on buy being non-null here.
        if (!button) continue;
        DiamondsButton record;
        record.button = button;
        // Points into the catalogue's own vector, so the catalogue must not be rebuilt or resized
        // while the panel keeps this record.
        record.diamondsData = &packs[k];
        record.costText = CostTextOf(buy);
        record.rewardText = TextAt(row, "Reward/RewardCountText");
        if (engine::Transform* image = row->Find("FirstTimeImage"))
            record.firstTimeImage = &image->gameObject();
        if (engine::Transform* text = row->Find("Reward/RewardCountText/FirstTimeText"))
            record.firstTimeText = &text->gameObject();
        dialog::SetText(record.rewardText, std::to_string(packs[k].reward));
        dialog::SetText(record.costText, Dollars(packs[k]));
        // The double mark needs both conditions: the abtest_double flag is clear and this pack has
        // not been bought before. Each pack is asked separately, so buying one leaves the mark on
        // the others.
        const bool doubled = !abtest_double && IsFirstDiamondsBuy(packs[k].productId);
        dialog::SetActive(record.firstTimeImage, doubled);
        dialog::SetActive(record.firstTimeText, doubled);
        // Moves the amount left to make room for the mark: a text at x = 100 goes to 75. The shift
        // is relative to the current position, so whatever takes the mark away has to add the same
        // offset back once.
        if (doubled && record.rewardText) {
            engine::Transform& t = record.rewardText->transform();
            t.set_localPosition(t.localPosition() - engine::Vector3{kFirstTimePosOffset, 0, 0});
        }
        ShowLabel(*buy, packs[k]);
        BindPurchase(button, packs[k]);
        diamondsButtons.push_back(record);
    }
}

// The owned count is bound and written before the early return, so it is filled in even where the
// section is hidden. The text must be bound first, since SetTicktsText writes through
// ticketsCountText.
void ShopPanel::BuildTickets() {
    Show(Section("Tickets"), !IsMonetizatioin());
    engine::Transform* rows = Section("Tickets/Tickets/Product");
    ticketsCountText = TextAt(Section("Tickets/Tickets"), "TicketsCount/TicketsCountText");
    if (World* world = World::Current()) SetTicktsText(world->wallet().tickets());
    if (!rows || IsMonetizatioin()) return;
    const auto& packs = Data().ticketsDatas;
    for (int n = 1; n <= rows->childCount(); ++n) {
        engine::Transform* row = rows->Find("Product_" + std::to_string(n));
        if (!row) continue;
        // There is no ad row in this section, so the index is one less than the row number:
        // Product_1 shows packs[0].
        const std::size_t k = static_cast<std::size_t>(n - 1);
        Show(row, k < packs.size());
        if (k >= packs.size()) continue;
        engine::Transform* buy = row->Find("BuyButton");
        engine::Button* button = ButtonOf(buy);
        if (!button) continue;
        TicketsButton record;
        record.button = button;
        record.ticketsData = &packs[k];
        record.costText = CostTextOf(buy);
        record.rewardText = TextAt(row, "Reward/RewardCountText");
        dialog::SetText(record.rewardText, std::to_string(packs[k].reward));
        dialog::SetText(record.costText, Dollars(packs[k]));
        ShowLabel(*buy, packs[k]);
        BindPurchase(button, packs[k]);
        ticketsButtons.push_back(record);
    }
}

// The money and coin rows, sold for diamonds through their confirmation windows.
void ShopPanel::BuildExchangeRows(const char* section, std::size_t count) {
    // count must not exceed the length of the list chosen below, because k < count is the only
    // bound checked before that list is indexed.
    engine::Transform* rows = Section(section);
    if (!rows) return;
    // A starts-with test: a path beginning with "Money" uses the time machine rows, and every
    // other path uses the coin rows. Renaming the section in the scene and the caller therefore
    // also changes which list is read.
    const bool money = std::string_view(section).rfind("Money", 0) == 0;
    const auto& timeMachine = Data().timeMachine;
    const auto& coins = Data().coinDatas;
    for (int n = 1; n <= rows->childCount(); ++n) {
        engine::Transform* row = rows->Find("Product_" + std::to_string(n));
        if (!row) continue;
        const std::size_t k = static_cast<std::size_t>(n - 1);
        Show(row, k < count);
        if (k >= count) continue;
        // The cast gives both branches the common base type, so product refers to the catalogue
        // row itself whichever list is chosen.
        const ProductBaseData& product =
            money ? static_cast<const ProductBaseData&>(timeMachine[k]) : coins[k];
        engine::Transform* buy = row->Find("BuyButton");
        dialog::SetText(TextAt(row, "Reward/RewardCountText"), std::to_string(product.reward));
        dialog::SetText(CostTextOf(buy), ShortestFloatText(product.cost));
        if (buy) ShowLabel(*buy, product);
        // The icon is read from the row now and handed over with the index k, so the exchange
        // window shows the picture the row had when it was built.
        if (engine::Button* button = ButtonOf(buy))
            BindExchangeRow(*button, money, k, IconOf(*row));
    }
}

// Binds the starter pack's button, amounts and purchase. The button is kept in giftBagButton so
// that ChargeCost can replace the dollar figure with the store's price; in the monetization
// variant it is never set here.
void ShopPanel::BuildGiftBag() {
    Show(Section("GiftBag"), !IsMonetizatioin());
    engine::Transform* bg = Section("GiftBag/GiftBag/ProductBg");
    if (!bg || IsMonetizatioin()) return;
    const GiftBagData& row = Data().giftBagData;
    engine::Transform* buy = bg->Find("GiftBagButton");
    giftBagButton = ButtonOf(buy);
    dialog::SetText(CostTextOf(buy), Dollars(row));
    dialog::SetText(TextAt(bg, "RewardDiamond/RewardText"), std::to_string(row.rewardDiamonds));
    dialog::SetText(TextAt(bg, "RewardTicket/RewardText"), std::to_string(row.rewardTicket));
    // The button may be null when the scene lacks it; BindPurchase returns at once in that case.
    BindPurchase(giftBagButton.get(), row);
}

// Works like the gift bag section, but the second reward shown is coins and not tickets.
void ShopPanel::BuildNoAds() {
    Show(Section("NoAds"), !IsMonetizatioin());
    engine::Transform* bg = Section("NoAds/NoAds/ProductBg");
    if (!bg || IsMonetizatioin()) return;
    const GiftBagData& row = Data().noAds;
    engine::Transform* buy = bg->Find("NoAdsButton");
    noAdsButton = ButtonOf(buy);
    dialog::SetText(CostTextOf(buy), Dollars(row));
    dialog::SetText(TextAt(bg, "RewardDiamond/RewardText"), std::to_string(row.rewardDiamonds));
    dialog::SetText(TextAt(bg, "RewardCoin/RewardText"), std::to_string(row.rewardCoin));
    BindPurchase(noAdsButton.get(), row);
}

// Chooses between two layouts. The regular one shows the offline and income sections and builds
// their rows here; the monetization one hides them and hands over to BuildAllManagers. In the
// regular layout an unowned manager is sold for diamonds in the China region and through the store
// elsewhere.
void ShopPanel::BuildManagers() {
    const bool regular = !IsMonetizatioin();
    // The special manager's section is shown only where the scene shows it.
    for (const char* section : {"OfflineManager", "IncomeManger"})
        Show(Section(section), regular);
    if (!regular) Show(Section("Special Manager"), false);
    Show(Section("AllManager"), !regular);
    if (!regular) {
        BuildAllManagers();
        return;
    }
    const bool china = IssuingRegion::issuingRegion == IssuingRegionType::CHINA;
    struct Kind {
        const char* rows;
        const std::vector<ManagerProductData>* products;
        std::vector<engine::Ref<engine::Button>>* buttons;
    };
    const Kind kinds[] = {
        {"OfflineManager/OfflineManager", &Data().offlineDirector, &offlineDirectorButton},
        {"IncomeManger/IncomeManager", &Data().salesDirector, &incomeButton}};
    const engine::Ref<ShopPanel> self(this);
    for (const Kind& kind : kinds) {
        engine::Transform* rows = Section(kind.rows);
        if (!rows) continue;
        // Rows are taken by child order here, while ReloadLanguage finds them by the names
        // Manager_1, Manager_2 and so on. The two orders must agree in the scene, or a row would
        // sell one manager and describe another.
        for (int k = 0; k < rows->childCount(); ++k) {
            engine::Transform* row = rows->GetChild(k);
            const bool bound = static_cast<std::size_t>(k) < kind.products->size();
            Show(row, bound);
            if (!bound) continue;
            const ManagerProductData& product = (*kind.products)[static_cast<std::size_t>(k)];
            engine::Transform* state = row->Find("BG/BuyState");
            // The three children are read by position: store button, diamond button, hired
            // caption. A row with fewer is skipped.
            if (!state || state->childCount() < 3) continue;
            const bool owned = ShopState::IsBoughtDirector(product.productId);
            // Exactly one of the three states is shown. Owned shows the hired caption in every
            // region; unowned shows the diamond button in China and the store button elsewhere.
            const bool byDiamonds = china && !owned;
            engine::Transform* money = state->GetChild(0);
            engine::Transform* diamonds = state->GetChild(1);
            Show(money, !owned && !byDiamonds);
            Show(diamonds, byDiamonds);
            Show(state->GetChild(2), owned);
            engine::Button* used = ButtonOf(byDiamonds ? diamonds : money);
            if (byDiamonds) {
                dialog::SetText(TextAt(diamonds, "CostText"), std::to_string(product.diamondCost));
                if (used)
                    used->onClick.AddListener(
                        [self, id = product.productId, cost = product.diamondCost] {
                            ShopPanel* shop = self.get();
                            World* world = World::Current();
                            // Ownership is asked again at click time, because the listener stays
                            // on the button after the manager is bought and a second click must
                            // not charge again.
                            if (!shop || !world || IsBoughtDirector(id)) return;
                            // A balance equal to the cost is enough: with a cost of 300, 300
                            // diamonds buy and 299 show the toast.
                            if (world->wallet().diamonds() < cost) {
                                ToastManager::Show(dialog::Localized("Toast_NO_DIAMOND"), 1,
                                                   ResourcesType::None);
                                return;
                            }
                            // The grant comes first and the diamonds are taken only when it
                            // succeeds, so an id the catalogue does not hold costs the player
                            // nothing.
                            if (shop->RewardPurchase(id))
                                world->wallet().UseDiamonds(cost, "shop_income_manager");
                        });
            } else {
                // An owned row also comes through here. Its store button is hidden but still gets
                // a price and a listener.
                dialog::SetText(CostTextOf(money), PriceText(product));
                BindPurchase(used, product);
            }
            // A null button is stored too, since ChargeCost pairs buttons with catalogue rows by
            // position and passes over the null ones.
            kind.buttons->push_back(used);
        }
    }
}

// Hides the section and stops in the monetization variant, before the ownership check below can
// grant anything.
void ShopPanel::BuildBundle() {
    Show(Section("NoAdsAndOfflineDirector"), !IsMonetizatioin());
    if (IsMonetizatioin()) return;
    // A player who owns the bundle but not its shared offline manager receives the manager now.
    // Once it is owned the condition is false, so later builds do not grant it again.
    if (IsBoughtNoadsAndOfflineDirector() && !IsBoughtDirector(ProductId::OfflineDirectorShared))
        GrantOfflineDirector(ProductId::OfflineDirectorShared);
    engine::Transform* bg = Section("NoAdsAndOfflineDirector/Centre/ProductBg");
    if (!bg) return;
    const GiftBagData& row = Data().noadsAndOfflineDirector;
    engine::Transform* buy = bg->Find("BuyButton");
    bundleButton = ButtonOf(buy);
    dialog::SetText(CostTextOf(buy), Dollars(row));
    dialog::SetText(TextAt(bg, "RewardDiamond/RewardText"), std::to_string(row.rewardDiamonds));
    dialog::SetText(TextAt(bg, "RewardCoin/RewardText"), std::to_string(row.rewardCoin));
    if (bundleButton) {
        const engine::Ref<ShopPanel> self(this);
        // The bundle has its own purchase method, so its listener calls that and does not go
        // through BindPurchase.
        bundleButton->onClick.AddListener([self] {
            if (ShopPanel* shop = self.get()) shop->PurchaseProductNoadsAndOfflineDirector();
        });
    }
}

void ShopPanel::BuildSpecialDirector() {
    engine::Transform* bg = Section("Special Manager/Special Manager/ProductBg");
    if (!bg || IsMonetizatioin()) return;
    const GiftBagData& row = Data().specialDirector;
    engine::Transform* buy = bg->Find("BuyButton");
    specialDirectorButton = ButtonOf(buy);
    // The price is looked up by the child's name here, not as the button's first child as in the
    // other sections.
    dialog::SetText(TextAt(buy, "Text"), Dollars(row));
    dialog::SetText(TextAt(bg, "RewardDiamond/RewardText"), std::to_string(row.rewardDiamonds));
    dialog::SetText(TextAt(bg, "RewardCoin/RewardText"), std::to_string(row.rewardCoin));
    BindPurchase(specialDirectorButton.get(), row);
}

// Writes only the texts that both manager kinds share. The reward line differs by kind and comes
// from ManagerRewardText.
void ShopPanel::ManagerRowTexts(engine::Transform& row, const ManagerProductData& product) {
    dialog::SetText(TextAt(&row, "BG/ContentBg/NameText"),
                    dialog::Localized(product.langueageId_Name));
    dialog::SetText(TextAt(&row, "BG/ContentBg/ContentText"),
                    dialog::Localized(product.langueageId_Content));
    dialog::SetText(TextAt(&row, "BG/BuyState/EMPLOYED/EMPLOYED_TEXT"),
                    dialog::Localized("ShopPanel_Employed"));
}

std::string ShopPanel::ManagerRewardText(const ManagerProductData& product, bool income) {
    // The star in the translated template marks where the number goes, so each language can place
    // it freely.
    const auto [part0, part1] = SplitOnce(
        dialog::Localized(income ? "ShopPanel_Income_Reward" : "ShopPanel_Offline_Reward"));
    // The colour opens before the number and closes after the second part, so a unit following the
    // star is coloured too. Income rewards are in hundredths of a percent and lose their fraction:
    // 250 is shown as 2. Offline rewards are shown as they stand.
    return part0 + (income ? "<color=#47FF25>" : "<color=#00FF4E>") +
           std::to_string(income ? product.reward / 100 : product.reward) + part1 + "</color>";
}

void ShopPanel::SetTicktsText(int count) {
    dialog::SetText(ticketsCountText, std::to_string(count));
}

// Adds up the offline time in minutes and writes it as hours and minutes. A base of 7200 seconds
// gives 120, an owned manager with reward 2 adds 120, and 30 extra minutes from the wallet make
// 270, shown as 4 and 30.
void ShopPanel::UpdataOfflineRewardText() {
    int minutes = 0;
    if (const GameData* gd = DataCenter::Instance().gd.get())
        minutes = gd->offlineConfig.offlineMaxSeconds / 60;
    // A manager's reward is in hours, hence the factor 60, whereas the wallet's offline time is
    // added as minutes.
    for (const ManagerProductData& row : Data().offlineDirector)
        if (IsBoughtDirector(row.productId)) minutes += 60 * row.reward;
    if (World* world = World::Current()) minutes += world->wallet().offlineTime();
    const std::string templ = dialog::Localized("ShopPanel_Current_Offline_Reward");
    // The template has two stars, one for the hours and one for the minutes: "a*b*c" becomes "a",
    // "b" and "c".
    const auto [part0, rest] = SplitOnce(templ);
    const auto [part1, part2] = SplitOnce(rest);
    std::string text = part0 + "<color=#00FF4E>" + std::to_string(minutes / 60) + part1;
    // On a full hour both the minutes and the text after them are dropped, so 240 minutes read as
    // 4 with the hour unit only.
    if (minutes % 60 > 0) text += std::to_string(minutes % 60) + part2;
    dialog::SetText(TextAt(Section(IsMonetizatioin() ? "AllManager/Top" : "OfflineManager"),
                           "RewardBg/OfflineReward"),
                    text + "</color>");
}

int ShopPanel::UpdataIncomeRewardText() {
    int reward = 0;
    // The raw rewards are summed before the division, so fractions add up: 150 and 175 make 325
    // and show 3, where dividing each first would give 2.
    for (const ManagerProductData& row : Data().salesDirector)
        if (IsBoughtDirector(row.productId)) reward += row.reward;
    const int value = reward / 100;
    const auto [part0, part1] = SplitOnce(dialog::Localized("ShopPanel_Current_Income_Reward"));
    dialog::SetText(TextAt(Section(IsMonetizatioin() ? "AllManager/Top" : "IncomeManger"),
                           "RewardBg/IncomeReward"),
                    part0 + "<color=#47FF25>" + std::to_string(value) + part1 + "</color>");
    return value;
}

// Writes the translated texts again from their keys, so it can be called after every language
// change. It changes captions and reward texts but not store prices, which belong to ChargeCost. A
// new caption with a fixed place needs only a new entry in the matching table.
void ShopPanel::ReloadLanguage() {
    struct Fixed {
        const char* path;  // under the scroll content, except "Top/Text"
        const char* key;
    };
    static const Fixed texts[] = {
        {"Chest/Top/Text", "ShopPanel_ChestTopText"},
        {"Chest/Product/Bottom/Text", "ShopPanel_chestExplainText"},
        {"Chest/Product/Product/Product_1/Reward/RewardCountText", "ShopPanel_FreeChestText"},
        {"Chest/Product/Product/Product_2/Reward/RewardCountText", "ShopPanel_RareChestText"},
        {"Chest/Product/Product/Product_3/Reward/RewardCountText", "ShopPanel_EpicChestText"},
        {"Diamonds/Top/DiamondsImage/Text", "ShopPanel_DiamondsTopText"},
        {"AdsDiamonds/Top/DiamondsImage/Text", "ShopPanel_DiamondsTopText"},
        {"Tickets/Top/TicketsImage/Text", "ShopPanel_TicketsTopText"},
        {"Tickets/Tickets/Bottom/Text", "ShopPanel_TicketExplainText"},
        {"TicketsBuy/Bg/Text", "ShopPanel_CompleteText"},
        {"Money/Top/TicketsImage/Text", "ShopPanel_TimeMachine_TopText"},
        {"Money/MoneyProduct/Bottom/Text", "ShopPanel_timeMachineExplainText"},
        {"Coin/Top/TicketsImage/Text", "ShopPanel_CoinTopText"},
        {"Coin/MoneyProduct/Bottom/Text", "ShopPanel_coinExplainText"},
        {"NoAds/Top/TicketsImage/Text", "ShopPanel_NoAdsTopText"},
        {"NoAds/Top/TicketsImage/Ads_Text", "ShopPanel_AdsText"},
        {"NoAds/NoAds/ProductBg/Ads_Img/Text", "ShopPanel_AdsText"},
        {"NoAds/NoAds/Image/Text (1)", "UnitItem_OffText"},
        {"NoAds/NoAds/ProductBg/BlackBgImage/NoAdsText", "ShopPanel_NoAdsText"},
        {"NoAds/NoAds/ProductBg/BlackBgImage/ExplainText", "ShopPanel_noAdsExplainText"},
        {"GiftBag/Top/TicketsImage/Text", "ShopPanel_newbieTitleText"},
        {"GiftBag/GiftBag/ProductBg/BlackBgImage/NoAdsText", "ShopPanel_newbieBeginnerBeckText"},
        {"GiftBag/GiftBag/ProductBg/BlackBgImage/ExplainText", "ShopPanel_newbieExplainText"},
        {"NoAdsAndOfflineDirector/Top/TicketsImage/Text", "ShopPanel_ManagerBundleTopText"},
        {"NoAdsAndOfflineDirector/Centre/ProductBg/BlackBgImage/NoAdsText",
         "ShopPanel_managerBundleBeckText"},
        {"NoAdsAndOfflineDirector/Centre/ProductBg/BlackBgImage/ExplainText",
         "ShopPanel_managerBundleExplainText"},
        {"NoAdsAndOfflineDirector/Centre/Image/Text (1)", "UnitItem_ManagerBundleTopText"},
        {"OfflineManager/Top/TicketsText", "ShopPanel_offlineTitleText"},
        {"IncomeManger/Top/TicketsText", "ShopPanel_IncomeTitleText"},
    };
    // The title stays outside the scrolling content, so it is found through Part and not through
    // Section like the table's entries.
    dialog::SetText(TextAt(Part("Top"), "Text"), dialog::Localized("ShopPanel_TopText"));
    // The texts of the windows beside the panel, under the shop object.
    static const Fixed besideTexts[] = {
        {"TipsBg/Panel/Window/TipsText", "ShopPanel_buyingText"},
        {"TimeMachinePlane/BGImage/TopText", "ShopPanel_TimeMachine_TopText"},
        {"TimeMachinePlane/BGImage/Text", "ShopPanel_TimeMachine_Text"},
        {"CoinPlane/BGImage/TopText", "Coin_Text"},
        {"CoinPlane/BGImage/Text", "ShopPanel_TimeMachine_Text"},
    };
    // These windows are siblings of the panel, so their paths start at the shop object's own
    // transform.
    for (const Fixed& fixed : besideTexts)
        dialog::SetText(TextAt(&transform(), fixed.path), dialog::Localized(fixed.key));
    for (const Fixed& fixed : texts)
        dialog::SetText(TextAt(Section(fixed.path), ""), dialog::Localized(fixed.key));
    // Starts at 2 because Product_1 is the ad row. Rows the scene does not have are skipped, but a
    // pack row numbered above 7 would need this bound raised to get its caption translated.
    for (int n = 2; n <= 7; ++n)
        if (engine::Transform* row = Section("Diamonds/Product/Product_" + std::to_string(n)))
            dialog::SetText(TextAt(row, "FirstTimeImage/Text"),
                            dialog::Localized("ShopPanel_FirstTimeText"));
    struct Managers {
        const char* rows;
        const std::vector<ManagerProductData>* products;
        const char* rewardPath;
        bool income;
    };
    // Unlike the tables above, this one is not static, so the product lists are fetched from the
    // catalogue on each call.
    const Managers kinds[] = {{"OfflineManager/OfflineManager", &Data().offlineDirector,
                               "BG/OfflineImage/OfflineReward", false},
                              {"IncomeManger/IncomeManager", &Data().salesDirector,
                               "BG/CurrentEarningsImage/CurrentReward", true}};
    for (const Managers& kind : kinds) {
        for (std::size_t k = 0; k < kind.products->size(); ++k) {
            engine::Transform* row =
                Section(std::string(kind.rows) + "/Manager_" + std::to_string(k + 1));
            if (!row) continue;
            const ManagerProductData& product = (*kind.products)[k];
            ManagerRowTexts(*row, product);
            dialog::SetText(TextAt(row, "BG/BuyState/BuyButtonWithDamond/Text (Legacy)"),
                            dialog::Localized("Button_Hire"));
            dialog::SetText(TextAt(row, kind.rewardPath), ManagerRewardText(product, kind.income));
        }
    }
    ReloadAllManagersLanguage();
    // Covers the tags ShowLabel put on buy buttons, which have no fixed path because they depend
    // on the catalogue.
    for (auto& [text, key] : PostOrMustText)
        dialog::SetText(text, dialog::Localized(key));
    // The two summaries mix a translated template with a computed total, so they are calculated
    // afresh instead of being looked up by key.
    UpdataOfflineRewardText();
    UpdataIncomeRewardText();
}

// Replaces the catalogue's dollar figures with the store's prices in the shop and on the HUD. It
// can run before the store has answered, since PriceText falls back to dollars, and again
// afterwards, since it only overwrites texts. It needs the sections built first, because it works
// from the buttons they recorded.
void ShopPanel::ChargeCost() {
    const ShopData& data = Data();
    const auto write = [](engine::Text* text, const ProductBaseData& row) {
        dialog::SetText(text, PriceText(row));
    };
    for (const DiamondsButton& b : diamondsButtons)
        if (b.diamondsData) write(b.costText.get(), *b.diamondsData);
    for (const TicketsButton& b : ticketsButtons)
        if (b.ticketsData) write(b.costText.get(), *b.ticketsData);
    const auto firstChild = [](const engine::Ref<engine::Button>& button) -> engine::Text* {
        return button ? CostTextOf(&button->transform()) : nullptr;
    };
    write(firstChild(giftBagButton), data.giftBagData);
    write(firstChild(noAdsButton), data.noAds);
    const auto managers = [&](const std::vector<engine::Ref<engine::Button>>& buttons,
                              const std::vector<ManagerProductData>& rows) {
        // Bounded by both lists, because a catalogue can hold more managers than the scene has
        // rows. The list does not record how a button sells, so the diamond button is recognised
        // by its object name; its price is in diamonds and must not be overwritten with a store
        // price.
        for (std::size_t i = 0; i < buttons.size() && i < rows.size(); ++i)
            if (buttons[i] && buttons[i]->gameObject().name() != "BuyButtonWithDamond")
                write(firstChild(buttons[i]), rows[i]);
    };
    managers(offlineDirectorButton, data.offlineDirector);
    managers(incomeButton, data.salesDirector);
    write(firstChild(bundleButton), data.noadsAndOfflineDirector);
    // The HUD sells some of the same products. Its bundle pop-up uses the same catalogue row as
    // the shop's bundle section, so both are written here to show one price. Without a HUD this
    // step is skipped.
    if (PlayUI* hud = Hud()) {
        if (engine::Transform* popUp = hud->transform().Find("Manager_Bundle"))
            if (auto* bundle = popUp->gameObject().GetComponent<ManagerBundle>())
                write(firstChild(bundle->buyButton), data.noadsAndOfflineDirector);
        hud->ChangeExperienceTicketsCurrency(PriceText(data.experienceTicketsData));
        hud->PackChangeCharge();
    }
}
