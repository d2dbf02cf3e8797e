/*
 * Moves a control to the mean world position of the rects in its hierarchy while those rects stay
 * where they are: they are moved out to the control's own parent, the control moves, and they are
 * taken back in.
 */
#include "ui/layout/children_size_fitter.hpp"

#include <vector>

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/log.hpp"

void ChildrenSizeFitter::RegisterType() {
    engine::ComponentRegistry::Register<ChildrenSizeFitter>("ChildrenSizeFitter");
}

void ChildrenSizeFitter::set_horizontalFit(FitMode mode) {
    if (m_HorizontalFit == mode) return;
    m_HorizontalFit = mode;
    Log::Debug("ChangeValue");
}

void ChildrenSizeFitter::set_verticalFit(FitMode mode) {
    if (m_VerticalFit == mode) return;
    m_VerticalFit = mode;
    Log::Debug("ChangeValue");
}

void ChildrenSizeFitter::UpdateSize() {
    engine::Transform& self = transform();
    std::vector<engine::Transform*> beneath;
    engine::Vector3 sum;
    int collected = 0;
    for (engine::RectTransform* rect : gameObject().GetComponentsInChildren<engine::RectTransform>(
             /*includeInactive=*/true)) {
        engine::Transform& t = rect->transform();
        if (&t != &self) beneath.push_back(&t);
        // The control's own rect counts too: rects at x 0, 30 and 60 sum to 90, and 90 / 3 puts
        // the control at x 30.
        sum += t.position();
        ++collected;
    }
    if (collected == 0) return;
    // Children would follow their parent's move, so each is lifted out first.
    for (engine::Transform* t : beneath)
        t->SetParent(self.parent(), true);
    self.set_position(sum * (1.0f / static_cast<float>(collected)));
    for (engine::Transform* t : beneath)
        t->SetParent(&self, true);
}
