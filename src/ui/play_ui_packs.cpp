/*
 * Forwards one ChangeCharge call to five pack panels in turn, skipping those that do not exist.
 */
#include "ui/play_ui.hpp"

void PlayUI::PackChangeCharge() {
    OfferPackPanel* packs[] = {newbiePackPanel.get(), resourcePackPanel.get(),
                               halloweenPackPanel.get(), valentinePackPanel.get(),
                               easterPackPanel.get()};
    for (OfferPackPanel* pack : packs)
        if (pack) pack->ChangeCharge();
}
