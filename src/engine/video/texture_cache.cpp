/*
 * Makes SDL textures for sprites and glyphs on first use and hands out the same ones afterwards.
 * Sprites are found by name and read from PNG files, glyphs by the address of their image.
 * Failures are stored as null, so neither the work nor its log line is repeated. The cache owns
 * the textures: callers only borrow them, and the renderer must outlive the cache.
 */
#include "engine/video/texture_cache.hpp"

#include <SDL.h>

#include <vector>

#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/video/png_file.hpp"

namespace engine {
namespace {

// A sprite name is a path below the sprite folder: no way out of it.
bool SafeSpriteName(const std::string& name) {
    // Joining an absolute path would replace the sprite folder, and a NUL would cut the file name
    // short where it is passed as a C string.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    // Only a whole part counts: "a/../b" is refused, "a..b" is accepted.
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

// The pixels must be packed 0xAARRGGBB rows, as the pitch passed on is width * 4.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, const void* pixels) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        LogError(std::string("TextureCache: a texture cannot be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [name, texture] : sprites_)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [glyph, texture] : glyphs_)
        if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Sprite(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (SafeSpriteName(name)) {
        const auto file = Resources::Root() / "Sprites" / (name + ".png");
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec))
            if (const auto image = ReadPng(file))
                texture = MakeTexture(renderer_, image->width, image->height, image->pixels.data());
    } else {
        LogWarning("TextureCache: \"" + name + "\" is not a sprite name");
    }
    sprites_.emplace(name, texture);
    return texture;
}

SDL_Texture* TextureCache::Glyph(const GlyphImage& glyph) {
    // Keyed by address, so a glyph must stay in place and unchanged while the cache lives.
    if (auto it = glyphs_.find(&glyph); it != glyphs_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (glyph.width > 0 && glyph.height > 0 &&
        glyph.coverage.size() ==
            static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height)) {
        std::vector<std::uint32_t> pixels(glyph.coverage.size());
        // White with the coverage as alpha, so 128 gives 0x80ffffff; a colour modulation can then
        // tint the glyph to any text colour.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<std::uint32_t>(glyph.coverage[i]) << 24 | 0x00ffffffu;
        texture = MakeTexture(renderer_, glyph.width, glyph.height, pixels.data());
    }
    glyphs_.emplace(&glyph, texture);
    return texture;
}

}  // namespace engine
