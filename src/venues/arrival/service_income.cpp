/*
 * Settles a service in two independent steps, the floating gain and then the wallet booking, so a
 * missing effect manager doesn't hold back the money and a missing world doesn't hold back the
 * effect.
 */
#include "venues/arrival/service_income.hpp"

#include "framework/effect_manager.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "game/world.hpp"

namespace {

constexpr float kIncomeScale = 4;  // size of the floating gain

}  // namespace

void PayServiceIncome(const std::string& venue, engine::Vector3 at, int amount, bool vip,
                      const std::string& channel) {
    if (!EffectManager::InstanceNull())
        EffectManager::Instance().ShowProfitExp(at, amount, vip, kIncomeScale);
    if (World* world = World::Current())
        world->wallet().AddMoney(amount, ResourcesChannel::GetVIP(vip) + channel, true);
    else
        Log::Warn(venue + ": no game controller to take the " + channel + " income");
}
