/*
 * Turns a tap on a scene pickup into an offer in one of the HUD's pop-ups. Start appends the
 * object's own destruction to finishCallback, and OnClick works out an amount from the stored star
 * and the configuration and hands both to the pop-up. Nothing is credited here, and the pickup
 * stays in the scene until that callback runs.
 */
#include "shop/scene_pickups.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "framework/stored_star.hpp"
#include "game/world.hpp"
#include "game/world_context.hpp"
#include "ui/play_ui.hpp"

namespace {

// The row belongs to the configuration's dictionary, so the caller reads it at once and does not
// keep it. The star must match a key exactly: there is no fall-back to a neighbouring star.
const StarLevelRelationConfig* StarRow(const char* pickup) {
    const int star = StoredStar(WorldContext::CurrentWorld());
    if (const GameData* gd = DataCenter::Instance().gd.get()) {
        const auto row = gd->starLevelRelationConfigDict.find(star);
        if (row != gd->starLevelRelationConfigDict.end()) return &row->second;
    }
    Log::Warn(std::string(pickup) + ": 配置表StarLevelRelationConfig中找不到键值：" +
              std::to_string(star));
    return nullptr;
}

// The pickup's own removal, after whatever its spawner put in the callback.
void RemoveOnFinish(ItemsBase& pickup) {
    // Held as a Ref and looked up when the callback runs, because the object may be gone by then.
    const engine::Ref<engine::GameObject> self(&pickup.gameObject());
    pickup.finishCallback += CallBack<>([self] {
        if (engine::GameObject* object = self.get()) engine::Destroy(object);
    });
}

// Opens `popUp` of the HUD with the amount, when both are there.
template <class PopUp>
void Offer(engine::Ref<PopUp> PlayUI::*popUp, ResourcesType type, std::optional<int> amount,
           ItemsBase& pickup) {
    PlayUI* hud = PlayUI::Current();
    PopUp* ui = hud ? (hud->*popUp).get() : nullptr;
    if (!ui) {
        Log::Warn("ItemsBase::OnClick: the HUD has no pop-up for the pickup");
        return;
    }
    // The amount was worked out before this call, and the lookup that gave none has already logged
    // why.
    if (!amount) return;
    ui->ShowPanel(ResourcesUsed(type, *amount), pickup.finishCallback);
}

}  // namespace

namespace pickup_amount {

std::optional<int> Coins() {
    const StarLevelRelationConfig* row = StarRow("BagOfCoins");
    return row ? std::optional<int>(row->OneSumCoins) : std::nullopt;
}

std::optional<int> Diamonds() {
    const StarLevelRelationConfig* row = StarRow("BagOfGemstones");
    return row ? std::optional<int>(row->OneSumDiamonds) : std::nullopt;
}

std::optional<int> Money() {
    const GameData* gd = DataCenter::Instance().gd.get();
    const World* world = World::Current();
    if (!gd || !world) {
        Log::Warn("PileOfMoney: no configuration or no world scene, no amount");
        return std::nullopt;
    }
    const ADSRatioMsg& k = gd->Adsratiomsg;
    const float star = static_cast<float>(StoredStar(WorldContext::CurrentWorld()));
    // With C 100, B 50, A 2, star 3, 10 points and a ratio of 1.5 the sum is (100 + 150 + 20) ×
    // 1.5 = 405; a KMoney_Max of 300 would cut it to 300.
    const float sum = (k.KMoney_C + k.KMoney_B * star + k.KMoney_A * world->wallet().points()) *
                      gd->profitData.money;
    const float capped = std::min(k.KMoney_Max, sum);
    // A stored sum out of range must not wrap the amount.
    if (!std::isfinite(capped) || capped < 0) return 0;
    // 2147483520 is the largest float below 2^31. INT_MAX itself rounds up to 2^31 as a float, and
    // converting that to int would overflow.
    return static_cast<int>(std::min(capped, 2147483520.0f));
}

}  // namespace pickup_amount

void BagOfCoins::RegisterType() {
    engine::ComponentRegistry::Register<BagOfCoins>("BagOfCoins");
}

void BagOfCoins::Start() {
    RemoveOnFinish(*this);
}

void BagOfCoins::OnClick() {
    Offer(&PlayUI::ads_CoinUI, ResourcesType::Coin, pickup_amount::Coins(), *this);
}

void BagOfGemstones::RegisterType() {
    engine::ComponentRegistry::Register<BagOfGemstones>("BagOfGemstones");
}

void BagOfGemstones::Start() {
    RemoveOnFinish(*this);
}

void BagOfGemstones::OnClick() {
    Offer(&PlayUI::ads_DiamondsUI, ResourcesType::Diamond, pickup_amount::Diamonds(), *this);
}

void PileOfMoney::RegisterType() {
    engine::ComponentRegistry::Register<PileOfMoney>("PileOfMoney");
}

void PileOfMoney::Start() {
    RemoveOnFinish(*this);
}

void PileOfMoney::OnClick() {
    Offer(&PlayUI::ads_MoneyUI, ResourcesType::Money, pickup_amount::Money(), *this);
}
