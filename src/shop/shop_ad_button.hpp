#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"

// The rules of the shop's ad products, apart from their buttons.
namespace ShopAds {

// The views left of a product with `perDay` views a day, stored under `key`: the day's full
// count when none is stored, and within 0 and `perDay` whatever the save holds.
int ReadViewsLeft(std::string_view key, int perDay);
// The cool-down of a product as a start finds it: what is left of `adCD` seconds after
// `elapsed` seconds since the last view (nothing without a stored view), and with no views left
// the seconds to midnight.
float RestoredCooldown(std::optional<std::int64_t> elapsed, int adCD, int viewsLeft,
                       int toMidnight);
// Whole seconds since the last view stored under `key`; nothing without a readable one.
std::optional<std::int64_t> SecondsSinceView(std::string_view key);
// The first chest of the ad chest has been taken (it needs no ad). Only a mark that is absent or
// exactly 0 leaves it open, so that a damaged save cannot give it again.
bool FirstChestTaken();
// Flies `amount` diamonds (none when it is not positive) from `from` to the balance, or credits
// them at once where nothing flies, on the channel "shop_ad".
void FlyDiamonds(int amount, const engine::Ref<engine::Button>& from);

}  // namespace ShopAds
