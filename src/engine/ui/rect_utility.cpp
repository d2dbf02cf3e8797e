/*
 * Finds where a screen point falls on a rect's plane by casting a ray and intersecting it in the
 * rect's local space, where the plane is z = 0. The containment test builds on that and compares
 * the hit with the rect itself.
 */
#include "engine/ui/rect_utility.hpp"

#include <cmath>

#include "engine/camera.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screen, const Camera* camera,
                                                              Vector2& local) {
    // Without a camera, screen pixels serve directly as world x and y, and the ray runs straight
    // forward from far back.
    const Ray ray = camera ? camera->ScreenPointToRay({screen.x, screen.y, 0})
                           : Ray({screen.x, screen.y, -1e5f}, Vector3::Forward());
    const Transform& t = rect.transform();
    const Vector3 o = t.InverseTransformPoint(ray.origin);
    // Subtracting two transformed points cancels the translation and leaves the local direction.
    const Vector3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
    // A ray parallel to the plane has no single hit, and dividing by d.z would blow up.
    if (std::fabs(d.z) < 1e-9f) return false;
    const float k = -o.z / d.z;
    // The plane lies behind the ray's start. `local` is written only on success.
    if (k < 0) return false;
    local = {o.x + d.x * k, o.y + d.y * k};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) &&
           rect.rect().Contains(local);
}

}  // namespace engine
