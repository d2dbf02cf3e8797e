/*
 * Reads and writes PNG files through libpng's simplified API, with pixels in memory as packed
 * 32-bit words. Both directions ask for the BGRA byte order, so the words need no conversion on a
 * little-endian machine. Failures are reported through the return value, and ReadPng closes its
 * file on every path.
 */
#include "engine/video/png_file.hpp"

#include <png.h>

#include <bit>
#include <cstdio>
#include <memory>

#include "engine/log.hpp"

namespace engine {
static_assert(std::endian::native == std::endian::little,
              "pixels are 0xAARRGGBB words read as B, G, R, A bytes");
namespace {

// unique_ptr does not call its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::optional<PixelImage> ReadPng(const std::filesystem::path& file) {
    File in(std::fopen(file.c_str(), "rb"));
    if (!in) return std::nullopt;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, in.get())) {
        LogWarning("ReadPng: \"" + file.string() + "\" is not a picture: " + image.message);
        return std::nullopt;
    }
    // Checked before the buffer is sized, since the header alone decides how much is allocated:
    // the largest picture accepted, 8192 by 8192, already takes 256 MiB.
    if (image.width == 0 || image.height == 0 || image.width > kMaxPngSide ||
        image.height > kMaxPngSide) {
        LogWarning("ReadPng: \"" + file.string() + "\" has a size out of range");
        png_image_free(&image);
        return std::nullopt;
    }
    // Must come after the begin call, which sets the format to the file's own.
    image.format = PNG_FORMAT_BGRA;  // byte order B, G, R, A: 0xAARRGGBB on a little-endian word
    PixelImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    // A row stride of 0 means packed rows, and no background is needed because the output keeps
    // its alpha. libpng frees its own state when this succeeds.
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        LogWarning("ReadPng: \"" + file.string() + "\" cannot be read: " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

bool WritePng(const std::filesystem::path& file, const PixelImage& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_BGRA;
    // The size must match exactly, as libpng reads width * height words from the buffer without
    // knowing its length. An empty PixelImage ends here too.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() !=
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height)) {
        LogError("WritePng: no picture to write to \"" + file.string() + "\"");
        return false;
    }
    if (!png_image_write_to_file(&image, file.c_str(), 0, picture.pixels.data(), 0, nullptr)) {
        LogError("WritePng: cannot write \"" + file.string() + "\": " + image.message);
        return false;
    }
    return true;
}

}  // namespace engine
