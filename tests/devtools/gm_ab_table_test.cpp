// The developer panel's A/B cycling: each button wraps at its count, a ratio button at the
// profit table's entries, and an empty ratio list or an unknown button changes nothing.
#include "devtools/gm_ab_table.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(GmAbTable, EachButtonWrapsAtItsCount) {
    ASSERT_EQ(GmAbButtons().size(), 34u);
    const struct {
        int index, current, incomes, moneys;
        std::optional<int> next;
    } cases[] = {
        {0, 6, 3, 3, 0},             // building_upgrade, 7 values
        {0, 2, 3, 3, 3},             //
        {4, 3, 3, 3, 0},             // nopass, 4
        {32, 2, 3, 3, 0},            // manager_ad_need, 3
        {31, 4, 3, 3, 0},            // diamond_ad_need, 5
        {13, 1, 3, 3, 0},            // starreward, 2
        {9, 2, 3, 5, 0},             // income: the income ratios' 3
        {10, 2, 3, 5, 3},            // money: the money ratios' 5
        {9, 2, 0, 5, std::nullopt},  // no income ratios: nothing
        {10, 0, 3, 0, std::nullopt},
        {0, -3, 3, 3, 5},  // a stored value below the range wraps into it
        {0, INT_MAX, 3, 3, static_cast<int>((static_cast<long long>(INT_MAX) + 1) % 7)},
        {34, 0, 3, 3, std::nullopt},  // past the table
        {-1, 0, 3, 3, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GmAbNext(c.index, c.current, c.incomes, c.moneys), c.next)
            << "button " << c.index << " from " << c.current;
}

TEST(GmAbTable, LabelsAndTheNoPurchaseButtons) {
    EXPECT_EQ(GmAbPressedLabel(0, 3), "bui_3");
    EXPECT_EQ(GmAbPressedLabel(33, 1), "new_1");
    EXPECT_EQ(GmAbPressedLabel(34, 1), "");
    EXPECT_STREQ(GmAbButtons()[25].prefix, "shop_diax2-");
    for (std::size_t k = 0; k < GmAbButtons().size(); ++k)
        EXPECT_EQ(GmAbButtons()[k].needsNoPurchase, k == 31 || k == 32) << GmAbButtons()[k].key;
}

}  // namespace
