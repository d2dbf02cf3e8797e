/*
 * Keeps a weighted list of controls and turns it into sibling order under one object. Registering
 * a control records its old place, moves it here and sorts; changing the manager panel's weight
 * sorts again. Taking a control out restores the recorded place.
 */
#include "ui/layout/ui_order.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "framework/game_util.hpp"
#include "framework/log.hpp"
#include "game/shop_opener.hpp"
#include "ui/play_ui.hpp"

namespace {
// With these weights the shop (1) sorts to index 0 and the manager panel (-1) to index 1, in front
// of it. At weight 2 the manager panel takes index 0 and the shop comes in front.
constexpr float kShopWeight = 1;
constexpr float kDirectorWeight = -1;
constexpr float kDirectorBehindShopWeight = 2;
}  // namespace

UIOrderData::UIOrderData(engine::Transform& tf, float weight, int index, UIName name)
    : tf(tf),
      index(index),
      weight(weight),
      UIType(name),
      parentOld(tf.parent()),
      indexOld(tf.GetSiblingIndex()) {}

// The parent is set first because a sibling index counts among the children of the current parent.
// A control that is gone is skipped.
void UIOrderData::Out() const {
    engine::Transform* control = tf.get();
    if (!control) return;
    control->SetParent(parentOld.get());
    control->SetSiblingIndex(indexOld);
}

void UIOrder::RegisterType() {
    engine::ComponentRegistry::Register<UIOrder>("UIOrder");
}

void UIOrder::Start() {
    if (ShopOpener* shop = ShopOpener::Current())
        if (engine::GameObject* panel = shop->PanelRoot())
            SetUIOrder(panel->transform(), kShopWeight, UIName::Shop);
    const PlayUI* hud = PlayUI::Current();
    engine::Transform* director = hud ? hud->directorPanel.get() : nullptr;
    if (!director) {
        Log::Warn("UIOrder: no manager panel on the HUD");
        return;
    }
    SetUIOrder(*director, kDirectorWeight, UIName::Director);
}

void UIOrder::SetUIOrder(engine::Transform& tf, float weight, UIName name) {
    auto kept = std::find_if(uiList.begin(), uiList.end(),
                             [&tf](const UIOrderData& d) { return d.tf == &tf; });
    if (kept != uiList.end()) {
        kept->weight = weight;
        kept->UIType = name;
    } else {
        // The entry is built before the control is moved, since its constructor reads the parent
        // and sibling index to go back to. The index given here is provisional; Sort sets the real
        // one.
        uiList.emplace_back(tf, weight, static_cast<int>(uiList.size()), name);
        tf.SetParent(&transform(), true);
    }
    Sort();
}

void UIOrder::OutUI(const engine::Transform& tf) {
    auto found = std::find_if(uiList.begin(), uiList.end(),
                              [&tf](const UIOrderData& d) { return d.tf == &tf; });
    if (found == uiList.end()) return;
    // Copied because erasing the entry ends the life of the one in the list.
    const UIOrderData entry = *found;
    uiList.erase(found);
    entry.Out();
}

void UIOrder::ShopTop() {
    SetDirectorWeight(kDirectorBehindShopWeight);
}

void UIOrder::DirectorTop() {
    SetDirectorWeight(kDirectorWeight);
}

void UIOrder::SetDirectorWeight(float weight) {
    auto director = std::find_if(uiList.begin(), uiList.end(),
                                 [](const UIOrderData& d) { return d.UIType == UIName::Director; });
    if (director != uiList.end()) director->weight = weight;
    Sort();
}

void UIOrder::Sort() {
    // Stable, so that entries of equal weight keep their order in the list.
    std::stable_sort(uiList.begin(), uiList.end(), [](const UIOrderData& a, const UIOrderData& b) {
        return a.weight > b.weight;
    });
    for (std::size_t i = 0; i < uiList.size(); ++i) {
        // A control that no longer exists keeps its entry and its index, so the others are
        // numbered around it.
        UIOrderData& entry = uiList[i];
        entry.index = static_cast<int>(i);
        if (engine::Transform* control = entry.tf.get())
            GameUtil::SetGameObjectChildOrder(*control, entry.index);
    }
}
