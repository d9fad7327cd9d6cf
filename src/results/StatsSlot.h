// The families of statistics keys that a game can be counted under.
#pragma once

#include "app/keys/Statistics.h"

namespace tablebright {

struct StatsSlot {
    engine::Key<int> wins;
    engine::Key<int> played;
    engine::Key<int> bestScore;
    engine::Key<int> bestTime; ///< In seconds; 0 until a game has been won.

    constexpr bool operator==(const StatsSlot&) const = default;
};

namespace slots {

inline constexpr StatsSlot one{keys::OneCardWins, keys::playedGamesOne, keys::OneCardScore,
                               keys::OneCardTime};
inline constexpr StatsSlot two{keys::TwoCardWins, keys::playedGamesTwo, keys::TwoCardScore,
                               keys::TwoCardTime};
inline constexpr StatsSlot four{keys::FourCardWins, keys::playedGamesFour, keys::FourCardScore,
                                keys::FourCardTime};
inline constexpr StatsSlot easy{keys::yukonWins, keys::yukonPlayedGames, keys::yukonPunkte, keys::yukonTime};

// The second variant of the Spider and Pyramid editions.
inline constexpr StatsSlot oneModeTwo{keys::OneCardWinsModeTwo, keys::playedGamesOneModeTwo,
                                      keys::OneCardScoreModeTwo, keys::OneCardTimeModeTwo};
inline constexpr StatsSlot twoModeTwo{keys::TwoCardWinsModeTwo, keys::playedGamesTwoModeTwo,
                                      keys::TwoCardScoreModeTwo, keys::TwoCardTimeModeTwo};
inline constexpr StatsSlot fourModeTwo{keys::FourCardWinsModeTwo, keys::playedGamesFourModeTwo,
                                       keys::FourCardScoreModeTwo, keys::FourCardTimeModeTwo};

} // namespace slots
} // namespace tablebright
