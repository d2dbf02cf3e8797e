#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "framework/single_instance.hpp"

// The interface's currency bursts, each kind at most once per `delayTime` seconds.
class UIEffect : public SingleInstance<UIEffect> {
  public:
    // The burst templates: the children "Money", "Diamond" and "Coin", found at creation.
    engine::Ref<engine::GameObject> money, diamond, coin;
    struct DelayTag {
        std::string tag;
        double until;  // game time at which the tag leaves its window
    };
    std::vector<DelayTag> delayTags;
    float delayTime = 0.15f;

    void Awake() override;

    void ShowMoney() { Show(money, "ShowMoney"); }
    void ShowDiamond() { Show(diamond, "ShowDiamond"); }
    void ShowCoin() { Show(coin, "ShowCoin"); }

    // False while the tag is in its window; otherwise opens a window of `delayTime` for it.
    bool IsCanShow(std::string_view tag);

    static void RegisterType();

  private:
    void Show(const engine::Ref<engine::GameObject>& burst, std::string_view tag);
};
