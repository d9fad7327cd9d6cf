/*
 * Sets text with Pango and hands out blocks that say where the ink lies and hold a texture for it.
 * `Typesetter::set` looks for a living block of the same text and style, and otherwise has
 * `makeBlock` lay the text out in a `Paragraph` and measure it. Only the layout is made then:
 * Cairo paints the glyphs when the texture is asked for its pixels. Pango works in pixels counted
 * downwards at two to a point, while blocks use points counted upwards, so each result is
 * converted on its way out.
 */
#include "engine/graphics/Typesetter.h"

#include "engine/core/Format.h"
#include "engine/graphics/Texture.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float pixelsPerPoint = 2;
// PANGO_SCALE is 1024 units to a pixel, so a point is 2 * 1024 = 2048 units, and 10 points are
// 20480.
constexpr float unitsPerPoint = pixelsPerPoint * PANGO_SCALE;
/// The same for every script, so that a translation takes the room of the original.
constexpr float lineSpacing = 1.2f;
/// Keeps glyph edges clear of the texture's edge at the smaller mipmap levels.
constexpr int paddingPixels = 4;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

int toUnits(float points) {
    return static_cast<int>(std::lround(points * unitsPerPoint));
}

float toPoints(int units) {
    return static_cast<float>(units) / unitsPerPoint;
}

// One context serves all paragraphs, and each sets its own language on it before its text is
// measured. Hinting and rounding are off, so glyphs keep fractional positions and a text's width
// follows its font size smoothly.
PangoContext* sharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        const Owned<cairo_font_options_t> options(cairo_font_options_create(), cairo_font_options_destroy);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options.get());
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return context;
}

/// A device font's file name tells its weight and slant; the installed family stands in for its face.
Owned<PangoFontDescription> describeFont(std::string_view path, std::string_view language) {
    const auto mentions = [path](std::string_view word) { return path.find(word) != std::string_view::npos; };
    Owned<PangoFontDescription> font(pango_font_description_new(), pango_font_description_free);
    const std::string families =
        format("Roboto,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans CJK %s,sans-serif",
               language == "zh-tw" ? "TC" : "SC");
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_style(font.get(),
                                     mentions("Italic") ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // "SemiBold" contains "Bold" as well, so it has to be excluded to get the medium weight.
    const bool bold = mentions("Bold") && !mentions("SemiBold");
    pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    return font;
}

/// 0 where the lines never wrap.
float wrapWidth(const TextStyle& style) {
    // A box of 200 with a line limit of 150 wraps at 150, and so does the limit without a box. A
    // box of 200 without a limit wraps at 200.
    if (style.maxLineWidth <= 0)
        return style.box.width;
    return style.box.width > 0 ? std::min(style.box.width, style.maxLineWidth) : style.maxLineWidth;
}

class Paragraph {
public:
    // The order matters. Pango's default wrapping breaks between words only, which `fits` relies
    // on to notice a word that is too long. Breaking inside words is therefore allowed after
    // shrinking, and `align` comes last because it asks for the final number of lines.
    Paragraph(const std::string& text, const TextStyle& style, const std::string& language)
        : layout_(pango_layout_new(sharedContext()), g_object_unref),
          font_(describeFont(style.font, language)), box_{wrapWidth(style), style.box.height} {
        pango_context_set_language(sharedContext(), pango_language_from_string(language.c_str()));
        // Pango needs valid UTF-8; this makes a copy in which broken bytes are replaced by the
        // replacement character.
        const std::unique_ptr<char, void (*)(void*)> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
        pango_layout_set_text(layout(), valid.get(), -1);
        pango_layout_set_width(layout(), box_.width > 0 ? toUnits(box_.width) : -1);
        setFontSize(style.size);
        if (style.shrink && !fits())
            shrinkFrom(style.size);
        pango_layout_set_wrap(layout(), PANGO_WRAP_WORD_CHAR);
        align(style.align);
    }

    PangoLayout* layout() const { return layout_.get(); }
    std::shared_ptr<PangoLayout> share() const { return layout_; }
    float fontSize() const { return fontSize_; }

    Size size() const {
        int width = 0;
        pango_layout_get_size(layout(), &width, nullptr);
        // The height is counted, not measured: three lines at size 10 take 10 * 1.2 * 3 = 36
        // points, whatever fonts their glyphs come from.
        return {toPoints(width), fontSize_ * lineSpacing * static_cast<float>(lineCount())};
    }

    /// How far right of a block of this width's left edge the lines wrap from. A block without a box is as
    /// wide as its lines and starts where they do.
    float indent(float blockWidth, bool boxed) const {
        if (box_.width <= 0)
            return 0;
        // In a box of 200 with lines wrapping at 150, centred text starts 0.5 * (200 - 150) = 25
        // points in, and right-aligned text 50.
        if (boxed)
            return side_ * (blockWidth - box_.width);
        PangoRectangle logical{};
        pango_layout_get_extents(layout(), nullptr, &logical);
        return -toPoints(logical.x);
    }

    /// In pixels, from the paragraph's top left corner.
    PangoRectangle ink() const {
        PangoRectangle ink{};
        pango_layout_get_pixel_extents(layout(), &ink, nullptr);
        return ink;
    }

private:
    int lineCount() const { return pango_layout_get_line_count(layout()); }

    void setFontSize(float size) {
        fontSize_ = size;
        // The layout takes a copy of the description, so it has to be given again after each
        // change. The line height is an absolute length and must follow the size too. At least 1
        // unit keeps the size from becoming zero.
        pango_font_description_set_absolute_size(font_.get(), std::max(1, toUnits(size)));
        pango_layout_set_font_description(layout(), font_.get());
        const Owned<PangoAttrList> attributes(pango_attr_list_new(), pango_attr_list_unref);
        pango_attr_list_insert(attributes.get(),
                               pango_attr_line_height_new_absolute(toUnits(size * lineSpacing)));
        pango_layout_set_attributes(layout(), attributes.get());
    }

    /// While this is asked, words are not yet broken, so one that is too long shows in the width.
    bool fits() const {
        // Lengths are rounded to whole Pango units, so a text that exactly fills its box could
        // otherwise seem too large.
        constexpr float slack = 0.01f;
        const Size taken = size();
        return (box_.width <= 0 || taken.width <= box_.width + slack) &&
               (box_.height <= 0 || taken.height <= box_.height + slack);
    }

    /// Searches whole points, which keeps the number of font instances small.
    void shrinkFrom(float size) {
        // `fitting` starts at 2 without being tested, as the smallest size to fall back on, and
        // `tooLarge` is known not to fit. If 7 is the largest that fits, a search from 12 tries 7,
        // 9 and 8 and stops with 7 and 8 as neighbours.
        int fitting = 2;
        for (int tooLarge = static_cast<int>(std::ceil(size)); tooLarge - fitting > 1;) {
            const int middle = (fitting + tooLarge) / 2;
            setFontSize(static_cast<float>(middle));
            (fits() ? fitting : tooLarge) = middle;
        }
        // The last size tried may have been too large, so the one found is set again.
        setFontSize(static_cast<float>(fitting));
    }

    /// Pango's left and right swap in a right-to-left paragraph.
    void align(Align align) {
        const bool rightToLeft =
            pango_layout_get_line_readonly(layout(), 0)->resolved_dir == PANGO_DIRECTION_RTL;
        // A right-to-left text of several lines counts as standing at its line start whatever side
        // was asked for, unless it is centred. Pango's "left" then puts it on the right, and
        // `side_` becomes 1 to match.
        const bool atLineStart =
            rightToLeft ? align == Align::Right || lineCount() > 1 : align == Align::Left;
        if (align == Align::Center)
            pango_layout_set_alignment(layout(), PANGO_ALIGN_CENTER);
        else
            pango_layout_set_alignment(layout(), atLineStart ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT);
        side_ = align == Align::Center ? 0.5f : atLineStart == rightToLeft ? 1.0f : 0.0f;
    }

    std::shared_ptr<PangoLayout> layout_;
    Owned<PangoFontDescription> font_;
    /// Where the lines stand in the wrapping width, as a share of the room they leave: 0 left, 1 right.
    float side_ = 0;
    /// Its width is where the lines wrap.
    Size box_;
    float fontSize_ = 0;
};

Image rasterize(PangoLayout* layout, const PangoRectangle& area) {
    Image image{area.width, area.height};
    image.pixels.resize(static_cast<std::size_t>(area.width) * area.height * 4);
    // Cairo paints straight into the image's own bytes, so they must not be reallocated while the
    // surface exists. `resize` has zeroed them, which makes the background transparent.
    const Owned<cairo_surface_t> surface(cairo_image_surface_create_for_data(image.pixels.data(),
                                                                             CAIRO_FORMAT_ARGB32, area.width,
                                                                             area.height, area.width * 4),
                                         cairo_surface_destroy);
    const Owned<cairo_t> cairo(cairo_create(surface.get()), cairo_destroy);
    // Glyphs are painted white, so that a tint can give them any colour.
    cairo_set_source_rgb(cairo.get(), 1, 1, 1);
    // The layout is shifted so that the area's corner falls on pixel 0, 0. An area starting at -4
    // moves it 4 pixels right.
    cairo_move_to(cairo.get(), -area.x, -area.y);
    pango_cairo_show_layout(cairo.get(), layout);
    cairo_surface_flush(surface.get());
    // Cairo stores blue first, which matters for coloured glyphs.
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        std::swap(image.pixels[i], image.pixels[i + 2]);
    return image;
}

/// How far below the block's top the text starts.
float topInset(VerticalAlign align, float spareHeight) {
    // Text of 24 points in a box of 40 leaves 16, so it starts 8 down when centred and 16 when at
    // the bottom. Text taller than its box gives a negative inset when centred and sticks out
    // equally at both ends.
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Center ? spareHeight / 2 : spareHeight;
}

TextBlock makeBlock(const std::string& text, const TextStyle& style, const std::string& language) {
    TextBlock block{.size = style.box, .fontSize = style.size, .ink = {}, .texture = nullptr};
    if (text.empty())
        return block;

    const Paragraph paragraph(text, style, language);
    const Size taken = paragraph.size();
    block.fontSize = paragraph.fontSize();
    block.size = {style.box.width > 0 ? style.box.width : taken.width,
                  style.box.height > 0 ? style.box.height : taken.height};

    const PangoRectangle ink = paragraph.ink();
    // Text of nothing but spaces still takes up room, but has nothing to draw and gets no texture.
    if (ink.width <= 0 || ink.height <= 0)
        return block;
    const PangoRectangle area{ink.x - paddingPixels, ink.y - paddingPixels,
                              std::min(ink.width + 2 * paddingPixels, maxTextureSize),
                              std::min(ink.height + 2 * paddingPixels, maxTextureSize)};
    const Size pixels{area.width, area.height};
    // Blocks measure upwards, so the text's top is the block's height less the inset. An area from
    // pixel 2 to 38 below a top of 40 points has its lower edge at 40 - 38 / 2 = 21.
    const float top = block.size.height - topInset(style.verticalAlign, block.size.height - taken.height);
    block.ink = {Vec2{paragraph.indent(block.size.width, style.box.width > 0), top} +
                     Vec2{area.x, -area.y - area.height} / pixelsPerPoint,
                 pixels / pixelsPerPoint};
    // The source shares the layout, which so outlives the paragraph, and can paint the same area
    // again for a later upload.
    block.texture = std::make_shared<Texture>(
        pixels, [layout = paragraph.share(), area] { return rasterize(layout.get(), area); });
    return block;
}

} // namespace

std::shared_ptr<const TextBlock> Typesetter::set(const std::string& text, const TextStyle& style) {
    // Expired entries are cleared only once the map has grown by 64 since the last sweep: with 100
    // survivors the next comes at 164. Sweeping on each call would walk the whole map every time.
    if (blocks_.size() >= sweepAt_) {
        std::erase_if(blocks_, [](const auto& entry) { return entry.second.expired(); });
        sweepAt_ = blocks_.size() + 64;
    }
    // Lengths are told apart to a hundredth of a point. The colour is left out, so texts that
    // differ in colour alone share one block.
    auto& entry = blocks_[format("%s|%.2f|%.2f|%.2f|%.2f|%d%d%d|%s", style.font, style.size, style.box.width,
                                 style.box.height, style.maxLineWidth, static_cast<int>(style.align),
                                 static_cast<int>(style.verticalAlign), style.shrink, text)];
    // The map holds weak pointers, so a block lives only as long as its users keep it, and an
    // expired entry is filled anew in place.
    auto block = entry.lock();
    if (!block)
        entry = block = std::make_shared<TextBlock>(makeBlock(text, style, language_));
    return block;
}

} // namespace engine
