#pragma once

#include "data/world_records.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/ui/image.hpp"

// A small panel that fills a bar towards the next row of the unlock track and turns to its
// unlocked face when the bar is full.
class UnlockPlane : public engine::Cloneable<UnlockPlane> {
  public:
    engine::Ref<engine::GameObject> plane;     // the panel
    engine::Ref<engine::GameObject> lockUI;    // the face while the row is still locked
    engine::Ref<engine::GameObject> unlockUI;  // the face once it is reached
    engine::Ref<engine::Image> unlockBgImage;
    engine::Ref<engine::Image> unlockImage;  // the progress fill

    // How long one fill takes, in scaled seconds.
    static constexpr float kFillSeconds = 1;
    // The registry sprite both images show.
    static constexpr const char* kSpriteName = "Sprite";

    template <class V>
    void Fields(V& v) {
        v("plane", plane);
        v("lockUI", lockUI);
        v("unlockUI", unlockUI);
        v("unlockBgImage", unlockBgImage);
        v("unlockImage", unlockImage);
    }
    static void RegisterType();

    void ShowUnlockPlane();
    void HideUnlockPlane();
    // Both images show the registry sprite; they keep theirs when it is not registered.
    void InitUnlockData(const LevelData& levelData);
    // Fills the bar over one level's step towards the next row at `level`.
    void PlayUnlockAnimation(int level);

  private:
    engine::Routine Fill(float from, float to);
};
