/*
 * Turns clip content into playable curves and writes their values to transforms.
 * ClipCurve::OnAfterRead prepares the keys and resolves the property, and
 * AnimationClip::OnAfterRead gives each curve an index into the distinct paths. A ClipBinding
 * sizes its targets from those paths, so it must be made after them, and Apply uses the index to
 * share one target among all curves of a path. Apply looks up absent targets first, then evaluates
 * the curves, and writes the rotations last.
 */
#include "engine/animation_clip.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "engine/transform.hpp"

namespace engine {
namespace {

constexpr std::pair<std::string_view, ClipProperty> kPropertyNames[] = {
    {"localPosition.x", ClipProperty::LocalPositionX},
    {"localPosition.y", ClipProperty::LocalPositionY},
    {"localPosition.z", ClipProperty::LocalPositionZ},
    {"localEulerAngles.x", ClipProperty::LocalEulerAnglesX},
    {"localEulerAngles.y", ClipProperty::LocalEulerAnglesY},
    {"localEulerAngles.z", ClipProperty::LocalEulerAnglesZ},
    {"localScale.x", ClipProperty::LocalScaleX},
    {"localScale.y", ClipProperty::LocalScaleY},
    {"localScale.z", ClipProperty::LocalScaleZ},
    {"active", ClipProperty::Active},
};

// The x, y or z of a vector property, by the property's place in its group of three.
float& Axis(Vector3& v, ClipProperty property, ClipProperty first) {
    // Relies on X, Y and Z of a group being consecutive in the enum: LocalScaleZ less LocalScaleX
    // is 2, which picks v.z.
    const int axis = static_cast<int>(property) - static_cast<int>(first);
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

bool Within(ClipProperty property, ClipProperty first) {
    // A property of an earlier group gives a negative difference and one of a later group 3 or
    // more, so both bounds are needed.
    const int axis = static_cast<int>(property) - static_cast<int>(first);
    return axis >= 0 && axis < 3;
}

}  // namespace

std::optional<ClipProperty> ClipPropertyNamed(std::string_view name) {
    for (const auto& [text, property] : kPropertyNames)
        if (text == name) return property;
    return std::nullopt;
}

void ReadValue(const json::Json& j, ClipKey& out, const std::string& path, json::Errors& errors) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
        json::TypeError(j, "[time, value] pair", path, errors);
        return;
    }
    json::ReadValue(j[0], out.time, path + "[0]", errors);
    json::ReadValue(j[1], out.value, path + "[1]", errors);
}

void ClipCurve::OnAfterRead() {
    // The slopes below need times in rising order; the stable sort keeps keys of equal time as
    // they were written.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
    // Each key's tangents are the slopes of its two segments, which makes the cubic between two
    // keys their straight line.
    std::vector<Keyframe> frames;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto slope = [&](std::size_t a, std::size_t b) {
            const float dt = keys[b].time - keys[a].time;
            // Keys [0, 0] and [1, 2.5] give a slope of 2.5; two keys at the same time get 0
            // instead of a division by zero.
            return dt > 0 ? (keys[b].value - keys[a].value) / dt : 0.0f;
        };
        const float in = i > 0 ? slope(i - 1, i) : 0;
        const float out = i + 1 < keys.size() ? slope(i, i + 1) : 0;
        frames.push_back({keys[i].time, keys[i].value, in, out});
    }
    curve_ = KeyframeCurve(std::move(frames));
    // Left empty for a curve without keys even when its property is known, which makes Apply skip
    // it.
    target_ = keys.empty() ? std::nullopt : ClipPropertyNamed(property);
}

void AnimationClip::OnAfterRead() {
    paths_.clear();
    for (ClipCurve& curve : curves) {
        auto at = std::find(paths_.begin(), paths_.end(), curve.path);
        // For a new path `at` is the end, so the index is the slot that push_back fills next; it
        // must be taken before the push, which can invalidate `at`. Paths A, B, A give 0, 1, 0.
        curve.pathIndex_ = static_cast<int>(at - paths_.begin());
        if (at == paths_.end()) paths_.push_back(curve.path);
    }
}

std::vector<std::pair<Ref<GameObject>, bool>> ClipBinding::Apply(
    const AnimationClip& clip, Transform& root, float time,
    const std::function<void(const std::string& path)>& onMissing) {
    // Bounded by both sizes, since a default-constructed binding has no targets.
    for (std::size_t i = 0; i < targets_.size() && i < clip.paths().size(); ++i) {
        Target& t = targets_[i];
        if (t.transform) continue;
        t.transform = root.Find(clip.paths()[i]);
        // The remembered angles belong to the previous object and must not be applied to a newly
        // found one.
        t.wrote = false;
        if (!t.transform && !t.known) onMissing(clip.paths()[i]);
        // Set even when the lookup fails, so `onMissing` is not called again while later calls
        // keep searching.
        t.known = true;
    }

    std::vector<std::pair<Ref<GameObject>, bool>> activeFlags;
    for (const ClipCurve& curve : clip.curves) {
        if (!curve.target() || curve.pathIndex() >= static_cast<int>(targets_.size())) continue;
        Target& t = targets_[curve.pathIndex()];
        Transform* transform = t.transform.get();
        if (!transform) continue;
        const ClipProperty property = *curve.target();
        const float value = curve.Evaluate(time);
        if (Within(property, ClipProperty::LocalPositionX)) {
            Vector3 p = transform->localPosition();
            Axis(p, property, ClipProperty::LocalPositionX) = value;
            transform->set_localPosition(p);
        } else if (Within(property, ClipProperty::LocalScaleX)) {
            Vector3 s = transform->localScale();
            Axis(s, property, ClipProperty::LocalScaleX) = value;
            transform->set_localScale(s);
        } else if (Within(property, ClipProperty::LocalEulerAnglesX)) {
            // The first Euler curve of a target loads all three angles and later ones replace only
            // their axis, so an axis without a curve keeps its angle.
            if (!t.eulerPending) {
                // If the rotation is still the one last written, the remembered angles are reused,
                // because reading them back can give a different triple for the same turn. A
                // rotation changed elsewhere is read afresh.
                const bool unchanged = t.wrote && transform->localRotation() == t.rotation;
                t.pendingEuler = unchanged ? t.euler : transform->localEulerAngles();
                t.eulerPending = true;
            }
            Axis(t.pendingEuler, property, ClipProperty::LocalEulerAnglesX) = value;
        } else {
            activeFlags.emplace_back(&transform->gameObject(), value >= 0.5f);
        }
    }

    // Written once per target after all its curves, so no half-updated set of angles is converted
    // to a rotation.
    for (Target& t : targets_) {
        if (!t.eulerPending) continue;
        t.eulerPending = false;
        t.transform->set_localEulerAngles(t.pendingEuler);
        t.euler = t.pendingEuler;
        // Read back from the transform, so the next call compares against exactly what it holds.
        t.rotation = t.transform->localRotation();
        t.wrote = true;
    }
    return activeFlags;
}

}  // namespace engine
