/*
 * Turns the stored statistics into the sections of the statistics page, top to bottom. Each
 * edition describes its page as a `Contents` table of keys, captions and heights, and
 * `readStatistics` walks that table to read the values and build the rows. The tables hold keys
 * and not values, so each call shows the store as it is then. Summary and variants share
 * `gameRows`, while challenges and events have their own builders.
 */
#include "results/StatisticsSections.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "results/Records.h"
#include "results/StatsSlot.h"
#include "ui/Engine.h"
#include "ui/NumberText.h"

#include <algorithm>

namespace tablebright {
namespace {

using Rows = std::vector<StatisticsRow>;

/// A fixed name, a translated text, or the one followed by the other.
struct Wording {
    std::string_view name{};
    std::string_view key{};

    // "Spider" with `suitOne` gives the name, a space and the translation. With both parts empty
    // the text is empty.
    std::string text() const {
        if (key.empty())
            return std::string(name);
        return name.empty() ? localized(key) : format("%s %s", name, localized(key));
    }
};

std::string number(int value) {
    return format("%d", value);
}

/// A Spider game is worth 1300 points, less one for each move.
std::string spiderMoves(int score) {
    // A score of 1180 shows 120 moves. A score of 0 means no game yet and shows 0, as does one
    // above 1300. The wide type keeps the subtraction from overflowing for a very low score.
    constexpr long long fullScore = 1300;
    return format("%d", score != 0 && score <= fullScore ? fullScore - score : 0);
}

std::string longTime(int seconds) {
    // An hour exactly still goes to `clockText`, and 3725 seconds become "1h 02:05".
    return seconds <= 3600 ? ui::clockText(seconds)
                           : format("%dh %02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

/// A row that shows one stored value.
struct Figure {
    Wording caption;
    Key<int> key;
    std::string (*show)(int) = number;

    // The store is read here and not when the figure is made, which is why figures can be
    // constants.
    StatisticsRow row() const { return {caption.text(), show(store().get(key))}; }
};

struct Summary {
    Key<int> bestScore;
    Figure extra;
    // The summary shows the shortest of these that is set.
    std::vector<Key<int>> bestTimes;
};

struct Variant {
    // Heights are set by hand: variants with an extra row stand 177 apart, those without 157. A
    // row added to a section means moving the ones below it, `challengeY` included.
    float baseY;
    Wording title;
    std::vector<int> suitLogos;
    StatsSlot slot;
    std::optional<Figure> extra{};
};

struct Contents {
    Summary summary;
    std::vector<Variant> variants;
    float challengeY;
};

Contents freeCellContents() {
    return {{keys::AllScore,
             {{.key = "ScoreEasy"}, keys::yukonPunkte},
             {keys::OneCardTime, keys::TwoCardTime, keys::FourCardTime, keys::yukonTime}},
            {
                {-302, {.key = "suitOneFre"}, {1}, slots::one},
                {-459, {.key = "suitTwoFre"}, {1, 1}, slots::two},
                {-616, {.key = "suitFourFre"}, {1, 1, 1, 1}, slots::four},
                {-773, {.key = "suitEasy"}, {}, slots::easy},
            },
            -928};
}

Contents klondikeContents() {
    // These bests go through `signedNumber` in place of the plain `number`.
    const auto vegas = [](Key<int> best) { return Figure{{.key = "ScoreVegas"}, best, ui::signedNumber}; };
    return {{keys::AllScore,
             {{.key = "ScoreYukon"}, keys::yukonPunkte},
             {keys::OneCardTime, keys::TwoCardTime, keys::FourCardTime}},
            {
                {-322, {.key = "suitOneKlo"}, {1}, slots::one, vegas(keys::OneVegas)},
                {-499, {.key = "suitTwoKlo"}, {1, 1, 1}, slots::two, vegas(keys::ThreeVegas)},
                {-676, {"Yukon"}, {1, 2, 3, 4}, slots::easy},
            },
            -831};
}

Contents spiderContents() {
    const auto moves = [](Key<int> score) { return Figure{{.key = "sMoves"}, score, spiderMoves}; };
    Contents contents{
        {keys::AllScore, moves(keys::AllScore), {keys::OneCardTime, keys::TwoCardTime, keys::FourCardTime}},
        {
            {-302, {"Spider", "suitOne"}, {1}, slots::one},
            {-479, {"Spider", "suitTwo"}, {1, 2}, slots::two},
            {-656, {"Spider", "suitFour"}, {1, 2, 3, 4}, slots::four},
            {-833, {"Spiderette", "suitOne"}, {1}, slots::oneModeTwo},
            {-1010, {"Spiderette", "suitTwo"}, {1, 2}, slots::twoModeTwo},
            {-1187, {"Spiderette", "suitFour"}, {1, 2, 3, 4}, slots::fourModeTwo},
        },
        -1367};
    // Each variant shows its best score twice, as points and as the moves worked out from them, so
    // the extra row is taken from the variant's own slot.
    for (Variant& variant : contents.variants)
        variant.extra = moves(variant.slot.bestScore);
    return contents;
}

Contents pyramidContents() {
    // The slot is a copy, so the shared constant keeps its own key for played games and only this
    // page counts under another.
    const auto playedAs = [](StatsSlot slot, Key<int> played) {
        slot.played = played;
        return slot;
    };
    return {{keys::OneCardScore,
             {{"Tri-Peaks"}, keys::OneCardScoreModeTwo},
             {keys::OneCardTime, keys::OneCardTimeModeTwo}},
            {
                {-302, {"Pyramid"}, {1}, playedAs(slots::one, keys::playedGamesFour)},
                {-459, {"Tri-Peaks"}, {1, 2}, playedAs(slots::oneModeTwo, keys::playedGamesFourModeTwo)},
            },
            -614};
}

Contents contentsOf(Edition edition) {
    switch (edition) {
        case Edition::FreeCell: return freeCellContents();
        case Edition::Spider: return spiderContents();
        case Edition::Pyramid: return pyramidContents();
        // Leaves the switch for the return below, which also catches a value outside the
        // enumeration. With no default, compilers can warn when a new edition is not handled.
        case Edition::Klondike: break;
    }
    return klondikeContents();
}

constexpr Figure totals[] = {
    {{.key = "totalTime"}, keys::totalTime, longTime},
    {{.key = "totalMoves"}, keys::totalMoves},
};

constexpr Figure feats[] = {
    {{.key = "Siegesseriel"}, keys::longestSiegesserie},
    {{.key = "noHintsWin"}, keys::tenWinsHints},
    {{.key = "noUndoWin"}, keys::fiveWinsUndo},
};

constexpr float suitLogoScale = 0.25f;
constexpr float emblemScale = 0.41f;

struct Tally {
    int wins;
    /// A game is counted when the next one is dealt, so the stored count can lag behind the wins.
    int played;

    // `played` is worked out from `wins`, so `wins` must stay declared first. With 5 wins and 4
    // games stored, 5 games are shown, which keeps the ratio at 100% or less.
    Tally(Key<int> winsKey, Key<int> playedKey)
        : wins(store().get(winsKey)), played(std::max({store().get(playedKey), wins, 0})) {}

    float percentWon() const {
        // Without the test, a player with no games would divide 0 by 0. One win in three games
        // gives 33.3%.
        return played == 0 ? 0 : static_cast<float>(wins) / static_cast<float>(played) * 100;
    }
};

Rows gameRows(Tally tally, Key<int> bestScore, const std::optional<Figure>& extra, int bestTime) {
    Rows rows{{localized("Ratio"), format("%.1f%%", tally.percentWon())},
              {localized("Played"), number(tally.played)},
              {localized("Won"), number(tally.wins)},
              {localized("Score"), number(store().get(bestScore))}};
    if (extra)
        rows.push_back(extra->row());
    // Time comes after the optional row, so the order is the same with and without it.
    rows.push_back({localized("Time"), ui::clockText(bestTime)});
    return rows;
}

StatisticsSection summarySection(const Summary& summary, Edition edition) {
    const Tally tally(keys::AllWins, keys::playedGames);
    Rows rows = gameRows(tally, summary.bestScore, summary.extra, shortestTime(summary.bestTimes));
    for (const Figure& figure : totals)
        rows.push_back(figure.row());
    // Whole moves only: 250 moves in 4 games show 62. The test keeps a new player from dividing by
    // zero.
    rows.push_back(
        {localized("AvMoves"), number(tally.played == 0 ? 0 : store().get(keys::totalMoves) / tally.played)});
    for (const Figure& figure : feats)
        rows.push_back(figure.row());
    if (edition == Edition::Klondike)
        rows.push_back({localized("VegasGesamt"), ui::signedNumber(store().get(keys::gesamtVegas))});
    return {.baseY = -5, .rows = std::move(rows)};
}

// The braces around the two keys make a `Tally`, which reads wins and games from the store on the
// spot.
StatisticsSection variantSection(const Variant& variant) {
    const StatsSlot& slot = variant.slot;
    StatisticsSection section{.baseY = variant.baseY,
                              .title = variant.title.text(),
                              .iconScale = suitLogoScale,
                              .rows = gameRows({slot.wins, slot.played}, slot.bestScore, variant.extra,
                                               store().get(slot.bestTime))};
    // A number can repeat, and {1, 1} shows the same logo twice. An empty list leaves the section
    // without icons.
    for (const int logo : variant.suitLogos)
        section.icons.push_back(format("suitLogo_%d.webp", logo));
    return section;
}

// The asterisk marks the sections that a reset leaves alone.

StatisticsSection challengeSection(float baseY, bool closingDivider) {
    return {.baseY = baseY,
            .title = localized("challenge") + "*",
            .icons = {"MenuIconDaily.webp"},
            .iconScale = emblemScale,
            .rows = {{localized("Trophies"), number(store().get(keys::totalTrophies))},
                     {localized("Medals"), number(bridge().getChallengesCompleteCount())}},
            .closingDivider = closingDivider};
}

// The section is shown between events too, but the icon needs a running one, and code 0 means that
// there is none.
StatisticsSection eventsSection(float baseY, bool closingDivider) {
    StatisticsSection section{
        .baseY = baseY,
        .title = localized("EVENTSSTRINGSmall") + "*",
        .iconScale = emblemScale,
        .rows = {{localized("Medals"), number(store().get(keys::totalCompletedEvent))},
                 {localized("Won"), number(store().get(keys::totalCompletedEventLevel))}},
        .closingDivider = closingDivider,
        .note = localized("notDeleted")};
    if (const EventCode code = bridge().isEventRunning(); code != 0)
        section.icons.push_back(eventIconPicture(eventNumberOf(code)));
    return section;
}

} // namespace

std::vector<StatisticsSection> readStatistics(Edition edition) {
    const Contents contents = contentsOf(edition);
    std::vector sections{summarySection(contents.summary, edition)};
    for (const Variant& variant : contents.variants)
        sections.push_back(variantSection(variant));

    const bool events = store().get(keys::eventVersionEnabled);
    // Both closing sections get the same answer, so the dividers appear together or not at all.
    // Without events there are none in any edition.
    const bool closingDividers = events && (edition == Edition::Klondike || edition == Edition::Pyramid);
    sections.push_back(challengeSection(contents.challengeY, closingDividers));
    if (events)
        sections.push_back(eventsSection(contents.challengeY - 95, closingDividers));
    return sections;
}

} // namespace tablebright
