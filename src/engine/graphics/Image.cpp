/*
 * Loads pictures into premultiplied RGBA memory, halves them and saves them as PNG. Loading checks
 * the size in the header first, then decodes and converts under the image library's lock, and
 * premultiplies after letting it go.
 */
#include "engine/graphics/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Not recursive: a thread that holds it must not call loadImage or savePng, which would wait for
// it forever.
std::mutex imageLibrary;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

/// Shares the image's pixels.
Surface surfaceOver(Image& image) {
    return own(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                  image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

bool fitsTexture(Size size) {
    return std::max(size.width, size.height) <= maxTextureSize;
}

// Adding 127 rounds to the nearest value: 100 at alpha 130 is 50.98 and becomes 51, not 50.
// Running it twice on a picture would darken it.
void premultiply(Image& image) {
    std::uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += 4)
        if (const int alpha = pixel[3]; alpha != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
}

/// Sums two channels at a time, each in its own half of a word.
void average(const std::array<const std::uint8_t*, 4>& sources, std::uint8_t* target) {
    // Four bytes and the rounding sum to at most 4 * 255 + 2 = 1022, which fits the 16 bits of a
    // half, so no carry reaches the neighbouring channel.
    constexpr std::uint32_t everyOtherByte = 0x00FF00FF;
    constexpr std::uint32_t rounding = 0x00020002;
    std::uint32_t even = rounding;
    std::uint32_t odd = rounding;
    for (const std::uint8_t* source : sources) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, source, sizeof pixel);
        even += pixel & everyOtherByte;
        odd += pixel >> 8 & everyOtherByte;
    }
    // The shift pushes low bits of the upper half into the lower one; the mask removes them.
    const std::uint32_t mean = (even >> 2 & everyOtherByte) | (odd >> 2 & everyOtherByte) << 8;
    std::memcpy(target, &mean, sizeof mean);
}

} // namespace

Color Image::colorAt(int x, int y) const {
    // A position beyond the pixel data throws, but an x past the row's end reads from a later row.
    // The colour comes back premultiplied.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels.at(at), pixels.at(at + 1), pixels.at(at + 2)};
}

Image Image::halved() const {
    // An odd last row or column is left out: 5 pixels become 2, made from the first 4.
    Image half{std::max(1, width / 2), std::max(1, height / 2)};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // In a picture one pixel wide or high the neighbour is the pixel itself, which keeps the reads
    // inside the data.
    const std::size_t right = width > 1 ? 4 : 0;
    const std::size_t below = height > 1 ? rowBytes : 0;
    std::uint8_t* target = half.pixels.data();
    for (std::size_t y = 0; y < static_cast<std::size_t>(half.height); ++y) {
        const std::uint8_t* source = pixels.data() + 2 * y * rowBytes;
        for (int x = 0; x < half.width; ++x, source += 8, target += 4)
            average({source, source + right, source + below, source + below + right}, target);
    }
    return half;
}

std::optional<Image> loadImage(const std::string& path) {
    // Refuses an oversized picture before any memory goes into decoding it.
    const auto size = readImageSize(path);
    if (!size || !fitsTexture(*size))
        return std::nullopt;
    Image image;
    {
        const auto held = holdImageLibrary();
        const Surface decoded = own(IMG_Load(path.c_str()));
        // The decoder must agree with the header, since the size check above relied on the latter.
        if (!decoded || Size{decoded->w, decoded->h} != *size)
            return std::nullopt;
        image = {decoded->w, decoded->h};
        image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
        // Copying without blending converts grey, palette and RGB pictures on the way.
        SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
        if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0)
            return std::nullopt;
    }
    premultiply(image);
    return image;
}

// Takes a copy because the surface needs writable pixels.
bool savePng(Image image, const std::string& path) {
    const Surface surface = surfaceOver(image);
    const auto held = holdImageLibrary();
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

std::unique_lock<std::mutex> holdImageLibrary() {
    return std::unique_lock(imageLibrary);
}

} // namespace engine
