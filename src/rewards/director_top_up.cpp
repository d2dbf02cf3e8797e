/*
 * Prices what a manager's next step still lacks, pays for it in diamonds and carries the step out,
 * and formats the bonus and condition texts. Pay recomputes the offer through Of from the current
 * holdings, so the charge does not depend on figures worked out earlier for display. Its checks
 * come before the first change to the wallet, so a refusal there spends nothing.
 */
#include "rewards/director_top_up.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "data/data_center.hpp"
#include "framework/resources_channel.hpp"
#include "game/shop_opener.hpp"
#include "game/toast_manager.hpp"
#include "game/wallet.hpp"
#include "progression/director_manager.hpp"

namespace {

constexpr const char* kDiamondChannel = ResourcesChannel::DirecotrUpgradeCostDiamonds;

}  // namespace

DirectorTopUp DirectorTopUp::Of(const Director& director, int coinsHeld,
                                const DiamondsValue& rates) {
    DirectorTopUp t;
    if (director.IsUnlock()) {
        t.cardNeed = director.GetCurLevelNeedCardCount();
        t.coinNeed = director.GetCurLevelNeedCoinCount();
    } else {
        // A hire takes cards only, so `coinNeed` stays 0 and no coins are priced.
        t.cardNeed = director.directorData.unlockCount;
    }
    // Negative holdings count as zero and a surplus earns no credit: of 10 cards needed, holding 4
    // leaves 6 missing and holding 12 leaves 0.
    t.missingCards = std::max(0, t.cardNeed - std::max(director.exp, 0));
    t.missingCoins = std::max(0, t.coinNeed - std::max(coinsHeld, 0));
    const int cardRate =
        director.Quality() == DirectorQuality::Rare ? rates.rareCard : rates.epicCard;
    // Widened before multiplying, so a large count times its rate cannot overflow int; a negative
    // rate counts as 0.
    t.cardDiamonds = static_cast<std::int64_t>(t.missingCards) * std::max(cardRate, 0);
    t.coinDiamonds = static_cast<std::int64_t>(t.missingCoins) * std::max(rates.coin, 0);
    return t;
}

bool DirectorTopUp::Pay(Director& director) {
    Wallet* wallet = Wallet::Current();
    DirectorManager* managers = DirectorManager::Existing();
    const GameData* gd = DataCenter::Instance().gd.get();
    if (!wallet || !managers) return false;
    if (director.directorState != DirectorState::HoldButLock &&
        director.directorState != DirectorState::Unlock)
        return false;  // nothing to hire or upgrade: never charged
    const DirectorTopUp t = Of(director, wallet->coins(), gd ? gd->diamondsValue : DiamondsValue{});
    if (wallet->diamonds() < t.Price()) {
        ToastManager::Show(LanguageManager::Instance().GetNewLanguage(
                               DataCenter::Instance().Ltext.uIToastData.Toast_NO_DIAMOND),
                           1, ResourcesType::Diamond);
        if (ShopOpener* shop = ShopOpener::Current())
            shop->ShowShopPanel(ShopProductType::Diamonds, true);
        return false;
    }
    const int id = director.directorData.id;
    // Splits the step into the player's own share and the diamonds for the rest: 100 coins needed
    // with 30 missing records 70.
    managers->msg = {t.coinNeed - t.missingCoins, t.cardNeed - t.missingCards,
                     static_cast<int>(t.cardDiamonds), static_cast<int>(t.coinDiamonds)};
    // Diamonds go first, then the missing cards and coins are added, so the hire or upgrade below
    // starts from the full amounts.
    wallet->UseDiamonds(static_cast<int>(t.Price()), kDiamondChannel);
    if (t.missingCards > 0) managers->AddDirectorCards(id, t.missingCards, "director_panel");
    if (t.missingCoins > 0) wallet->AddCoin(t.missingCoins, kDiamondChannel);
    if (director.directorState == DirectorState::HoldButLock) {
        director.Unlock();
        return managers->DirectorUnlock(id);
    }
    return managers->DirectorUpgrade(id);
}

namespace DirectorTexts {

namespace {

std::string Shortest(double value) {
    std::ostringstream text;
    // Default stream formatting drops trailing zeros: 5.0 gives "5" and 12.5 gives "12.5".
    text << value;
    return text.str();
}

}  // namespace

std::string GainStep(float current, float next) {
    // Rounding to whole tenths of a per cent removes float noise: 0.10 to 0.15 gives 50, then 5.
    const double tenths = std::nearbyint(static_cast<double>(next - current) * 1000.0);
    return "+" + Shortest(tenths * 0.1) + "%";
}

std::string Gain(float value) {
    return "+" + Shortest(static_cast<double>(value) * 100.0) + "%";
}

std::string CardGain(float value) {
    char text[32];
    // Keeps the decimal that Gain drops: 0.05 gives "+5.0%" here.
    std::snprintf(text, sizeof text, "+%.1f%%", static_cast<double>(value) * 100.0);
    return text;
}

std::string NeedBuildingLevel(SystemLanguage language, const std::string& buildingName,
                              const std::string& textNeed, const std::string& textLevel,
                              int level) {
    const std::string lv = textLevel + std::to_string(level);
    // With "Need", "Mill", "Lv" and 3, Japanese puts "Mill" above "Lv3Need"; the others put "Need"
    // above "Mill Lv3", without the space in traditional Chinese.
    if (language == SystemLanguage::Japanese) return buildingName + "\n" + lv + textNeed;
    const char* gap = language == SystemLanguage::ChineseTraditional ? "" : " ";
    return textNeed + "\n" + buildingName + gap + lv;
}

}  // namespace DirectorTexts
