#pragma once

#include <memory>
#include <optional>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "rewards/chest.hpp"

class Timer;

// One item of a chest on the chest panel: a cell of the result grid, or the large card that shows
// the items one at a time. A card item shows its manager with the level and the card progress.
class ChestItemShowUI : public engine::Cloneable<ChestItemShowUI> {
  public:
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Text> addCount;
    engine::Ref<engine::GameObject> showCountObj;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> desText;
    engine::Ref<engine::Text> lvText;
    engine::Ref<engine::GameObject> lvObj;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::GameObject> progressObj;
    engine::Ref<engine::GameObject> newUnlcokObj;
    engine::Ref<engine::Text> newText;

    std::optional<ChestItemVeiwModle> chestItemData;
    int curCountValue = 0;
    engine::Vector3 startPosition;
    bool isShowProgress = false;
    bool isEnable = false;  // filled and not yet flown into the grid

    template <class V>
    void Fields(V& v) {
        v("bg", bg);
        v("addCount", addCount);
        v("showCountObj", showCountObj);
        v("icon", icon);
        v("desText", desText);
        v("lvText", lvText);
        v("lvObj", lvObj);
        v("progressText", progressText);
        v("progress", progress);
        v("progressObj", progressObj);
        v("newUnlcokObj", newUnlcokObj);
        v("newText", newText);
    }
    static void RegisterType();

    void InitValue();
    void UpdateMessage(const ChestItemVeiwModle& item);
    void UpdateShowValue(int count);
    // Flies from `position` to its place less `offset`; only a cell filled for this chest.
    void ShowItem(engine::Vector3 position, engine::Vector3 offset);
    // The large card pops up from below and runs its card progress over `duration`.
    void ShowItemAnimation(float popupDuration, float duration);
    void HideItem(float hideDelay);
    void OnDisable() override;

  private:
    engine::Routine FlyIn(engine::Vector3 target);
    engine::Routine PopUp(float popupDuration, float duration);
    engine::Routine HideAfter(float delay);
    void ShowProgress(float cards);
    bool IsCard() const;

    std::shared_ptr<Timer> progressTimer;
};
