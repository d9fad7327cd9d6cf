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

std::optional<engine::Image> loadOpaque(const std::string& path) {
    std::optional<engine::Image> image = engine::loadImage(path);
    // The colours are premultiplied, so this lays the picture on black.
    if (image)
        for (std::size_t alpha = 3; alpha < image->pixels.size(); alpha += 4)
            image->pixels[alpha] = 255;
    return image;
}

/// A photo may be as large as a texture can be, so its pixels go to the graphics driver without a copy and
/// are not kept after. Should the driver need them again, the file is decoded anew.
std::shared_ptr<const engine::Texture> decode(const std::string& path) {
    const auto size = engine::readImageSize(path);
    if (!size || std::max(size->width, size->height) > static_cast<float>(engine::device().largestTexture))
        return nullptr;
    std::optional<engine::Image> image = loadOpaque(path);
    if (!image)
        return nullptr;
    return engine::Texture::handingOver(std::move(*image), [path, size = *size] {
        std::optional<engine::Image> again = loadOpaque(path);
        // A file changed since then would not fit the frames made for it.
        if (!again || engine::Size{again->width, again->height} != size)
            return engine::Image{};
        return std::move(*again);
    });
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
