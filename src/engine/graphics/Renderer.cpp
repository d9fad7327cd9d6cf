/*
 * Draws a list of quads in batches through one shader program. The constructor binds the program,
 * buffers and vertex layout and sets the blend function once, and `draw` counts on finding them in
 * place. Each `draw` frees textures whose owners are gone, uploads the vertices afresh and walks
 * the batches, uploading a texture when it is first bound. Uploads are filed by texture id beside
 * a weak pointer, so they keep no `Texture` alive. The destructor too needs the constructor's
 * context to be current.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Texture.h"
#include "engine/graphics/ThinFills.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace engine {
namespace {

// Positions are points from the lower left: with 400 points visible, x = 100 gives 100 / 400 * 2 -
// 1 = -0.5. A `flat` tint is taken from one corner of each triangle, so a quad's corners need
// equal tints.
constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
uniform vec2 visibleSize;
out vec2 fragmentTexel;
flat out vec4 fragmentTint;
void main() {
    gl_Position = vec4(position / visibleSize * 2.0 - 1.0, 0.0, 1.0);
    fragmentTexel = texel;
    fragmentTint = tint;
})";

// One mipmap level is read, leaning to the larger: that keeps small print crisp, and software drivers fast.
constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 fragmentTexel;
flat in vec4 fragmentTint;
out vec4 color;
void main() {
    color = texture(picture, fragmentTexel, -0.35) * fragmentTint;
})";

/// At smaller levels the frames of a sheet would run into each other.
constexpr int smallestMipmapLevel = 3;
// Two triangles sharing the diagonal between corners 1 and 2, where the corners run lower left,
// lower right, upper left, upper right.
constexpr std::array<GLuint, 6> quadCorners{0, 1, 2, 2, 1, 3};

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexShader}, std::pair{GL_FRAGMENT_SHADER, fragmentShader}}) {
        // A shader that fails to compile also fails the link, so the one test after the loop
        // covers both. `glDeleteShader` only marks an attached shader, which then goes with the
        // program.
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
        throw std::runtime_error("The graphics driver cannot run OpenGL ES 3 shaders.");
    return program;
}

/// GL takes offsets into the bound buffer as pointers.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

// The layout refers to the buffer bound to GL_ARRAY_BUFFER at this moment, so the vertex buffer
// must be bound first. Integer parts are normalised: a tint byte of 255 reaches the shader as 1.0.
void describeVertices() {
    const auto attribute = [](GLuint index, GLint parts, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, parts, type, type != GL_FLOAT, sizeof(Vertex), bufferOffset(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, texel));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
}

/// An empty image, as a damaged file gives, becomes one transparent pixel.
GLuint upload(Image image) {
    if (image.pixels.empty())
        image = {1, 1, {0, 0, 0, 0}};
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Without this limit GL expects levels down to a single pixel and treats the texture as
    // incomplete, which samples as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, smallestMipmapLevel);
    // A software driver takes many times longer to make these levels itself.
    for (int level = 0; level <= smallestMipmapLevel; ++level) {
        if (level > 0)
            image = image.halved();
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    }
    return name;
}

Image readFramebuffer(int width, int height) {
    const auto rowBytes = static_cast<std::ptrdiff_t>(width) * 4;
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(rowBytes * height))};
    // GL counts rows from the bottom.
    for (int row = 0; row < height; ++row)
        glReadPixels(0, height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data() + row * rowBytes);
    return image;
}

} // namespace

Renderer::Renderer() : program_(linkProgram()), whiteTexture_(upload({1, 1, {255, 255, 255, 255}})) {
    glUseProgram(program_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    describeVertices();
    // The framebuffer stays opaque, or a compositor would let the desktop shine through.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // The blend above adds source colours unscaled, so they must already be multiplied by their
    // alpha. The framebuffer's alpha keeps the 1 it is cleared to here.
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() {
    for (const auto& [id, texture] : textures_)
        glDeleteTextures(1, &texture.name);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(program_);
}

int Renderer::largestTexture() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

void Renderer::draw(const DrawList& list, const Rect& viewport) {
    freeUnusedTextures();
    glViewport(static_cast<GLint>(viewport.minX()), static_cast<GLint>(viewport.minY()),
               static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));
    glClear(GL_COLOR_BUFFER_BIT);
    glUniform2f(glGetUniformLocation(program_, "visibleSize"), list.size.width, list.size.height);
    widenThinFills(list, {viewport.size.width / list.size.width, viewport.size.height / list.size.height},
                   vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    reserveIndices(list.vertices.size() / 4);

    // Batches take their quads from the shared buffers in order. After a first batch of 3 quads
    // the second starts at index 18, which is byte 3 * 24 = 72.
    std::size_t firstQuad = 0;
    for (const Batch& batch : list.batches) {
        bind(batch.texture);
        (batch.blending ? glEnable : glDisable)(GL_BLEND);
        glDrawElements(GL_TRIANGLES, batch.quadCount * static_cast<GLsizei>(quadCorners.size()),
                       GL_UNSIGNED_INT, bufferOffset(firstQuad * sizeof(quadCorners)));
        firstQuad += batch.quadCount;
    }
}

Image Renderer::drawToImage(const DrawList& list, int width, int height) {
    GLuint framebuffer = 0;
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);

    draw(list, {{}, {width, height}});
    Image image = readFramebuffer(width, height);

    // The pixels must have been read by now. Deleting the bound framebuffer returns the binding to
    // 0, the default one, so a caller that had another bound must bind it again.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &storage);
    return image;
}

void Renderer::bind(const Texture* texture) {
    if (!texture) {
        // Multiplied by a white texel the tint stays as it is, so plain fills need no shader of
        // their own.
        glBindTexture(GL_TEXTURE_2D, whiteTexture_);
        return;
    }
    Uploaded& uploaded = textures_[texture->id()];
    // A new id gets an entry named 0, which `glGenTextures` never hands out, so 0 marks a texture
    // still to be uploaded.
    if (uploaded.name == 0)
        uploaded = {texture->weak_from_this(), upload(texture->makePixels())};
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
}

void Renderer::reserveIndices(std::size_t quadCount) {
    if (quadCount <= indexedQuads_)
        return;
    // Indices depend on a quad's number alone, so later frames reuse them: quad 1 has 4, 5, 6, 6,
    // 5, 7. Doubling keeps rebuilds rare: a list of 10 quads reserves 20, and the 21st causes the
    // next.
    indexedQuads_ = quadCount * 2;
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexedQuads_; ++quad)
        for (const GLuint corner : quadCorners)
            indices.push_back(quad * 4 + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
}

void Renderer::freeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) {
        const bool unused = entry.second.source.expired();
        if (unused)
            glDeleteTextures(1, &entry.second.name);
        return unused;
    });
}

} // namespace engine
