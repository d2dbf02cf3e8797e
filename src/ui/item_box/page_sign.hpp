#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/selectable.hpp"

// The page dots of an item box: one child per page, each with a button; the current page's dot
// shows the selected sprite and the others the plain one. A click on a dot selects it.
class PageSign : public engine::Cloneable<PageSign> {
  public:
    engine::Sprite bgSprite;
    engine::Sprite seletctedSprite;
    std::vector<engine::Ref<engine::Button>> buttons;  // the dots, in page order
    int curPage = 0;

    template <class V>
    void Fields(V& v) {
        v("bgSprite", bgSprite);
        v("seletctedSprite", seletctedSprite);
    }
    static void RegisterType();

    // Every child with a button is a dot.
    void Awake() override;
    // A new dot copied from the first one, with the plain sprite; nothing (logged) without one.
    engine::GameObject* AddPageSign();
    // Selects the dot of that page, the last one for an index past it; a negative index or the
    // current page changes nothing.
    void ChangeImage(int index);

  private:
    void AddDot(engine::Button& button);
};
