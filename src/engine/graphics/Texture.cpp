#include "engine/graphics/Texture.h"

#include "engine/graphics/SpriteFrame.h"

#include <optional>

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
    return std::make_shared<Texture>(size, [image = std::move(image)] { return image; });
}

std::shared_ptr<const Texture> Texture::handingOver(Image first, Source again) {
    const Size size{first.width, first.height};
    auto held = std::make_shared<std::optional<Image>>(std::move(first));
    return std::make_shared<Texture>(size, [held, again = std::move(again)] {
        if (!*held)
            return again();
        Image image = std::move(**held);
        held->reset();
        return image;
    });
}

std::int64_t Texture::liveBytes() {
    return bytesInUse;
}

SpriteFrame::SpriteFrame(std::shared_ptr<const Texture> whole)
    : texture(std::move(whole)), rect{{}, texture ? texture->size() : Size{}} {}

} // namespace engine
