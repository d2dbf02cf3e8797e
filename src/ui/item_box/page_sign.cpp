#include "ui/item_box/page_sign.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "framework/log.hpp"

namespace {

void Show(engine::Button& dot, const engine::Sprite& sprite) {
    if (auto* image = dot.gameObject().GetComponent<engine::Image>()) image->sprite = sprite.name;
}

}  // namespace

void PageSign::RegisterType() {
    engine::ComponentRegistry::Register<PageSign>("PageSign");
}

void PageSign::Awake() {
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto* button =
                transform().GetChild(i)->gameObject().GetComponentInChildren<engine::Button>(true))
            AddDot(*button);
}

void PageSign::AddDot(engine::Button& button) {
    const int index = static_cast<int>(buttons.size());
    buttons.push_back(&button);
    engine::Ref<PageSign> self(this);
    button.onClick.AddListener([self, index] {
        if (PageSign* sign = self.get()) sign->ChangeImage(index);
    });
}

engine::GameObject* PageSign::AddPageSign() {
    if (transform().childCount() == 0) {
        Log::Warn("PageSign: " + gameObject().name() + " has no dot to copy");
        return nullptr;
    }
    engine::GameObject& dot =
        engine::Instantiate(transform().GetChild(0)->gameObject(), &transform());
    if (auto* image = dot.GetComponent<engine::Image>()) image->sprite = bgSprite.name;
    if (auto* button = dot.GetComponentInChildren<engine::Button>(true)) AddDot(*button);
    return &dot;
}

void PageSign::ChangeImage(int index) {
    if (index < 0 || index == curPage || buttons.empty()) return;
    curPage = std::min(index, static_cast<int>(buttons.size()) - 1);
    for (const engine::Ref<engine::Button>& dot : buttons)
        if (dot) Show(*dot, bgSprite);
    if (engine::Button* chosen = buttons[curPage].get()) Show(*chosen, seletctedSprite);
}
