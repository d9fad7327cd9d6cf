/*
 * Keeps the time, moves and score labels at the top of the screen up to date, placed and shown
 * according to the options. The options are read from the store whenever showByOptions runs, and
 * hiddenForSolution_ overrides them while it is set. place should follow a change of layout, and
 * it ends by applying the options again.
 */
#include "screen/hud/TopLabels.h"

#include "app/Keys.h"
#include "ui/Fonts.h"
#include "ui/NumberText.h"
#include "ui/ShadowLabel.h"

namespace tablebright {

namespace {

constexpr Color besideStatusBar{165, 165, 165};

Label& addLabel(Node& parent, const ScreenLayout& layout, Vec2 anchor) {
    return parent.add<Label>({.anchor = anchor}, "",
                             TextStyle{.font = ui::normalFont(), .size = layout.tablet ? 10.0f : 15.0f});
}

} // namespace

// topBand_ is a child of the score label, so pointsLabel must be declared before it.
TopLabels::TopLabels(const ScreenLayout& layout)
    : pointsLabel(addLabel(*this, layout, anchors::left)),
      timeLabel(addLabel(*this, layout, anchors::center)),
      movesLabel(addLabel(*this, layout, anchors::right)),
      pointsValueLabel(addLabel(*this, layout, anchors::left)),
      movesValueLabel(addLabel(*this, layout, anchors::left)),
      topBand_(pointsLabel.add<ColorLayer>({.z = -1}, colors::black, 122, Size{3500, 135})) {
    setTimeAndMovesShown(store().get(keys::SettingPointsEnabled));
}

void TopLabels::showTime(int seconds) {
    timeLabel.setText(ui::clockText(seconds));
}

void TopLabels::showMoves(int moves) {
    movesValueLabel.setText(format("%d", moves));
    movesLabel.setText(format("%s %d", localized("Moves"), moves));
}

void TopLabels::showPoints(int points) {
    pointsValueLabel.setText(format("%d", points));
    pointsLabel.setText(format("%s %d", localized("Score"), points));
}

// The argument isn't remembered: while the labels are hidden for a solution, true has no effect,
// and showByOptions later goes by the store.
void TopLabels::setTimeAndMovesShown(bool shown) {
    for (Label* label : {&timeLabel, &movesLabel, &movesValueLabel})
        label->setVisible(shown && !hiddenForSolution_);
}

void TopLabels::setHiddenForSolution(bool hidden) {
    hiddenForSolution_ = hidden;
    showByOptions();
}

void TopLabels::place(const ScreenLayout& layout) {
    const bool withTimeAndMoves = store().get(keys::SettingPointsEnabled);

    timeLabel.setPosition(layout.timePosition());
    movesLabel.setPosition(layout.movesPosition());
    // Uses the width of the score text as it is now; showPoints doesn't move the label when the
    // text grows.
    pointsLabel.setPosition(layout.scorePosition(!withTimeAndMoves, pointsLabel.width()));
    topBand_.setPosition(-1465, layout.landscape() ? -3 : -4);
    // The two bare numbers are put far off to the side: with a visible width of 400 their x is
    // 30000. The height comes from timeLabel, which must be placed first.
    for (Label* label : {&pointsValueLabel, &movesValueLabel})
        label->setPosition(75 * layout.visible.width, timeLabel.y());

    // The band isn't among these children, as it belongs to pointsLabel, so it keeps its black.
    for (Node* label : children())
        label->setColor(layout.statusBarShown && !layout.longPhone ? besideStatusBar : ui::lightText);

    showByOptions();
}

void TopLabels::showByOptions() {
    // Despite its name, SettingPointsEnabled governs time and moves; the score follows
    // SettingPointsRealEnabled.
    const bool withTimeAndMoves = store().get(keys::SettingPointsEnabled);
    const bool withScore = store().get(keys::SettingPointsRealEnabled);
    setTimeAndMovesShown(withTimeAndMoves);
    pointsValueLabel.setVisible(!hiddenForSolution_);
    // The band hangs on the score label, which therefore stays, transparent, for the other two.
    pointsLabel.setOpacity(withScore ? 255 : 0);
    // With the score off but time and moves on, the label is visible at opacity 0 and carries the
    // band. With both off it is hidden, and the band goes with it.
    pointsLabel.setVisible((withScore || withTimeAndMoves) && !hiddenForSolution_);
}

} // namespace tablebright
