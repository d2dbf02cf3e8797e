#pragma once

#include <cstdint>
#include <string>

#include "data/language_manager.hpp"
#include "data/progress_records.hpp"

class Director;

// What the diamond top-up of a manager's next hire or upgrade offers: the cards and coins the
// player still lacks and their price at the configured exchange rates. What the player holds is
// never charged.
struct DirectorTopUp {
    int cardNeed = 0, coinNeed = 0;  // what the step takes
    int missingCards = 0, missingCoins = 0;
    std::int64_t cardDiamonds = 0, coinDiamonds = 0;
    std::int64_t Price() const { return cardDiamonds + coinDiamonds; }

    static DirectorTopUp Of(const Director& director, int coinsHeld, const DiamondsValue& rates);

    // Pays the missing cards and coins of `director`'s next step with diamonds, then hires or
    // upgrades him. Without the diamonds: the toast and the shop on its diamonds tab, nothing
    // spent, false.
    static bool Pay(Director& director);
};

namespace DirectorTexts {

// The step to the next level's bonus in per cent with one decimal, "+5%" for 0.10 → 0.15.
std::string GainStep(float current, float next);
// A bonus in per cent in its shortest form, "+5%" for 0.05.
std::string Gain(float value);
// A bonus as the card shows it: "+" + value × 100 formatted "0.0" + "%".
std::string CardGain(float value);
// The building-level gate of a hire condition or an upgrade, in the word order of `language`.
std::string NeedBuildingLevel(SystemLanguage language, const std::string& buildingName,
                              const std::string& textNeed, const std::string& textLevel, int level);

}  // namespace DirectorTexts
