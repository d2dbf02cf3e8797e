/*
 * Gathers the battle-pass component registrations into one call, made through each type's own
 * RegisterType. A new component type of the pass needs its line here before scene content can name
 * it.
 */
#include "ui/battle_pass/battle_pass_types.hpp"

#include "ui/battle_pass/battle_pass_buy_premium_panel.hpp"
#include "ui/battle_pass/battle_pass_get_reward_panel.hpp"
#include "ui/battle_pass/battle_pass_item.hpp"
#include "ui/battle_pass/battle_pass_panel.hpp"
#include "ui/battle_pass/battle_pass_reward.hpp"
#include "ui/battle_pass/battle_pass_show.hpp"

void RegisterBattlePassTypes() {
    BattlePassShow::RegisterType();
    BattlePassPanel::RegisterType();
    BattlePassItem::RegisterType();
    BattlePassReward::RegisterType();
    BattlePassGetRewardPanel::RegisterType();
    BattlePassBuyPremiumPanel::RegisterType();
    BattlePassPremiumItem::RegisterType();
}
