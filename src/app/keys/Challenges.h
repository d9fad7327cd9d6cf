// The daily challenge and the seasonal events.
#pragma once

#include "engine/storage/Key.h"

namespace tablebright::keys {

// Dates, each a DateRecord.
inline constexpr engine::Key<engine::Bytes> startDay{"startDay"};
inline constexpr engine::Key<engine::Bytes> selectedDateTemp{"selectedDateTemp"}; ///< picked in the calendar
inline constexpr engine::Key<engine::Bytes> selectedDate{"selectedDate"};         ///< being played
inline constexpr engine::Key<engine::Bytes> challangesComplete{
    "challangesComplete"}; ///< solved days, back to back

// The daily challenge.
inline constexpr engine::Key<int> dailyChallengeRunde{"dailyChallengeRunde"}; ///< one of `rounds`
inline constexpr engine::Key<bool> DailyChallengeWon{"DailyChallengeWon"};
inline constexpr engine::Key<std::string> dailyRedeal{"dailyRedeal"}; ///< "TRUE" or "FALSE"
inline constexpr engine::Key<int> totalTrophies{"totalTrophies"};
inline constexpr engine::Key<int> totalPokale{"totalPokale"};

// Noticing a new day.
inline constexpr engine::Key<int> currentDay{"currentDay"};         ///< day of the year of the last start
inline constexpr engine::Key<std::string> newNotiDot{"newNotiDot"}; ///< "TRUE" or "FALSE"
inline constexpr engine::Key<int> saveDayDot{"saveDayDot"};
inline constexpr engine::Key<int> saveDaySpider{"saveDaySpider"};

// Events.
inline constexpr engine::Key<bool> eventVersionEnabled{"eventVersionEnabled"};
inline constexpr engine::Key<bool> eventGameActive{"eventGameActive"};
inline constexpr engine::Key<bool> eventLevelCompleted{"eventLevelCompleted"};
inline constexpr engine::Key<bool> quickOpenHallOfFame{"quickOpenHallOfFame"};
inline constexpr engine::Key<int> currentEvent{"currentEvent"};
inline constexpr engine::Key<int> currentCompletedEventLevel{"currentCompletedEventLevel"};
inline constexpr engine::Key<int> savedCompletedEventLevel{"savedCompletedEventLevel"};
inline constexpr engine::Key<int> totalCompletedEventLevel{"totalCompletedEventLevel"};
inline constexpr engine::Key<int> totalCompletedEvent{"totalCompletedEvent"};
inline constexpr engine::Key<std::string> eventsGewonnen{
    "eventsGewonnen"}; ///< one "%02d%04d-" per completed event

} // namespace tablebright::keys

/// The values of "dailyChallengeRunde": where the deal on the table comes from.
namespace tablebright::rounds {

inline constexpr int none = 0; ///< No challenge.
inline constexpr int pastDay = 1;
inline constexpr int today = 2;
inline constexpr int winnable = 3; ///< A winnable deal or an event game.

} // namespace tablebright::rounds
