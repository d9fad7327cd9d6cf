// The bridge: leaderboards and achievements.
#include "app/ActivityMethods.h"
#include "app/Config.h"
#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "engine/storage/SettingsStore.h"

namespace tablebright {
namespace {

using engine::store;
using engine::jni::StringMap;
using namespace keys;
using Statistics = std::vector<engine::Key<int>>;

// Collects the stored statistics of the edition and sends them to the activity as a map from
// leaderboard id to score text. submitScore sends the main list, submitScoreAdditional the streak,
// the trophies, the best times and the number of solved days. The lists and leaderboardId both
// take the edition from here, so statistics and boards belong together; without a stored edition,
// Spider counts.
Edition rankedEdition() {
    return storedEdition().value_or(Edition::Spider);
}

Statistics mainStatistics(Edition edition) {
    if (edition == Edition::FreeCell)
        return {AllWins,     AllScore,    OneCardScore, TwoCardScore, FourCardScore,
                OneCardWins, TwoCardWins, FourCardWins, yukonPunkte,  yukonWins};
    if (edition == Edition::Klondike)
        return {AllWins,     AllScore,     AllVegas,   OneCardWins, OneCardScore, OneVegas,
                TwoCardWins, TwoCardScore, ThreeVegas, yukonWins,   yukonPunkte};
    if (edition == Edition::Pyramid)
        return {AllWins,      AllScore,           AllVegas,           OneCardWins,
                OneCardScore, OneCardWinsModeTwo, OneCardScoreModeTwo};
    // Reached by Spider and by whatever edition has no list above.
    return {AllWins,     OneCardScore, TwoCardScore,        FourCardScore,       OneCardWins,
            TwoCardWins, FourCardWins, OneCardScoreModeTwo, TwoCardScoreModeTwo, FourCardScoreModeTwo};
}

/// A best time of 0 is none at all.
void addBestTimes(Statistics& statistics, const Statistics& times) {
    for (const auto time : times) {
        // A time left out here puts no entry in the map, so no "0" is sent for it.
        if (store().get(time) != 0)
            statistics.push_back(time);
    }
}

Statistics additionalStatistics(Edition edition) {
    // These two go out for every edition. Pyramid adds up to four times, 6 entries at most; Spider
    // adds those, three win counts and up to two more times, 11 at most.
    Statistics statistics{longestSiegesserie, totalTrophies};
    if (edition == Edition::Spider || edition == Edition::Pyramid)
        addBestTimes(statistics, {TwoCardTime, TwoCardTimeModeTwo, FourCardTime, FourCardTimeModeTwo});
    if (edition == Edition::Spider) {
        statistics.insert(statistics.end(), {OneCardWinsModeTwo, TwoCardWinsModeTwo, FourCardWinsModeTwo});
        addBestTimes(statistics, {OneCardTime, OneCardTimeModeTwo});
    }
    return statistics;
}

/// Of the statistics that have no board, and so share the empty id, the last one counts.
StringMap scoreMap(const Statistics& statistics) {
    StringMap scores;
    for (const auto statistic : statistics)
        scores[bridge().leaderboardId(statistic.name)] = std::to_string(store().get(statistic));
    return scores;
}

} // namespace

void PlatformBridge::reportAchievment(const std::string& id, int value, bool incremental) const {
    activity_->call(activity::reportAchievment, id, value, incremental);
}

void PlatformBridge::submitScore() const {
    activity_->call(activity::sendScoreMap, scoreMap(mainStatistics(rankedEdition())));
}

void PlatformBridge::submitScoreAdditional() const {
    StringMap scores = scoreMap(additionalStatistics(rankedEdition()));
    // Added by hand because challangesComplete holds bytes and does not fit a list of int keys.
    // The count comes from the solved days themselves. Should it have no board, it replaces
    // whatever stands under the empty id.
    scores[leaderboardId(challangesComplete.name)] = std::to_string(getChallengesCompleteCount());
    activity_->call(activity::sendScoreMap, scores);
}

std::string PlatformBridge::leaderboardId(std::string_view statistic) const {
    const Edition edition = rankedEdition();
    for (const auto& board : config::GameServiceIds::leaderboards) {
        // Matches the name stored in the key, so the table has to repeat its exact spelling, as in
        // "challangesComplete". A renamed key no longer finds its board and gets the empty id.
        if (board.edition == edition && board.statistic == statistic)
            return board.id;
    }
    return {};
}

void PlatformBridge::showLeaderboard() const {
    activity_->call(activity::showLeaderboard);
}

void PlatformBridge::showLeaderboard(const std::string& id) const {
    activity_->call(activity::showLeaderboardWithID, id);
}

void PlatformBridge::showAchievements() const {
    activity_->call(activity::showAchievements);
}

} // namespace tablebright
