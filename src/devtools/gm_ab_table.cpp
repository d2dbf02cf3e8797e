/*
 * One fixed table describes the buttons, and a button's position in it is the index that callers
 * pass. GmAbNext works out the value after a press and GmAbPressedLabel the text for it. Both
 * check the index against the table first and store nothing, so keeping the new value is up to the
 * caller.
 */
#include "devtools/gm_ab_table.hpp"

const std::vector<GmAbButton>& GmAbButtons() {
    // Built on the first call and kept for the process, so the returned reference stays valid.
    // Inserting a row shifts the index of the rows after it.
    static const std::vector<GmAbButton> buttons = {
        {"building_upgrade", "building-", 7},
        {"mission_collection", "mission-", 5},
        {"chest_manager", "chest-", 4},
        {"manager_diomond", "manager-", 4},
        {"nopass", "nopass-", 4},
        {"noroulette", "noroulette-", 4},
        {"inter_openlevelup", "inter_-", 4},
        {"startappad", "startappad-", 4},
        {"banner", "banner-", 4},
        {"income", "income-", 0},
        {"money", "money-", 0},
        {"diamond", "diamond-", 5},
        {"coin", "coin-", 5},
        {"starreward", "starRe-", 2},
        {"a_money", "a_money-", 2},
        {"a_diamond", "a_diamond-", 2},
        {"a_speedfast", "a_speedfast-", 2},
        {"a_cusflows", "a_cusflows-", 2},
        {"a_vip", "a_vip-", 2},
        {"a_reduce", "a_reduce-", 2},
        {"a_coin", "a_coin-", 2},
        {"a_move", "a_move-", 2},
        {"a_special", "a_special-", 2},
        {"a_special2", "a_special2-", 2},
        {"vip_nod", "vip_nod-", 2},
        {"shop_diamondx2", "shop_diax2-", 2},
        {"scene_diamond", "scene_dia-", 2},
        {"upgrade_ad", "a_Upgrade-", 2},
        {"neigou", "a_neigou-", 2},
        {"resourcepack_open", "resourcepack_open-", 2},
        {"xinshou", "xinshou-", 2},
        {"diamond_ad_need", "diamond_ad_need-", 5, true},
        {"manager_ad_need", "manager_ad_need-", 3, true},
        {"newbee", "newbee-", 2},
    };
    return buttons;
}

std::optional<int> GmAbNext(int index, int current, int incomeRatios, int moneyRatios) {
    const std::vector<GmAbButton>& buttons = GmAbButtons();
    if (index < 0 || index >= static_cast<int>(buttons.size())) return std::nullopt;
    const GmAbButton& button = buttons[static_cast<std::size_t>(index)];
    const std::string key = button.key;
    // Among rows with cycle 0, only the key "income" takes the income count; any other falls to
    // the money count.
    const int cycle = button.cycle ? button.cycle : key == "income" ? incomeRatios : moneyRatios;
    // A count of zero would make the remainder below divide by zero.
    if (cycle <= 0) return std::nullopt;
    // In 64 bits: a stored INT_MAX still steps on, and a negative value wraps into the count.
    const long long next = (static_cast<long long>(current) + 1) % cycle;
    // A remainder keeps the sign of its dividend: with a cycle of 4, current 3 gives 0, while
    // current -3 gives -2, which becomes 2.
    return static_cast<int>(next < 0 ? next + cycle : next);
}

std::string GmAbPressedLabel(int index, int value) {
    const std::vector<GmAbButton>& buttons = GmAbButtons();
    if (index < 0 || index >= static_cast<int>(buttons.size())) return {};
    // Keys that share three letters read alike: a_money and a_move at 1 both give a_m_1.
    return std::string(buttons[static_cast<std::size_t>(index)].key).substr(0, 3) + "_" +
           std::to_string(value);
}
