#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/curve.hpp"
#include "engine/json.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"

// An animator state's clip: curves that move objects below the animator's object over the state's
// time. In a controller file a state carries it as
//
//     "clip": {"curves": [
//         {"path": "Platform/Box", "property": "localPosition.y", "keys": [[0, 0], [1, 2.5]]}
//     ]}
//
// - "path": child names below the animator's object, "A/B" for a grandchild; "" is the object
//   itself.
// - "property": "localPosition.x", ".y", ".z"; "localEulerAngles.x", ".y", ".z" (degrees);
//   "localScale.x", ".y", ".z"; or "active" (the object is active while the value is 0.5 or more).
// - "keys": [time in seconds, value] pairs; the value runs in a straight line between two keys and
//   holds the first and last key's value outside them.
//
// While a state plays, its animator writes every curve's value at the state's time each frame
// (the time scaled by the speeds, wrapped for a looping state, held at the length otherwise), and
// at the state's start when it is entered. A curve with an unknown property or without keys is
// logged when the controller is set and skipped; a path that names no object is logged once per
// animator and skipped until an object turns up there.

namespace engine {

class GameObject;
class Transform;

enum class ClipProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerAnglesX,
    LocalEulerAnglesY,
    LocalEulerAnglesZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Active,
};

// The property of a content name, or nothing for an unknown one.
std::optional<ClipProperty> ClipPropertyNamed(std::string_view name);

// One key as content writes it: [time, value].
struct ClipKey {
    float time = 0;
    float value = 0;
};
void ReadValue(const json::Json& j, ClipKey& out, const std::string& path, json::Errors& errors);

struct ClipCurve {
    std::string path;
    std::string property;
    std::vector<ClipKey> keys;

    template <class V>
    void Fields(V& v) {
        v("path", path);
        v("property", property);
        v("keys", keys);
    }
    void OnAfterRead();

    // The property written, or nothing when the curve cannot be played (unknown property or no
    // keys).
    std::optional<ClipProperty> target() const { return target_; }
    float Evaluate(float time) const { return curve_.Evaluate(time); }
    // Index of the curve's path among its clip's distinct paths.
    int pathIndex() const { return pathIndex_; }

  private:
    friend struct AnimationClip;
    KeyframeCurve curve_;
    std::optional<ClipProperty> target_;
    int pathIndex_ = 0;
};

// Read from content; a clip put together in code needs OnAfterRead() on each curve and then on
// the clip before it plays.
struct AnimationClip {
    std::vector<ClipCurve> curves;

    template <class V>
    void Fields(V& v) {
        v("curves", curves);
    }
    void OnAfterRead();

    bool empty() const { return curves.empty(); }
    // The distinct paths of the curves, in order of first use.
    const std::vector<std::string>& paths() const { return paths_; }

  private:
    std::vector<std::string> paths_;
};

// The objects one clip moves below a root, found when first needed, and the Euler angles last
// written to each (so that a turn past 90 degrees is not folded back by reading the rotation).
class ClipBinding {
  public:
    ClipBinding() = default;
    explicit ClipBinding(const AnimationClip& clip) : targets_(clip.paths().size()) {}

    // Writes the clip's transform values at `time` (seconds in the clip) and returns the active
    // flags to set, in curve order, for the caller to apply (setting one runs callbacks).
    // `onMissing` is called once for a path that names no object below `root` and never did; a
    // target destroyed on the way is skipped quietly, and an object that turns up at the path
    // later is taken.
    std::vector<std::pair<Ref<GameObject>, bool>> Apply(
        const AnimationClip& clip, Transform& root, float time,
        const std::function<void(const std::string& path)>& onMissing);

  private:
    struct Target {
        Ref<Transform> transform;
        bool known = false;  // the path named an object once, or its absence was logged
        bool wrote = false;  // `euler` is what was last written, while the rotation is unchanged
        Vector3 euler;
        Quaternion rotation;
        Vector3 pendingEuler;
        bool eulerPending = false;
    };

    std::vector<Target> targets_;
};

}  // namespace engine
