#include "app/Photo.h"

#include "app/GameApplication.h"
#include "app/keys/Options.h"
#include "engine/core/Format.h"
#include "engine/core/System.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/SettingsStore.h"

#include <algorithm>
#include <filesystem>

namespace tablebright {
namespace {

std::string versionOf(const std::string& path) {
    // A file that cannot be asked gets a version that no decoded one has.
    std::error_code ignored;
    return engine::format("%s|%d|%d", path, std::filesystem::file_size(path, ignored),
                          std::filesystem::last_write_time(path, ignored).time_since_epoch().count());
}

std::shared_ptr<const engine::Texture> decode(const std::string& path) {
    const auto size = engine::readImageSize(path);
    if (!size || std::max(size->width, size->height) > static_cast<float>(engine::device().largestTexture))
        return nullptr;
    std::optional<engine::Image> image = engine::loadImage(path);
    if (!image)
        return nullptr;
    // The colours are premultiplied, so this lays the picture on black.
    for (std::size_t alpha = 3; alpha < image->pixels.size(); alpha += 4)
        image->pixels[alpha] = 255;
    return engine::Texture::fromImage(std::move(*image));
}

} // namespace

engine::SpriteFrame loadPhoto(const std::string& path) {
    LoadedPhoto& last = GameApplication::current()->loadedPhoto;
    const std::string version = versionOf(path);
    auto texture = last.texture.lock();
    if (!texture || version != last.version) {
        texture = decode(path);
        last = {version, texture};
    }
    return engine::SpriteFrame(std::move(texture));
}

engine::SpriteFrame loadStoredPhoto() {
    return loadPhoto(engine::store().get(keys::customImagePath));
}

} // namespace tablebright
