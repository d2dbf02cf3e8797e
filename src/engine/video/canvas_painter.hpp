#pragma once

#include <SDL.h>

#include <vector>

#include "engine/math.hpp"
#include "engine/ray.hpp"
#include "engine/ui/affine.hpp"

namespace engine {

class Camera;
class Canvas;
class Image;
class Text;
class Transform;
class TextureCache;

// Draws the UI over what the renderer holds: every active root canvas, world-space ones first and
// screen-space ones over them, each group by sorting order, each canvas in sibling order. Images
// show their sprite's picture (or a flat fill in the colour of the sprite's name when it has
// none), tinted by their colour and filled by their fill method; texts show their laid-out
// glyphs; canvas groups fade what is below them and rect masks clip it.
class CanvasPainter {
  public:
    CanvasPainter(SDL_Renderer* renderer, TextureCache& textures)
        : renderer_(renderer), textures_(textures) {}

    void Paint(int screenHeight);

  private:
    // Where a canvas's points land on the renderer.
    struct Surface {
        const Camera* camera = nullptr;  // none for a screen-space canvas
        int height = 0;
        // A world point on the renderer (y down); false when it lies behind the camera.
        bool Map(Vector3 world, SDL_FPoint& out) const;
    };
    struct Clip {
        bool active = false;
        SDL_Rect rect{};
    };
    // A rect of the tree: the map from its local space to world space, and its local rect.
    struct Area {
        ui::Affine toWorld;
        Rect rect;
    };

    void PaintCanvas(const Canvas& canvas, const Surface& surface);
    void PaintImage(const Image& image, const Area& area, float alpha, const Surface& surface);
    void PaintText(const Text& text, const Area& area, float alpha, const Surface& surface);
    // Draws a polygon given in the rect's unit square (0..1 each way, y up) as a fan from its
    // first point, with the texture's matching part (or none).
    void FillPolygon(const std::vector<Vector2>& unit, const Area& area, SDL_Texture* texture,
                     SDL_Color color, const Surface& surface);
    Clip MaskClip(const Area& area, const Surface& surface, const Clip& outer) const;
    void UseClip(const Clip& clip);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    Clip current_;
};

}  // namespace engine
