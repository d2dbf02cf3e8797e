#include "ui/item_box/item.hpp"

#include <string>

#include "buildings/lock/unlock_manager.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"
#include "framework/log.hpp"

void Item::RegisterType() {
    engine::ComponentRegistry::Register<Item>("Item");
}

void Item::Start() {
    if (engine::Image* background = GetComponent<engine::Image>())
        lockBgSprite = background->sprite;
}

void Item::InitData(const UnlockData& row) {
    bg = GetComponent<engine::Image>();
    engine::Transform* goods = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    goodsImage = goods ? goods->gameObject().GetComponent<engine::Image>() : nullptr;
    selectedButton = goods ? goods->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!selectedButton)
        Log::Warn("Item: the cell " + gameObject().name() +
                  " has no goods button; it cannot be selected");

    // One listener on the goods button, however often the cell is bound.
    if (engine::Button* old = boundButton_.get()) old->onClick.RemoveListener(clickListener_);
    boundButton_ = selectedButton;
    if (engine::Button* button = selectedButton.get()) {
        engine::Ref<Item> self(this);
        clickListener_ = button->onClick.AddListener([self] {
            if (Item* item = self.get()) item->Selected();
        });
    }

    unlockData = row;
    const auto flag = UnlockManager::unlockDataDict.find(row.id);
    if (flag != UnlockManager::unlockDataDict.end() && flag->second) Unlock();
}

void Item::ShowGoods() {
    isShow = true;
    SetBackground(unlockBgSprite);
}

void Item::Unlock() {
    isUnlock = true;
    UnlockManager::SetUnlockData(unlockData.id);
}

void Item::Selected() {
    if (isUnlock) SetBackground(selectedBgSprite);
}

void Item::CancelSelected() {
    if (isUnlock) SetBackground(unlockBgSprite);
}

void Item::SetBackground(const engine::Sprite& sprite) {
    if (engine::Image* background = bg.get()) background->sprite = sprite.name;
}
