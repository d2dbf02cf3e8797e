#pragma once

#include <string>

// Scene names.
class Scenes {
  public:
    static constexpr const char* PLAY_SCENE_1 = "PlayScene";
    static constexpr const char* PLAY_SCENE_2 = "PlayScene_2";
    static constexpr const char* PLAY_SCENE_3 = "PlayScene_3";
    static constexpr const char* SHOP_SCENE = "ShopScene";

    // The world scene of a world number; "PlayScene" for any number but 2 and 3.
    static std::string GetSceneName(int id) {
        if (id == 3) return PLAY_SCENE_3;
        if (id == 2) return PLAY_SCENE_2;
        return PLAY_SCENE_1;
    }
};
