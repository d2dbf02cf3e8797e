#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/shop_records.hpp"
#include "data/world_records.hpp"
#include "engine/component.hpp"
#include "framework/process_static.hpp"

// How long the player was away from the world, and the stamps of the moment of leaving.
class OfflineRevenue : public engine::Cloneable<OfflineRevenue> {
  public:
    // Seconds since the world's stored quit stamp when this world scene started; never negative,
    // so a stamp ahead of the clock (the device clock set back) shortens no timer.
    static inline ProcessStatic<float> lastQuitTime = 0;
    static inline ProcessStatic<bool> focusStatus = false;

    static void RegisterType();

    void Start() override;
    // Losing focus stamps the moment of leaving.
    void OnApplicationFocus(bool hasFocus) override;
};

// What an absence pays when the player comes back: the burials done meanwhile, the tips put in
// the vault and the money of the x1 claim.
struct OfflineOffer {
    int countedSeconds = 0;  // the absence, capped
    int burials = 0;
    int tips = 0;
    int bonus = 0;  // money of x1; x2 and x3 pay two and three times it
};

namespace OfflinePay {

// The longest absence that counts: the base cap, the hours of every offline manager bought, the
// offline-time currency (minutes, not spent) and the vault's offline unit (seconds).
int CapSeconds(int baseSeconds, const std::vector<ManagerProductData>& managers, int offlineMinutes,
               int vaultSeconds);
// The offer for `seconds` away (already capped) at the star row `star`; nothing for a row whose
// burial or tip time is not positive.
OfflineOffer Offer(int seconds, const StarLevelRelationConfig& star, int visitorPrice,
                   float profitMax);
// Whole seconds since the stored stamp "offline_timestamp_" + world (milliseconds as text);
// nothing without one. A stamp ahead of the clock counts as no absence.
std::optional<std::int64_t> MillisecondsAway(int world);
// Stores now as the world's stamp.
void Stamp(int world);

}  // namespace OfflinePay
