/*
 * Turns picture names into sprite frames. A name is sought among the frames of loaded sheets
 * first, then as a file, whose texture starts from its size alone while the pixels wait for a
 * draw. Frames are cached by name, and textures, parsed sheets and verdicts on sheets by path. The
 * texture cache shares ownership, so an entry stays until `dropUnusedTextures` finds no other
 * owner. Decoders handed to textures share `decodeCount_`, so they can run after this object is
 * gone.
 */
#include "engine/graphics/Pictures.h"

#include "engine/core/System.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/Files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

/// Sheets keep their frames further apart than this.
constexpr float sheetMargin = 2;

/// In a property list's dictionary each value follows its key.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    // A missing key gives a null node, on which pugixml's further lookups yield empty results, so
    // callers chain calls without testing each one.
    for (const pugi::xml_node entry : dictionary.children("key"))
        if (key == entry.text().get())
            return entry.next_sibling();
    return {};
}

/// Reads "{{x,y},{w,h}}".
std::optional<Rect> parseRect(std::string text) {
    // "{{2,4},{30,40}}" becomes four numbers parted by spaces. Reading stops at the first bad one
    // and leaves the later ones 0, so a cut-off text has no width or height and is refused below.
    std::ranges::replace_if(
        text, [](char c) { return c == '{' || c == '}' || c == ','; }, ' ');
    int x = 0, y = 0, width = 0, height = 0;
    std::istringstream(text) >> x >> y >> width >> height;
    if (std::min(width, height) <= 0 || std::max(width, height) > maxTextureSize)
        return std::nullopt;
    return Rect{{x, y}, {width, height}};
}

/// A frame's own pixels to a point, when it has any that make sense.
float parseDensity(pugi::xml_node value) {
    const float density = value.text().as_float(1);
    return density >= 0.25f && density <= 4 ? density : 1;
}

} // namespace

SpriteFrame Pictures::find(std::string_view name) {
    if (const auto frame = frames_.find(name); frame != frames_.end())
        return frame->second;
    SpriteFrame whole(textureAt(files().locate(name)));
    if (!whole)
        missingResources().emplace(name);
    return whole;
}

void Pictures::decodeAhead(std::string_view name) {
    if (frames_.contains(name))
        return;
    // The lambda below keeps its own copy of the path, since it may run after this call has
    // returned. The counter is a plain int, so it is raised on the calling thread instead.
    const std::string path = files().locate(name);
    const std::shared_ptr<const Texture> texture = textureAt(path);
    if (!texture)
        return;
    // A picture that fails there is decoded again when it is drawn, which records it as missing.
    if (texture->decodeAhead([path] { return loadImage(path); }))
        ++*decodeCount_;
}

void Pictures::loadSheet(std::string_view name) {
    const Sheet& sheet = sheetAt(files().locate(name));
    SpriteFrame frame(textureAt(sheet.texturePath));
    if (!frame) {
        missingResources().emplace(name);
        return;
    }
    frame.margin = sheetMargin;
    for (const auto& [frameName, place] : sheet.frames) {
        frame.rect = place.rect;
        frame.density = place.density;
        frames_.insert_or_assign(frameName, frame);
    }
}

bool Pictures::sheetIsSound(std::string_view name, std::span<const std::string> frameNames) {
    const std::string path = files().locate(name);
    if (const auto known = soundSheets_.find(path); known != soundSheets_.end())
        return known->second;

    const Sheet& sheet = sheetAt(path);
    const auto size = readImageSize(sheet.texturePath);
    // This dereferences `size`, which may be empty, so the condition below has to test it before
    // `all_of` runs this. Two opposite corners are enough to place the whole rectangle.
    const auto framed = [&](const std::string& frameName) {
        const auto frame = std::ranges::find(sheet.frames, frameName, &std::pair<std::string, Frame>::first);
        const Rect whole{{}, *size};
        return frame != sheet.frames.end() && whole.contains(frame->second.rect.origin) &&
               whole.contains({frame->second.rect.maxX(), frame->second.rect.maxY()});
    };
    const bool sound =
        size && std::ranges::all_of(frameNames, framed) && decodesIntoTexture(sheet.texturePath, *size);
    return soundSheets_[path] = sound;
}

void Pictures::dropUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Pictures::purge() {
    // Frames go first: each holds its texture, which would otherwise count as used and survive the
    // sweep.
    dropFrames();
    dropUnusedTextures();
}

Pictures::Sheet Pictures::parseSheet(const std::string& path) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str()))
        return {};
    const pugi::xml_node root = document.child("plist").child("dict");

    Sheet sheet;
    // The picture lies beside its sheet: "ui/icons.plist" naming "icons.png" gives "ui/icons.png".
    // Without a slash `rfind` gives npos, whose + 1 wraps to 0, and the folder part is empty.
    sheet.texturePath = path.substr(0, path.rfind('/') + 1) +
                        valueOf(valueOf(root, "metadata"), "textureFileName").text().get();
    for (const pugi::xml_node key : valueOf(root, "frames").children("key")) {
        const pugi::xml_node entry = key.next_sibling();
        if (const auto rect = parseRect(valueOf(entry, "frame").text().get()))
            sheet.frames.emplace_back(key.text().get(),
                                      Frame{*rect, parseDensity(valueOf(entry, "density"))});
    }
    return sheet;
}

const Pictures::Sheet& Pictures::sheetAt(const std::string& path) {
    auto sheet = sheets_.find(path);
    if (sheet == sheets_.end())
        sheet = sheets_.emplace(path, parseSheet(path)).first;
    // Inserting into a std::map moves no other element, so callers may hold this reference while
    // further sheets are loaded. A sheet that could not be read is kept too, as an empty one.
    return sheet->second;
}

bool Pictures::decodesIntoTexture(const std::string& path, Size size) {
    ++*decodeCount_;
    auto image = loadImage(path);
    // The frames were checked against `size`, so a picture that decodes to other dimensions is
    // refused.
    if (!image || Size{image->width, image->height} != size)
        return false;
    // A texture that exists already has been decoded before, and is drawn.
    if (!textures_.contains(path))
        textures_[path] = Texture::handingOver(std::move(*image), decoder(path));
    return true;
}

std::shared_ptr<const Texture> Pictures::textureAt(const std::string& path) {
    if (const auto cached = textures_.find(path); cached != textures_.end())
        return cached->second;
    const auto size = readImageSize(path);
    if (!size || std::max(size->width, size->height) > maxTextureSize)
        return nullptr;

    return textures_[path] = std::make_shared<Texture>(*size, decoder(path));
}

Texture::Source Pictures::decoder(const std::string& path) const {
    return [path, count = decodeCount_] {
        ++*count;
        auto image = loadImage(path);
        if (!image)
            missingResources().insert(path);
        return std::move(image).value_or(Image{});
    };
}

} // namespace engine
