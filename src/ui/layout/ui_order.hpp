#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

// The tags of the controls whose draw order a UIOrder keeps.
enum class UIName { Money = 0, Shop = 1, Director = 2 };

// One control kept by a UIOrder, with where it stood before it was taken under the UIOrder.
struct UIOrderData {
    engine::Ref<engine::Transform> tf;
    int index = 0;     // its place in the sorted list
    float weight = 0;  // a higher weight is drawn further back
    UIName UIType = UIName::Money;
    engine::Ref<engine::Transform> parentOld;
    int indexOld = 0;

    UIOrderData(engine::Transform& tf, float weight, int index, UIName name);
    // Puts the control back under its former parent at its former sibling index.
    void Out() const;
};

// Keeps overlapping panels (the shop, the manager panel, the HUD's currency strip) in draw
// order: each registered control is moved under this object and the children are ordered by
// weight, the highest first and so furthest back; equal weights keep their order in the list.
class UIOrder : public engine::Cloneable<UIOrder> {
  public:
    std::vector<UIOrderData> uiList;

    static void RegisterType();

    // Registers the shop's panel (weight 1), when there is a shop, and the HUD's manager panel
    // (weight -1).
    void Start() override;

    // Takes `tf` under this object, keeping its world position, with the given weight and tag,
    // and sorts. A control already registered keeps its one entry, which takes the new weight
    // and tag.
    void SetUIOrder(engine::Transform& tf, float weight, UIName name);
    // Puts `tf` back where it stood before it was registered and forgets it; no re-sort. An
    // unregistered control changes nothing.
    void OutUI(const engine::Transform& tf);
    // The manager panel goes behind the shop (weight 2), or back in front of it (weight -1).
    void ShopTop();
    void DirectorTop();

  private:
    void SetDirectorWeight(float weight);
    void Sort();
};
