/*
 * Lays the medals out in a grid inside a scroll list and shows a medal's year when it is tapped.
 * exhibits_ pairs each sprite with its year: its size numbers the next medal, taps are looked up
 * in it and the hiding of medals off the board walks through it.
 */
#include "challenges/events/MedalWall.h"

#include "challenges/ChallengePage.h"
#include "challenges/DateRecord.h"
#include "ui/Fonts.h"
#include "ui/Sounds.h"

#include <algorithm>

namespace tablebright {
namespace {

constexpr int medalsPerRow = 4;
constexpr int rowHeight = 70;
constexpr float medalScale = 0.95f;
/// How far a finger may wander and still tap.
constexpr float tapSlop = 8;

int fullRows(const std::vector<Medal>& medals) {
    return static_cast<int>(medals.size()) / medalsPerRow;
}

/// How far the scroll bar moves for each point that the wall does.
float scrollBarRatio(int rows) {
    // The table covers 4 to 21 rows: 4 give 1.53 and 21 give 0.16. Longer walls fall back to 0.15.
    constexpr int firstListed = 4;
    constexpr float ratios[] = {1.53f, 0.99f, 0.75f, 0.59f, 0.49f, 0.42f, 0.38f, 0.34f, 0.31f,
                                0.28f, 0.26f, 0.24f, 0.22f, 0.2f,  0.19f, 0.18f, 0.17f, 0.16f};
    const int index = rows - firstListed;
    return index >= 0 && index < std::ssize(ratios) ? ratios[index] : 0.15f;
}

} // namespace

// Five full rows give a range of 200, and each further one adds 70.
MedalWall::MedalWall(const std::vector<Medal>& medals, Size board, Vec2 firstMedal)
    : ScrollList({.range = {0, static_cast<float>((fullRows(medals) - 5) * rowHeight + 200)},
                  .touchMode = TouchMode::Sharing}),
      board_{{}, board}, firstMedal_(firstMedal), scrolls_(medals.size() > 3 * medalsPerRow) {
    content().setAnchor(anchors::bottomLeft);
    for (const Medal& medal : medals)
        addMedal(medal);
    if (medals.empty())
        addPlaceholder();
    if (scrolls_)
        addScrollBar(
            {.start = {board.width - 0.5f, board.height - 45}, .factor = scrollBarRatio(fullRows(medals))},
            190, {3, 40});
    // Needed here because update() does nothing on a wall that doesn't scroll.
    hideMedalsOffTheBoard();
}

void MedalWall::touchEnded(const Touch& touch) {
    // The list must see the end of a touch even when it is no tap, so this comes before the tests
    // that return.
    ScrollList::touchEnded(touch);
    if ((touch.location - touch.start).length() > tapSlop ||
        !board_.contains(convertToNodeSpace(touch.location)))
        return;
    const auto tapped = std::ranges::find_if(exhibits_, [&touch](const Exhibit& medal) {
        return medal.sprite->worldBoundingBox().contains(touch.location);
    });
    if (tapped != exhibits_.end())
        selectMedal(*tapped);
}

void MedalWall::addMedal(const Medal& medal) {
    // Read before the push_back below. Index 5 stands in column 1, row 1: 60 to the right of the
    // first medal and 70 below it.
    const int index = static_cast<int>(exhibits_.size());
    const Vec2 at = firstMedal_ + Vec2{60 * (index % medalsPerRow), -rowHeight * (index / medalsPerRow)};
    auto& sprite = content().add<Sprite>({.at = at, .z = 2, .scale = medalScale}, medal.picture());
    // Makes the pulse run along the wall. The lag is taken off the final pause, so the loops last
    // 8.6 s and keep their offsets up to index 46; from 47 on that pause is 0 and the loop grows
    // longer.
    const float lag = 0.15f * static_cast<float>(index);
    sprite.run(repeatForever(sequence(delay(1 + lag), scaleTo(0.3f, 1.2f), scaleTo(0.3f, medalScale),
                                      delay(std::max(7 - lag, 0.0f)))));
    exhibits_.push_back({&sprite, medal.year + DateRecord::baseYear});
}

void MedalWall::addPlaceholder() {
    add<Sprite>({.at = board_.center(), .z = 2, .scale = 1.5f, .opacity = 150}, "medal_0.webp")
        .run(repeatForever(sequence(delay(1), scaleTo(0.3f, 1.55f), scaleTo(0.3f, 1.5f), delay(7))));
}

void MedalWall::update() {
    if (!scrolls_)
        return;
    ScrollList::update();
    hideMedalsOffTheBoard();
}

// The masks around the board are not quite opaque, and do not reach far.
void MedalWall::hideMedalsOffTheBoard() {
    // The sprites' boxes are in content() coordinates; toParent() brings in the scroll offset
    // before the test against the board.
    for (const Exhibit& medal : exhibits_)
        medal.sprite->setVisible(board_.intersects(content().toParent().apply(medal.sprite->boundingBox())));
}

void MedalWall::selectMedal(const Exhibit& medal) {
    ui::playClick();
    auto& year = medal.sprite->add<ui::ShadowLabel>(
        {.at = offCenter(*medal.sprite, 0, -4), .z = 2, .opacity = 0}, std::to_string(medal.year),
        ui::captionStyle(ui::normalFont(), 11.5f));
    year.run(sequence(fadeIn(0.5f), delay(3), fadeOut(0.5f), removeSelf()));
}

} // namespace tablebright
