#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

// The shown parts of a timer board, found on the board's clone; the board's times and prices are
// its TimeText. A board shows one face: the price (the cost part with its diamond), the ad, the
// ticket or the free face; the small ad button stands beside the price face when the player
// cannot pay.
class BulletinBoard : public engine::Cloneable<BulletinBoard> {
  public:
    engine::Ref<engine::GameObject> model;  // the board object
    engine::Ref<engine::Button> resetButton, showAdImageButton;
    engine::Ref<engine::Text> timeText, costText;
    engine::Ref<engine::GameObject> costPart, adImage, tickets, freeText;

    // Finds the parts under the board's first button; false (logged) when one is missing.
    bool FindParts(engine::GameObject& board);

    bool Shown(const engine::Ref<engine::GameObject>& part) const;
    static void Show(const engine::Ref<engine::GameObject>& part, bool shown);
    void ShowAdButton(bool shown);

    void ShowPriceFace();
    void ShowAdFace();
    void ShowFreeFace();
    void ShowTicketFace();
};
