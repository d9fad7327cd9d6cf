// Lays out the rows of one section of the settings list.
#pragma once

#include "settings/SettingsScrollView.h"
#include "ui/ShadowLabel.h"

#include <span>

namespace tablebright {

using RowHandler = void (SettingsScrollView::*)();

/// A caption and a switch that shows one stored option.
struct ToggleRow {
    static constexpr Size usualBox{70, 13};

    const char* textKey;
    Key<bool> option;
    RowHandler handler;
    Size box = usualBox;
};

/// Places are given as a `Spot`: right of the list's centre line, and below the section's top.
class SectionBuilder {
public:
    static constexpr float rowHeight = 30;

    struct Spot {
        float right;
        float down;
    };

    /// Starts the section with its headline.
    SectionBuilder(SettingsScrollView& list, float top, std::string_view titleKey, Size titleBox = {});

    Node& content() const { return list_.content(); }
    Vec2 at(Spot spot) const;
    /// Where the next section starts when this one is that high.
    float end(float height) const { return top_ - height; }

    /// Light text without a shadow; left-aligned and shrunk to fit if it has a box.
    Label& text(std::string_view text, float size, Spot spot, Vec2 anchor = anchors::center, Size box = {});
    /// The text at the left end of a row.
    Label& caption(std::string_view text, float down, Size box = ToggleRow::usualBox);
    /// Explains the star on options that wait for the next deal.
    void footnote(float down);

    /// A drag that starts on the button scrolls the list.
    MenuItem& button(std::string_view picture, Spot spot, float scale, RowHandler handler = nullptr);
    /// Like `button`, but deaf for half a second after each tap.
    MenuItem& guardedButton(std::string_view picture, Spot spot, float scale, RowHandler handler);
    /// A green bar with an icon before its text.
    void wideButton(std::string_view textKey, std::string_view icon, float down, float scale,
                    RowHandler handler);
    /// A switch at the right end of a row, whose picture follows the store.
    MenuItem& toggle(float down, RowHandler handler, const std::function<const char*()>& picture);
    MenuItem& toggle(float down, RowHandler handler, Key<bool> option);
    MenuItem& toggleRow(const ToggleRow& row, float down);
    void toggleRows(std::span<const ToggleRow> rows, float firstDown);

    /// Runs `show` now, and again whenever an option may have changed.
    void keepCurrent(std::function<void()> show);

private:
    SettingsScrollView& list_;
    float top_;
    Menu& menu_;
};

/// Puts an icon before a button's text, `distance` left of where the text's box begins.
void addCaptionIcon(Label& caption, std::string_view icon, float distance, float scale);

} // namespace tablebright
