#pragma once

#include <string>
#include <string_view>

#include "data/world_records.hpp"
#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"

// One cell of a paged item box, bound to a row of the unlock order. Its own image is the
// background (locked, unlocked or selected look); its first child holds the goods picture and
// the button that selects the cell. Derived cells draw their row and answer name lookups.
class Item : public engine::Cloneable<Item> {
  public:
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> goodsImage;
    engine::Ref<engine::Button> selectedButton;
    engine::Sprite unlockBgSprite;
    engine::Sprite selectedBgSprite;
    bool isShow = false;
    bool isUnlock = false;
    UnlockData unlockData;
    std::string lockBgSprite;  // the background's sprite when the cell started

    template <class V>
    void Fields(V& v) {
        v("unlockBgSprite", unlockBgSprite);
        v("selectedBgSprite", selectedBgSprite);
    }
    static void RegisterType();

    void Start() override;

    // Takes the cell's parts, binds a click of the goods button to Selected(), keeps the row and
    // unlocks the cell when the unlock order has the row unlocked.
    virtual void InitData(const UnlockData& row);
    virtual void ShowGoods();
    // Unlocks the cell and the row, in the unlock order and in its stored flag.
    virtual void Unlock();
    virtual void Selected();
    virtual void CancelSelected();
    // Whether the cell is the one of that name; a plain cell is none.
    virtual bool Check(std::string_view /*name*/) const { return false; }
    // What a cell does for a watched ad; a plain cell does nothing.
    virtual void Ad() {}

  private:
    void SetBackground(const engine::Sprite& sprite);

    engine::Ref<engine::Button> boundButton_;  // the button whose click selects the cell
    int clickListener_ = 0;                    // its entry in that button's listeners
};
