/*
 * Gives each texture an id and a source to make its pixels from, and keeps a running total of
 * their memory. The total follows the declared size from construction to destruction, whether or
 * not pixels exist yet. `makePixels` prefers the result of a worker started by `decodeAhead` and
 * falls back on the source.
 */
#include "engine/graphics/Texture.h"

#include "engine/graphics/SpriteFrame.h"

#include <optional>
#include <system_error>

namespace engine {
namespace {

std::uint64_t lastId = 0;
std::int64_t bytesInUse = 0;

std::int64_t bytesOf(Size size) {
    return static_cast<std::int64_t>(size.width) * static_cast<std::int64_t>(size.height) * 4;
}

} // namespace

Texture::Texture(Size pixels, Source source) : size_(pixels), source_(std::move(source)), id_(++lastId) {
    bytesInUse += bytesOf(size_);
}

Texture::~Texture() {
    bytesInUse -= bytesOf(size_);
}

std::shared_ptr<const Texture> Texture::fromImage(Image image) {
    const Size size{image.width, image.height};
    auto texture = std::make_shared<Texture>(size, [image = std::move(image)] { return image; });
    texture->made_ = true;
    return texture;
}

std::shared_ptr<const Texture> Texture::handingOver(Image first, Source again) {
    const Size size{first.width, first.height};
    // Copies of a `std::function` must share one image, and its const call operator must be able
    // to empty it; the pointer allows both.
    auto held = std::make_shared<std::optional<Image>>(std::move(first));
    auto texture = std::make_shared<Texture>(size, [held, again = std::move(again)] {
        if (!*held)
            return again();
        Image image = std::move(**held);
        held->reset();
        return image;
    });
    texture->made_ = true;
    return texture;
}

Image Texture::makePixels() const {
    made_ = true;
    // `get` leaves the future invalid, so the worker's pixels serve one upload and later ones go
    // to the source.
    if (ahead_.valid())
        if (std::optional<Image> image = ahead_.get())
            return std::move(*image);
    return source_();
}

bool Texture::decodeAhead(Decoder decoder) const {
    if (made_ || ahead_.valid())
        return false;
    try {
        ahead_ = std::async(std::launch::async, std::move(decoder));
    } catch (const std::system_error&) {
        // Without a thread to spare the pixels are made when they are drawn.
    }
    return ahead_.valid();
}

std::int64_t Texture::liveBytes() {
    return bytesInUse;
}

SpriteFrame::SpriteFrame(std::shared_ptr<const Texture> whole)
    : texture(std::move(whole)), rect{{}, texture ? texture->size() : Size{}} {}

} // namespace engine
