/*
 * Gathers the RegisterType calls of the book's components in one function, so a further component
 * of the book needs its include and its call here.
 */
#include "ui/hand_book/hand_book_types.hpp"

#include "ui/hand_book/hand_book_ctrl.hpp"
#include "ui/hand_book/hand_book_item.hpp"
#include "ui/hand_book/hand_book_panel.hpp"
#include "ui/hand_book/reward_ctrl.hpp"
#include "ui/hand_book/reward_item.hpp"
#include "ui/hand_book/tip_item.hpp"

void RegisterHandBookTypes() {
    HandBookCtrl::RegisterType();
    HandBookPanel::RegisterType();
    HandBookItem::RegisterType();
    RewardCtrl::RegisterType();
    RewardItem::RegisterType();
    TipItem::RegisterType();
}
