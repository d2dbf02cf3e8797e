#pragma once

#include <map>
#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/prefab.hpp"
#include "engine/transform.hpp"

// The demo scene's viewers and effects: an orbiting inspection camera, a turntable, a trail
// whose texture scrolls with the distance travelled, a switch that makes the main camera render
// depth, effects spawned by animation events, and an empty level holder.

// Orbits `target`: the right mouse button turns it, the wheel brings it nearer or farther.
class Cam360View : public engine::Cloneable<Cam360View> {
  public:
    engine::Ref<engine::Transform> target;
    float xSpeed = 200, ySpeed = 200, mSpeed = 10;
    float yMinLimit = -50, yMaxLimit = 50;
    float distance = 10, minDistance = 2, maxDistance = 30;
    bool needDamping = true;
    float damping = 5;
    float x = 0, y = 0;  // yaw and pitch, degrees

    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("xSpeed", xSpeed);
        v("ySpeed", ySpeed);
        v("mSpeed", mSpeed);
        v("yMinLimit", yMinLimit);
        v("yMaxLimit", yMaxLimit);
        v("distance", distance);
        v("minDistance", minDistance);
        v("maxDistance", maxDistance);
        v("needDamping", needDamping);
    }

    // `angle` + 360 below -360, - 360 above 360, then clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);

    void Start() override;
    void LateUpdate() override;
    // One frame's turn and zoom in axis units, then the move towards the goal over `dt`.
    void Orbit(engine::Vector2 mouse, float scroll, bool turning, float dt);

  private:
    engine::Vector3 lastMouse_;
};

// Turns its object about its own up axis: on its own, or with the left mouse button's drag.
class PreviewObject : public engine::Cloneable<PreviewObject> {
  public:
    bool AutoRotate = false;
    float sensity = 1;
    engine::Vector3 mPrevPos, mPosDelta;

    template <class V>
    void Fields(V& v) {
        v("AutoRotate", AutoRotate);
        v("sensity", sensity);
    }
    void Update() override;
};

// Scrolls its renderer's texture ("_offset_U") with the distance its object has travelled.
class Trail_offset : public engine::Cloneable<Trail_offset> {
  public:
    float offset = 1;  // texture units per unit travelled
    engine::Vector3 poslow, posnew, lowpos;
    float dis = 0, offsetSize = 0;

    template <class V>
    void Fields(V& v) {
        v("offset", offset);
    }
    void Start() override;
    void Update() override;
};

// At start the main camera renders a depth texture.
class CameraDepthMode : public engine::Cloneable<CameraDepthMode> {
  public:
    void Start() override;
};

struct EffectData {
    int id = 0;
    engine::Prefab effect;
    engine::Vector3 pos, rotation, scale{1, 1, 1};

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("effect", effect);
        v("pos", pos);
        v("rotation", rotation);
        v("scale", scale);
    }
};

// Effects an animation event names by id, made under this object and gone after 5 s.
class AnimationEventSetting : public engine::Cloneable<AnimationEventSetting> {
  public:
    static constexpr float kEffectSeconds = 5;

    std::vector<EffectData> effectData;
    std::map<int, EffectData> effectDict;

    template <class V>
    void Fields(V& v) {
        v("effectData", effectData);
    }
    void Start() override;
    // The handler of the clips' event "CreateEvent" (its integer the id). An id without an entry
    // is an error of the scene's data: logged, nothing made.
    void CreateEvent(int id);
};

// The level holder of the demo scene: it holds the scene's parking lot and does nothing.
class LevelManager : public engine::Cloneable<LevelManager> {
  public:
    engine::Ref<engine::GameObject> parkingLot;

    template <class V>
    void Fields(V& v) {
        v("parkingLot", parkingLot);
    }
    void InitLevel() {}
};

// Files the demo components under their content names.
void RegisterDemoTypes();
