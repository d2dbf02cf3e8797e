/*
 * Keeps a manager's ad count in step with its shop row. The constructor stores the counts and
 * calls UpdateText at once; after a later change to NowAd, UpdateText has to be called again to
 * set the unlock flag and redraw the row.
 */
#include "game/t3_director_data.hpp"

#include <utility>

#include "engine/game_object.hpp"
#include "engine/transform.hpp"

namespace {

// Hides the container, not just the control, so whatever else sits under that parent goes too; a
// control without a parent is left as it is.
void HideParent(engine::Component* part) {
    if (!part) return;
    if (engine::Transform* parent = part->transform().parent())
        parent->gameObject().SetActive(false);
}

}  // namespace

T3DirectorData::T3DirectorData(std::string id, int max, int now, engine::Ref<engine::Text> nowText,
                               engine::Ref<engine::Text> maxText, engine::Ref<engine::Image> bar)
    : Pid(std::move(id)),
      MaxAd(max),
      NowAd(now),
      NowNumber(std::move(nowText)),
      MaxNumber(std::move(maxText)),
      NumberSlider(std::move(bar)) {
    UpdateText();
}

float T3DirectorData::Progress() const {
    // Settles a MaxAd of 0 or less before the division; with 3 of 12 ads watched the result is
    // 0.25.
    if (MaxAd <= 0 || NowAd >= MaxAd) return 1;
    return NowAd <= 0 ? 0 : static_cast<float>(NowAd) / static_cast<float>(MaxAd);
}

void T3DirectorData::UpdateText() {
    if (NowAd >= MaxAd) IsUnlock = true;
    if (IsUnlock) {
        HideParent(NumberSlider.get());
        HideParent(NowNumber.get());
        return;
    }
    if (engine::Image* bar = NumberSlider.get()) bar->set_fillAmount(Progress());
    if (engine::Text* text = NowNumber.get()) text->set_text(std::to_string(NowAd));
    if (engine::Text* text = MaxNumber.get()) text->set_text(std::to_string(MaxAd));
}
