#pragma once

#include <memory>
#include <string>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/single_instance.hpp"

// The map-switch loading screen of a world scene: a world card, a bar and rotating tips shown
// while the next world scene loads in the background. The load is held back and activated only
// once the bar has filled to 0.9 over the minimum time, the load has reached its hold, and the
// bar has filled to 1 with a further minimum time; a switch takes at least twice the minimum.
class Switchmaploading : public SingleInstance<Switchmaploading> {
  public:
    std::shared_ptr<engine::AsyncOperation> asyncOperation;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::GameObject> loading;
    bool isrefresh = false;
    engine::Ref<engine::Image> worldicon;
    engine::Ref<engine::Text> worldname;
    bool isfinish = false;
    engine::Ref<engine::Text> TipText;
    float timer = 0;
    float mintime = 0;
    engine::Ref<engine::Text> ChangToTheWorldText, BottomText;

    // Loads the configuration of the stored world when none is loaded yet.
    void Awake() override;
    // Keeps the device screen awake while the game runs.
    void Start() override;
    // Shows the card of `sceneName` and starts its held-back load; ignored, with a log line,
    // while a switch runs.
    void SwitchMap(const std::string& sceneName);
    // Drives the bar, the release of the held-back load and the tip rotation.
    void Update() override;

    // A switch has started and its scene is not yet activated.
    bool Switching() const { return asyncOperation && !asyncOperation->isDone(); }

  private:
    void ShowRandomTip();
    void SetText(engine::Text* label, const std::string& key) const;

    // The bar moves linearly from `fillFrom_` to `fillTo_` over `fillSeconds_`.
    float fillFrom_ = 0, fillTo_ = 0, fillSeconds_ = -1, fillElapsed_ = 0;  // below 0: still
    bool firstFill_ = false;      // the fill to 0.9 runs; `isfinish` is set at its end
    float activationDelay_ = -1;  // seconds until the load may activate; below 0 when not waiting
};
