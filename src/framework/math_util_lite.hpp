#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/clock.hpp"
#include "engine/math.hpp"
#include "engine/transform.hpp"
#include "framework/enum_names.hpp"
#include "framework/log.hpp"
#include "framework/type_name.hpp"

namespace engine {
class Camera;
}  // namespace engine

enum class EaseType {
    easeInQuad = 0,
    easeOutQuad = 1,
    easeInOutQuad = 2,
    easeInCubic = 3,
    easeOutCubic = 4,
    easeInOutCubic = 5,
    easeInQuart = 6,
    easeOutQuart = 7,
    easeInOutQuart = 8,
    easeInQuint = 9,
    easeOutQuint = 10,
    easeInOutQuint = 11,
    easeInSine = 12,
    easeOutSine = 13,
    easeInOutSine = 14,
    easeInExpo = 15,
    easeOutExpo = 16,
    easeInOutExpo = 17,
    easeInCirc = 18,
    easeOutCirc = 19,
    easeInOutCirc = 20,
    linear = 21,
    spring = 22,
    easeInBounce = 23,
    easeOutBounce = 24,
    easeInOutBounce = 25,
    easeInBack = 26,
    easeOutBack = 27,
    easeInOutBack = 28,
    easeInElastic = 29,
    easeOutElastic = 30,
    easeInOutElastic = 31,
};

template <>
struct EnumNames<EaseType> {
    static constexpr std::array<std::pair<std::string_view, EaseType>, 32> members{{
        {"easeInQuad", EaseType::easeInQuad},
        {"easeOutQuad", EaseType::easeOutQuad},
        {"easeInOutQuad", EaseType::easeInOutQuad},
        {"easeInCubic", EaseType::easeInCubic},
        {"easeOutCubic", EaseType::easeOutCubic},
        {"easeInOutCubic", EaseType::easeInOutCubic},
        {"easeInQuart", EaseType::easeInQuart},
        {"easeOutQuart", EaseType::easeOutQuart},
        {"easeInOutQuart", EaseType::easeInOutQuart},
        {"easeInQuint", EaseType::easeInQuint},
        {"easeOutQuint", EaseType::easeOutQuint},
        {"easeInOutQuint", EaseType::easeInOutQuint},
        {"easeInSine", EaseType::easeInSine},
        {"easeOutSine", EaseType::easeOutSine},
        {"easeInOutSine", EaseType::easeInOutSine},
        {"easeInExpo", EaseType::easeInExpo},
        {"easeOutExpo", EaseType::easeOutExpo},
        {"easeInOutExpo", EaseType::easeInOutExpo},
        {"easeInCirc", EaseType::easeInCirc},
        {"easeOutCirc", EaseType::easeOutCirc},
        {"easeInOutCirc", EaseType::easeInOutCirc},
        {"linear", EaseType::linear},
        {"spring", EaseType::spring},
        {"easeInBounce", EaseType::easeInBounce},
        {"easeOutBounce", EaseType::easeOutBounce},
        {"easeInOutBounce", EaseType::easeInOutBounce},
        {"easeInBack", EaseType::easeInBack},
        {"easeOutBack", EaseType::easeOutBack},
        {"easeInOutBack", EaseType::easeInOutBack},
        {"easeInElastic", EaseType::easeInElastic},
        {"easeOutElastic", EaseType::easeOutElastic},
        {"easeInOutElastic", EaseType::easeInOutElastic},
    }};
};

// Stateless helpers: the battle pass's number format, time stamps, easing curves, distances and
// angles, colour texts, screen projection.
class MathUtilLite {
  public:
    static constexpr engine::Vector3 AxisX{1, 0, 0};
    static constexpr engine::Vector3 AxisY{0, 1, 0};
    static constexpr engine::Vector3 AxisZ{0, 0, 1};
    static constexpr float ONE_DIV_PI = 0.31830987f;
    static constexpr float COS_35 = 0.81915206f;
    static constexpr float COS_45 = 0.70710677f;
    static constexpr float COS_75 = 0.25881907f;
    static constexpr float COS_60 = 0.49999997f;
    static constexpr float COS_30 = 0.8660254f;
    static constexpr float COS_20 = 0.9396926f;
    static constexpr engine::Vector2 AxisX2D{1, 0};
    static constexpr engine::Vector2 AxisY2D{0, 1};
    static constexpr float EPSILON = 0.001f;

    // Above 1,000 as thousands, above 1,000,000 as millions, above 1,000,000,000 as billions,
    // one decimal each ("1.0K" for 1,001; "1000" for 1,000).
    static std::string FormatNum(int num);
    static std::string FormatTime(int num);

    // Time stamps, rounded to whole units with ties to even.
    // Now, UTC, in milliseconds since 1970-01-01.
    static std::int64_t GetTimeStamp();
    // Now on the local wall clock read as if it were UTC, in seconds since 1970-01-01.
    static std::int64_t GetTimeStampSecond();
    // Seconds from 1970-01-01 to the date and time as written (no zone conversion).
    static std::int64_t GetTimeStamp(const engine::LocalDateTime& time);
    // Milliseconds from 1970-01-01 to that date and time.
    static std::int64_t GetTimeStamp(int year, int month, int day, int hour, int minute, int second,
                                     int millisecond);
    // The same for that time of today's UTC date.
    static std::int64_t GetTodayTimeStamp(int hour, int minute, int second, int millisecond);

    // The named curve from start to end at value (0 to 1); 0 for a type outside the 32.
    static float GetEaseValue(EaseType easeType, float start, float end, float value);
    static float easeInQuad(float start, float end, float value);
    static float easeOutQuad(float start, float end, float value);
    static float easeInOutQuad(float start, float end, float value);
    static float easeInCubic(float start, float end, float value);
    static float easeOutCubic(float start, float end, float value);
    static float easeInOutCubic(float start, float end, float value);
    static float easeInQuart(float start, float end, float value);
    static float easeOutQuart(float start, float end, float value);
    static float easeInOutQuart(float start, float end, float value);
    static float easeInQuint(float start, float end, float value);
    static float easeOutQuint(float start, float end, float value);
    static float easeInOutQuint(float start, float end, float value);
    static float easeInSine(float start, float end, float value);
    static float easeOutSine(float start, float end, float value);
    static float easeInOutSine(float start, float end, float value);
    static float easeInExpo(float start, float end, float value);
    static float easeOutExpo(float start, float end, float value);
    static float easeInOutExpo(float start, float end, float value);
    static float easeInCirc(float start, float end, float value);
    static float easeOutCirc(float start, float end, float value);
    static float easeInOutCirc(float start, float end, float value);
    static float linear(float start, float end, float value);
    static float spring(float start, float end, float value);
    static float easeInBounce(float start, float end, float value);
    static float easeOutBounce(float start, float end, float value);
    static float easeInOutBounce(float start, float end, float value);
    static float easeInBack(float start, float end, float value);
    static float easeOutBack(float start, float end, float value);
    static float easeInOutBack(float start, float end, float value);
    static float easeInElastic(float start, float end, float value);
    static float easeOutElastic(float start, float end, float value);
    static float easeInOutElastic(float start, float end, float value);
    // Angles in degrees along the shorter arc (the result is not wrapped).
    static float clerp(float start, float end, float value);
    static float punch(float amplitude, float value);

    // atan2 of the difference in the XZ (or XY) plane, in degrees.
    static float GetAngleXZ(engine::Vector3 from, engine::Vector3 to);
    static float GetAngleXY(engine::Vector3 from, engine::Vector3 to);
    static float Distance(engine::Vector3 a, engine::Vector3 b);
    static float Distance(engine::Vector2 a, engine::Vector2 b);
    static float DistancePow(engine::Vector3 a, engine::Vector3 b);
    static float DistancePow(engine::Vector2 a, engine::Vector2 b);
    static float DistanceXZ(engine::Vector3 a, engine::Vector3 b);
    static float DistanceXY(engine::Vector3 a, engine::Vector3 b);
    // Scales vec to unit length when it is longer than 0; returns the length it had.
    static float Normalize(engine::Vector3& vec);
    // One step of speed * time towards dest, or dest itself (arrived) when it is that close.
    static engine::Vector3 TryToMoveToPosWithSpeed(engine::Vector3 dest, engine::Vector3 cur,
                                                   float speed, float time, bool& isarrive);
    static bool IsEqualFloat(float a, float b, float e) { return std::abs(a - b) < e; }
    static bool IsEqualVector3(engine::Vector3 a, engine::Vector3 b, float e);
    static bool Guess(float probability);

    // Re-parents child under parent at sibling position min(index, last); a negative index does
    // nothing.
    static void SetChildIndexInParent(engine::Transform& parent, engine::Transform& child,
                                      int index);

    // The screen position in pixels (origin at the bottom left) of a world point seen by cam.
    static engine::Vector2 ProjectToScreen(const engine::Camera& cam, engine::Vector3 point);

    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; transparent black for any other text.
    static engine::Color Color16ToColor(std::string_view color16);
    // "RRGGBB", without "#".
    static std::string ColorToColor16(engine::Color color);

    // The member of T named inStr. False for an empty text and, with a log line, for a name that
    // is no member; enumRe is then left as it was.
    template <class T>
    static bool TrySwitchStrToEnum(std::string_view inStr, T& enumRe);
};

template <class T>
bool MathUtilLite::TrySwitchStrToEnum(std::string_view inStr, T& enumRe) {
    if (inStr.empty()) return false;
    for (const auto& [name, value] : EnumNames<T>::members) {
        if (name == inStr) {
            enumRe = value;
            return true;
        }
    }
    Log::Warn("MathUtilLite::TrySwitchStrToEnum-> " + TypeName<T>() + " has no member " +
              std::string(inStr));
    return false;
}
