/*
 * Keeps the managers' bonuses as fractions by effect key and applies them to incomes, timers,
 * durations and customer draws. Init must run first: it sets the known keys to 0 and then has the
 * bought managers' bonus applied. The calculations read their bonuses through Effect, where an
 * unknown key counts as 0.
 */
#include "progression/direcot_effect_data.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/game_util.hpp"
#include "framework/log.hpp"
#include "game/shop_state.hpp"
#include "progression/director_manager.hpp"

const std::array<const char*, 45> DirecotEffectData::keys = {
    parkinglotIncome,
    receptionIncome,
    receptionNewCustomer,
    receptionFlowerIncome,
    churchIncome,
    churchPianoplayerIncome,
    morgueIncome,
    morgueJewelDrop,
    morgueJewelIncome,
    staffLoungeIncome,
    staffLoungeMoveSpeed,
    cemeteryIncome,
    cemeteryEfficiency,
    electricVehicleIncome,
    vaultIncome,
    allModuleIncome,
    customerWalkSpeedAddition,
    upgradeCostReduction,
    memorialIncome,
    memorialEfficiency,
    crematorIncome,
    crematorFurnaceEfficiency,
    crematorCoolingEfficiency,
    crematorAshEfficiency,
    crematorIdleIncome,
    boneashIncome,
    buggyIncome,
    ParkingLotAllIncome,
    ReceptionAllIncome,
    ChurchAllIncome,
    MorgueAllIncome,
    StaffLoungeAllIncome,
    CemeteryAllIncome,
    VaultAllIncome,
    MemorialAllIncome,
    CremationAllIncome,
    CremationIdleAllIncome,
    BoneAshAllIncome,
    WhiteCarAllIncome,
    createShipEfficiency,
    saluteIncome,
    saluteEfficiency,
    bartizanIncome,
    bartizanEfficiency,
    carriageIncome,
};

namespace {

// A float cut toward zero to a whole number, held within the range of int.
int TruncateToInt(float value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it and for
    // values outside int.
    if (std::isnan(value)) return 0;
    constexpr float kLimit = 2147483648.0f;  // 2^31
    if (value >= kLimit) return std::numeric_limits<int>::max();
    if (value <= -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

void DirecotEffectData::Init(const std::vector<DirectorData>& directors) {
    directorEffect.clear();
    reportedMissingKeys.clear();
    for (const char* key : keys)
        directorEffect[key] = 0;
    for (const DirectorData& director : directors) {
        if (director.directorUpgradeData.empty()) continue;
        const std::vector<std::string>& firstEffects = director.directorUpgradeData.front().effect;
        if (firstEffects.empty()) continue;
        directorEffectSprite[firstEffects.front()] =
            directorEffectIconPath + director.effectSpriteName;
    }
    ShopDirectorUpdata();
}

// Sums the rewards of all bought managers anew on each call and passes on the total, not just the
// latest purchase.
void DirecotEffectData::ShopDirectorUpdata() {
    int boughtReward = 0;
    for (const ManagerProductData& product : ShopState::GetShopData().salesDirector)
        if (ShopState::IsBoughtDirector(product.productId)) boughtReward += product.reward;
    DirectorManager::DirectorEffect(allModuleIncome, FromTenThousandths(boughtReward));
}

float DirecotEffectData::Effect(std::string_view key) {
    auto it = directorEffect.find(key);
    if (it != directorEffect.end()) return it->second;
    // The insertion succeeds only the first time, so a missing key is logged once until Init
    // clears the set.
    if (reportedMissingKeys.emplace(key).second)
        Log::Error("DirecotEffectData::Effect-> no manager effect \"" + std::string(key) +
                   "\" in the table; read as 0");
    return 0;
}

// Rounds back to whole units in double, so that the float product's error does not stay in the
// result: 1500 gives the float nearest to 0.15.
float DirecotEffectData::FromTenThousandths(int units) {
    const float value = static_cast<float>(units) * 0.0001f;
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10000.0) / 10000.0);
}

int DirecotEffectData::Income(std::string_view ownKey, std::string_view venueWideKey,
                              int baseCharge) {
    return Income(ownKey, venueWideKey, static_cast<float>(baseCharge));
}

// Bonuses add up rather than multiply: 0.25, 0.5 and 0.25 on a charge of 10 give a factor of 2 and
// an income of 20. Keep the order of the additions, as each one rounds and the final cut can turn
// a tiny difference into a whole unit.
int DirecotEffectData::Income(std::string_view ownKey, std::string_view venueWideKey,
                              float baseCharge) {
    float factor = Effect(ownKey);
    factor += 1.0f;
    factor += Effect(venueWideKey);
    factor += Effect(allModuleIncome);
    return TruncateToInt(factor * baseCharge);
}

int DirecotEffectData::Income(std::string_view ownKey, int baseCharge) {
    float factor = Effect(ownKey);
    factor += 1.0f;
    factor += Effect(allModuleIncome);
    return TruncateToInt(factor * static_cast<float>(baseCharge));
}

// Speeds a timer up: at 0.25 a step of 1 counts as 1.25, so 10 seconds of work take 8.
float DirecotEffectData::TimerStep(std::string_view key, float step) {
    return step * (1.0f + Effect(key));
}

// Cuts the time itself, so the same 0.25 turns 10 into 7.5, and an effect of 1 leaves 0.
float DirecotEffectData::ShortenedDuration(std::string_view key, float duration) {
    return duration * (1.0f - Effect(key));
}

// Shuffles the caller's list in place and takes its front, so no position is drawn twice. A share
// of 0.25 gives 2.5, rounded up to 3 draws; with 20 visitors, offsets 4, 0 and 7 become 25, 21 and
// 28. The cap at the list's size keeps the loop inside it.
std::vector<int> DirecotEffectData::ExtraCustomerDraw(std::vector<int>& offsets, int visitorCount) {
    GameUtil::ShuffleCards(offsets);
    const float share = Effect(receptionNewCustomer);
    const float offsetCount = static_cast<float>(offsets.size());
    const int count =
        share > 0 ? static_cast<int>(std::ceil(std::min(10.0f * share, offsetCount))) : 0;
    std::vector<int> draw;
    for (int i = 0; i < count; ++i)
        draw.push_back(visitorCount + offsets[i] + 1);
    return draw;
}
