// Draws a draw list with OpenGL ES 3.
#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

/// Belongs to the GL context that is current when it is made.
class Renderer {
public:
    /// Throws `std::runtime_error` when the context cannot run its shaders.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The largest width or height of a texture, in pixels.
    static int largestTexture();

    /// Clears the bound framebuffer and draws into `viewport`, given in its pixels.
    void draw(const DrawList& list, const Rect& viewport);
    Image drawToImage(const DrawList& list, int width, int height);

private:
    struct Uploaded {
        std::weak_ptr<const Texture> source;
        unsigned name = 0;
    };

    void bind(const Texture* texture);
    void reserveIndices(std::size_t quadCount);
    void freeUnusedTextures();

    unsigned program_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned whiteTexture_ = 0;
    std::size_t indexedQuads_ = 0;
    /// The list's, with its thin fills widened; kept to save allocating each frame.
    std::vector<Vertex> vertices_;
    std::map<std::uint64_t, Uploaded> textures_;
};

} // namespace engine
