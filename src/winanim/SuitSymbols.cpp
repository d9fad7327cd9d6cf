// The four suit symbols, drawn with cards. The symbol beats while the cards left over snow down behind it.
#include "winanim/Choreographies.h"

#include <span>

namespace tablebright {
namespace {

// The right half of each symbol, from its top to its bottom on the middle axis.
constexpr Vec2 heartHalf[] = {{0, 10},     {20, 35},   {40, 49},   {60, 54},   {80, 57},   {100, 54},
                              {120, 43},   {140, 25},  {155, -10}, {160, -48}, {150, -77}, {130, -114},
                              {110, -139}, {90, -160}, {60, -180}, {35, -190}, {15, -204}, {0, -225}};
constexpr Vec2 diamondHalf[] = {{0, 120},   {20, 100}, {40, 80},  {60, 60},  {80, 40},   {100, 20}, {120, 0},
                                {100, -20}, {80, -40}, {60, -60}, {40, -80}, {20, -100}, {0, -120}};
constexpr Vec2 spadeHalf[] = {{0, 124},   {20, 104},  {40, 84},   {60, 64},   {80, 44},  {100, 24}, {120, 0},
                              {124, -20}, {120, -40}, {100, -66}, {80, -82},  {60, -88}, {40, -80}, {20, -66},
                              {15, -80},  {30, -100}, {40, -120}, {20, -120}, {0, -120}};
constexpr Vec2 clubHalf[] = {{0, 142},   {20, 138},  {40, 128},  {50, 119},  {60, 106},  {65, 92},
                             {60, 78},   {50, 62},   {68, 46},   {90, 36},   {110, 22},  {120, 0},
                             {124, -20}, {120, -40}, {100, -66}, {80, -82},  {60, -88},  {40, -80},
                             {20, -66},  {15, -80},  {30, -100}, {40, -120}, {20, -120}, {0, -120}};

/// How a symbol is fitted to one orientation.
struct Fit {
    // Factors for the outline's x and y, applied about the middle of the screen.
    Vec2 stretch;
    // Added after the stretch, so it is not scaled itself. A positive value moves the symbol up.
    float lift = 0;
};

/// Down the right half and up the left one.
std::vector<Vec2> outlineOnScreen(std::span<const Vec2> half, Fit fit, Size screen) {
    std::vector<Vec2> points(half.begin(), half.end());
    // The first and last points lie on the middle axis and are skipped, or two cards would share
    // each of those spots. The heart's 18 points become 18 + 16 = 34. The half needs at least two
    // points, because size() - 2 is unsigned and would wrap around below that.
    for (std::size_t k = half.size() - 2; k > 0; --k)
        points.emplace_back(-half[k].x, half[k].y);
    for (Vec2& point : points)
        point = screen.center() + Vec2{point.x * fit.stretch.x, point.y * fit.stretch.y + fit.lift};
    return points;
}

Action heartbeat(float scale) {
    // Each step scales to an absolute size and the last one returns to `scale`, so endless repeats
    // do not drift. A pulse lasts 0.5 s, and a round of four with its pauses 4 * 0.5 + 0.4 + 3 =
    // 5.4 s.
    const Action pulse =
        sequence(scaleTo(0.1f, 1.2f * scale), scaleTo(0.1f, 0.8f * scale), scaleTo(0.1f, scale), delay(0.2f));
    return repeatForever(sequence(pulse, pulse, delay(0.4f), pulse, pulse, delay(3)));
}

void snowDown(Card& card, const Celebration& celebration, float earliest) {
    const int x = randomInt(0, static_cast<int>(celebration.screen.width) - 1);
    const auto turn = static_cast<float>(180 * randomInt(1, 6));
    const auto seconds = static_cast<float>(randomInt(6, 13));
    card.bringToFront();
    card.setScale(celebration.referenceScale / static_cast<float>(randomInt(2, 4)));
    // Read after the scale is set, so that the distance suits the shrunken card.
    const float clearance = 3 * card.boundingBox().size.height;
    // The card leaves its old place at once, although its fall starts later. It waits above the
    // top edge and falls straight down to the same clearance below the bottom edge.
    card.setPosition({x, celebration.screen.height + clearance + 40});
    card.run(sequence(delay(earliest + static_cast<float>(randomInt(0, 6))),
                      spawn(rotateBy(seconds, turn), moveTo(seconds, {x, -clearance}))));
}

float drawSymbol(const Celebration& celebration, std::span<const Vec2> half, Fit portrait, Fit landscape) {
    const auto points =
        outlineOnScreen(half, celebration.landscape() ? landscape : portrait, celebration.screen);
    const auto placed = static_cast<float>(points.size());
    // The delay depends on the number of points and not on the card, so the whole symbol beats in
    // step. For the heart it is 0.75 + 0.04 * 34 = 2.11 s, about when the last card lands: 0.5 +
    // 0.04 * 33 + 0.3 = 2.12 s.
    const Action beat = sequence(delay(0.75f + 0.04f * placed), heartbeat(celebration.referenceScale));
    for (std::size_t i = 0; Card * card : celebration.cards) {
        // Cards fill the outline in list order and the rest become snow: of 52 cards the heart
        // leaves 18, the club only 52 - 46 = 6. With fewer cards than points, the end of the
        // outline stays open.
        if (i < points.size()) {
            card->setZOrder(2);
            card->run(
                sequence(delay(0.5f + 0.04f * static_cast<float>(i)), moveTo(0.3f, points[i]), restack(2)));
            card->run(beat);
        } else {
            snowDown(*card, celebration, 0.85f + 0.03f * placed);
        }
        ++i;
    }
    return 9;
}

} // namespace

float choreography::heart(const Celebration& celebration) {
    // The heart's points reach from 57 down to -225, so without a lift it would hang far below the
    // middle.
    const float lift = 1.5f * celebration.cardHeight();
    return drawSymbol(celebration, heartHalf, {{0.81f, 0.85f}, lift}, {{0.9f, 0.85f}, lift - 30});
}

float choreography::diamond(const Celebration& celebration) {
    return drawSymbol(celebration, diamondHalf, {{0.9f, 0.85f}}, {{0.9f, 0.9f}});
}

float choreography::spade(const Celebration& celebration) {
    return drawSymbol(celebration, spadeHalf, {{1, 1}}, {{0.9f, 0.9f}});
}

float choreography::club(const Celebration& celebration) {
    return drawSymbol(celebration, clubHalf, {{0.9f, 0.85f}}, {{1, 0.85f}, -20});
}

} // namespace tablebright
