// The HUD's balance texts and the width of its currency row.
#include <string>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/g.hpp"
#include "framework/issuing_region.hpp"
#include "game/shop_state.hpp"
#include "ui/hud_parts.hpp"
#include "ui/play_ui.hpp"

namespace {

// Puts the ticket, coin, diamond, money and level figures into the HUD's labels, skipping a label
// that is gone. A ticket or coin balance above 0 also reveals its bar; at 0 the bar stays as it
// was.
void Write(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* label = text.get()) label->set_text(std::move(value));
}

}  // namespace

void PlayUI::UpdateUI(int level, int money, int diamonds) {
    Write(diamondsText, G::FormatNum(diamonds));
    Write(moneyText, G::FormatNum(money));
    Write(levelText, "Level " + std::to_string(level));
}

void PlayUI::UpdateTickets(int n) {
    Write(ticketsText, G::FormatNum(n));
    if (n > 0 && !ShopState::IsMonetizatioin() &&
        IssuingRegion::issuingRegion == IssuingRegionType::OVERSEAS)
        hud_parts::SetShown(hud_parts::BarOf(ticketsText), true);
}

void PlayUI::UpdateCoin(int n) {
    Write(coinText, G::FormatNum(n));
    if (n > 0) hud_parts::SetShown(hud_parts::BarOf(coinText), true);
}

// Returns the currency row, or null when it is gone. The 480 or 750 width applies just in the
// CHINA region; elsewhere the row comes back with its size untouched.
engine::RectTransform* PlayUI::CurrencyChangeWidth(bool moveMain) {
    engine::RectTransform* row = currencyParnet.get();
    if (row && IssuingRegion::issuingRegion == IssuingRegionType::CHINA)
        row->set_sizeDelta({moveMain ? 480.0f : 750.0f, 120.0f});
    return row;
}
