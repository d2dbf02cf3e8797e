/*
 * Collects stateless helpers for walking a transform hierarchy, evaluating curves and measuring
 * text and screen positions. Each works from its arguments alone, apart from the font lookup and
 * the main camera, and answers 0 or false when one of those is not available.
 */
#include "framework/game_util.hpp"

#include <cmath>

#include "engine/camera.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/text.hpp"

void GameUtil::GetAllChild(std::vector<engine::Transform*>& list, engine::Transform& obj,
                           bool containSelf) {
    // Tested on entry, so a list that starts empty ends at 1,001 entries at most: the node entered
    // at 1,000 is still added, the next one is not.
    if (list.size() > 1000) return;
    if (containSelf) list.push_back(&obj);
    // Children pass true, so containSelf decides only about the starting node.
    for (int i = 0; i < obj.childCount(); ++i)
        GetAllChild(list, *obj.GetChild(i), true);
}

void GameUtil::SetGameObjectChildOrder(engine::Transform& obj, int index) {
    // The sibling index is clamped to the last position by the transform itself.
    obj.SetSiblingIndex(index);
}

engine::Vector3 GameUtil::Bezier(engine::Vector3 point0, engine::Vector3 point1,
                                 engine::Vector3 point2, float time) {
    const float t = engine::mathf::Clamp01(time);
    const float u = 1 - t;
    // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    return point0 * (u * u) + point1 * (2 * t * u) + point2 * (t * t);
}

engine::Vector3 GameUtil::Bezier(engine::Vector3 point0, engine::Vector3 point1,
                                 engine::Vector3 point2, engine::Vector3 point3, float time) {
    const float t = engine::mathf::Clamp01(time);
    const float u = 1 - t;
    return point0 * (u * u * u) + point1 * (3 * t * u * u) + point2 * (3 * t * t * u) +
           point3 * (t * t * t);
}

float GameUtil::PointToAngle(engine::Vector2 p1, engine::Vector2 p2) {
    // The result lies between -180 and 180: from (0, 0), the point (0, 1) is at 90 and (0, -1) at
    // -90.
    return std::atan2(p2.y - p1.y, p2.x - p1.x) * engine::mathf::kRad2Deg;
}

std::string GameUtil::GetRoute(const engine::Transform& transform, std::string_view splitter) {
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* t = &transform; t; t = t->parent())
        chain.push_back(t);
    std::string route;
    // The chain was collected from the leaf upwards, so it is read backwards to start at the root.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!route.empty()) route += splitter;
        route += (*it)->gameObject().name();
    }
    return route;
}

int GameUtil::CalculateLengthOfText(std::string_view message, const engine::Text& text) {
    const engine::Font* font = engine::Font::Get(text.font, text.fontStyle);
    if (!font) return 0;
    // The cast drops the fraction, so a width of 41.9 becomes 41.
    return static_cast<int>(font->MeasureWidth(message, static_cast<float>(text.fontSize)));
}

bool GameUtil::IsInViewport(const engine::Transform& target) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        Log::Warn("GameUtil::IsInViewport: there is no main camera");
        return false;
    }
    engine::Vector3 v = cam->WorldToViewportPoint(target.position());
    // The depth test is needed because a point behind the camera can also project to x and y
    // between 0 and 1. Only the target's position counts, not its extent.
    return v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
}
