// The card table: one game of FreeCell from the deal to the win. It needs the game screen to exist.
#pragma once

#include "table/Card.h"
#include "table/TableOptions.h"
#include "table/rules/Board.h"

namespace tablebright {

class CardDrag;
class Hints;
class MoveAnimation;
class SavedGame;
class ShadowParallax;
struct SolutionPlayback;
class TableTop;
class WinAnimation;

class GameEngine : public Layer, public LiveInstance<GameEngine> {
public:
    /// Resumes the saved game, or else deals a new one.
    GameEngine();
    /// Deals that game, on a table like the one it was dealt on.
    explicit GameEngine(const DealtGame& game);
    ~GameEngine() override;
    static std::unique_ptr<GameEngine> create() { return std::make_unique<GameEngine>(); }
    static std::unique_ptr<GameEngine> createScene() { return create(); }

    // The game (GameEngine.cpp)

    /// Deals the layout that this game began with.
    void replayGame();
    /// What another table needs to replay this game.
    DealtGame dealtGame() const;
    /// Counts one played game for this table's mode and number of free cells.
    void saveRoundCount() const;
    void updateRotation();

    const Board& board() const;
    /// Sorted by pile, then row.
    const Cards& cards() const;
    /// The cards, the placeholders and their layout.
    const TableTop& tableTop() const { return *top_; }

    // Playing (GameEnginePlay.cpp)

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void pushUndoFunc();
    /// How many moves can be undone.
    int getUndoState() const;
    void pushShowHintFunc();

    // The end of the game (GameEngineFinish.cpp)

    void pushAutoCompleteNow();
    /// Hands the won game over to the game screen; only the first call for a game has an effect.
    void GewonnenPopup();
    /// The win animation has started.
    bool getGewonnen() const { return won_; }
    /// True from the start of the last cards' flight home, and still after the win.
    bool getEndAnimation() const { return endAnimation_; }

    // Options that apply at once (GameEngineOptions.cpp)

    void pushCardBack(int cardBack);
    void pushCardFace(int cardFace);
    void pushAblageStyle();
    void pushDarkenRow();
    void pushParallax(bool enabled);
    void pushAnimation(bool enabled);
    void pushAutoHint();
    void pushAutoComplete();
    void pushShowMoves();

    // Options that wait for the next table, are read at each use, or belong to other editions' tables

    void pushLeftHand(bool /*left*/) {}
    void pushThreeCardMode(int /*count*/) {}
    void pushExpandetHint(bool /*enabled*/) {}
    void pushTapToMove(bool /*enabled*/) {}
    void pushActivateStatusBar(bool /*shown*/) {}
    void pushHearts() {}

    // The solution of a winnable deal (GameEngineSolution.cpp)

    /// Plays the deal's line to its win: from the position on the table, or else from the latest position
    /// of the game's history that has one, after going back there as undo does. Cards do not answer touches
    /// meanwhile.
    void startGameBot();
    /// From the tap to the last move of the line, before the cards go home by themselves.
    bool playingSolution() const { return solution_ != nullptr; }

    /// The cards of a new game are still flying to their columns.
    bool dealing = false;

protected:
    void update() override;

private:
    enum class DealOrigin { Shuffle, Library, Replay };

    static constexpr int pointsPerCardHome = 10;

    void buildTable();
    void resumeDeck();
    void beginDeal(const Deal& deal, DealOrigin origin);
    void startPlay();
    void layOut();
    /// Ends the drag, the hint and the card-by-card move, whichever is under way.
    void interruptPlay();

    void pickUp(const Touch& touch);
    /// Moves a tapped run to the first place that takes it, or shakes it.
    void calculateCardPosibility(Spot from);
    void executeMove(Move move);
    /// Back to the position before the last move, with the undo's flight and points.
    void stepBack();
    void endFirstHint();
    void startIdleTimer();
    void stopIdleTimer();

    void calculateWin(bool autoComplete, bool fastFinish);
    void cancelFinish();
    void finishCardDeckTimer();
    void finishCardDeck();
    /// Returns how many cards are on their way.
    int flyRemainingCardsHome();
    /// Books everything the win earns, the day's crown among it, in the frame of the win: once for a game.
    void recordWin(int cardsToLand) const;
    void startWinAnimation();

    void searchSolution();
    void playSolutionStep();
    /// No line was found: the player has the table back, though the game stays one whose solution was shown.
    void giveUpSolution();

    Variant variant_;
    TableOptions options_;
    std::unique_ptr<TableTop> top_;
    std::unique_ptr<SavedGame> savedGame_;
    std::unique_ptr<CardDrag> drag_;
    std::unique_ptr<MoveAnimation> moveAnimation_;
    std::unique_ptr<Hints> hints_;
    std::unique_ptr<ShadowParallax> parallax_;
    Ref<WinAnimation> winAnimation_;
    std::unique_ptr<SolutionPlayback> solution_;

    PointsMode pointsMode_ = PointsMode::Standard;
    bool inputReady_ = false;
    /// The touch picked no card up, so its end folds or unfolds the game screen's bar.
    bool toggleBarOnRelease_ = false;
    bool undoUsed_ = false;
    bool endAnimation_ = false;
    bool won_ = false;
    bool wonPopupPending_ = true;
};

} // namespace tablebright
