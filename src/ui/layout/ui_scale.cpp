/*
 * Sets a canvas scaler's factor from the screen size on waking, then checks the width each frame
 * and works it out again only when that differs from the stored one.
 */
#include "ui/layout/ui_scale.hpp"

#include <algorithm>

#include "engine/scene_loader.hpp"
#include "engine/screen.hpp"

void UIScale::RegisterType() {
    engine::ComponentRegistry::Register<UIScale>("UIScale");
}

void UIScale::Awake() {
    if (!canvasScaler) canvasScaler = GetComponent<engine::CanvasScaler>();
    Rescale();
}

void UIScale::Update() {
    if (engine::Screen::width() != NowOrientWidth) Rescale();
}

void UIScale::Rescale() {
    NowOrientWidth = engine::Screen::width();
    // A 1500 x 2001 screen has ratios 2 and 1.5: the factor is 1.5, or 2 with IsMax.
    const float widthRatio = static_cast<float>(engine::Screen::width()) / kReferenceWidth;
    const float heightRatio = static_cast<float>(engine::Screen::height()) / kReferenceHeight;
    if (engine::CanvasScaler* scaler = canvasScaler.get())
        scaler->scaleFactor =
            IsMax ? std::max(widthRatio, heightRatio) : std::min(widthRatio, heightRatio);
}
