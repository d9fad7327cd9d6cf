// Everything that a publisher fills in for a build: ids, addresses and credits.
#pragma once

#include "app/Edition.h"

#include <array>
#include <cstddef>

namespace tablebright::config {

inline constexpr const char* versionName = "1.0.0";

struct EditionConfig {
    const char* packageId;
    const char* title;
    /// Names under which the platform may know the installed app, in the order they are tried.
    std::array<const char*, 2> appIdentifiers;
};

/// In the order of `Edition`.
inline constexpr std::array<EditionConfig, 4> editions{{
    {"at.qorv.tablebright.klondike",
     "Tablebright Solitaire",
     {"at.qorv.tablebright.klondike", "at.qorv.tablebright.klondike.hd"}},
    {"at.qorv.tablebright.spider",
     "Tablebright Spider",
     {"at.qorv.tablebright.spider", "at.qorv.tablebright.spider.hd"}},
    {"at.qorv.tablebright.pyramid",
     "Tablebright Pyramid",
     {"at.qorv.tablebright.pyramid", "at.qorv.tablebright.pyramid.hd"}},
    {"at.qorv.tablebright.freecell",
     "Tablebright FreeCell",
     {"at.qorv.tablebright.freecell", "at.qorv.tablebright.freecell.hd"}},
}};

constexpr const EditionConfig& of(Edition edition) {
    return editions[static_cast<std::size_t>(edition)];
}

// The maker's puzzle app, promoted beside the editions.
inline constexpr const char* puzzlePackageId = "at.qorv.wexmoor";
inline constexpr const char* puzzleAppIdentifier = "at.qorv.wexmoor";

inline constexpr const char* storeAddress = "https://store.example.com";
inline constexpr const char* moreGamesPage = "https://store.example.com/store/apps/dev?id=quorvane";
inline constexpr const char* webSite = "https://www.example.com";
/// Goes into share texts when no share page is stored.
inline constexpr const char* defaultWebPage = "https://www.example.com/tablebright";
/// Pages of the game's own, built with the resources in each language (resources/pages): what they say
/// must stay true of this build, so they are no web site's.
inline constexpr const char* privacyPolicyPage = "privacy";
inline constexpr const char* termsOfUsePage = "terms";
inline constexpr const char* socialMediaPage = "https://social.example.com/tablebright";
inline constexpr const char* supportAddress = "support@example.com";

/// The publisher, to whom the support mail entrusts the player's details.
inline constexpr const char* makerName = "Quorvane";
inline constexpr const char* makerLine = "Made by Quorvane";
/// The About page: two lines for development, then Android, sound design and special thanks.
inline constexpr std::array<const char*, 5> creditLines{
    "The Tablebright team", "Quorvane", "The Tablebright team", "The Tablebright team", "Everyone who plays",
};

/// The ids under which the game service knows achievements and leaderboards.
struct GameServiceIds {
    static constexpr const char* firstWinOne = "achievement.first_win_one";
    static constexpr const char* firstWinTwo = "achievement.first_win_two";
    static constexpr const char* firstWinFour = "";
    static constexpr std::array<const char*, 6> winCount{
        "achievement.win_count_1", "achievement.win_count_2", "achievement.win_count_3",
        "achievement.win_count_4", "achievement.win_count_5", "achievement.win_count_6",
    };
    static constexpr const char* winsWithoutHints = "achievement.wins_without_hints";
    static constexpr const char* winsWithoutUndo = "achievement.wins_without_undo";
    static constexpr const char* share = "achievement.share_the_game";

    struct Leaderboard {
        Edition edition;
        const char* statistic; ///< The store key that the board ranks.
        const char* id;
    };

    /// A statistic that is not listed is reported under the empty id.
    static constexpr Leaderboard leaderboards[] = {
        {Edition::FreeCell, "AllWins", "freecell.games_won"},
        {Edition::FreeCell, "longestSiegesserie", "freecell.longest_winning_streak"},
        {Edition::FreeCell, "challangesComplete", "freecell.daily_challenges_solved"},
        {Edition::FreeCell, "totalTrophies", "freecell.trophies"},
        {Edition::FreeCell, "AllScore", "freecell.best_score"},
        {Edition::FreeCell, "OneCardScore", "freecell.best_score_one_cell"},
        {Edition::FreeCell, "TwoCardScore", "freecell.best_score_two_cells"},
        {Edition::FreeCell, "FourCardScore", "freecell.best_score_four_cells"},
        {Edition::FreeCell, "OneCardWins", "freecell.wins_one_cell"},
        {Edition::FreeCell, "TwoCardWins", "freecell.wins_two_cells"},
        {Edition::FreeCell, "FourCardWins", "freecell.wins_four_cells"},
        {Edition::FreeCell, "yukonPunkte", "freecell.best_score_easy"},
        {Edition::FreeCell, "yukonWins", "freecell.wins_easy"},
        {Edition::Klondike, "AllWins", "klondike.games_won"},
        {Edition::Klondike, "longestSiegesserie", "klondike.longest_winning_streak"},
        {Edition::Klondike, "challangesComplete", "klondike.daily_challenges_solved"},
        {Edition::Klondike, "totalTrophies", "klondike.trophies"},
        {Edition::Klondike, "AllScore", "klondike.best_score"},
        {Edition::Klondike, "AllVegas", "klondike.best_vegas"},
        {Edition::Klondike, "OneCardWins", "klondike.wins_draw_one"},
        {Edition::Klondike, "OneCardScore", "klondike.best_score_draw_one"},
        {Edition::Klondike, "OneVegas", "klondike.best_vegas_draw_one"},
        {Edition::Klondike, "TwoCardWins", "klondike.wins_draw_three"},
        {Edition::Klondike, "TwoCardScore", "klondike.best_score_draw_three"},
        {Edition::Klondike, "yukonWins", "klondike.wins_yukon"},
        {Edition::Klondike, "yukonPunkte", "klondike.best_score_yukon"},
        {Edition::Pyramid, "AllWins", "pyramid.games_won"},
        {Edition::Pyramid, "longestSiegesserie", "pyramid.longest_winning_streak"},
        {Edition::Pyramid, "challangesComplete", "pyramid.daily_challenges_solved"},
        {Edition::Pyramid, "totalTrophies", "pyramid.trophies"},
        {Edition::Pyramid, "AllScore", "pyramid.best_score"},
        {Edition::Pyramid, "AllVegas", "pyramid.best_vegas"},
        {Edition::Pyramid, "OneCardWins", "pyramid.wins_mode_one"},
        {Edition::Pyramid, "OneCardScore", "pyramid.best_score_mode_one"},
        {Edition::Pyramid, "OneCardWinsModeTwo", "pyramid.wins_mode_two"},
        {Edition::Pyramid, "OneCardScoreModeTwo", "pyramid.best_score_mode_two"},
        {Edition::Spider, "AllWins", "spider.games_won"},
        {Edition::Spider, "longestSiegesserie", "spider.longest_winning_streak"},
        {Edition::Spider, "challangesComplete", "spider.daily_challenges_solved"},
        {Edition::Spider, "totalTrophies", "spider.trophies"},
        {Edition::Spider, "OneCardScore", "spider.best_score_one_suit"},
        {Edition::Spider, "TwoCardScore", "spider.best_score_two_suits"},
        {Edition::Spider, "FourCardScore", "spider.best_score_four_suits"},
        {Edition::Spider, "OneCardWins", "spider.wins_one_suit"},
        {Edition::Spider, "TwoCardWins", "spider.wins_two_suits"},
        {Edition::Spider, "FourCardWins", "spider.wins_four_suits"},
        {Edition::Spider, "OneCardScoreModeTwo", "spider.best_score_spiderette"},
        {Edition::Spider, "OneCardWinsModeTwo", "spider.wins_spiderette"},
    };
};

} // namespace tablebright::config
