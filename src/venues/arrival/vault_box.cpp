// The tip box: filling up to the cap, a customer's tip, the offline fill, how long an absence
// the box can still absorb, and the collection.

#include <algorithm>
#include <cmath>
#include <string>

#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "framework/audio_manager.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_channel.hpp"
#include "framework/stored_number.hpp"
#include "framework/stored_star.hpp"
#include "game/ad_gate.hpp"
#include "game/world.hpp"
#include "game/world_hud.hpp"
#include "progression/mission_mgr.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/visit_tally.hpp"

namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

// The line is dropped with a warning when there is no HUD or no feed; the tip itself does not
// depend on it.
void PostFeed(FeedMsgType type, int money) {
    const WorldHud* hud = WorldHud::Current();
    if (NewsFeed* feed = hud ? hud->feedsCtrl.get() : nullptr)
        feed->CreateOneMsg(type, nullptr, money);
    else
        Log::Warn("Vault: no news feed for the line " + std::to_string(static_cast<int>(type)));
}

// The offline seconds one tip stands for at the world's star level; 0 (logged) without a row.
float OfflineVaultTime() {
    const int star = StoredStar(WorldContext::CurrentWorld());
    if (const GameData* gd = DataCenter::Instance().gd.get()) {
        const auto row = gd->starLevelRelationConfigDict.find(star);
        if (row != gd->starLevelRelationConfigDict.end())
            return static_cast<float>(row->second.OfflineVaultTime);
    }
    Log::Warn("Vault: no OfflineVaultTime in StarLevelRelationConfig for star level " +
              std::to_string(star));
    return 0;
}

}  // namespace

// The cap must be set first: with gratuityMax still 0, GetGratuity would cut the contents to 0 and
// store that over the saved sum. The contents are added to gratuitySum, so a second call would
// count them twice.
void Vault::InitVault() {
    // A tip sum: 0 up; the vault's own cap applies as it is added.
    GetGratuity(static_cast<float>(
        StoredNumber::ReadCount(PrefKeys::VaultGratuity(WorldContext::CurrentWorld()))));
}

void Vault::GetGratuity(float value) {
    // With a cap of 500 and 450 in the box, a tip of 80 leaves 500 and the other 30 are lost.
    gratuitySum = std::min(gratuitySum + value, gratuityMax);
    if (gratuitySum >= gratuityMax && MaxMsgOnce) {
        MaxMsgOnce = false;
        PostFeed(FeedMsgType::Tip_Max, 0);
    }
    // The store keeps whole tips only; a fraction left by a fractional cap stays in gratuitySum
    // but not in the saved value.
    Prefs().SetInt(PrefKeys::VaultGratuity(WorldContext::CurrentWorld()),
                   static_cast<int>(gratuitySum));
    SetGratuityModel(gratuitySum > 0);
}

void Vault::VisitorGiveGratuity() {
    const int tip = ChargeFromDirector();
    GetGratuity(static_cast<float>(tip));
    ++VisitTally::Counts().tipsLeft;
    PostFeed(FeedMsgType::Get_Tips, tip);
    // The stored 1 marks the hand as shown, so later tips skip it, after a restart too.
    if (Prefs().GetInt(PrefKeys::FirstTip) != 1) {
        ShowPointHand();
        Prefs().SetInt(PrefKeys::FirstTip, 1);
    }
}

int Vault::OfflineGiveGratuity(int number) {
    if (number < 0)
        Log::Warn("Vault: " + std::to_string(number) + " offline tips refused");
    else
        GetGratuity(static_cast<float>(number) * static_cast<float>(ChargeFromDirector()));
    // This is everything in the box, including what it held before the call, not the amount just
    // added.
    return static_cast<int>(gratuitySum);
}

float Vault::MaxOfflineGratuityTime() const {
    const int tip = ChargeFromDirector();
    // Also keeps the division below from dividing by zero.
    if (tip <= 0) return 0;
    // With a cap of 500, 450 in the box and a tip of 20, the room of 50 gives 2.5, so 2 whole
    // tips; at 30 seconds per tip that makes 60 seconds. Contents above the cap count as no room.
    const float tips = std::floor(std::max(0.0f, gratuityMax - gratuitySum) / tip);
    return tips * OfflineVaultTime();
}

void Vault::ReceiveGratuity() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Money();
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::ClickGetTips, 1);
    // The amount is read before the box is emptied, since the payment, the tally and the payout
    // show all use it.
    const int amount = static_cast<int>(gratuitySum);
    World* game = World::Current();
    if (game)
        game->wallet().AddMoney(amount, ResourcesChannel::Vault, true);
    else
        Log::Error("Vault: no game controller to pay " + std::to_string(amount) + " tips to");
    // Tapping an empty box still advances the mission above but is not counted as a collection.
    if (amount > 0) ++VisitTally::Counts().tipsCollected;
    gratuitySum = 0;
    Prefs().SetInt(PrefKeys::VaultGratuity(WorldContext::CurrentWorld()), 0);
    SetGratuityModel(false);
    ShowPayout(amount);
    MaxMsgOnce = true;
    HideGetTips();
    // The ad comes last, when the money is paid and the empty box is already stored.
    if (game) game->ads().TryShowInsertAd(ResourcesChannel::Vault, InterstitialType::inter_tip);
}
