/*
 * Turns the statistics sections into labels, dividers and icons on a scrolling list. The scroll
 * range is fixed when the list is constructed, while the rows exist only between openStatistik and
 * closeStatistik. Each section brings its own baseY, from which its header, rows and note are
 * measured, so a section that grows does not push the next one down.
 */
#include "results/StatistikScrollView.h"

#include "app/Keys.h"
#include "results/StatisticsSections.h"
#include "ui/Fonts.h"
#include "ui/ShadowLabel.h"

namespace tablebright {
namespace {

constexpr float listTop = 290;
constexpr float eventsLength = 50;
constexpr float rowHeight = 20;

struct Scrolling {
    float listEnd;
    float barStartY;
    float barFactor;
};

// These lengths are fixed for each edition and not measured from the rows, so added rows or moved
// sections need a matching change here. Klondike leaves the switch and takes the final return.
Scrolling scrollingOf(Edition edition) {
    switch (edition) {
        case Edition::FreeCell: return {1155, 371, 0.305f};
        case Edition::Spider: return {1575, 371, 0.215f};
        case Edition::Pyramid: return {865, 371, 0.23f};
        case Edition::Klondike: break;
    }
    return {1035, 376, 0.285f};
}

} // namespace

StatistikScrollView::StatistikScrollView(Size frame)
    : ScrollList({.touchMode = TouchMode::Off,
                  .touchDuringBounce = ui::KineticScroller::TouchDuringBounce::StopsIt}),
      edition_(storedEdition().value_or(Edition::Klondike)), frameWidth_(frame.width) {
    // The events switch is read only here, at construction. For Klondike with events on, the range
    // ends at 1035 + 50 = 1085.
    setRange({listTop,
              scrollingOf(edition_).listEnd + (store().get(keys::eventVersionEnabled) ? eventsLength : 0)});
    content().setPosition(-4, listTop);
}

void StatistikScrollView::openStatistik() {
    pictures().loadSheet("SolitaireSheet.plist");
    setTouchMode(TouchMode::Swallowing);
    // The list can be opened again without a close in between, as after a reset; without this the
    // new rows would lie on top of the old ones.
    content().removeAllChildren();

    const Scrolling scrolling = scrollingOf(edition_);
    addScrollBar({.start = {frameWidth_ - 42.5f, scrolling.barStartY}, .factor = scrolling.barFactor}, 90);
    for (const StatisticsSection& section : readStatistics(edition_))
        addSection(section);
}

void StatistikScrollView::closeStatistik() {
    setTouchMode(TouchMode::Off);
    content().removeAllChildren();
}

void StatistikScrollView::addSection(const StatisticsSection& section) {
    const bool isSummary = section.title.empty();
    if (!isSummary)
        addHeader(section);

    // The first row stands 25 under baseY and each further one 20 lower: a baseY of 300 gives rows
    // at 275, 255 and 235.
    float y = section.baseY - 25;
    for (const StatisticsRow& row : section.rows) {
        // Compares addresses, not texts, so only the first row itself stands out, even if another
        // has the same caption and value. This needs the loop to run over references.
        if (isSummary && &row == &section.rows.front())
            addHighlightedRow(row, y);
        else
            addRow(row, y);
        if (section.closingDivider || &row != &section.rows.back())
            addDividerUnder(y);
        y -= rowHeight;
    }
    // The note's height does not depend on the number of rows. At 70 under baseY it clears two
    // rows, at 25 and 45, but a third at 65 would run into it.
    if (!section.note.empty())
        content().add<Label>(
            {.at = Vec2{middle_ - 90, section.baseY - 70}, .z = 1, .anchor = anchors::left, .opacity = 220},
            section.note, ui::lightStyle(ui::italicFont(), 8));
}

void StatistikScrollView::addHeader(const StatisticsSection& section) {
    const Vec2 start{middle_ - 106, section.baseY + 6};
    const auto& title = content().add<Label>({.at = start, .z = 1, .anchor = anchors::left}, section.title,
                                             ui::lightStyle(ui::boldFont(), 17));
    // The label's own width is twice what is seen: the line runs a little past both ends of the title.
    const float titleWidth = title.width();
    // A label width of 200 means 100 seen: the line is then 102.5 long and centred 50 from the
    // start, so 1.25 sticks out at each end.
    content()
        .add<ColorLayer>({.at = start + Vec2{titleWidth / 4, -11}, .z = 1}, colors::white, 255,
                         Size{titleWidth * 1.025f * 0.5f, 0.75f})
        .setAnchorAppliesToPosition(true);

    Vec2 iconAt{middle_ + 105, start.y};
    // The first icon is the rightmost; each one after it goes 15 further left.
    for (const std::string& icon : section.icons) {
        content().add<Sprite>({.at = iconAt, .scale = section.iconScale}, icon);
        iconAt.x -= 15;
    }
}

void StatistikScrollView::addRow(const StatisticsRow& row, float y) {
    addRowCaption(row.caption, 85, y);
    addRowValue(row.value, y);
}

void StatistikScrollView::addHighlightedRow(const StatisticsRow& row, float y) {
    // A positive inset moves a label right and a negative one left, so caption and value both move
    // inwards as they grow. The caption also gets a narrower box, 60 instead of 85, which the
    // scale brings to 72.
    const auto highlight = [](Label& label, float inset) {
        label.multiplyScale(1.2f);
        label.setColor({251, 231, 73});
        label.shift({inset, 12});
    };
    highlight(addRowCaption(row.caption, 60, y), 7);
    highlight(addRowValue(row.value, y), -5);
}

Label& StatistikScrollView::addRowCaption(std::string_view text, float boxWidth, float y) {
    const TextStyle style = ui::leftCaptionStyle(ui::normalFont(), 14, {boxWidth, 10});
    return content().add<Label>({.at = Vec2{middle_ - 100, y}, .z = 1, .anchor = anchors::left}, text, style);
}

Label& StatistikScrollView::addRowValue(std::string_view text, float y) {
    return content().add<Label>({.at = Vec2{middle_ + 110, y}, .z = 1, .anchor = anchors::right}, text,
                                ui::lightStyle(ui::normalFont(), 14));
}

void StatistikScrollView::addDividerUnder(float rowY) {
    content().add<ColorLayer>({.at = Vec2{frameWidth_ / 4 - 22, rowY - 11}, .z = 1}, Color{200, 200, 200},
                              120, Size{0.67f * frameWidth_, 0.38f});
}

} // namespace tablebright
