/*
 * Holds the stateless helpers behind the venue pickups, from the chance of a drop to the payment
 * of a tap. A caller checks the cap, takes a spot out of its own list and passes it to FlyTo as
 * the landing, then calls PayPickup when the pickup is tapped. The spot list belongs to the
 * caller, which has to add a position again for it to be drawn once more. Lookups that can fail
 * return an empty optional, so callers must test the result before using it.
 */
#include "venues/arrival/pickup_rules.hpp"

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/random.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/audio_manager.hpp"
#include "framework/effect_manager.hpp"
#include "framework/game_util.hpp"
#include "framework/log.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/arrival/vault.hpp"

namespace PickupRules {

namespace {

constexpr float kIncomeScale = 4;
constexpr float kRise = 3;
constexpr float kPopTime = 0.2f;

}  // namespace

std::optional<float> ChanceAtLevel(const std::vector<float>& ratios, int level,
                                   std::string_view table) {
    // Levels start at 1, so level 0 and negative levels are refused as well. With ratios {0.25,
    // 0.5}, level 2 reads ratios[1] and gives 50, while level 3 gives nothing.
    if (level < 1 || level > static_cast<int>(ratios.size())) {
        Log::Warn(std::string(table) + ": no chance for level " + std::to_string(level) + " (" +
                  std::to_string(ratios.size()) + " levels configured)");
        return std::nullopt;
    }
    return ratios[level - 1] * 100;
}

bool RollSucceeds(float chancePercent, int draw) {
    // The strict comparison makes the odds exact for whole chances: at 25 the draws 0 to 24
    // succeed, 25 of 100. A chance of 12.5 lets 0 to 12 through, 13 of 100.
    return static_cast<float>(draw) < chancePercent;
}

bool BelowCap(int live, int cap) {
    return live < cap;
}

std::optional<int> DigitAt(const std::string& name, std::size_t position, std::string_view owner) {
    // The length is tested first, so a short name is never read past its end. One character is
    // read: "12" at that position yields 1.
    if (position < name.size() && name[position] >= '0' && name[position] <= '9')
        return name[position] - '0';
    Log::Warn(std::string(owner) + ": the name '" + name + "' has no digit at position " +
              std::to_string(position));
    return std::nullopt;
}

std::vector<engine::Vector3> DescendantPositions(engine::Transform& root, bool activeOnly) {
    std::vector<engine::Transform*> descendants;
    GameUtil::GetAllChild(descendants, root, false);
    std::vector<engine::Vector3> positions;
    for (const engine::Transform* descendant : descendants)
        if (!activeOnly || descendant->gameObject().activeInHierarchy())
            positions.push_back(descendant->position());
    return positions;
}

std::optional<engine::Vector3> TakeRandomSpot(std::vector<engine::Vector3>& spots) {
    if (spots.empty()) return std::nullopt;
    const int pick = engine::Random::Current().Range(0, static_cast<int>(spots.size()));
    const engine::Vector3 spot = spots[pick];
    // Erasing the spot keeps two live pickups from being sent to the same list entry.
    spots.erase(spots.begin() + pick);
    return spot;
}

int BaseTip() {
    // The cast drops any fraction of the tip, so 12.9 becomes 12.
    if (const Vault* vault = FindVenue(&GameSceneManager::vault))
        return static_cast<int>(vault->GetACustomerTip());
    Log::Warn("Pickup reward: the scene has no vault, the base tip is 0");
    return 0;
}

void FlyTo(engine::Transform& pickup, engine::Vector3 landing, const Flight& flight) {
    namespace tw = engine::tweens;
    const auto elastic = engine::EaseType::OutElastic;
    // The growth is not part of the sequence below, so it runs beside the climb and its length
    // does not shift the path.
    tw::Scale(pickup, 1.0f, kPopTime);
    engine::Sequence& path = tw::NewSequence();
    // Ties the sequence to the pickup's transform, the same object GetNoteReward passes to Kill
    // when a note is tapped.
    path.SetTarget(&pickup);
    path.Append(tw::MoveY(pickup, landing.y + kRise, flight.climbTime));
    path.Append(tw::MoveY(pickup, landing.y, flight.climbTime).SetEase(elastic));
    path.Insert(flight.driftDelay, tw::MoveX(pickup, landing.x, flight.driftTime));
    path.Insert(
        flight.driftDelay,
        tw::MoveZ(pickup, landing.z, flight.driftTime).SetEase(engine::EaseType::OutBounce));
    // Each hop takes twice its `seconds`, once up and once down: {1, 0.15} rises 1 above the
    // landing and is back after 0.3 s.
    for (const Hop& hop : flight.hops) {
        path.Append(tw::MoveY(pickup, landing.y + hop.height, hop.seconds));
        path.Append(tw::MoveY(pickup, landing.y, hop.seconds).SetEase(elastic));
    }
}

void PayPickup(int amount, const std::string& channel, engine::Vector3 position) {
    // Sound and pop-up are optional extras; a scene without their managers still credits the
    // money.
    if (AudioManager* audio = AudioManager::instance.get()) audio->Money();
    if (World* world = World::Current())
        world->wallet().AddMoney(amount, channel, true);
    else
        Log::Warn("Pickup reward: no game controller to take " + channel);
    if (!EffectManager::InstanceNull())
        EffectManager::Instance().ShowProfitExp(position + engine::Vector3::Up(), amount, false,
                                                kIncomeScale);
}

}  // namespace PickupRules
