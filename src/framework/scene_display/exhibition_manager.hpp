#pragma once

#include <string_view>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "framework/single_instance.hpp"

// A showcase that displays one registry model at a time and turns it about the vertical axis.
class ExhibitionManager : public SingleInstance<ExhibitionManager> {
  public:
    engine::Ref<engine::Transform> exhibition;  // the turning parent
    float rotateSpeed = 30;                     // degrees per second
    engine::Ref<engine::GameObject> exhibit;
    float angle = 0;

    template <class V>
    void Fields(V& v) {
        v("exhibition", exhibition);
        v("rotateSpeed", rotateSpeed);
    }

    // Replaces the model on show with a copy of the registry template of that name, drawn on
    // the showcase's render layer.
    void LoadModel(std::string_view path);
    void LoadModelWithEffect(std::string_view path) { LoadModel(path); }

    void Update() override;

    static void RegisterType();
};
