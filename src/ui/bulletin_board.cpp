/*
 * Collects the parts of a timer board and switches what its button shows. FindParts has to run
 * first, since the other methods work on the references it stores. The price, ad, free and ticket
 * faces each set the same four parts, so they can follow one another in any order.
 */
#include "ui/bulletin_board.hpp"

#include <string>

#include "engine/transform.hpp"
#include "framework/log.hpp"

namespace {

// Searches depth first: a child is tested before its own descendants, and those before the next
// sibling. The root itself is not tested.
engine::Transform* FindFirstButton(engine::Transform& root) {
    for (int i = 0; i < root.childCount(); ++i) {
        engine::Transform* child = root.GetChild(i);
        if (child->GetComponent<engine::Button>()) return child;
        if (engine::Transform* found = FindFirstButton(*child)) return found;
    }
    return nullptr;
}

}  // namespace

// The button is found by type, and the other parts by paths relative to it. The search goes on
// after a missing part, so one run logs every gap. The result is true only when all paths exist
// and the ad button, time text and cost text have their components.
bool BulletinBoard::FindParts(engine::GameObject& board) {
    model = &board;
    engine::Transform* button = FindFirstButton(board.transform());
    if (!button) {
        Log::Error("SceneCanvas: the timer board '" + board.name() + "' has no button");
        return false;
    }
    resetButton = button->GetComponent<engine::Button>();
    bool complete = true;
    const auto find = [&](const char* path) -> engine::Transform* {
        engine::Transform* found = button->Find(path);
        if (!found) {
            Log::Error(std::string("SceneCanvas: the timer board has no ") + path);
            complete = false;
        }
        return found;
    };
    if (engine::Transform* t = find("ShowAdImageButton"))
        showAdImageButton = t->GetComponent<engine::Button>();
    if (engine::Transform* t = find("TimeText")) timeText = t->GetComponent<engine::Text>();
    if (engine::Transform* t = find("Diamonds/CostText")) {
        costText = t->GetComponent<engine::Text>();
        // The parent is kept as the part to switch, so the amount disappears together with
        // whatever else sits under Diamonds.
        costPart = &t->parent()->gameObject();
    }
    if (engine::Transform* t = find("AdImage")) adImage = &t->gameObject();
    if (engine::Transform* t = find("Tickets")) tickets = &t->gameObject();
    if (engine::Transform* t = find("Free")) freeText = &t->gameObject();
    return complete && showAdImageButton && timeText && costText;
}

bool BulletinBoard::Shown(const engine::Ref<engine::GameObject>& part) const {
    return part && part->activeSelf();
}

void BulletinBoard::Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* object = part.get()) object->SetActive(shown);
}

// Separate from the faces, which leave this button as it is; the caller sets it on its own.
void BulletinBoard::ShowAdButton(bool shown) {
    if (engine::Button* button = showAdImageButton.get()) button->gameObject().SetActive(shown);
}

// Turns on one of the four parts and turns the other three off, as the faces below do, so no part
// of an earlier face remains.
void BulletinBoard::ShowPriceFace() {
    Show(costPart, true);
    Show(adImage, false);
    Show(freeText, false);
    Show(tickets, false);
}

void BulletinBoard::ShowAdFace() {
    Show(costPart, false);
    Show(adImage, true);
    Show(freeText, false);
    Show(tickets, false);
}

void BulletinBoard::ShowFreeFace() {
    Show(costPart, false);
    Show(adImage, false);
    Show(freeText, true);
    Show(tickets, false);
}

void BulletinBoard::ShowTicketFace() {
    Show(costPart, false);
    Show(adImage, false);
    Show(freeText, false);
    Show(tickets, true);
}
