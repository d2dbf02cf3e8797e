#pragma once

#include <memory>

#include "actors/actor_enums.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "framework/game_object_pool.hpp"

// The world-space canvas of a world scene. So far only the rising money texts of payments and
// the bare objects of the actors' bubbles.
class SceneCanvas : public engine::Component {
  public:
    engine::Ref<engine::GameObject> moneyTextObj;  // template of a rising money text
    std::unique_ptr<GameObjectPool> moneyTextObjPool;

    template <class V>
    void Fields(V& v) {
        v("moneyTextObj", moneyTextObj);
    }

    void Awake() override;
    // A money text from the pool at `pos` reading "+" + money, back in the pool after 1.6 s.
    void ShowMoneyText(engine::Vector3 pos, int money);
    // A new bubble object on the canvas at `pos`; it has no picture yet.
    engine::GameObject& CreateEmojiFrame(engine::Vector3 pos, EmojiType type);

    static void RegisterType();

  private:
    engine::Routine ReturnAfter(engine::Ref<engine::GameObject> text, float seconds);
};
