/*
 * Turns numbers and seconds into short interface text, and adds a chance roll and a container
 * clean-up. Both number formats share one scaling step and differ only in their decimals.
 */
#include "framework/g.hpp"

#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/random.hpp"
#include "framework/number_format.hpp"

namespace {

struct Scaled {
    float value;
    const char* suffix;
};

// The number scaled to its letter, or nothing below 10,000.
bool ScaleForDisplay(int num, Scaled& out) {
    // Largest unit first, since each test also holds for bigger numbers. Negative numbers fail
    // them all and are printed in full.
    if (num >= 1000000000)
        out = {static_cast<float>(num) / 1000000000.0f, "B"};
    else if (num >= 1000000)
        out = {static_cast<float>(num) / 1000000.0f, "M"};
    else if (num >= 10000)
        out = {static_cast<float>(num) / 1000.0f, "K"};
    else
        return false;
    return true;
}

}  // namespace

std::string G::FormatNum(int num) {
    Scaled scaled;
    if (!ScaleForDisplay(num, scaled)) return std::to_string(num);
    // 12,345 scales to 12.345 and gives "12.3K"; 1,234,567 gives "1.23M".
    return FormatDecimals(scaled.value, scaled.value < 10 ? 2 : 1) + scaled.suffix;
}

std::string G::FormatNumWithOut(int num) {
    Scaled scaled;
    if (!ScaleForDisplay(num, scaled)) return std::to_string(num);
    return FormatDecimals(scaled.value, 0) + scaled.suffix;
}

std::string G::FormatTime(int num) {
    // Minutes do not roll over into hours: 3725 gives 62 minutes and 5 seconds.
    return FormatTwoDigits(num / 60) + ":" + FormatTwoDigits(num % 60);
}

bool G::Guess(float probability) {
    // A probability of 0.3 succeeds on draws above 0.7.
    return engine::Random::Current().Value() > 1 - probability;
}

void G::CleanContentContainer(engine::Transform& contentContainer) {
    // Collected first, so that destroying children cannot shift the indices being walked.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < contentContainer.childCount(); ++i)
        children.push_back(&contentContainer.GetChild(i)->gameObject());
    for (engine::GameObject* child : children)
        engine::Destroy(child);
}
