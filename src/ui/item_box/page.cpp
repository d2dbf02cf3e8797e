#include "ui/item_box/page.hpp"

#include <string>

#include "buildings/show_tween.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"
#include "framework/log.hpp"

void Page::RegisterType() {
    engine::ComponentRegistry::Register<Page>("Page");
}

Item* Page::AddItem(const UnlockData& row) {
    engine::Transform* cell =
        count < transform().childCount() ? transform().GetChild(count) : nullptr;
    Item* item = cell ? cell->gameObject().GetComponent<Item>() : nullptr;
    if (!item) {
        Log::Warn("Page: " + gameObject().name() + " has no item cell " + std::to_string(count) +
                  " for row " + std::to_string(row.id));
        return nullptr;
    }
    items.push_back(item);
    item->InitData(row);
    ++count;
    return item;
}

void Page::PlayItemAnimation() {
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto* tween = transform().GetChild(i)->gameObject().GetComponent<ShowTween>())
            tween->ShowAnimation(0);
}
