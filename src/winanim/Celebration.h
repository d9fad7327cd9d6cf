// What a choreography has to work with, and the few moves that they all share.
#pragma once

#include "table/Card.h"

namespace tablebright {

/// Positions are in the card table's coordinates.
struct Celebration {
    /// The win animation's own layer, for extra nodes.
    Layer& layer;
    /// Shuffled.
    Cards cards;
    Size screen;
    /// How far the table stands above the screen's lower edge.
    float tableOffset;
    float tableScale;
    /// The scale that the cards had on the table.
    float referenceScale;
    bool tablet;
    std::function<void()> requestWonPanel;

    int count() const { return static_cast<int>(cards.size()); }
    bool landscape() const { return screen.isLandscape(); }
    float cardHeight() const { return cards.front()->height() * referenceScale; }
    float cardWidth() const { return cards.front()->width() * referenceScale; }
};

inline Action restack(int zOrder) {
    return callWithNode([zOrder](Node& card) { card.setZOrder(zOrder); });
}

inline Action toFront() {
    return restack(1);
}

/// The card jumps so that its new anchor lies where the old one was.
inline Action pivotAbout(Vec2 anchor) {
    return callWithNode([anchor](Node& card) { card.setAnchor(anchor); });
}

/// Fades the card together with its shadow.
inline void fadeAway(Card& card, float seconds) {
    card.setCascadeOpacity(true);
    card.run(fadeOut(seconds));
}

inline void vanish(Card& card) {
    card.setCascadeOpacity(true);
    card.setOpacity(0);
}

} // namespace tablebright
