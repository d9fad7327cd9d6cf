/*
 * Assembles the panel shown after a win from the state the screen has at that moment: the result,
 * a fun fact where allowed, and buttons whose captions, actions and places depend on the kind of
 * game. The new game and menu buttons start disabled, and the owner releases them through
 * setButtonsEnabled. The panel leaves through dismiss, which also clears the screen's backdrop.
 */
#include "results/WonPanel.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "results/FunFactBox.h"
#include "results/Promotion.h"
#include "results/ResultsGrid.h"
#include "screen/MenuController.h"
#include "ui/Buttons.h"
#include "ui/Effects.h"
#include "ui/Fonts.h"

namespace tablebright {
namespace {

constexpr float panelScale = 0.9f;

// The choice is made when the button is built, not when it is pressed, so a later change in the
// store has no effect on it. A following challenge or event game goes before the winnable game
// setting. The handlers hold the screen by reference, so it must outlive the button.
MenuItem::Callback newGameHandler(MenuController& screen, bool leadsToNext) {
    if (leadsToNext)
        return [&screen] { screen.pushNext(); };
    if (store().get(keys::WinableGameActive))
        return [&screen] { screen.pushWinableGame(); };
    return [&screen] { screen.pushNewGameWithoutChallenge(); };
}

} // namespace

WonPanel::WonPanel(MenuController& screen, const BestRow& best)
    : Sprite("GewonnenPopUpNew.webp"), screen_(screen),
      promoRow_(add<PromoRow>({.z = 5, .visible = false}, screen)) {
    setScale(panelScale);
    MenuController::startButtonEffect(*this);

    add<ui::ShadowLabel>({.at = center() + Vec2{-20, 125}, .z = 1},
                         screen.vegasScored() ? "Vegas" : localized("Gewonnen"),
                         ui::captionStyle(ui::boldFont(), 35, {110, 18}));
    add<ResultsGrid>({.at = center(), .z = 1}, Result{screen.moves, screen.gameSeconds, screen.points}, best,
                     !screen.solutionRunning);
    // Where this is skipped, funFactBox_ stays empty, which is why place tests it.
    if (!bridge().isMediatekCPU())
        addFunFact();
    addNewGameButton();
    addMenuButton();
    addHighscoreButton();
    arrangeButtons();
    // Needs both buttons to exist already. The screen enables them 0.75 seconds after it has added
    // the panel.
    setButtonsEnabled(false);
    ui::addSparkles(*this,
                    {.area = {{}, contentSize()}, .scale = 0.85f, .shortestWait = 1, .longestWait = 61});
    // Comes last because it also places the promo row and the fun fact box. The screen calls it
    // again when the layout changes.
    place(screen.layout);
}

void WonPanel::place(const ScreenLayout& layout) {
    setPosition(layout.visible.center());
    promoRow_.place(layout);
    if (funFactBox_)
        funFactBox_->place(layout);
}

void WonPanel::setButtonsEnabled(bool enabled) {
    newGameButton_->setEnabled(enabled);
    wonMenuButton_->setEnabled(enabled);
}

// The buttons go dead first so that no tap lands during the fade, and the panel's running actions
// stop so that none works against it. The backdrop is removed before the panel, since the callback
// uses a member of the panel.
void WonPanel::dismiss() {
    setButtonsEnabled(false);
    stopAllActions();
    run(sequence(fadeOut(0.15f), call([this] { screen_.wonBackdrop.remove(); }), removeSelf()));
}

bool WonPanel::afterChallenge() const {
    return screen_.dailyChallengeActive || screen_.eventGameActive;
}

void WonPanel::addFunFact() {
    // After a daily challenge the fact is chosen by the day's number, otherwise at random.
    const std::string fact =
        screen_.dailyChallengeActive ? funFactOfTheDay(bridge().getCurrentDayDay()) : randomFunFact();
    funFactBox_ = add<FunFactBox>({.z = 10}, fact, [this] { screen_.pushCloseFacts(); });
}

// Leaves the button without a position; the caller or arrangeButtons has to set one.
MenuItem& WonPanel::addButton(std::string_view picture, float scale, MenuItem::Callback callback) {
    auto& button = ui::addButton(*this, {.z = 6, .scale = scale}, picture, std::move(callback));
    MenuController::startButtonEffect(button);
    return button;
}

void WonPanel::addNewGameButton() {
    const int round = store().get(keys::dailyChallengeRunde);
    const bool leadsToNext = screen_.eventGameActive || round == rounds::pastDay || round == rounds::today;
    constexpr float swell = 1.05f;
    // Dividing by the panel's scale cancels it: 1.05 / 0.9 is about 1.167, which appears as 1.05
    // on the shrunken panel. The heartbeat then swings between 1.05 and about 1.10 as seen.
    constexpr float scale = swell / panelScale;
    auto& button = addButton("ButtonBackgroundGreenSmall.webp", scale, newGameHandler(screen_, leadsToNext));
    button.run(ui::heartbeat(scaleTo(0.35f, scale * swell), scaleTo(0.35f, scale)));
    button
        .add<Sprite>({.at = button.center(), .z = 1, .opacity = 0}, "ButtonBackgroundGreenSmallOverlay.webp")
        .run(ui::heartbeat(fadeIn(0.35f), fadeOut(0.35f)));
    ui::addCaption(button, localized(leadsToNext ? "next" : "WinningGameButton1"),
                   ui::captionStyle(ui::boldFont(), 18.5f, {50, 11.5f}));
    newGameButton_ = button;
}

void WonPanel::addMenuButton() {
    auto& button =
        addButton("ButtonBackgroundBlueSmall.webp", 1 / panelScale, [this] { screen_.pushWonMenu(); });
    ui::addCaption(button, localized(afterChallenge() ? "DailyWonButton" : "settingsWon"),
                   ui::captionStyle(ui::boldFont(), 17));
    wonMenuButton_ = button;
}

void WonPanel::addHighscoreButton() {
    auto& highscoreButton =
        addButton("RedHighscoreButton_GP.webp", 1, [this] { screen_.pushHighScoreStar(); });
    highscoreButton.setPosition(center() + Vec2{117, 122.5f});
    // One round takes 4 seconds, 3 of them at rest. It ends upright and at scale 1, so the next
    // round starts without a jump.
    highscoreButton.run(repeatForever(sequence(delay(3), scaleTo(0.2f, 1.05f), rotateTo(0.15f, -8),
                                               rotateTo(0.3f, 8), rotateTo(0.15f, 0), scaleTo(0.2f, 1))));
}

/// A button that is not on offer stands outside the screen.
void WonPanel::arrangeButtons() {
    const auto arrange = [this](float menuX, float newGameX) {
        const Vec2 row = center() + Vec2{0, -100.5f};
        wonMenuButton_->setPosition(row + Vec2{menuX, 0});
        newGameButton_->setPosition(row + Vec2{newGameX, 0});
    };
    // The challenge test comes first and so holds in every edition: the menu button is centred
    // alone. Otherwise Klondike and FreeCell show both buttons, 70 to either side, and the other
    // editions only the new game button. Both buttons exist in each case, which setButtonsEnabled
    // relies on.
    if (afterChallenge())
        arrange(0, 670);
    else if (screen_.klondikeOrFreeCellEdition)
        arrange(-70, 70);
    else
        arrange(-570, 0);
}

} // namespace tablebright
