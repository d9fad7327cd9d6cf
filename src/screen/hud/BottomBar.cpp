/*
 * Builds the bar at the bottom edge, moves it between its shown and collapsed places and keeps the
 * look of its buttons in step with the game. Taps go straight to the MenuController, which in turn
 * tells the bar what to display; its frame step calls setUndoLit and setFifthButtonMode while a
 * table is shown. toggle flips shown_ and slides the bar there, while place puts it there at once.
 * Both finish with showMainRow, so that the buttons and the grip agree with shown_.
 */
#include "screen/hud/BottomBar.h"

#include "app/Keys.h"
#include "screen/Decorations.h"
#include "screen/MenuController.h"
#include "screen/hud/PlayButton.h"
#include "ui/Fonts.h"
#include "ui/ShadowLabel.h"

namespace tablebright {

namespace {

constexpr float slideSeconds = 0.15f;
constexpr int restingOpacity = 216;
constexpr int dimmedOpacity = 51;

// captionKey is a key for localized, not the text itself.
struct Face {
    const char* picture;
    const char* captionKey;
};

constexpr Face undoFace{"undoButton.webp", "undo"};
constexpr Face autoFace{"undoButtonAuto.webp", "Auto"};

// Style is also the default, and the constructor draws this face before a mode is set.
constexpr Face faceOf(FifthButtonMode mode) {
    switch (mode) {
        case FifthButtonMode::DailyChallenge: return {"dailyButton.webp", "daily"};
        case FifthButtonMode::Solution: return {"starButton.webp", "Solution"};
        default: return {"styleButton.webp", "Style"};
    }
}

void showFace(MenuItem& button, Label& caption, const Face& face) {
    button.setPicture(face.picture);
    caption.setText(localized(face.captionKey));
}

// The caption copies the opacity just given to the button, so the two are dimmed and lit together.
void enable(MenuItem& button, Label& caption, bool enabled) {
    button.setEnabled(enabled);
    button.setOpacity(enabled ? 255 : dimmedOpacity);
    caption.setOpacity(button.opacity());
}

// The Auto fanfare gets the same scale as the constructor sets, so a change here reaches both.
float roundButtonScale(const ScreenLayout& layout) {
    return (layout.tablet ? 0.7081f : 0.6984f) * layout.barItemScale();
}

} // namespace

// Members are initialised in the order of the header, and that order matters: the buttons need
// barMenu, the dot needs fifthButton, and addButtonCaption reads layout_, so the captions must
// stay declared after it.
BottomBar::BottomBar(MenuController& screen)
    : Sprite("bottomBarRound.webp"), barMenu(add<Menu>({.z = 1})),
      settingsButton(barMenu.add<MenuItem>({.opacity = restingOpacity}, "settingsButton.webp",
                                           [&screen] { screen.pushSettings(); })),
      undoButton(barMenu.add<MenuItem>({}, undoFace.picture, [&screen] { screen.pushUndo(); })),
      hintButton(barMenu.add<MenuItem>({}, "hintButton.webp", [&screen] { screen.pushHint(); })),
      playButton(barMenu.add<PlayButton>({}, Vec2{width() / 2, 23.5f}, screen.layout.barItemScale(),
                                         [&screen] { screen.pushPlay(); })),
      barToggleButton(barMenu.add<MenuItem>({.opacity = 204, .visible = false},
                                            "ButtonBackgroundRedSmall.webp",
                                            [&screen] { screen.pushHide(true); })),
      fifthButton(barMenu.add<MenuItem>({}, faceOf(FifthButtonMode::Style).picture,
                                        [&screen] { screen.pushWinableGameVideo(); })),
      secondRow(barMenu, screen), newGameCaption(*this, screen.layout), layout_(screen.layout),
      settingsLabel_(addButtonCaption("settings")), undoLabel_(addButtonCaption(undoFace.captionKey)),
      hintLabel_(addButtonCaption("hint")), playLabel_(addButtonCaption("play")),
      fifthLabel_(addButtonCaption(faceOf(FifthButtonMode::Style).captionKey)),
      fifthButtonDot_(addNotificationDot(fifthButton, 15)),
      grip_(add<Sprite>({.at = Vec2{width() / 2, height() - 6}}, "bottomBarGrip.webp")) {
    setScale(layout_.barScale());
    settingsButton.setScale((layout_.tablet ? 0.7372f : 0.7275f) * layout_.barItemScale());
    hintButton.setScale(0.6984f * layout_.barItemScale());
    undoButton.setScale(roundButtonScale(layout_));
    fifthButton.setScale(roundButtonScale(layout_));
    barToggleButton.setScale(1 / layout_.barItemScale());
    barToggleButton.setPosition(width() / 2, layout_.longPhone || layout_.largeTablet ? 113 : 93);
    fifthLabel_.setMaxLineWidth(100);
    setUndoLit(false);
    if (store().get(keys::stylePopupOpened))
        clearStyleDot();
}

Label& BottomBar::addButtonCaption(std::string_view textKey) {
    const float size = layout_.captionSize(layout_.tablet ? 9.5f : 7.5f);
    auto& caption =
        add<Label>({.z = 2}, localized(textKey), ui::captionStyle(ui::normalFont(), size, {27, 9}));
    caption.setColor(colors::white);
    // As a child of the bar the caption is scaled with it. At a bar scale of 1.25 this factor is
    // 0.8, and the two cancel out.
    caption.multiplyScale(1 / layout_.barScale());
    return caption;
}

// shown_ flips first because the target of the slide and the closing call read it. On the way up
// the row appears before the slide and rises with the bar; on the way down it stays until the
// slide has ended.
void BottomBar::toggle() {
    shown_ = !shown_;
    // Play toggles the bar along with the menu, so a tap during the slide would leave both of them up.
    playButton.setEnabled(shown_);
    // Drops a slide still under way together with its closing call, so that two moves don't
    // compete.
    stopAllActions();
    if (shown_)
        showMainRow(true);
    run(sequence(moveTo(slideSeconds, layout_.barPosition(height(), shown_)),
                 call([this] { showMainRow(shown_); })));

    // A negative height scale turns the picture upside down while the bar is collapsed. The size
    // is taken from the width, which keeps its sign: 0.8 gives -0.8 when collapsed and 0.8 when
    // shown, even if the last flip was cut short.
    const float toggleScale = barToggleButton.scaleX();
    // The pulse started below has no end, so without this a new one would be added at each toggle.
    barToggleButton.stopAllActions();
    barToggleButton.run(scaleTo(slideSeconds, toggleScale, shown_ ? toggleScale : -toggleScale));
    barToggleButton.run(repeatForever(sequence(easeInOut(fadeTo(0.9f, 204)), easeInOut(fadeTo(0.9f, 127)))));
}

void BottomBar::showMainRow(bool visible) {
    for (MenuItem* button : {&settingsButton, &fifthButton, &hintButton, &undoButton})
        button->setVisible(visible);
    playButton.setVisible(visible);
    grip_.setVisible(!visible && toggleOffered_);
}

void BottomBar::setToggleOffered(bool offered) {
    toggleOffered_ = offered;
    barToggleButton.setEnabled(offered);
    grip_.setVisible(!shown_ && offered);
}

// Stopping a slide also drops its closing call, which is why showMainRow is called here again.
void BottomBar::place() {
    stopAllActions();
    barToggleButton.stopAllActions();
    setPosition(layout_.barPosition(height(), shown_));
    showMainRow(shown_);

    const auto put = [this](MenuItem& button, Label& caption, float fromMiddle, float y) {
        button.setPosition(width() / 2 + layout_.barOffset(fromMiddle), y);
        caption.setPosition(button.x(), 9);
    };
    put(settingsButton, settingsLabel_, -120, 24);
    put(fifthButton, fifthLabel_, -60, 24);
    // This height matches the home that the constructor gives the Play button, where its rest puts
    // it back; change both together.
    put(playButton, playLabel_, 0, 23.5f);
    put(hintButton, hintLabel_, 60, 24);
    put(undoButton, undoLabel_, 120, 24.5f);
}

void BottomBar::setGameButtonsEnabled(bool enabled) {
    enable(hintButton, hintLabel_, enabled);
    setFifthButtonEnabled(enabled);
}

void BottomBar::setFifthButtonEnabled(bool enabled) {
    enable(fifthButton, fifthLabel_, enabled);
}

// Undo is only dimmed, not disabled as enable would do, so the button's enabled state is left as
// it was.
void BottomBar::setUndoLit(bool lit) {
    undoButton.setOpacity(lit ? restingOpacity : dimmedOpacity);
    undoLabel_.setOpacity(lit ? 255 : dimmedOpacity);
}

// The opacity itself holds the state: 216 reads as lit, 51 as unlit.
bool BottomBar::undoLit() const {
    return undoButton.opacity() > dimmedOpacity;
}

void BottomBar::setAutoFace(bool on) {
    showFace(undoButton, undoLabel_, on ? autoFace : undoFace);
    if (on)
        undoButton.run(autoButtonFanfare(roundButtonScale(layout_), 1.4f));
}

void BottomBar::setFifthButtonMode(FifthButtonMode mode) {
    // The frame step calls this again and again, so an unchanged mode must not reload the picture
    // and text. The first call can rely on it too, since the field starts as Style like the face
    // drawn.
    if (mode == fifthButtonMode_)
        return;
    fifthButtonMode_ = mode;
    showFace(fifthButton, fifthLabel_, faceOf(mode));
    fifthButtonDot_.setVisible(mode == FifthButtonMode::Style);
}

// Opacity rather than visibility, because setFifthButtonMode makes the dot visible again on each
// return to Style.
void BottomBar::clearStyleDot() {
    fifthButtonDot_.setOpacity(0);
}

} // namespace tablebright
