// Decoded pictures in memory.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The largest width or height of a texture, in pixels.
inline constexpr int maxTextureSize = 8192;

/// Red, green, blue and alpha bytes, alpha premultiplied, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels{};

    Color colorAt(int x, int y) const;
    /// Half as wide and high, rounded down, but at least one pixel.
    Image halved() const;
};

/// The size of a PNG, JPEG or WebP file, read from its header alone.
std::optional<Size> readImageSize(const std::string& path);

/// Empty when the file is missing, damaged or larger than `maxTextureSize`.
std::optional<Image> loadImage(const std::string& path);

bool savePng(Image image, const std::string& path);

/// The image library's loaders keep state of their own, so a thread holds this to use them. The functions
/// above take it themselves.
[[nodiscard]] std::unique_lock<std::mutex> holdImageLibrary();

} // namespace engine
