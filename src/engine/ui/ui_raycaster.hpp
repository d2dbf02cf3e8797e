#pragma once

#include <vector>

#include "engine/object.hpp"
#include "engine/ray.hpp"
#include "engine/ui/affine.hpp"

namespace engine {

class Canvas;
class Camera;
class Graphic;

namespace ui {

// A snapshot of the hit-testable graphics of the canvases, in hit order, with the maps from
// screen points to each graphic's rect. Built once per frame (or after a change the UI system
// saw), so that a hit test costs a few multiplications per graphic. It holds what it saw by handle
// and leaves out what was destroyed since.
class UiRaycaster {
  public:
    struct Hit {
        Graphic* graphic;
        Canvas* canvas;
    };

    void Build(const std::vector<Ref<Canvas>>& canvases);
    // Topmost first: by canvas order, then the graphic drawn last first.
    void RaycastAll(Vector2 screen, std::vector<Hit>& out) const;
    bool Raycast(Vector2 screen, Hit& out) const;

  private:
    // A rect with the map from world space to its local space, and for screen-space canvases
    // the map from screen points straight to local points on the rect's plane.
    struct Area {
        Affine toLocal;
        float flat[6];  // local x = f0 sx + f1 sy + f2, local y = f3 sx + f4 sy + f5
        bool flatValid = false;
        Rect rect;
        Vector2 screenMin, screenMax;  // screen bounds, screen-space canvases only
        int mask = -1;                 // the enclosing mask
    };
    struct Entry {
        Ref<Graphic> graphic;
        Area area;
    };
    struct CanvasRange {
        Ref<Canvas> canvas;
        Ref<Camera> camera;
        bool overlay;
        std::size_t begin, end;
    };

    static Area MakeArea(const Affine& toWorld, const Rect& rect, bool overlay, int mask);
    bool Contains(const Area& area, bool overlay, Vector2 screen, const Ray& ray) const;
    template <class F>
    void ForEachHit(Vector2 screen, F&& f) const;

    std::vector<CanvasRange> canvases_;
    std::vector<Entry> entries_;
    std::vector<Area> masks_;
};

}  // namespace ui
}  // namespace engine
