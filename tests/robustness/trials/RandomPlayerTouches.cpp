/*
 * The habits that use the finger, and what they need to aim it. Each asks a fresh Reach what can
 * be touched, since any touch or wait may change the scene. A finger left down by holdOn() is kept
 * in finger_, and the other habits lift it before they start. Moves are judged by comparing the
 * board afterwards with the one that the rules predict, and findWayBack() proves that touches
 * alone lead from any screen to the play menu.
 */
#include "robustness/trials/RandomPlayer.h"

#include "robustness/trials/Invariants.h"
#include "robustness/trials/Moves.h"
#include "screen/MenuController.h"
#include "screen/hud/BottomBar.h"
#include "screen/hud/PlayButton.h"
#include "screen/menu/PlayMenu.h"
#include "screen/menu/PlayMenuButton.h"
#include "table/rules/Rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tablebright::test {
namespace {

/// Tells a button from the others, wherever its list has scrolled to.
std::string describe(const MenuItem& button) {
    return format("%s at %.0f %.0f", button.picture(), button.x(), button.y());
}

std::string describe(const Screens& screens) {
    return testing::PrintToString(screens);
}

} // namespace

void RandomPlayer::pressButton() {
    liftFinger();
    const auto buttons = Reach(game_.scene()).buttons();
    if (buttons.empty()) {
        tapAnywhere();
        return;
    }
    // A button that was never pressed is entered with 0 by the lookup and so wins over any that
    // was.
    const auto lessTried = [this](ButtonInReach first, ButtonInReach second) {
        return presses_[describe(*first.button)] < presses_[describe(*second.button)];
    };
    // One press in three is a plain draw. Otherwise two are drawn and the one pressed less often
    // is taken: of buttons pressed 5 and 2 times, the second. This leads to rare buttons without
    // shutting out the common ones.
    press(dice_.oneIn(3) ? dice_.pick(buttons)
                         : std::min({dice_.pick(buttons), dice_.pick(buttons)}, lessTried));
}

void RandomPlayer::press(ButtonInReach chosen) {
    // The button is described before the tap, since the tap may remove it from the scene and leave
    // the pointer dangling.
    ++presses_[describe(*chosen.button)];
    trail_.note(describe(*chosen.button));
    game_.tap(chosen.point);
}

void RandomPlayer::tapAnywhere() {
    liftFinger();
    const Vec2 point = anyPoint();
    trail_.note(format("at %.0f %.0f", point.x, point.y));
    game_.tap(point);
}

void RandomPlayer::dragAnywhere() {
    liftFinger();
    const Vec2 from = anyPoint();
    const Vec2 to = anyPoint();
    game_.drag(from, to, dice_.between(1, 8));
}

void RandomPlayer::swipe() {
    liftFinger();
    const Vec2 middle = visibleSize().center();
    // The drag is upright and centred on the screen. With a middle at 240 and a way of 100 it runs
    // from 140 to 340, and one time in four the other way round.
    const Vec2 way{0, dice_.upTo(middle.y) * (dice_.oneIn(4) ? -1.0f : 1.0f)};
    game_.drag(middle - way, middle + way, dice_.between(3, 8));
}

void RandomPlayer::holdOn() {
    liftFinger();
    const auto buttons = Reach(game_.scene()).buttons();
    const auto moves = tableInPlay() ? legalMoves(game_.board()) : std::vector<WrittenMove>{};
    // Half of the time, if there is a move, a card is held over its target without being dropped;
    // otherwise a button is held down. The touch stays open across the end of the step, so the
    // checks and the next action meet a game with a finger on it.
    if (!moves.empty() && dice_.oneIn(2)) {
        const WrittenMove move = dice_.pick(moves);
        trail_.note(move.card + " over " + move.target);
        finger_ = game_.hold(move.card, move.target);
    } else if (!buttons.empty()) {
        const ButtonInReach held = dice_.pick(buttons);
        trail_.note(describe(*held.button));
        finger_ = held.point;
        game_.touchDown(held.point);
    }
}

void RandomPlayer::tapCard() {
    liftFinger();
    if (!tableInPlay())
        return;
    // Any card will do, even a covered one or one on a foundation.
    const std::string card = toText(dice_.pick(tableInPlay()->cards())->face());
    trail_.note(card);
    game_.tap(game_.grip(card));
}

void RandomPlayer::makeMove() {
    liftFinger();
    if (!tableInPlay())
        return;
    const auto moves = legalMoves(game_.board());
    if (moves.empty())
        return;
    const auto homeward = std::ranges::find(moves, home, &WrittenMove::target);
    // Two times in three the first move to a foundation is taken, if there is one, so that random
    // games make progress. Otherwise any legal move is drawn, which may be such a move too.
    const WrittenMove move = homeward != moves.end() && !dice_.oneIn(3) ? *homeward : dice_.pick(moves);
    trail_.note(move.card + " to " + move.target);
    tryMove(move);
}

void RandomPlayer::recallWinningLine() {
    liftFinger();
    // Turned round so that followLine() can take moves from the back: the line A, B, C is stored
    // as C, B, A. It is appended, which is right only because this habit is not drawn while line_
    // still holds moves.
    if (tableInPlay())
        std::ranges::reverse_copy(knownWinningLine(game_.board()), std::back_inserter(line_));
}

void RandomPlayer::followLine() {
    // Needs a line that is not empty. The finger is already up, as recallWinningLine() lifted it
    // and no other habit is drawn in between.
    const WrittenMove move = line_.back();
    line_.pop_back();
    trail_.note(move.card + " to " + move.target);
    // The step before may have ended in the middle of an animation, and the card must be in place
    // to be gripped.
    game_.settle();
    // The later moves build on this one, so a single failure drops the rest and random play
    // resumes.
    if (!tableInPlay() || !tryMove(move))
        line_.clear();
}

void RandomPlayer::askForSolution() {
    liftFinger();
    // Opening the menu may restart the app, and the screen with it.
    const auto screen = [] { return MenuController::sharedInstance(); };
    if (!screen() || !screen()->winnableGameActive) {
        if (!openPlayMenu())
            return;
        game_.wait(0.5f);
        if (const auto winnable = Reach(game_.scene()).pointOn(screen()->playMenu.statisticsButton)) {
            trail_.note("a winnable deal");
            game_.tap(*winnable);
        }
        game_.settle();
    }
    // Asked again because the tap may not have brought such a deal, or the button may have been
    // out of reach.
    if (!screen() || !screen()->winnableGameActive)
        return;
    if (const auto solution = Reach(game_.scene()).pointOn(screen()->bottomBar.fifthButton)) {
        trail_.note("the solution");
        game_.tap(*solution);
        // Counts the requests. Solutions that reach the celebration are counted by takeStock().
        ++tally_["solutions"];
    }
}

bool RandomPlayer::tryMove(const WrittenMove& move) {
    // Needs a table in play; without one, a point that nothing takes would match the null table.
    // With one, it gives up if something else would catch the touch on the card.
    if (Reach(game_.scene()).takerAt(game_.grip(move.card)) != tableInPlay())
        return false;
    // Worked out before the touch, from a copy, as the game changes its own board.
    Board expected = game_.board();
    expected.apply(resolve(expected, move));
    game_.touchUp(game_.hold(move.card, move.target));
    // The table is looked up anew, since the move may have ended the game. In that case it does
    // not count as made.
    const bool made = tableInPlay() && game_.board() == expected;
    tally_["moves"] += made;
    return made;
}

void RandomPlayer::findWayBack() {
    liftFinger();
    // ASSERT leaves only this method, and the step goes on to its checks.
    ASSERT_TRUE(openPlayMenu()) << "Stuck on " << describe(shownScreens());
    game_.wait(0.5f);
    const MenuController& screen = TestApp::screen();
    if (const auto cancel = Reach(game_.scene()).pointOn(screen.playMenu.cancelButton))
        game_.tap(*cancel);
    game_.wait(2);
    if (tableInPlay() && shownScreens() == Screens{"table"})
        expectCardInReach();
    ++tally_["ways back"];
}

bool RandomPlayer::openPlayMenu() {
    // At 0.3 seconds per try, this allows at least 120 seconds of game time before the player
    // counts as stuck.
    constexpr int patience = 400;
    for (int tries = 0; tries < patience; ++tries) {
        // The last tap may have closed the app or asked for a photo. As this can restart the app,
        // the screen and the Reach are fetched again in each round.
        answerActivityRequests();
        game_.skipSplash();
        game_.wait(0.3f);
        const MenuController& screen = TestApp::screen();
        const Reach reach(game_.scene());
        if (reach.pointOn(screen.playMenu.newGameButton))
            return true;
        auto exits = reach.buttons();
        // No row of a list leads out.
        std::erase_if(exits, [](auto exit) { return exit.button->scrollTarget() != ScrollTarget::None; });
        // The play button is the direct way and is preferred. Failing that, any exit is pressed,
        // and now and then a random point is tapped, for screens that no button closes.
        if (const auto play = reach.pointOn(screen.bottomBar.playButton))
            game_.tap(*play);
        else if (exits.empty() || dice_.oneIn(4))
            tapAnywhere();
        else
            press(dice_.pick(exits));
    }
    return false;
}

void RandomPlayer::expectCardInReach() {
    game_.settle();
    if (!tableInPlay())
        return;
    expectCardsAtRest(game_.table());
    const auto lifts = [this](const Card* card) {
        const Vec2 grip = game_.grip(toText(card->face()));
        // Cards that may not move, or that something covers, are passed over without a touch.
        if (isFoundation(card->pile) || isBlocked(game_.board(), card->spot()) ||
            Reach(game_.scene()).takerAt(grip) != tableInPlay())
            return false;
        game_.touchDown(grip);
        const Vec2 before = card->position();
        // A small shift is enough to see whether the card follows the finger. The touch then ends
        // where it began.
        game_.touchMove(grip + Vec2{0, 8});
        game_.step();
        const bool lifted = card->position() != before;
        game_.touchUp(grip);
        return lifted;
    };
    const Cards cards = game_.table().cards();
    // The search stops at the first card that lifts. A board without blocked cards need not offer
    // one.
    EXPECT_TRUE(!anyBlocked(game_.board()) || std::ranges::any_of(cards, lifts))
        << "No card can be picked up.";
}

void RandomPlayer::expectSomethingToTouch() {
    const auto offersSomething = [this] {
        const Reach reach(game_.scene());
        return reach.reachesTable() || reach.reachesAnyButton();
    };
    // The splash ends by itself, and the player need not sit it out.
    if (MenuController::sharedInstance() && !offersSomething()) {
        EXPECT_TRUE(game_.waitUntil(offersSomething, 10)) << "Stuck on " << describe(shownScreens());
    }
}

const GameEngine* RandomPlayer::tableInPlay() {
    const GameEngine* table = GameEngine::sharedInstance();
    // During the end animation the table still exists and may be shown, yet counts as absent here.
    return table && table->isShown() && !table->getEndAnimation() ? table : nullptr;
}

Vec2 RandomPlayer::anyPoint() {
    return {dice_.upTo(visibleSize().width), dice_.upTo(visibleSize().height)};
}

void RandomPlayer::liftFinger() {
    // Empties finger_ as it reads it, so each held touch is ended once. Without a held touch this
    // does nothing, and any habit may call it.
    if (const auto point = std::exchange(finger_, std::nullopt)) {
        trail_.note("after letting go");
        game_.touchUp(*point);
    }
}

} // namespace tablebright::test
