#pragma once

#include <vector>

#include "data/world_records.hpp"
#include "engine/component.hpp"
#include "engine/object.hpp"
#include "ui/item_box/item.hpp"

// A page of an item box: its children are its pre-laid cells, used in child order.
class Page : public engine::Cloneable<Page> {
  public:
    int size = 6;   // cells per page
    int count = 0;  // cells used
    std::vector<engine::Ref<Item>> items;

    template <class V>
    void Fields(V& v) {
        v("size", size);
    }
    static void RegisterType();

    // Binds the next unused cell to the row; nothing (logged) when the page has no such cell.
    Item* AddItem(const UnlockData& row);
    // Replays the show tween of each cell.
    void PlayItemAnimation();
};
