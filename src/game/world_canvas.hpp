#pragma once

#include <functional>
#include <string>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "game/capacity_labels.hpp"

enum class BuildType;  // buildings/building_type.hpp
enum class EmojiType;  // actors/actor_enums.hpp

// The world-space canvas of a world scene as the actors and venues use it: their progress bars,
// bubbles, timer boards and the capacity labels. The UI's scene canvas implements it; the scene
// registry hands it out.
class WorldCanvas : public engine::Component {
  public:
    engine::Ref<CapacityLabels> capacityText;

    // A new hidden progress bar at `position`; the venue shows and hides it.
    virtual engine::GameObject& CreateBar(engine::Vector3 position) = 0;
    // The fill of a bar made by CreateBar, 0..1; any other object is ignored.
    virtual void SetBarProgress(engine::GameObject& bar, float value) = 0;
    // A new shown bubble on the canvas at `pos` with the picture of `type`; the caller owns it.
    virtual engine::GameObject& CreateEmojiFrame(engine::Vector3 pos, EmojiType type) = 0;
    // Gives a bubble made by CreateEmojiFrame the picture of `type`.
    virtual void SetEmojiPicture(engine::GameObject& bubble, EmojiType type) = 0;
    // A new hidden timer board (buildings/time_text.hpp) at `position` with a full price and a
    // full time; completing it runs `action`.
    virtual engine::GameObject& CreateTimeText(engine::Vector3 position, int cost, float timeMax,
                                               std::function<void()> action, BuildType buildType,
                                               std::string placement, std::string channel,
                                               bool isCanPlayAd, bool isUnlock) = 0;
};
