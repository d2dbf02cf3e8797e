#pragma once

#include <memory>
#include <string>

#include "engine/component.hpp"
#include "engine/routine.hpp"
#include "framework/scene_display/objects_classify.hpp"

// Keeps one object of a type visible: hides its own object when it is enabled, and at each
// one-second check after, while another object of its type is active. It does not come back.
class LimitObjectShow : public engine::Cloneable<LimitObjectShow> {
  public:
    std::string type;
    std::shared_ptr<ObjectsClassify::ObjectList> objects;

    template <class V>
    void Fields(V& v) {
        v("type", type);
    }

    void OnEnable() override;

    static void RegisterType();

  private:
    // Hides the own object when another of the type is active; true when it did.
    bool HideWhenAnotherShows();
    engine::Routine CheckEverySecond();
};
