#pragma once

#include <optional>
#include <string>
#include <vector>

// The developer panel's A/B buttons: which value each cycles, its label and how far it counts.
struct GmAbButton {
    const char* key;     // the A/B value
    const char* prefix;  // the label's start when the panel opens ("building-")
    // The count the value wraps at; 0: the entries of the profit table's income ("income") or
    // money ("money") ratios.
    int cycle;
    bool needsNoPurchase = false;  // acts only in the no-purchase market variant (the toast says)
};

// The 34 buttons, in the panel's order.
const std::vector<GmAbButton>& GmAbButtons();

// The value button `index` sets after `current`: one more, wrapped at the button's count (a value
// outside the count wraps into it). None for an index outside the table and for a ratio list
// without entries.
std::optional<int> GmAbNext(int index, int current, int incomeRatios, int moneyRatios);

// A button's text after a press: the key's first three letters, "_", the value (bui_3).
std::string GmAbPressedLabel(int index, int value);
