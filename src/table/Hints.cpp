/*
 * Shows a useful move, or the empty piles, by laying ghost sprites over the table. A request and
 * the idle count both end in showHint, which chooses the show and starts clock_ with its length;
 * while that clock runs, no other hint can start. The blinking flag decides whether ghosts blink
 * or fly, so it has to be set before showHint is called. The ghosts share one name, by which
 * terminateHint takes them away.
 */
#include "table/Hints.h"

#include "app/Keys.h"
#include "table/CardDrag.h"
#include "table/GameScreen.h"
#include "table/TableMessage.h"
#include "table/TableTop.h"
#include "table/rules/HintSearch.h"

#include <algorithm>

namespace tablebright {
namespace {

constexpr std::string_view ghostName = "HintEffect";
constexpr float ghostEnlargement = 1.09f;
constexpr float fade = 0.2f;

// The glow is the ghost's first child and runs the action itself, so the ghost's own sequence goes
// on without waiting for it.
Action onGlow(const Action& action) {
    return callWithNode([action](Node& ghost) { ghost.children().front()->run(action); });
}

Action lightUp(float cardScale) {
    return spawn(scaleTo(fade, ghostEnlargement * cardScale), onGlow(fadeIn(fade)));
}

Action vanish() {
    return spawn(fadeOut(fade), onGlow(fadeOut(fade)));
}

/// Answers how long the ghost has to live.
float runOnce(Sprite& ghost, const Action& action) {
    ghost.run(sequence(action, removeSelf()));
    return static_cast<float>(action.duration());
}

} // namespace

Hints::Hints(const TableTop& top, const CardDrag& drag)
    : top_(top), drag_(drag), clock_(top.layer().add<Node>({})) {}

void Hints::request() {
    const bool blinking = !store().get(keys::SettingExpandetHint);
    // Clearing stops clock_ too, so a second press starts the blinking anew. With the setting on,
    // a show under way stays and showHint returns early.
    if (blinking)
        terminateHint();
    idleSeconds_ = 0;
    blinkingHint_ = blinking;
    showHint();
}

void Hints::updateTimer() {
    // The 16th call without a reset is the first to get past this line and may show a hint. At
    // count 20 the count returns to 0, so an idle player sees one every 20 calls; after a blinking
    // request the first comes with the 36th.
    if (++idleSeconds_ <= 15)
        return;
    if (blinkingHint_) {
        if (idleSeconds_ >= 20) {
            idleSeconds_ = 0;
            blinkingHint_ = false;
        }
    } else if (top_.options().autoHintEnabled && !drag_.dragging()) {
        blinkingHint_ = true;
        showHint();
    }
}

void Hints::terminateHint() {
    top_.layer().removeChildrenNamed(ghostName);
    clock_.stopAllActions();
    blinkingHint_ = false;
    idleSeconds_ = 0;
}

void Hints::showHint() {
    if (drag_.dragging() || hintShowing())
        return;
    std::vector<Pile> emptyPiles = top_.board().emptyFreeCells();
    for (const Pile pile : top_.board().emptyColumns())
        emptyPiles.push_back(pile);

    float seconds = tableMessageSeconds;
    if (const auto move = findHint(top_.board())) {
        seconds = showMove(*move);
    } else if (!emptyPiles.empty()) {
        // Blinking markers take 3 times 0.2 + 0.2 + 0.2, about 1.8 seconds, so the message's 1.4
        // is the wait; a single show of 0.65 + 0.2 is shorter and wins.
        seconds = std::min(seconds, showEmptyPiles(emptyPiles));
        showTableMessage(top_, TableMessage::SelectCell);
    } else {
        gameScreen().noPossibleMove(true);
        showTableMessage(top_, TableMessage::NoMoves);
    }
    clock_.run(delay(seconds));
}

float Hints::showMove(Move move) {
    const Cards run = top_.run(move.from);
    const float scale = top_.layout().cardScale();
    const auto destination = [&](int index) {
        return top_.layout().home({move.to, top_.board().height(move.to) + 1 + index});
    };
    const Vec2 way = destination(0) - run.front()->position();
    // A way of 300 across and 200 down takes (300 + 200) / 500 = 1 second.
    const float baseSeconds = (std::abs(way.x) + std::abs(way.y)) / 500;

    float seconds = 0;
    for (int index = 0; const Card* card : run) {
        Sprite& ghost = addGhost(card->frame(), card->position(), ghostEnlargement);
        // Later cards fly longer, by 0, 0.02 and 0.06 seconds for the first three, so the last
        // ghost's time covers the whole show.
        const Action flight =
            sequence(lightUp(scale), moveTo(baseSeconds + 0.01f * index * (index + 1), destination(index)),
                     spawn(easeOut(scaleTo(fade, scale), 1.5f), vanish()));
        seconds = blinkingHint_ ? blink(ghost) : runOnce(ghost, flight);
        ++index;
    }
    return seconds;
}

float Hints::showEmptyPiles(const std::vector<Pile>& piles) {
    float seconds = 0;
    for (const Pile pile : piles) {
        Sprite& marker = addGhost(pictures().find("emptyCard.webp"), top_.layout().home({pile, 1}), 0.94f);
        seconds = blinkingHint_ ? blink(marker)
                                : runOnce(marker, sequence(onGlow(fadeIn(fade)), delay(0.65f), vanish()));
    }
    return seconds;
}

float Hints::blink(Sprite& ghost) {
    const float scale = top_.layout().cardScale();
    // Each round ends faded out, so the next must first make the ghost opaque again.
    const Action reappear = callWithNode([](Node& node) { node.setOpacity(255); });
    return runOnce(
        ghost,
        repeat(sequence(reappear, lightUp(scale), delay(0.2f), spawn(scaleTo(fade, scale), vanish())), 3));
}

Sprite& Hints::addGhost(const SpriteFrame& picture, Vec2 position, float enlargement) {
    // Any ghost counts as a hint used; the message that there are no moves adds none and leaves
    // this alone.
    hintUsed = true;
    auto& ghost = top_.layer().add<Sprite>(
        {.at = position, .z = 1, .scale = enlargement * top_.layout().cardScale(), .name = ghostName},
        picture);
    ghost.add<Sprite>({.at = ghost.center(), .z = -1, .opacity = 0}, "HintEffect.webp");
    return ghost;
}

} // namespace tablebright
