#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class ProgressAnimation;

// One bonus row of the upgrade panel's manager tab: the bonus's icon and its value.
class BuffItem : public engine::Cloneable<BuffItem> {
  public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> valueText;

    template <class V>
    void Fields(V& v) {
        v("icon", icon);
        v("valueText", valueText);
    }
    static void RegisterType();

    void SetValue(const std::string& sprite, const std::string& value);
};

// A tab button with a selected and an unselected face.
class ButtonStatus : public engine::Cloneable<ButtonStatus> {
  public:
    engine::Ref<engine::GameObject> selecteObj;
    engine::Ref<engine::GameObject> noSelecteObj;
    std::string selecteSprite;
    std::string noSelecteSprite;
    engine::Ref<engine::Image> btnImage;  // the image on this object when not set

    template <class V>
    void Fields(V& v) {
        v("selecteObj", selecteObj);
        v("noSelecteObj", noSelecteObj);
        v("selecteSprite", selecteSprite);
        v("noSelecteSprite", noSelecteSprite);
        v("btnImage", btnImage);
    }
    static void RegisterType();

    void SelecteStatus() { Show(true); }
    void NoSelecteStatus() { Show(false); }

  private:
    void Show(bool selected);
};

namespace upgrade_parts {

// A level bar slides to its new fill only when it shows the same item as before, is not empty
// and changes; otherwise it takes the fill at once (a new item never slides from the last one's).
bool SlidesBar(bool sameItem, float current, float target);

// Shows `target` on the bar by that rule: slides over 0.3 s, or stops, sets and hides the spark.
void ShowBar(engine::Image* fill, ProgressAnimation* animation, bool sameItem, float target);

}  // namespace upgrade_parts
