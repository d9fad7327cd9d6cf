// Pixels that the renderer can draw.
#pragma once

#include "engine/graphics/Image.h"

#include <functional>
#include <memory>

namespace engine {

/// Knows its size from the start but makes its pixels only when it is first drawn, so a picture that is
/// never seen is never decoded.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Source = std::function<Image()>;

    Texture(Size pixels, Source source);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<const Texture> fromImage(Image image);
    /// Hands `first` over to the first upload, so that no copy of its pixels stays behind, and asks `again`
    /// for the pixels of any later one.
    static std::shared_ptr<const Texture> handingOver(Image first, Source again);

    Size size() const { return size_; }
    /// Never reused by another texture.
    std::uint64_t id() const { return id_; }
    Image makePixels() const { return source_(); }

    /// The pixel memory of all textures in the process.
    static std::int64_t liveBytes();

private:
    Size size_;
    Source source_;
    std::uint64_t id_;
};

} // namespace engine
