/*
 * Plays the real game through simulated touches, device turns and menu calls, and checks what the
 * player would see and hear. Each test builds a game, with settings stored by its preset where it
 * needs them, and drives it frame by frame. Checks made between frames catch cards in flight;
 * those made after the game has settled compare cards with the places that the table's layout
 * gives them. Store, director and game screen are reached through global functions, so a test's
 * game is confined to its own scope.
 */
#include "harness/Paths.h"
#include "harness/TestGame.h"

#include "deals/FixedDeals.h"
#include "table/GameScreen.h"
#include "table/TableTop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace tablebright::test {
namespace {

// Compares what is drawn with what the table believes: each card must lie at the home worked out
// from its pile and row, at the layout's scale, upright and face up. Call it only once the
// movements are over, since a card still marked as animating fails even when it is already in
// place.
void expectEveryCardAtRest(const TestGame& game) {
    const TableTop& top = game.table().tableTop();
    for (const Card* card : top.cards()) {
        SCOPED_TRACE(toText(card->face()));
        EXPECT_LT((card->position() - top.home(*card)).length(), 0.01f);
        EXPECT_FLOAT_EQ(card->scale(), top.layout().cardScale());
        EXPECT_FALSE(card->animating || card->faceDown() || card->rotation() != 0);
    }
}

/// A run of three with a place to go, and enough else to keep the game from finishing.
const Position runOfThree{{"KD 8H 7S 6H", "KC 9S", "2C 3C", "AC KH"}};

TEST(Deal, TakesNoTouchesUntilTheCardsLieAndATurnEndsItAtOnce) {
    TestGame game;
    game.table().replayGame();
    game.wait(0.7f);
    // The touch aims at the place where the ace will lie, since the card itself may still be on
    // its way there.
    game.tap(game.table().convertToWorldSpace(game.table().tableTop().home(game.card("AH"))));
    EXPECT_TRUE(game.table().dealing);
    EXPECT_EQ(game.board(), Board::dealt(firstGameDeal()));

    // The turn has to finish the deal by itself: no frame is stepped before the checks that
    // follow.
    game.turnDevice();
    EXPECT_FALSE(game.table().dealing);
    expectEveryCardAtRest(game);
    game.tap("AH");
    EXPECT_EQ(game.card("AH").pile, foundation(1));
}

TEST(Deal, ADailyChallengeHasFourCellsAndLeavesTheSettingAlone) {
    TestGame game({.preset = [] {
        store().set(keys::FirstGameCheck, "Magic");
        store().set(keys::SettingSuits, 1);
        store().set(keys::dailyChallengeRunde, 2);
    }});
    // The stored 1 must neither cut the daily deal down from its four cells nor be overwritten by
    // them.
    EXPECT_EQ(game.board(), Board::dealt(dailyDeal(bridge().getDayOfYearForSelectedDate()), 4));
    EXPECT_EQ(store().get(keys::SettingSuits), 1);
}

TEST(Deal, ALeftHandGetsItsCellsOnTheLeftAndReadableCardsInEveryEdition) {
    for (const Edition edition : {Edition::FreeCell, Edition::Spider}) {
        TestGame game({.edition = edition, .preset = [] { store().set(keys::SettingLeft, true); }});
        game.drag("7D", cell);
        EXPECT_LT(game.grip("7D").x, 40);
        // A positive scale means that the table is not mirrored to bring the cells to the left,
        // which would mirror the card faces too.
        EXPECT_GT(game.table().scaleX(), 0);
    }
}

TEST(Tap, SendsACardHomeForTenPointsAndEndsTheAcesGlow) {
    TestGame game;
    EXPECT_TRUE(game.findNamed("FirstHint"));
    game.tap("AH");
    EXPECT_EQ(game.card("AH").pile, foundation(1));
    EXPECT_EQ(gameScreen().points, 10);
    EXPECT_EQ(gameScreen().moves, 1);
    EXPECT_TRUE(game.findSprite("suitLogo_2.webp"));
    EXPECT_FALSE(game.findNamed("FirstHint"));
    expectEveryCardAtRest(game);
}

// The 8H could go onto the 9S, but it leads three cards. The only cell holds the KH and no column
// is empty, so just one card may move at a time.
TEST(Tap, ARunBeyondTheMoveLimitShakesAndSaysWhy) {
    TestGame game({{"KD 8H 7S 6H", "KC 9S", "2C", "3C", "4C", "5C", "6C", "AC"}, "KH", "", 1});
    game.tap("8H");
    EXPECT_EQ(gameScreen().moves, 0);
    EXPECT_TRUE(game.findLabel(localized("notEnoughFree")));
    EXPECT_EQ(game.timesPlayed("noMove.mp3"), 1);
    expectEveryCardAtRest(game);
}

TEST(Tap, MovesNothingWithTapToMoveOffAndTogglesTheBarOnEmptySpace) {
    TestGame game({.preset = [] { store().set(keys::SettingTapToMove, false); }});
    game.tap("AH");
    EXPECT_TRUE(gameScreen().barShown());
    // This touch travels 60 points over empty space and still toggles the bar, while the tap on
    // the ace before it left the bar alone.
    game.drag({160, 150}, {100, 150});
    EXPECT_FALSE(gameScreen().barShown());
    EXPECT_EQ(gameScreen().moves, 0);
    expectEveryCardAtRest(game);
}

TEST(Drag, TheCardIsUnderTheFingerInTheSameFrame) {
    for (const bool landscape : {false, true}) {
        TestGame game({.landscape = landscape, .preset = [] { store().set(keys::SettingAnimation, false); }});
        const auto onScreen = [&] { return game.card("AH").worldBoundingBox().center(); };
        const Vec2 start = onScreen();
        game.touchDown(start);
        // A movement this small does not start a drag yet, so the card must not stir.
        director().touchMoved(start + Vec2{3, 3});
        EXPECT_EQ(onScreen(), start);
        // The card follows by the whole way from the first touch, without losing the few points
        // that passed before the drag began. No frame is stepped between the event and the check.
        director().touchMoved(start + Vec2{40, -30});
        EXPECT_LT((onScreen() - start - Vec2{40, -30}).length(), 0.01f);
    }
}

TEST(Drag, TintsALegalTargetAndFliesBackFromAnIllegalOne) {
    TestGame game(runOfThree);
    game.drag(game.grip("8H"), {160, 150});
    game.settle();
    EXPECT_EQ(gameScreen().moves, 0);
    expectEveryCardAtRest(game);

    const Vec2 finger = game.hold("8H", "9S");
    // Repeated events over the same target must leave one tint; a tint applied afresh to the
    // already tinted colour would grow darker each time.
    for (int event = 1; event <= 6; ++event)
        game.touchMove(finger + Vec2{0, event});
    EXPECT_EQ(game.card("9S").color(), (Color{216, 216, 255}));
    game.touchUp(finger);
    game.settle();
    EXPECT_EQ(game.card("9S").color(), colors::white);
    // The column held KC and 9S, so the 8H, 7S and 6H land in rows 3, 4 and 5.
    EXPECT_EQ(game.card("6H").spot(), (Spot{column(2), 5}));
    expectEveryCardAtRest(game);
}

TEST(Drag, SwingingCardsLeanIntoTheMovementAndCatchUp) {
    TestGame game(runOfThree, {.preset = [] { store().set(keys::SettingAnimation, true); }});
    const Vec2 finger = game.grip("8H");
    const Vec2 start = game.card("6H").position();
    game.touchDown(finger);
    game.touchMove(finger + Vec2{30, 0});
    EXPECT_NEAR(game.card("8H").rotation(), 21, 0.01);
    // Cards further down the run lean more than the one under the finger, because they trail
    // behind it. Half a second without movement lets them catch up to the full 30 points.
    EXPECT_GT(game.card("6H").rotation(), game.card("8H").rotation());
    game.wait(0.5f);
    EXPECT_LT((game.card("6H").position() - start - Vec2{30, 0}).length(), 0.01f);
}

TEST(Drag, ATurnOfTheDeviceOrAnUndoPutsTheCardsBack) {
    for (const bool turn : {true, false}) {
        TestGame game(runOfThree);
        const Vec2 finger = game.hold("8H", "9S");
        if (turn)
            game.turnDevice();
        else
            game.table().pushUndoFunc();
        // The finger is still over the 9S when it lifts. The drag has ended by then, so this must
        // not drop the run there.
        game.touchUp(finger);
        EXPECT_EQ(game.board(), runOfThree.wholeDeck());
        expectEveryCardAtRest(game);
    }
}

/// The longest column there can be: a whole run on a king that was dealt last.
Position longestColumnAt(int number) {
    // The columns before the last stay empty, which puts the long one at the given number. A deal
    // gives a column at most seven cards: six and then the king. Twelve more from queen to ace
    // make 19.
    Position position{std::vector<std::string>(number)};
    position.columns.back() = "AC 3C 5C 7C 9C JC KD QS JH TS 9H 8S 7H 6S 5H 4S 3H 2S AH";
    return position;
}

TEST(LongColumn, KeepsItsLastCardWithinReachOnEveryDevice) {
    for (const TestDevice& device : devices::all)
        for (const bool landscape : {false, true}) {
            SCOPED_TRACE(std::string(device.name) + (landscape ? " landscape" : ""));
            TestGame game(longestColumnAt(4), {.device = device, .landscape = landscape});
            // The check is made with the bar collapsed, after time for the table to take up its
            // new layout.
            gameScreen().collapseBar();
            game.wait(0.3f);
            EXPECT_GT(game.grip("AH").y, 30);
            game.tap("AH");
            EXPECT_TRUE(isFoundation(game.card("AH").pile));
            expectEveryCardAtRest(game);
        }
}

TEST(LongColumn, OpensAndClosesUpAsCardsGoAndComeBack) {
    TestGame game(longestColumnAt(1), {.landscape = true});
    // The two lowest cards stay in the column throughout, so the distance between them shows how
    // tightly it is packed.
    const auto step = [&] { return game.card("AC").y() - game.card("3C").y(); };
    const float closedUp = step();
    game.tap("AH");
    // The ten leads nine cards down to the 2S. With the ace already gone, the 19 cards shrink to
    // nine, which leaves room for the full distance.
    game.tap("TS");
    EXPECT_FLOAT_EQ(step(), 20);
    game.table().pushUndoFunc();
    // The second undo follows after three frames, without waiting for the first to settle, and the
    // column must still close up to its earlier spacing.
    game.step(3);
    game.table().pushUndoFunc();
    game.settle();
    EXPECT_NEAR(step(), closedUp, 0.01f);
    expectEveryCardAtRest(game);
}

TEST(ShowMoves, ARunTooIntricateToSpellOutFliesAsOne) {
    // Seven cards are to go onto the TS. The only cell is taken, so the three empty columns alone
    // make room: each doubles the single card that could move, giving a limit of eight.
    TestGame game({{"KD 9H 8S 7H 6S 5H 4S 3H", "KC TS", "", "", "", "AH", "AS", "2C 3C"}, "KH", "", 1},
                  {.preset = [] { store().set(keys::SettingShowMoves, true); }});
    game.tap(game.grip("9H"));
    game.step(2);
    // The card belongs to its new column from the start, while its picture is still flying there.
    // The rules therefore never wait for the animation.
    EXPECT_EQ(game.card("3H").pile, column(2));
    EXPECT_TRUE(game.card("3H").animating);
    game.settle();
    EXPECT_EQ(game.timesPlayed("takeCard.mp3"), 1);
    expectEveryCardAtRest(game);
}

TEST(ShowMoves, ARunStepsThroughTheFreeCells) {
    TestGame game(runOfThree, {.preset = [] { store().set(keys::SettingShowMoves, true); }});
    game.tap(game.grip("8H"));
    game.wait(0.2f);
    const Vec2 firstCell = game.table().tableTop().placeholder(freeCell(1)).position();
    EXPECT_LT((game.card("6H").position() - firstCell).length(), 0.01f);
    game.settle();
    // Three cards take five steps: 6H and 7S each to a cell, 8H onto the 9S, then 7S and 6H after
    // it.
    EXPECT_EQ(game.timesPlayed("takeCard.mp3"), 5);
    expectEveryCardAtRest(game);
}

TEST(ShowMoves, StepsATenthOfASecondApartAndPutsTheCardsInPlaceAfterTheLast) {
    // A run of four onto a jack with one free cell and one empty column takes eleven steps.
    TestGame game({{"KD TH 9S 8H 7S", "KC JS", "", "2C", "3C", "4C", "5C", "6C"}, "", "", 1},
                  {.preset = [] { store().set(keys::SettingShowMoves, true); }});
    game.tap(game.grip("TH"));
    std::vector<int> stepFrames;
    // The sound serves as the clock: whenever its count has risen, the current frame is noted once
    // for each new sound. The 66 frames cover eleven steps of six frames.
    for (int frame = 0, heard = 0; frame < 66; ++frame, game.step())
        for (; heard < game.timesPlayed("takeCard.mp3"); ++heard)
            stepFrames.push_back(frame);
    ASSERT_EQ(stepFrames.size(), 11u);
    // Steps are measured from the first one rather than from their neighbour, so small delays
    // cannot add up: the eleventh must come 60 frames after the first, give or take one.
    for (int step = 1; step < 11; ++step)
        EXPECT_NEAR(stepFrames[step] - stepFrames[0], 6 * step, 1) << "step " << step;
    game.step(2);
    expectEveryCardAtRest(game);
    EXPECT_EQ(game.card("7S").spot(), (Spot{column(2), 6}));
}

TEST(Undo, InTheMiddleOfAFlightLeavesTheTablePlayable) {
    for (const bool cardByCard : {false, true}) {
        TestGame game(runOfThree, {.preset = [&] { store().set(keys::SettingShowMoves, cardByCard); }});
        game.tap(game.grip("8H"));
        game.table().pushUndoFunc();
        game.settle();
        EXPECT_EQ(game.board(), runOfThree.wholeDeck());
        expectEveryCardAtRest(game);
        // A further move shows that the interrupted flight left no card locked and the table open
        // to touches.
        game.drag("3C", cell);
        EXPECT_EQ(game.card("3C").pile, freeCell(1));
        expectEveryCardAtRest(game);
    }
}

TEST(Undo, EndsAHintFirst) {
    TestGame game(runOfThree, {.preset = [] { store().set(keys::SettingExpandetHint, true); }});
    game.drag("3C", cell);
    game.table().pushShowHintFunc();
    ASSERT_TRUE(game.findNamed("HintEffect"));
    game.table().pushUndoFunc();
    EXPECT_FALSE(game.findNamed("HintEffect"));
    game.settle();
    // After the undo a new hint must appear, so the ended one may not leave the table believing
    // that a hint is still showing.
    game.table().pushShowHintFunc();
    EXPECT_TRUE(game.findNamed("HintEffect"));
}

TEST(Undo, AWholeGameGoesBackToTheDeal) {
    TestGame game;
    game.play(winningLine("first"));
    while (game.table().getUndoState() > 0) {
        game.table().pushUndoFunc();
        // Three frames are too few for a flight to end, so the undos overlap and each has to start
        // from cards that are still moving.
        game.step(3);
    }
    game.settle();
    EXPECT_EQ(game.board(), Board::dealt(firstGameDeal()));
    expectEveryCardAtRest(game);
}

TEST(HastyPlay, NoMixOfTouchesUndosAndTurnsStrandsACard) {
    TestGame game({.preset = [] {
        for (const auto option : {keys::SettingShowMoves, keys::SettingAnimation, keys::lockButtonVar})
            store().set(option, true);
    }});
    // The card is chosen afresh on each call, so a drag starts at one card and usually ends at
    // another, legal target or not.
    const auto anyCard = [&] { return game.grip(toText(game.table().cards()[randomInt(0, 51)]->face())); };
    for (int round = 0; round < 40; ++round) {
        for (int gesture = 0; gesture < 20; ++gesture) {
            game.touchDown(anyCard());
            if (randomInt(0, 2) == 0)
                game.touchMove(anyCard());
            switch (randomInt(0, 15)) {
                case 0: game.table().pushUndoFunc(); break;
                case 1: game.table().pushShowHintFunc(); break;
                case 2: game.turnDevice(); break;
                default: break;
            }
            // Touches end here by being cancelled, as when the system takes them over, and play
            // has to go on from that as well.
            director().touchCancelled();
            // With 0 frames the next gesture begins in the same frame; with 12 it comes about a
            // fifth of a second later, in the middle of many flights.
            game.step(randomInt(0, 12));
        }
        game.settle();
        expectEveryCardAtRest(game);
        if (round % 10 == 9)
            game.table().replayGame();
    }
    // Guards against a run in which the touches did nothing and the cards lay at rest for that
    // reason. The last round ends with a replay, so the count has to outlast one.
    EXPECT_GT(gameScreen().moves, 50);
}

TEST(Options, ApplyToTheRunningGameWithoutMovingACard) {
    TestGame game;
    const SpriteFrame oldFace = game.card("AH").frame();
    store().set(keys::SettingDarkenRow, true);
    store().set(keys::SettingAblage, 1);
    // Storing a setting does not change the running table by itself; these calls make it take up
    // the stored values.
    game.table().pushDarkenRow();
    game.table().pushAblageStyle();
    game.table().pushCardFace(3);
    EXPECT_EQ(game.card("9H").color(), (Color{196, 196, 196}));
    EXPECT_EQ(game.card("AH").color(), colors::white);
    EXPECT_TRUE(game.findSprite("emptyCardAssPhone_dark.webp"));
    EXPECT_NE(game.card("AH").frame().texture, oldFace.texture);
    expectEveryCardAtRest(game);
}

TEST(Options, EveryBackCoversItsCardExactlyWhateverTheDeckAndTheBack) {
    TestGame game;
    Card& card = game.card("AH");
    card.setFaceDown(true);
    // The pairs are applied to one card in turn, so a size or scale left over from the previous
    // deck or back would show as a mismatch.
    for (const int deck : {1, 6, 10, 12}) {
        for (const int back : {1, 17, 40}) {
            SCOPED_TRACE(format("deck %d, back %d", deck, back));
            game.table().pushCardFace(deck);
            game.table().pushCardBack(back);
            const Rect covered = card.back().worldBoundingBox();
            const Rect face = card.worldBoundingBox();
            EXPECT_NEAR(covered.minX(), face.minX(), 0.01f);
            EXPECT_NEAR(covered.minY(), face.minY(), 0.01f);
            EXPECT_NEAR(covered.maxX(), face.maxX(), 0.01f);
            EXPECT_NEAR(covered.maxY(), face.maxY(), 0.01f);
        }
    }
}

TEST(Options, ShadowsFollowTheTiltInBothOrientations) {
    TestGame game({.preset = [] { store().set(keys::SettingParallax, true); }});
    const auto shadowOffset = [&] {
        // The shadow is read one frame after the tilt arrives, so that the table has had a chance
        // to apply it.
        director().tilted({0.4f, 0.2f});
        game.step();
        return game.card("AH").shadow().position() - game.card("AH").center();
    };
    EXPECT_LT((shadowOffset() - Vec2{6, -3}).length(), 0.01f);
    game.turnDevice();
    // The same tilt is reported in the device's own axes. Once the device is turned, the 6 and the
    // 3 change places on the screen.
    EXPECT_LT((shadowOffset() - Vec2{3, -6}).length(), 0.01f);
}

/// The built resources, with one file left out or replaced.
void copyResourcesWith(const TemporaryDirectory& folder, const std::string& name,
                       const std::optional<std::string>& content) {
    namespace fs = std::filesystem;
    const fs::path root = projectPath("build/resources");
    // The iterator yields a folder before its contents, so the folder exists by the time links are
    // put into it. The links point to the paths found here, which must be absolute to work from
    // another folder.
    for (const fs::path& path : fs::recursive_directory_iterator(root)) {
        const fs::path relative = path.lexically_relative(root);
        if (fs::is_directory(path))
            fs::create_directory(folder.path() / relative);
        else if (relative != name)
            fs::create_symlink(path, folder.path() / relative);
        else if (content)
            folder.write(name, *content);
    }
}

TEST(Options, TheCardsOfADamagedDeckAreDrawnAndTouchedAsTheStandardDecksAre) {
    const auto chosen = [](int cardFace) {
        // The preset runs after this function has returned, so it holds its own copy of the
        // number.
        return AppSetup{.preset = [=] { store().set(keys::SettingCardFace, cardFace); }};
    };
    // What the player sees at the start, and after a move and a replay.
    const auto views = [](TestGame& game) {
        std::vector<std::vector<std::uint8_t>> seen{game.render(1).pixels};
        game.drag("AH", home);
        EXPECT_EQ(game.board().emptyFoundations().size(), 3u);
        game.table().replayGame();
        game.settle();
        seen.push_back(game.render(1).pixels);
        return seen;
    };
    std::vector<std::vector<std::uint8_t>> expected;
    {
        // The inner scope ends the standard game before the next one starts.
        TestGame standard(chosen(10));
        expected = views(standard);
    }

    const std::string picture = contentOf(projectPath("build/resources/Decks/Kartendeck_3.webp"));
    std::string spoiltPicture = picture;
    // The first 40 bytes and the length stay right, so the file still starts like a picture and
    // fails only further in. The shortened copy below breaks off after 31 bytes instead.
    std::fill(spoiltPicture.begin() + 40, spoiltPicture.end(), 'x');
    std::string spoiltSheet = contentOf(projectPath("build/resources/Decks/Kartendeck_3.plist"));
    // Spoils a single number, the first of the first rectangle; the rest of the sheet stays
    // readable. One bad frame must be enough to give up the whole deck.
    spoiltSheet.replace(spoiltSheet.find("{{"), 2, "{{nan");
    const std::pair<const char*, std::optional<std::string>> damage[] = {
        {"Decks/Kartendeck_3.webp", spoiltPicture},    {"Decks/Kartendeck_3.webp", picture.substr(0, 31)},
        {"Decks/Kartendeck_3.webp", std::nullopt},     {"Decks/Kartendeck_3.plist", spoiltSheet},
        {"Decks/Kartendeck_3.plist", "<plist><dict>"},
    };
    for (const auto& [name, content] : damage) {
        SCOPED_TRACE(std::string(name) + (content ? " damaged" : " missing"));
        // Declared before the game, so the folder is destroyed after it and its files remain for
        // as long as the game may load them.
        const TemporaryDirectory resources;
        copyResourcesWith(resources, name, content);
        AppSetup setup = chosen(3);
        setup.damagedResources = resources.path();
        TestGame game(setup);
        EXPECT_TRUE(views(game) == expected);
    }
}

TEST(Table, FinishesAGameEvenWithoutAnyPicture) {
    const TemporaryDirectory nothing;
    TestGame game(oneMoveFromAutoComplete(), {.damagedResources = nothing.path()});
    // Even with no picture to take a size from, the layout must come out as real numbers.
    EXPECT_TRUE(std::isfinite(game.card("KD").x()));
    game.resumeAt(oneMoveFromTheWin());
    game.table().pushAutoCompleteNow();
    EXPECT_TRUE(game.waitUntil([&] { return game.table().getGewonnen(); }));
}

} // namespace
} // namespace tablebright::test
