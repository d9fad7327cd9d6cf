// Shapes, wraps and rasterises text.
#pragma once

#include "engine/graphics/TextStyle.h"

#include <map>
#include <memory>
#include <string_view>

namespace engine {

class Texture;

/// A text as it was set, in points.
class TextBlock {
public:
    Size size;
    /// Less than the style's when the text had to shrink.
    float fontSize = 0;
    /// The part of the block that the texture covers; text that overflows its box reaches beyond `size`.
    Rect ink;
    /// White glyphs; null when there is nothing to see.
    std::shared_ptr<const Texture> texture;
};

class Typesetter {
public:
    /// Chooses among regional glyph forms; a tag such as "zh-tw".
    void setLanguage(std::string language) { language_ = std::move(language); }

    /// Labels that look alike but for their colour share one block.
    std::shared_ptr<const TextBlock> set(const std::string& text, const TextStyle& style);

private:
    std::string language_ = "en";
    std::map<std::string, std::weak_ptr<const TextBlock>> blocks_;
    std::size_t sweepAt_ = 0;
};

Typesetter& typesetter();

} // namespace engine
