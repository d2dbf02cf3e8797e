#pragma once

#include <functional>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/logic_interfaces.hpp"

// The HUD's pointing overlay: it darkens the screen and leaves one tappable spot under a hand; a
// tap on the spot runs the caller's action and closes the overlay. A tap on the dark part closes
// it without the action. Once per installation, in world 1, it walks a player who has just
// unlocked the managers through opening the manager panel and hiring the first manager.
class HandGuide : public engine::Cloneable<HandGuide>, public IEventListener {
  public:
    static constexpr float kPointSize = 200;  // the spot of a plain pointing
    static constexpr float kFullScreenSize = 3000;

    engine::Ref<engine::Button> onclickButton;  // the spot, "Bg/PointHand"; child 0 is the hand
    engine::Ref<engine::GameObject> bg;         // the dark overlay, "Bg"

    static void RegisterType();

    // Finds the spot and the overlay and binds the overlay's own tap.
    void Awake() override;
    // Listens for the closing of the upgrade panel and the missions' close tap.
    void Start() override;
    // Either starts the manager tutorial once the manager feature is unlocked, in world 1 only.
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;

    // Points at the screen position `pos`: the spot's only action becomes `action`, then the
    // overlay closes. `size` is the spot's size; (0, 0) gives kPointSize x kPointSize.
    void ShowHandGuide(engine::Vector3 pos, std::function<void()> action, engine::Vector2 size);
    void HideHandGuide();
    void FullScreenResponse();
    void PointResponse();

  private:
    void SetSpotSize(engine::Vector2 size);
    // The manager tutorial: the manager button, the first manager's card, his hire button.
    engine::Routine ShowDirector();

    int step_ = -1;  // the tutorial's last tapped step
};
