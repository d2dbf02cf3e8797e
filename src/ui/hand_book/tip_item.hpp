#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

class HandBookCtrl;

// The short notice of a newly collected entry: its picture and name for `waittime` seconds; a tap
// opens the book at the entry.
class TipItem : public engine::Cloneable<TipItem, engine::Component> {
  public:
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::Image> iconImg, JewelIconImg;
    engine::Ref<engine::GameObject> Jewelbg;
    engine::Ref<engine::Text> NameText;
    std::string btntype;  // the entry kind
    float waittime = 5;
    int ID = 0;
    engine::Ref<HandBookCtrl> book;  // the book that queued the notice

    template <class V>
    void Fields(V& v) {
        v("Btn", Btn);
        v("iconImg", iconImg);
        v("JewelIconImg", JewelIconImg);
        v("Jewelbg", Jewelbg);
        v("NameText", NameText);
        v("waittime", waittime);
    }
    static void RegisterType();

    void Start() override;
    // Shows entry `id` of `type`.
    void UpdateView(const std::string& type, int id);
    // Pops in, and goes away after `waittime` seconds.
    void Ani();
    // Opens the book at the entry and goes away.
    void btnClick();
};
