/*
 * Holds the stateless helpers that need no template: number text, plane angles and distances,
 * stepwise movement, sibling placement and colour text. Results depend on the arguments alone,
 * except for what is forwarded to G, read from a camera or changed on a Transform. Colour parsing
 * and printing are not symmetric: the printed text lacks the "#" that the parser demands.
 */
#include "framework/math_util_lite.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/camera.hpp"
#include "framework/g.hpp"
#include "framework/number_format.hpp"

// The bounds are strict, so 1,000,000 itself is still shown in thousands. Negative numbers pass no
// bound and come out as plain digits.
std::string MathUtilLite::FormatNum(int num) {
    if (num > 1000000000) return FormatDecimals(static_cast<float>(num) / 1000000000.0f, 1) + "B";
    if (num > 1000000) return FormatDecimals(static_cast<float>(num) / 1000000.0f, 1) + "M";
    if (num > 1000) return FormatDecimals(static_cast<float>(num) / 1000.0f, 1) + "K";
    return std::to_string(num);
}

std::string MathUtilLite::FormatTime(int num) {
    return G::FormatTime(num);
}

// Measured from +X towards +Z, between -180 and 180; coincident points give 0.
float MathUtilLite::GetAngleXZ(engine::Vector3 from, engine::Vector3 to) {
    return std::atan2(to.z - from.z, to.x - from.x) * engine::mathf::kRad2Deg;
}

float MathUtilLite::GetAngleXY(engine::Vector3 from, engine::Vector3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * engine::mathf::kRad2Deg;
}

float MathUtilLite::Distance(engine::Vector3 a, engine::Vector3 b) {
    return (a - b).Magnitude();
}

float MathUtilLite::Distance(engine::Vector2 a, engine::Vector2 b) {
    return (a - b).Magnitude();
}

// The squared distance, which saves the root; compare it with a squared radius, for example 25 for
// a range of 5.
float MathUtilLite::DistancePow(engine::Vector3 a, engine::Vector3 b) {
    return (a - b).SqrMagnitude();
}

float MathUtilLite::DistancePow(engine::Vector2 a, engine::Vector2 b) {
    return (a - b).SqrMagnitude();
}

float MathUtilLite::DistanceXZ(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector2(a.x - b.x, a.z - b.z).Magnitude();
}

float MathUtilLite::DistanceXY(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector2(a.x - b.x, a.y - b.y).Magnitude();
}

float MathUtilLite::Normalize(engine::Vector3& vec) {
    const float length = vec.Magnitude();
    if (length > 0) vec = vec / length;
    return length;
}

engine::Vector3 MathUtilLite::TryToMoveToPosWithSpeed(engine::Vector3 dest, engine::Vector3 cur,
                                                      float speed, float time, bool& isarrive) {
    const float step = speed * time;
    engine::Vector3 toDest = dest - cur;
    // With speed 5 and time 0.1 the step is 0.5: a target 2 away is approached by 0.5, one 0.4
    // away is reached. A distance equal to the step counts as arrival, so the move cannot
    // overshoot.
    if (toDest.Magnitude() > step) {
        isarrive = false;
        Normalize(toDest);
        return cur + toDest * step;
    }
    isarrive = true;
    return dest;
}

// Compares axis by axis, so the tolerance is a box, not a sphere; with e = 0 even identical
// vectors are unequal.
bool MathUtilLite::IsEqualVector3(engine::Vector3 a, engine::Vector3 b, float e) {
    return IsEqualFloat(a.x, b.x, e) && IsEqualFloat(a.y, b.y, e) && IsEqualFloat(a.z, b.z, e);
}

bool MathUtilLite::Guess(float probability) {
    return G::Guess(probability);
}

void MathUtilLite::SetChildIndexInParent(engine::Transform& parent, engine::Transform& child,
                                         int index) {
    if (index < 0) return;
    child.SetParent(&parent);
    // Runs after SetParent so that childCount includes the child: joining three others, index 10
    // becomes 3.
    child.SetSiblingIndex(std::min(index, parent.childCount() - 1));
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

engine::Vector2 MathUtilLite::ProjectToScreen(const engine::Camera& cam, engine::Vector3 point) {
    const engine::Vector3 screen = cam.WorldToScreenPoint(point);
    return {screen.x, screen.y};
}

engine::Color MathUtilLite::Color16ToColor(std::string_view color16) {
    const engine::Color failed = engine::Color::Clear();
    if (color16.size() < 2 || color16[0] != '#') return failed;
    std::string_view hex = color16.substr(1);
    const bool shortForm = hex.size() == 3 || hex.size() == 4;
    if (!shortForm && hex.size() != 6 && hex.size() != 8) return failed;
    const std::size_t width = shortForm ? 1 : 2;
    // Alpha stays 1 when the text has only three channels.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * width < hex.size(); ++i) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const int digit = HexDigit(hex[i * width + k]);
            if (digit < 0) return failed;
            value = value * 16 + digit;
        }
        // Doubles the digit: 8 becomes 136, the same as "88".
        if (shortForm) value *= 17;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Drops alpha. Clamping keeps each channel at two digits, so six characters and the terminator fit
// the buffer; 0.5 rounds to 128, "80".
std::string MathUtilLite::ColorToColor16(engine::Color color) {
    auto byte = [](float channel) {
        return static_cast<int>(std::round(engine::mathf::Clamp01(channel) * 255.0f));
    };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return text;
}
