// How a table comes to hold a game: by resuming, dealing or replaying.
#include "table/GameEngine.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "deals/WinAbleGames.h"
#include "table/CardDrag.h"
#include "table/DealAnimation.h"
#include "table/GameScreen.h"
#include "table/Hints.h"
#include "table/MoveAnimation.h"
#include "table/SavedGame.h"
#include "table/ShadowParallax.h"
#include "table/SolutionPlayback.h"
#include "table/SuitBurst.h"
#include "table/TableSounds.h"
#include "table/TableTop.h"
#include "table/rules/Rules.h"
#include "ui/CardSheets.h"
#include "winanim/WinAnimation.h"

#include <algorithm>
#include <utility>

namespace tablebright {
namespace {

/// True once per install.
bool claimFirstGame() {
    if (!store().get(keys::FirstGameCheck).empty())
        return false;
    store().set(keys::FirstGameCheck, "Magic");
    store().set(keys::FirstHint, true);
    return true;
}

/// A winnable deal without a day to play takes the fixed deals in turn; a day's challenge and an event game
/// take the day's deal.
Deal libraryDeal(const WinAbleGames& library, bool firstGame) {
    if (firstGame)
        return library.getGame(true);
    if (store().get(keys::WinableGameActive) && bridge().isSelectedDateNil())
        return library.getWinnableGame();
    return library.getGame(false);
}

Key<int> playedGamesKey(const Variant& variant) {
    if (variant.gameMode == GameMode::Easy)
        return keys::yukonPlayedGames;
    switch (variant.freeCellCount) {
        case 1: return keys::playedGamesOne;
        case 2: return keys::playedGamesTwo;
        default: return keys::playedGamesFour;
    }
}

} // namespace

GameEngine::GameEngine()
    : options_(TableOptions::stored()), savedGame_(std::make_unique<SavedGame>()),
      pointsMode_(storedPointsMode()) {
    const bool firstGame = claimFirstGame();
    const bool tableDeal = store().get(keys::dailyChallengeRunde) != rounds::none;
    variant_ = Variant::ofGameInProgress();
    const auto found = savedGame_->load(tableDeal ? maxFreeCells : variant_.freeCellCount);
    // The counters in the store belong to the saved game, and mean nothing without it.
    if (found != SavedGame::Found::Game)
        gameScreen().resetCounters();
    else if (SavedGame::winCounted())
        gameScreen().resumeBookedWin();

    std::optional<Deal> fixedDeal;
    if (found != SavedGame::Found::Game) {
        variant_ = Variant::forNewGame();
        if (firstGame || tableDeal)
            fixedDeal = libraryDeal(addChild(WinAbleGames::createScene()), firstGame);
    }
    // The player keeps the setting, though a fixed deal is only known to be winnable with four cells.
    if (tableDeal)
        store().set(keys::SettingSuits, std::exchange(variant_.freeCellCount, maxFreeCells));

    buildTable();
    if (found == SavedGame::Found::Game) {
        resumeDeck();
        // The app was closed while the solution played: it plays on, unless it had found no line.
        if (SavedGame::solutionShown()) {
            gameScreen().showSolutionPlayback();
            if (SavedGame::solutionNotFound())
                gameScreen().endSolutionPlayback();
            else
                startGameBot();
        }
    } else if (fixedDeal) {
        beginDeal(*fixedDeal, DealOrigin::Library);
    } else {
        beginDeal(shuffledDeal(variant_.gameMode, randomInt), DealOrigin::Shuffle);
    }
}

GameEngine::GameEngine(const DealtGame& game)
    : variant_(game.variant), options_(TableOptions::stored()), savedGame_(std::make_unique<SavedGame>()),
      pointsMode_(storedPointsMode()) {
    buildTable();
    beginDeal(game.deal, DealOrigin::Shuffle);
}

GameEngine::~GameEngine() = default;

const Board& GameEngine::board() const {
    return top_->board();
}

const Cards& GameEngine::cards() const {
    return top_->cards();
}

void GameEngine::replayGame() {
    playTableSound(TableSound::Replay);
    cancelFinish();
    winAnimation_.remove();
    for (Sprite* placeholder : top_->placeholders()) {
        placeholder->stopAllActions();
        placeholder->setOpacity(255);
    }
    // A won challenge comes back as an ordinary game, which is resumed with the stored number of cells.
    if (store().get(keys::dailyChallengeRunde) == rounds::none)
        store().set(keys::TmpSettingSuits, variant_.freeCellCount);
    pointsMode_ = storedPointsMode();
    undoUsed_ = hints_->hintUsed = endAnimation_ = won_ = false;
    wonPopupPending_ = true;
    // A won table does not follow the turns of the device.
    layOut();
    beginDeal(savedGame_->deal(), DealOrigin::Replay);
}

DealtGame GameEngine::dealtGame() const {
    return {savedGame_->deal(), variant_};
}

void GameEngine::saveRoundCount() const {
    store().add(playedGamesKey(variant_));
}

void GameEngine::updateRotation() {
    if (endAnimation_)
        return;
    if (std::ranges::any_of(cards(), &Card::hasRunningActions))
        finishAllActions();
    parallax_->reset();
    if (top_->layout().size != visibleSize())
        layOut();
}

void GameEngine::buildTable() {
    setAnchor(anchors::bottomLeft);
    setTouchMode(TouchMode::Swallowing);
    ui::loadCardSheets(options_.cardFace);
    top_ = std::make_unique<TableTop>(*this, variant_, options_);
    drag_ = std::make_unique<CardDrag>(*top_);
    moveAnimation_ = std::make_unique<MoveAnimation>(*top_);
    hints_ = std::make_unique<Hints>(*top_, *drag_);
    parallax_ = std::make_unique<ShadowParallax>();
    layOut();
    scheduleUpdate();
}

void GameEngine::resumeDeck() {
    top_->createDeck(savedGame_->current());
    top_->restCards();
    top_->updateShadows();
    for (Card* card : cards())
        card->showFirstHint(store().get(keys::FirstHint));
    startPlay();
    // The app was closed in the moment between the last move and the win.
    if (allHome(board()))
        calculateWin(false, false);
}

void GameEngine::beginDeal(const Deal& deal, DealOrigin origin) {
    Snapshot dealt;
    for (int position = 0; const Face face : deal) {
        const int cardId = origin == DealOrigin::Replay    ? top_->card(face).cardId
                           : origin == DealOrigin::Library ? position + 1
                                                           : face.number();
        dealt[position] = CardRecord::of(face, dealtSpot(position), cardId);
        ++position;
    }
    top_->createDeck(dealt);
    Cards dealingOrder;
    for (const Face face : deal)
        dealingOrder.push_back(&top_->card(face));

    dealing = true;
    inputReady_ = false;
    sortDeck(*top_, dealingOrder, [this] { startPlay(); });
    store().set(keys::FirstHint, true);
    savedGame_->begin(deal, top_->snapshot(origin == DealOrigin::Library ? cards() : dealingOrder));
}

void GameEngine::startPlay() {
    dealing = false;
    // The solution may have been asked for while the cards were still being dealt.
    inputReady_ = !playingSolution();
    gameScreen().setStopTime(false);
    startIdleTimer();
}

void GameEngine::layOut() {
    interruptPlay();
    removeSuitBursts(*top_);
    top_->layOut();
}

void GameEngine::interruptPlay() {
    drag_->cancel();
    hints_->terminateHint();
    moveAnimation_->landSteps();
}

} // namespace tablebright
