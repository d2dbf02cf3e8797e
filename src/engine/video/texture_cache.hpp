#pragma once

#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct GlyphImage;

// The pictures a painter draws with, made once per renderer and kept while it lives: sprites
// read from the PNG file of their name under the resource folder's "Sprites/", and glyphs.
class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture of a sprite, or nullptr when it has none (asked again, it does not look twice).
    SDL_Texture* Sprite(const std::string& name);
    // The glyph as white with its coverage as alpha; nullptr for an empty glyph.
    SDL_Texture* Glyph(const GlyphImage& glyph);

  private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, SDL_Texture*> sprites_;
    std::unordered_map<const GlyphImage*, SDL_Texture*> glyphs_;
};

}  // namespace engine
