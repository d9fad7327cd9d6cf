// The whole game, played in terms of cards.
//
//     TestGame game;                      // the first deal of a fresh install, ready for a move
//     game.drag("AH", home);
//     game.tap("2C");
//
//     TestGame nearlyWon(oneMoveFromTheWin());
//     nearlyWon.win();
#pragma once

#include "harness/Positions.h"
#include "harness/TestApp.h"
#include "table/GameEngine.h"

namespace tablebright::test {

/// Only the king of diamonds has yet to go home.
Position oneMoveFromTheWin();
/// Four cards are left and one is blocked; after dragging "KD" to a `cell` none is.
Position oneMoveFromAutoComplete();

/// Stores a game at this position, with nothing to undo, for the next table to resume.
void storePosition(const Position& position);

class TestGame : public TestApp {
public:
    /// Waits until the cards have been dealt.
    explicit TestGame(AppSetup setup = {});
    explicit TestGame(const Position& position, AppSetup setup = {});

    /// Throws when there is none.
    GameEngine& table() const;
    const Board& board() const { return table().board(); }
    Card& card(std::string_view name) const;
    /// A point on the screen where the card shows, even with others on it.
    Vec2 grip(std::string_view name) const;

    /// Waits until the deal is over and no card is moving.
    void settle();

    // Each of these plays by real touches and then waits for the cards to land.

    using TestApp::drag;
    using TestApp::tap;
    /// `target` is a card, `home`, `cell` or `emptyColumn`.
    void drag(std::string_view card, std::string_view target);
    void tap(std::string_view card);
    /// Stops early when the table begins to finish the game by itself or offers to.
    void play(const std::vector<WrittenMove>& moves);
    /// Drags the last card home and waits until the game is won.
    void win();

    /// Brings the card over its target without letting go, and answers where the finger is.
    Vec2 hold(std::string_view card, std::string_view target);
    /// Starts the app anew with a game at this position.
    void resumeAt(const Position& position);
};

} // namespace tablebright::test
