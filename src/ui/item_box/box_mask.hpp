#pragma once

#include <vector>

#include "data/world_records.hpp"
#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "ui/item_box/ui_box.hpp"

// Switches one scroll view between the item boxes among its children: one shows at a time and
// is the view's content.
class BoxMask : public engine::Cloneable<BoxMask> {
  public:
    std::vector<engine::Ref<UIBox>> boxs;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<UIBox> uIBox;  // the box that shows

    static void RegisterType();

    void Awake() override;
    // Every child with a box is one of the boxes, in child order.
    void Start() override;

    // Shows the box at the index (the last one for an index past it) in place of the current
    // one; a negative index changes nothing.
    void ShowBox(int index);
    UIBox* GetCurUIBox() const { return uIBox.get(); }
    // Fills the box at the index with the rows; nothing (logged) for an index outside the boxes.
    void InitBox(const std::vector<UnlockData>& rows, int index);
};
