// Pixels that the renderer can draw.
#pragma once

#include "engine/graphics/Image.h"

#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace engine {

/// Knows its size from the start and makes its pixels when the renderer uploads it, as it is first drawn.
/// Some have them sooner: a sheet or a photo that had to be decoded to be known sound hands those pixels
/// over, and a picture that a first frame needs may be decoded ahead on a worker thread.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Source = std::function<Image()>;
    /// Runs on a worker thread, so it touches nothing but what it holds. Empty when it fails.
    using Decoder = std::function<std::optional<Image>()>;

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
    /// On the thread that draws. Waits for pixels asked for ahead, and makes them from the source when they
    /// failed.
    Image makePixels() const;
    /// Starts making the pixels of the first upload on a worker thread, unless they are made, held or being
    /// made, and answers whether it did. The texture waits for its worker when it goes, so none outlives it.
    bool decodeAhead(Decoder decoder) const;

    /// The pixel memory of all textures in the process.
    static std::int64_t liveBytes();

private:
    Size size_;
    Source source_;
    std::uint64_t id_;
    /// The first pixels are made, or held to be handed over.
    mutable bool made_ = false;
    mutable std::future<std::optional<Image>> ahead_;
};

} // namespace engine
