/*
 * Puts one challenge page at a time over the game scene and takes it away again. showPage()
 * replaces an open page and places the new one at once. close() and startGame() both go through
 * leave(), which cancels the play menu straight away only when no new game follows.
 */
#include "challenges/ChallengeScreen.h"

#include "challenges/ChallengePage.h"
#include "screen/MenuController.h"
#include "table/GameEngine.h"
#include "ui/Banner.h"

namespace tablebright {

void ChallengeScreen::updateRotation() {
    if (page_)
        page_->place();
}

void ChallengeScreen::showPage(std::unique_ptr<ChallengePage> page) {
    dropPage();
    page_ = addChild(std::move(page), 10);
    page_->place();
    recordLayer(LayerState::Challenges);
}

void ChallengeScreen::dropPage() {
    page_.remove();
}

void ChallengeScreen::close() {
    leave(false);
}

void ChallengeScreen::startGame() {
    leave(true);
    auto* screen = MenuController::sharedInstance();
    if (!screen)
        return;
    screen->pushChallengeGame();
    // leave(true) has left out the cancel, so it follows here, after the game was pushed, unless
    // the consent page is open.
    if (!screen->overlays.consentOpen())
        screen->pushCancel();
}

void ChallengeScreen::leave(bool forNewGame) {
    dropPage();
    // The way out leads through the play menu, whose closing also takes the dark panel away.
    if (auto* screen = MenuController::sharedInstance()) {
        screen->pushPlay();
        if (!forNewGame)
            screen->pushCancel();
        screen->pushHide(false);
    }
    if (GameEngine::sharedInstance())
        ui::applyBannerRule();
}

} // namespace tablebright
