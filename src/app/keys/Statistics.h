// The player's statistics. Times are in seconds.
#pragma once

#include "engine/storage/Key.h"

namespace tablebright::keys {

// All games.
inline constexpr engine::Key<int> playedGames{"playedGames"};
// The string in the braces is the name the key carries at run time, while the identifier exists
// only in C++. A changed string, even in its case alone, names another entry, so a value kept
// under the old one is no longer found.
inline constexpr engine::Key<int> AllWins{"AllWins"};
inline constexpr engine::Key<int> AllScore{"AllScore"};
// An int of seconds has room for about 68 years of play (2147483647 / 31536000).
inline constexpr engine::Key<int> totalTime{"totalTime"};
inline constexpr engine::Key<int> totalMoves{"totalMoves"};
// Lower is better, so the value for none must lie above a real result. A first win in 120 moves
// passes 120 < 10000, while a start at 0 could not be beaten. Code that displays the figure has to
// treat 10000 as no result.
inline constexpr engine::Key<int> MovesHighscore{"MovesHighscore"}; ///< fewest moves; 10000 for none
inline constexpr engine::Key<int> Siegesserie{"Siegesserie"};
inline constexpr engine::Key<int> longestSiegesserie{"longestSiegesserie"};
inline constexpr engine::Key<int> totalLooseInRow{"totalLooseInRow"};

// By the number of free cells.
inline constexpr engine::Key<int> playedGamesOne{"playedGamesOne"};
// Games, wins, score and time repeat for 1, 2 and 4 free cells, the values of SettingSuits. There
// is no set for 3, so the count cannot serve as a plain index into the sets.
inline constexpr engine::Key<int> OneCardWins{"OneCardWins"};
inline constexpr engine::Key<int> OneCardScore{"OneCardScore"};
inline constexpr engine::Key<int> OneCardTime{"OneCardTime"};
inline constexpr engine::Key<int> playedGamesTwo{"playedGamesTwo"};
inline constexpr engine::Key<int> TwoCardWins{"TwoCardWins"};
inline constexpr engine::Key<int> TwoCardScore{"TwoCardScore"};
inline constexpr engine::Key<int> TwoCardTime{"TwoCardTime"};
inline constexpr engine::Key<int> playedGamesFour{"playedGamesFour"};
inline constexpr engine::Key<int> FourCardWins{"FourCardWins"};
inline constexpr engine::Key<int> FourCardScore{"FourCardScore"};
inline constexpr engine::Key<int> FourCardTime{"FourCardTime"};

// The easy variant.
inline constexpr engine::Key<int> yukonPlayedGames{"yukonPlayedGames"};
// One set serves this variant; it is not split by the number of free cells.
inline constexpr engine::Key<int> yukonWins{"yukonWins"};
inline constexpr engine::Key<int> yukonPunkte{"yukonPunkte"};
inline constexpr engine::Key<int> yukonTime{"yukonTime"};

// The second variant of the other editions.
inline constexpr engine::Key<int> playedGamesOneModeTwo{"playedGamesOneModeTwo"};
// The twelve names of the free-cell groups return here with ModeTwo at the end. The suffix keeps
// the variants apart: OneCardWins and OneCardWinsModeTwo are separate entries.
inline constexpr engine::Key<int> OneCardWinsModeTwo{"OneCardWinsModeTwo"};
inline constexpr engine::Key<int> OneCardScoreModeTwo{"OneCardScoreModeTwo"};
inline constexpr engine::Key<int> OneCardTimeModeTwo{"OneCardTimeModeTwo"};
inline constexpr engine::Key<int> playedGamesTwoModeTwo{"playedGamesTwoModeTwo"};
inline constexpr engine::Key<int> TwoCardWinsModeTwo{"TwoCardWinsModeTwo"};
inline constexpr engine::Key<int> TwoCardScoreModeTwo{"TwoCardScoreModeTwo"};
inline constexpr engine::Key<int> TwoCardTimeModeTwo{"TwoCardTimeModeTwo"};
inline constexpr engine::Key<int> playedGamesFourModeTwo{"playedGamesFourModeTwo"};
inline constexpr engine::Key<int> FourCardWinsModeTwo{"FourCardWinsModeTwo"};
inline constexpr engine::Key<int> FourCardScoreModeTwo{"FourCardScoreModeTwo"};
inline constexpr engine::Key<int> FourCardTimeModeTwo{"FourCardTimeModeTwo"};

// Best Vegas results.
inline constexpr engine::Key<int> AllVegas{"AllVegas"};
// This pair goes by one and three, not by the one, two and four of the groups above.
inline constexpr engine::Key<int> OneVegas{"OneVegas"};
inline constexpr engine::Key<int> ThreeVegas{"ThreeVegas"};

// Progress towards achievements.
inline constexpr engine::Key<int> allWinsAchievements{"allWinsAchievements"};
inline constexpr engine::Key<int> tenWinsHints{"tenWinsHints"};
inline constexpr engine::Key<int> fiveWinsUndo{"fiveWinsUndo"};
// These three are ints although they sound like yes or no, so they are read and written as
// numbers.
inline constexpr engine::Key<int> firstWinOneSuit{"firstWinOneSuit"};
inline constexpr engine::Key<int> firstWinTwoSuit{"firstWinTwoSuit"};
inline constexpr engine::Key<int> firstWinFourSuit{"firstWinFourSuit"};

} // namespace tablebright::keys
