/*
 * Runs the celebration from the table's cards to the won panel. getCards shuffles the cards, picks
 * a type and passes it to play, unless the setting against animations is on. play starts the
 * choreography and gives the seconds it returns to endAfter, which schedules the panel and then
 * the fading of the cards. The methods share the card list and the hint label, so getCards has to
 * run before play, which reads the first card.
 */
#include "winanim/WinAnimation.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "table/GameEngine.h"
#include "ui/Fonts.h"
#include "ui/ShadowLabel.h"

#include <ranges>

namespace tablebright {
namespace {

// Does nothing when there is no table.
void requestWonPanel() {
    if (GameEngine* table = GameEngine::sharedInstance())
        table->GewonnenPopup();
}

Cards shuffled(const Cards& cards) {
    Cards result;
    // Puts each card at a random place among those already there. With n cards placed, the index
    // may be 0 to n, where n is the end of the list.
    for (Card* card : cards | std::views::reverse)
        result.insert(result.begin() + randomInt(0, static_cast<int>(result.size())), card);
    return result;
}

/// The first win of an install is always the cascade.
CelebrationType chooseType() {
    // An empty entry means that no win has been celebrated yet; any text stored below ends that
    // state.
    const bool firstWin = store().get(keys::FirstAnimationCheck).empty();
    const CelebrationType type =
        firstWin ? CelebrationType::Cascade : drawCelebrationType(store().get(keys::lastAnimation));
    if (firstWin)
        store().set(keys::FirstAnimationCheck, "Magic");
    // Stored for the first win too, so that the next draw knows about the cascade.
    store().set(keys::lastAnimation, static_cast<int>(type));
    return type;
}

} // namespace

void WinAnimation::getCards(const Cards& tableCards) {
    bridge().disableAds();
    // A game that is closed during the celebration resumes one move before its win.
    if (store().get(keys::UndoCounter) >= 2)
        store().add(keys::UndoCounter, -1);

    cards_ = shuffled(tableCards);
    // Chosen even when animations are switched off, so such a win also counts as the first and
    // updates the last type.
    const CelebrationType type = chooseType();
    addSkipHint(parent()->y());
    if (store().get(keys::SettingNoWonAnimation))
        endAfter(0.75f);
    else
        play(type);
}

void WinAnimation::play(CelebrationType type) {
    const Node& table = *parent();
    endAfter(startChoreography(type, {.layer = *this,
                                      .cards = cards_,
                                      .screen = visibleSize(),
                                      .tableOffset = table.y(),
                                      .tableScale = table.scale(),
                                      .referenceScale = cards_.front()->scaleX(),
                                      .tablet = bridge().isIPad(),
                                      .requestWonPanel = requestWonPanel}));
}

void WinAnimation::tapToSkip() {
    if (!hintLabel_)
        return;
    // Otherwise the hint's own fade sequence would go on working against this one.
    hintLabel_->stopAllActions();
    hintLabel_->run(fadeOut(0.5f));
}

void WinAnimation::updateRotation() {
    requestWonPanel();
    for (Card* card : cards_)
        vanish(*card);
    hintLabel_.remove();
}

void WinAnimation::addSkipHint(float tableOffset) {
    // The layer moves with the table, so the table's offset is subtracted to keep the hint a ninth
    // of the way up the screen.
    const auto [width, height] = visibleSize();
    hintLabel_ =
        add<ui::ShadowLabel>({.at = Vec2{0.95f * width, height / 9 - tableOffset},
                              .z = 100,
                              .anchor = anchors::right,
                              .opacity = 0},
                             localized("tapToSkip"), ui::captionStyle(ui::normalFont(), 17, {60, 25}),
                             ui::Shadow{.offset = {-0.55f, -1.25f}, .opacity = 255});
    // Unless it is tapped away, the hint is gone after 1.25 + 0.7 + 4.5 + 0.7 = 7.15 s.
    hintLabel_->run(sequence(delay(1.25f), fadeTo(0.7f, 195), delay(4.5f), fadeOut(0.7f)));
}

void WinAnimation::endAfter(float seconds) {
    const auto fadeOutCards = [this] {
        for (Card* card : cards_)
            fadeAway(*card, 0.75f);
        hintLabel_.remove();
    };
    // Drops an end scheduled earlier, so that a second play does not ask for the panel at the
    // first one's time. As play calls this after starting the choreography, actions that the
    // choreography ran on the layer itself stop too.
    stopAllActions();
    run(sequence(delay(seconds), call(requestWonPanel), delay(2), call(fadeOutCards)));
}

} // namespace tablebright
