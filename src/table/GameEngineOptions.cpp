// Applies changed options to the running game.
#include "table/GameEngine.h"

#include "app/Keys.h"
#include "table/Hints.h"
#include "table/TableTop.h"
#include "ui/CardSheets.h"

namespace tablebright {

void GameEngine::pushCardBack(int cardBack) {
    options_.cardBack = cardBack;
    hints_->terminateHint();
    for (Card* card : cards())
        card->setBack(cardBack);
}

void GameEngine::pushCardFace(int cardFace) {
    options_.cardFace = cardFace;
    hints_->terminateHint();
    // The old frames go and the new sheets come in before any card reloads, so that no card picks
    // up a picture of the former face.
    pictures().dropFrames();
    ui::loadCardSheets(cardFace);
    for (Card* card : cards())
        card->reloadFace();
}

void GameEngine::pushAblageStyle() {
    // Takes over just this one field, so the table's other options stay as they are.
    options_.placeholderStyle = TableOptions::stored().placeholderStyle;
    top_->skinPlaceholders();
}

void GameEngine::pushDarkenRow() {
    options_.darkenBlocked = store().get(keys::SettingDarkenRow);
    top_->calculateDarkShadow();
}

void GameEngine::pushParallax(bool enabled) {
    options_.parallaxEnabled = enabled;
    // update() moves shadows only while parallax is on. Without this reset, switching it off would
    // leave them where the last tilt put them.
    for (Card* card : cards())
        card->shadow().setPosition(card->center());
}

void GameEngine::pushAnimation(bool enabled) {
    options_.dragAnimation = enabled;
}

void GameEngine::pushAutoHint() {
    options_.autoHintEnabled = store().get(keys::SettingAutoHint);
}

void GameEngine::pushAutoComplete() {
    // executeMove reads this after a move, so switching it on starts no finish by itself.
    options_.autoCompleteEnabled = store().get(keys::SettingAutoComplete);
}

void GameEngine::pushShowMoves() {
    options_.showMoves = store().get(keys::SettingShowMoves);
}

} // namespace tablebright
