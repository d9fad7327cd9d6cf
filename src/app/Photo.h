// The one way to load a photo of the player's, which may be any file at all.
#pragma once

#include "engine/graphics/SpriteFrame.h"

#include <string>

namespace tablebright {

/// The photo that was decoded last, for as long as anything shows it.
struct LoadedPhoto {
    /// The file's path, size and time of change.
    std::string version;
    std::weak_ptr<const engine::Texture> texture;
};

/// Opaque, whatever the file's pixel format. Empty when the file is missing, cannot be decoded or is too
/// large for a texture; the size is checked before any pixels are allocated. A file that is already on
/// show, and unchanged, is not decoded again.
engine::SpriteFrame loadPhoto(const std::string& path);

/// The photo at "customImagePath".
engine::SpriteFrame loadStoredPhoto();

} // namespace tablebright
