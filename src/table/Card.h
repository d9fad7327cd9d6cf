// A playing card on the table: its face, with the back, the shadow and an ace's glow as children.
#pragma once

#include "table/rules/Face.h"
#include "table/rules/Pile.h"
#include "ui/Engine.h"

namespace tablebright {

/// The card's frame in whichever deck's sheet is loaded.
std::string facePicture(Face face);

/// The same pixels, measuring what the card does across. The backs keep their own size in their sheet, which
/// the style picker shows them at.
SpriteFrame asLargeAs(const Sprite& card, SpriteFrame picture);

/// How long a card takes from one pile to another.
constexpr float flightSeconds = 0.15f;

class Card : public Sprite {
public:
    /// Starts face up.
    Card(Face face, int id, int cardBack);

    Face face() const { return {rank, suit}; }
    Spot spot() const { return {pile, row}; }

    Sprite& back() const { return back_; }
    Sprite& shadow() const { return shadow_; }
    bool faceDown() const { return back_.isVisible(); }
    void setFaceDown(bool down) { back_.setVisible(down); }

    void setBack(int cardBack);
    /// Takes the face from the sheet that is loaded now.
    void reloadFace();
    /// Only aces glow.
    void showFirstHint(bool shown);

    /// Draws the card above every other one.
    void bringToFront() { setZOrder(1); }
    /// Ends whatever the card is doing, where it is: upright, at `scale`, its shadow at rest.
    void calm(float scale);

    const int rank;
    const Suit suit;
    /// 1..52, unique within a game.
    const int cardId;
    Pile pile = Pile::FirstColumn;
    int row = 1;
    /// A flight is running; no card can be picked up meanwhile.
    bool animating = false;

private:
    void centerChildren();
    void fitBack();

    Sprite& back_;
    Sprite& shadow_;
    Ref<Sprite> firstHint_;
};

/// A run is listed from its bottom card up.
using Cards = std::vector<Card*>;

} // namespace tablebright
