// Finds pictures by name, and caches their textures and the frames of sprite sheets.
#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Pictures {
public:
    /// A frame of a loaded sheet or else a file on the search paths; empty, and recorded as missing, when
    /// the name is neither.
    SpriteFrame find(std::string_view name);

    /// Starts decoding the picture of a file found by that name on a worker thread, unless it has been
    /// decoded, so that it is ready sooner when it is first drawn. Counts as a decoding.
    void decodeAhead(std::string_view name);

    /// Adds the frames of a ".plist" sheet, replacing those of the same names. Cheap to repeat.
    void loadSheet(std::string_view name);
    /// Whether the sheet can be drawn: it has all these frames, each within its picture, and the picture
    /// decodes. Known after one decoding, whose pixels then go to the sheet's texture.
    bool sheetIsSound(std::string_view name, std::span<const std::string> frameNames);
    /// Sprites keep the pictures they show.
    void dropFrames() { frames_.clear(); }
    /// Frees the textures that neither a sprite nor a frame uses.
    void dropUnusedTextures();
    /// Both of the above.
    void purge();

    /// How many picture files have been decoded so far.
    int decodeCount() const { return *decodeCount_; }

private:
    struct Frame {
        Rect rect;
        float density = 1;
    };
    struct Sheet {
        std::string texturePath;
        std::vector<std::pair<std::string, Frame>> frames;
    };

    static Sheet parseSheet(const std::string& path);
    std::shared_ptr<const Texture> textureAt(const std::string& path);
    const Sheet& sheetAt(const std::string& path);
    bool decodesIntoTexture(const std::string& path, Size size);
    Texture::Source decoder(const std::string& path) const;

    std::map<std::string, SpriteFrame, std::less<>> frames_;
    std::map<std::string, std::shared_ptr<const Texture>> textures_;
    std::map<std::string, Sheet> sheets_;
    std::map<std::string, bool> soundSheets_;
    std::shared_ptr<int> decodeCount_ = std::make_shared<int>(0);
};

Pictures& pictures();

} // namespace engine
