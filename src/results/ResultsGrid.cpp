/*
 * Builds the grid of a won game: three columns, each with a caption, the game's value and the best
 * below it. The constructor first turns the figures into `Column` entries and then draws them in
 * one loop, so a new column needs only a new entry.
 */
#include "results/ResultsGrid.h"

#include "ui/Fonts.h"
#include "ui/NumberText.h"
#include "ui/ShadowLabel.h"

namespace tablebright {
namespace {

constexpr Color paleText{215, 215, 215};
constexpr Color dimText{185, 185, 185};

/// Where the player has no best yet.
constexpr const char* noBest = "–";

// `text` is called only for a best that exists.
std::string bestText(const std::optional<int>& best, std::string (*text)(int)) {
    return best ? text(*best) : noBest;
}

std::string countText(int count) {
    return format("%d", count);
}

struct Column {
    float x;
    const char* captionKey;
    std::string value;
    float valueSize;
    std::string best;
    bool newRecord;
    float starWait;
};

} // namespace

std::string groupedPoints(int points) {
    // There is one comma at most: 1000 stays "1000", 1001 becomes "1,001" and 1234567 becomes
    // "1234,567".
    return points <= 1000 ? format("%d", points) : format("%d,%03d", points / 1000, points % 1000);
}

ResultsGrid::ResultsGrid(const Result& result, const BestRow& best, bool recordsCount) {
    // A best equal to the game's own figure marks a record, so a tie with an older one counts too.
    // An empty best equals no number, and a score of 0 earns no star.
    const Column columns[] = {
        {-85, "Moves", countText(result.moves), 23, bestText(best.moves, countText),
         best.moves == result.moves, 1.3f},
        {0, "TimeWon", ui::clockText(result.seconds), 23, bestText(best.seconds, ui::clockText),
         best.seconds == result.seconds, 1.4f},
        {85, "Score", groupedPoints(result.points), 18, bestText(best.points, groupedPoints),
         best.points == result.points && best.points != 0, 1.5f},
    };
    setCascadeOpacity(true);
    addText(localized("BestWon"), 18, dimText, {0, -18});
    for (const Column& column : columns) {
        addText(localized(column.captionKey), 20, paleText, {column.x, 64});
        addText(column.value, column.valueSize, ui::lightText, {column.x, 22});
        addText(column.best, 18, paleText, {column.x, -48});
        if (column.newRecord && recordsCount)
            addRecordStar(column.x, column.starWait);
    }
}

void ResultsGrid::addText(std::string_view text, float size, Color color, Vec2 at) {
    add<Label>({.at = at}, text, ui::captionStyle(ui::normalFont(), size)).setColor(color);
}

void ResultsGrid::addRecordStar(float x, float wait) {
    auto& star = add<Sprite>({.at = Vec2{x, 43}, .z = 1, .scale = 1.45f, .opacity = 0}, "newRekord.webp");
    // The star starts invisible and appears after its wait, the columns following each other by
    // 0.1.
    star.run(sequence(delay(wait), spawn(scaleTo(0.5f, 0.55f), fadeIn(0.5f))));
    // The spin has no end, so it runs beside the entrance and not as a step of that sequence.
    star.run(repeatForever(rotateBy(1.5f, 180)));
}

} // namespace tablebright
