// The first values of the store, the migrations of older stores, and the reset of the statistics.
#include "app/Config.h"
#include "app/GameApplication.h"
#include "app/Keys.h"
#include "app/Language.h"
#include "engine/core/System.h"
#include "engine/storage/SettingsStore.h"
#include "screen/RunningGame.h"

namespace tablebright {
namespace {

using engine::Key;
using engine::store;
using namespace keys;

// Stored under a marker once its block has run. Only emptiness is tested, so the text itself is
// free, but it must not be empty or the blocks would run at each start.
constexpr const char* done = "test";

// A marker counts as pending while its stored text is empty. Looking does not change it, so one
// block can ask about another block's marker.
bool isPending(Key<std::string> marker) {
    return store().get(marker).empty();
}

/// Whether the marker's block is still to run; it never is again.
bool once(Key<std::string> marker) {
    // Read before the write below, which would turn the answer to false. The marker is already set
    // when the caller's block begins, so a block cannot use its own marker to ask whether this is
    // the first run.
    const bool pending = isPending(marker);
    if (pending)
        store().set(marker, done);
    return pending;
}

// Writes one value under several keys, from left to right. The value has to suit the type of each
// key, which is why the callers group their keys by value.
template <class Value>
void setAll(const Value& value, auto... storeKeys) {
    (store().set(storeKeys, value), ...);
}

void setUpEvents() {
    if (!once(eventUpdateNEW))
        return;
    setAll(true, eventVersionEnabled, SettingEventPopup);
    setAll(false, eventLevelCompleted, SettingEventNoti, eventGameActive, quickOpenHallOfFame);
    setAll(0, currentEvent, currentCompletedEventLevel, savedCompletedEventLevel, totalCompletedEventLevel,
           totalCompletedEvent);
    store().set(eventsGewonnen, "");
}

/// Tells a fresh install by "Version1", so it has to run before that block.
void setUpTracking() {
    if (once(attPopupUpdateTwo))
        store().set(showATTnextStart, true);
    if (once(attPopupUpdate)) {
        // Version1 is only looked at here. It stays pending for setUpFreshInstall, which runs
        // later in the same start and sets it.
        const bool fresh = isPending(Version1);
        // Replaces the text that once() has just written: "test" for a fresh install, "test_2" for
        // a store that was already in use. Neither is empty, so the block stays done.
        store().set(attPopupUpdate, fresh ? done : "test_2");
        store().set(CloseFactsEnabled, true);
        store().set(GDPRSceneATTpopupShowed, 0);
        store().set(BannerEnabled, fresh ? "TRUE" : "FALSE");
        store().set(askForLocalNotification, fresh);
        store().set(cohortGroupATT, fresh ? 2 : 0);
    }
    if (once(RetentionUpdate2021_4)) {
        store().set(askForAAT, false);
        store().set(adsForWexmoor, true);
    }
    if (once(Version7)) {
        store().set(SettingNoWonAnimation, false);
        store().set(SettingGDPROptIn, true);
        store().set(NewABTest_Winnable, "DISABLED");
        store().set(NewABTest_A, "NewDisabled");
    }
}

// Klondike is not asked for. It is the answer when the three probes, tried in this order, all say
// no.
Edition probedEdition() {
    for (const Edition edition : {Edition::Spider, Edition::Pyramid, Edition::FreeCell}) {
        if (bridge().probeEdition(edition))
            return edition;
    }
    return Edition::Klondike;
}

void detectEdition() {
    // The block runs while either entry is empty and fills in both, so with a package id that is
    // not empty the next start returns here.
    if (!isPending(Version6) && !isPending(BundleIDSolitaire))
        return;
    store().set(Version6, done);
    store().set(playedGames, 0);
    store().set(GCLogin, true);
    store().set(WinableGameActive, false);
    store().set(BundleIDSolitaire, config::of(probedEdition()).packageId);
}

void setUpDailyReminder() {
    if (!once(dailyReminderEnabledUpdate))
        return;
    store().set(newNotiDot, "TRUE");
    store().set(dailyReminderEnabled, false);
}

// Spider and Pyramid share the first branch and leave early; what follows it is for Klondike and
// FreeCell alone. The link needs BundleIDSolitaire, so detectEdition has to run first.
void setUpEdition(Edition edition) {
    bridge().setFirebaseUserPropertyString(config::of(edition).title, "SoliVersion");
    store().set(Link, std::string(config::storeAddress) +
                          "/store/apps/details?id=" + store().get(BundleIDSolitaire));
    if (edition == Edition::Spider || edition == Edition::Pyramid) {
        store().set(lastUndoState, -1);
        store().set(SettingSuits, 1);
        setAll(0, lastTime, lastMoves, lastPoints, firstWinOneSuit, firstWinTwoSuit, firstWinFourSuit);
        return;
    }
    const bool freeCell = edition == Edition::FreeCell;
    setAll(0, HintColumn, UndoCounter, gesamtVegas);
    // FreeCell starts without a Vegas stake. The same choice is made in eraseAll, and the two have
    // to agree.
    setAll(freeCell ? 0 : vegasStake, OneVegas, ThreeVegas);
    store().set(VegasCounter, 1);
    store().set(SettingSuits, freeCell ? 4 : 2);
    if (freeCell)
        store().set(SettingShowMoves, false);
}

void setUpFreshInstall() {
    if (!once(Version1))
        return;
    // Only the marking counts here, not the answer: setUpOptions then finds cohortGroupWin done
    // and passes over its first block.
    once(cohortGroupWin);
    setAll(done, iPadNewKartenanpassung, iphoneXNewKartenanpassung, androidKartenDesign,
           androidKartenDesignPad);
    setAll(true, SettingBar, SettingSound);
    setAll(false, SettingGDPR, gameFinished, doNotShowAdsForceTouch, lockButtonVar, startedWithGesamtVegas,
           resetVegas, SettingMusik);
    setAll(0, playedGames, AllWins, AllScore, totalTime, totalMoves, allWinsAchievements, tenWinsHints,
           fiveWinsUndo, playedGamesOne, playedGamesTwo, playedGamesFour, OneCardWins, TwoCardWins,
           FourCardWins, OneCardScore, TwoCardScore, FourCardScore, OneCardTime, TwoCardTime, FourCardTime);
    store().set(MovesHighscore, 10000);
    // LeftLanguage is written by setUserDefaults just before this block, so a language read from
    // right to left begins with SettingLeft on.
    store().set(SettingLeft, store().get(LeftLanguage));

    const auto stored = storedEdition();
    // A stored FreeCell, like no stored edition at all, goes on to the probe. With Spider stored,
    // Spider is set up; with nothing stored and a probe that says no, no edition is set up.
    if (stored && stored != Edition::FreeCell)
        setUpEdition(*stored);
    else if (bridge().probeEdition(Edition::FreeCell))
        setUpEdition(Edition::FreeCell);
}

void setUpOptions() {
    if (once(cohortGroupWin))
        store().set(cohortGroupWinning, 0);
    if (!once(Version2))
        return;
    store().set(currentDay, bridge().getDayOfTheYear());
    setAll(true, SettingAutoHint, SettingTapToMove, SettingPointsEnabled);
    // Reminders start on only where something will show them.
    store().set(SettingLocalNoti, bridge().areNotificationsAllowed());
    setAll(0, SettingOrientation, cohortGroupWinning);
    store().set(SettingParallax, false);
    // With ResetGame set, the background, the card back and the card face stay as they are stored.
    if (isPending(ResetGame)) {
        store().set(SettingBackground, 1);
        store().set(SettingCardBack, bridge().probeEdition(Edition::Spider) ? 2 : 1);
        store().set(SettingCardFace, 10);
    }
}

// Each block has its own marker, so a store that has done some of them catches up on just the
// others, in a single start.
void setUpLaterOptions() {
    if (once(RetentionUpdate2021_3)) {
        store().set(stylePopupOpened, false);
        store().set(SettingDarkenRowChallengeTemp, store().get(SettingDarkenRow));
        store().set(SettingGesamtVegasChallengeTemp, store().get(SettingGesamtVegas));
    }
    if (once(RetentionUpdate2021_2)) {
        store().set(SettingAutoCompletePopup, true);
        store().set(SettingHearts, false);
    }
    if (once(RetentionUpdate2021)) {
        store().set(SettingQuickUndo, false);
        setAll(0, totalLooseInRow, SettingAblage);
        setAll(true, onlyOneTimeRate, SettingPointsRealEnabled);
    }
}

void setUpTable() {
    if (once(Version2a)) {
        store().set(SettingGesamtVegas, false);
        // Without a stored edition these three options keep their values, yet Version2a is done
        // and they are not tried again.
        if (const auto edition = storedEdition()) {
            store().set(isSpiderette, false);
            store().set(SettingDarkenRow, edition != Edition::Klondike);
            store().set(SettingExpandetHint, isKlondikeOrFreeCell(edition));
        }
    }
    if (once(Version3)) {
        store().set(undoState, 0);
        store().set(KartenArray, {});
    }
}

void setUpChallenges() {
    // Solved days that are already stored win over a pending marker: the start day, the trophies
    // and the days are then left alone.
    if (isPending(Version4Challenge) && store().get(challangesComplete).empty()) {
        bridge().setStartDay();
        setAll(0, totalPokale, totalTrophies, dailyChallengeRunde);
        bridge().setChallengesComplete();
    }
    // Written at each start, also when the block was passed over, so a store with solved days is
    // not reset later should its list become empty.
    store().set(Version4Challenge, done);
}

void setUpSecondVariant() {
    if (!once(Version4))
        return;
    setAll(false, SettingAutoComplete, SettingAnimation);
    store().set(GameMode, 1);
    // Reads isSpiderette, which setUpTable may have written earlier in the same start.
    store().set(LastGameMode, store().get(isSpiderette));
    if (isEdition(Edition::Spider))
        store().set(lastUndoState, -1);
    setAll(0, Siegesserie, longestSiegesserie, yukonPunkte, yukonWins, yukonPlayedGames, yukonTime,
           playedGamesOneModeTwo, playedGamesTwoModeTwo, playedGamesFourModeTwo, OneCardWinsModeTwo,
           TwoCardWinsModeTwo, FourCardWinsModeTwo, OneCardScoreModeTwo, TwoCardScoreModeTwo,
           FourCardScoreModeTwo, OneCardTimeModeTwo, TwoCardTimeModeTwo, FourCardTimeModeTwo);
}

void dropOldEnginesPhoto() {
    // The marker has to be tested first. With the operands swapped it would be set only on finding
    // 100, and a 100 chosen after this start would still be turned into 1.
    if (once(engineV4Update) && store().get(SettingBackground) == 100)
        store().set(SettingBackground, 1);
}

// Pyramid has no page of its own and takes Klondike's, unless the FreeCell probe says yes.
const char* sharePage() {
    if (isEdition(Edition::Spider))
        return "/share-spider";
    return bridge().probeEdition(Edition::FreeCell) ? "/share-freecell" : "/share-klondike";
}

// These rules have no marker and run at each start, so they also correct values that were changed
// since the last one.
void applyLaunchRules() {
    store().set(startAnewGameAfterSetting, false);
    // Zero stands for not yet chosen. Four suits are taken over as 4 and any other number becomes
    // 2, so SettingSuits 1 gives 2.
    if (store().get(oldSettingSuits) == 0)
        store().set(oldSettingSuits, store().get(SettingSuits) == 4 ? 4 : 2);
    store().set(LinkVellamor, std::string(config::webSite) + sharePage());
    if (isEdition(Edition::Klondike) && store().get(SettingSuits) == 1)
        store().set(SettingSuits, 2);
    // Overrides the true that setUpEvents writes on its first run, so it has to come after that
    // block.
    if (bridge().probeEdition(Edition::Spider) || bridge().probeEdition(Edition::FreeCell))
        store().set(eventVersionEnabled, false);
}

} // namespace

// Later blocks read what earlier ones wrote, so the order is part of the store's format.
void GameApplication::setUserDefaults() {
    setUpEvents();
    setUpTracking();
    detectEdition();
    setUpDailyReminder();
    store().set(LeftLanguage, isRightToLeft(engine::device().languageCode));
    setUpFreshInstall();
    setUpOptions();
    setUpLaterOptions();
    setUpTable();
    setUpChallenges();
    setUpSecondVariant();
    dropOldEnginesPhoto();
    applyLaunchRules();
    store().flush();
}

// Clears the counts and scores but none of the set-up markers, so the blocks above do not run
// again and the player's options survive. The tutorial test has to read playedGames before it is
// set to 0.
void GameApplication::eraseAll() {
    // Without the count of games the player would be taken for a newcomer again.
    if (store().get(playedGames) > gamesWithTutorialButton)
        store().set(tutorialShowed, true);
    store().set(firstAd, done);
    // SplashScene reads this at the next start and creates the advertising only when it is set.
    store().set(SettingGDPR, true);

    setAll(0, playedGames, playedGamesOne, playedGamesTwo, playedGamesFour, playedGamesOneModeTwo,
           playedGamesTwoModeTwo, playedGamesFourModeTwo, yukonPlayedGames);
    setAll(0, AllWins, OneCardWins, TwoCardWins, FourCardWins, OneCardWinsModeTwo, TwoCardWinsModeTwo,
           FourCardWinsModeTwo, yukonWins);
    setAll(0, AllScore, OneCardScore, TwoCardScore, FourCardScore, OneCardScoreModeTwo, TwoCardScoreModeTwo,
           FourCardScoreModeTwo, yukonPunkte);
    setAll(0, OneCardTime, TwoCardTime, FourCardTime, OneCardTimeModeTwo, TwoCardTimeModeTwo,
           FourCardTimeModeTwo, yukonTime);
    setAll(0, totalTime, totalMoves, longestSiegesserie, tenWinsHints, fiveWinsUndo);
    setAll(platformBridge.probeEdition(Edition::FreeCell) ? 0 : vegasStake, OneVegas, ThreeVegas);
}

} // namespace tablebright
