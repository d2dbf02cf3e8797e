#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

// Scene-authoring tools that arrange the children of the object they sit on while their start
// flag is set: placing them at even steps, naming them by count, or moving those of a name
// prefix under another parent.

// Each frame while `isStart`: child i at `startPos` + `interval` x i.
class ChildeInterval : public engine::Cloneable<ChildeInterval> {
  public:
    engine::Vector3 startPos, interval;
    bool isStart = false;

    template <class V>
    void Fields(V& v) {
        v("startPos", startPos);
        v("interval", interval);
        v("isStart", isStart);
    }
    void Update() override;
};

// Each frame while `isStart`: child i named `childName` + (`startNumber` + i).
class CreateNameByAccumulator : public engine::Cloneable<CreateNameByAccumulator> {
  public:
    std::string childName;
    int startNumber = 0;
    bool isStart = false;

    template <class V>
    void Fields(V& v) {
        v("childName", childName);
        v("startNumber", startNumber);
        v("isStart", isStart);
    }
    void Update() override;
};

// Once `isStart` is set: every direct child whose name begins with `childName` moves under
// `transferTarget`, keeping its world placement, and the log names them.
class TransferChildren : public engine::Cloneable<TransferChildren> {
  public:
    engine::Ref<engine::Transform> transferTarget;
    std::string childName;
    bool isStart = false;

    template <class V>
    void Fields(V& v) {
        v("transferTarget", transferTarget);
        v("childName", childName);
        v("isStart", isStart);
    }
    void Update() override;
    void Transfer();
};
