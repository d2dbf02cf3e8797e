#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// A picture of 0xAARRGGBB pixels, top row first.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

// Reads a PNG file of any colour type as 8-bit RGBA; nothing (with a log line) when the file is
// missing, is not a PNG, or is larger than kMaxPngSide on a side.
std::optional<PixelImage> ReadPng(const std::filesystem::path& file);
// Writes the picture as an 8-bit RGBA PNG; false (with a log line) when the file cannot be
// written.
bool WritePng(const std::filesystem::path& file, const PixelImage& image);

inline constexpr int kMaxPngSide = 8192;

}  // namespace engine
