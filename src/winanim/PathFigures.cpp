// The figures that a chain of small cards draws by walking along an outline.
#include "winanim/Choreographies.h"
#include "winanim/Outlines.h"

#include <algorithm>
#include <span>

namespace tablebright {
namespace {

constexpr float figureLength = 8;
// Keeps the cards walking well past figureLength: a lap of 30 steps takes 3.3 s, and 20 of them 66
// s.
constexpr int laps = 20;

/// An outline as it lies on the table, and the pace at which cards walk it.
struct Path {
    Outline outline;
    Vec2 centre;
    // Points per unit of the outline: at 10, a step of {13, 5} lies 130 points right of the centre
    // and 50 above it.
    float unit;
    float cardScale;
    float approachSeconds;
    float stepSeconds = 0.11f;

    int size() const { return static_cast<int>(outline.size()); }
    Vec2 point(const PathStep& step) const { return centre + Vec2{step.x, step.y} * unit; }

    Action stepTo(const PathStep& step, float seconds) const {
        return spawn(moveTo(seconds, point(step)), rotateTo(seconds, static_cast<float>(step.angle)));
    }

    Action approach(const PathStep& step) const {
        return spawn(stepTo(step, approachSeconds), scaleTo(approachSeconds, cardScale));
    }

    std::vector<Action> steps() const {
        std::vector<Action> lap;
        for (const PathStep& step : outline)
            lap.push_back(stepTo(step, stepSeconds));
        return lap;
    }

    /// Each card walks one step ahead of the one before.
    void walk(std::span<Card* const> cards) const {
        // Card i goes to step i and then walks a lap rotated by i, which begins with the step it
        // already stands on. The steps last equally long, so the cards keep their distances. With
        // more cards than steps the index wraps round, and the extra cards share the places of
        // earlier ones. A card's sequence has to be built before the lap is rotated for the next.
        std::vector<Action> lap = steps();
        for (int i = 0; Card * card : cards) {
            card->run(sequence(approach(outline[i++ % size()]), repeat(sequence(lap), laps)));
            std::ranges::rotate(lap, lap.begin() + 1);
        }
    }
};

/// Hands out the cards in order to the roles of a figure.
class Cast {
public:
    // The first card gets the highest z-order: 52 cards run from 62 down to 11. The span points
    // into the celebration's own list, which has to outlive the cast.
    explicit Cast(const Celebration& celebration) : left_(celebration.cards) {
        for (int zOrder = celebration.count() + 10; Card * card : left_)
            card->setZOrder(zOrder--);
    }

    // Gives fewer cards, or none, once they run short, so a loop over take(1) skips a role for
    // which no card is left.
    std::span<Card* const> take(std::size_t count) {
        const auto taken = left_.first(std::min(count, left_.size()));
        left_ = left_.subspan(taken.size());
        return taken;
    }

    std::span<Card* const> takeRest() { return take(left_.size()); }
    void walk(const Path& path) { path.walk(take(path.outline.size())); }

    void fadeRest(float seconds = 0.5f) {
        for (Card* card : takeRest())
            fadeAway(*card, seconds);
    }

private:
    std::span<Card* const> left_;
};

Vec2 figureCentre(const Celebration& celebration, float shrink = 1) {
    return celebration.screen.center() - Vec2{0, shrink * celebration.tableOffset * celebration.tableScale};
}

float byDevice(const Celebration& celebration, float phone, float tablet) {
    return celebration.tablet ? tablet : phone;
}

/// Jewels walk the crown as far as their tip, and then spin above it.
void setJewels(std::span<Card* const> jewels, const Path& path, int stepsToTip, const PathStep& place,
               int zOrder) {
    // The outline needs at least stepsToTip steps. Jewels of one group run the same actions, so
    // they lie on each other and look like one.
    std::vector<Action> way = path.steps();
    way.erase(way.begin() + stepsToTip, way.end());
    // Two turns in a quarter of a lap; the 40 repeats last as long as ten laps.
    const Action spin = rotateBy(static_cast<float>(path.size()) * path.stepSeconds / 4, 720);
    for (Card* card : jewels) {
        card->setZOrder(zOrder);
        card->run(sequence(path.approach(path.outline.front()), sequence(way),
                           moveTo(path.stepSeconds, path.point(place)), repeat(spin, 2 * laps)));
    }
}

/// A layer that hangs from the middle of the screen's upper edge and swings.
Layer& addSwing(Layer& parent) {
    auto& swing = parent.add<Layer>({.anchor = anchors::top});
    const auto tilt = [](float seconds, float degrees) {
        return easeCircleInOut(rotateTo(seconds, degrees));
    };
    // The first tilt covers half the angle in half the time; after it the layer swings between 2
    // and -2 degrees with a period of 1.76 s.
    swing.run(
        sequence(delay(0.66f), tilt(0.44f, -2), repeat(sequence(tilt(0.88f, 2), tilt(0.88f, -2)), laps)));
    return swing;
}

} // namespace

float choreography::crown(const Celebration& celebration) {
    const Path path{outlines::crown(), figureCentre(celebration), byDevice(celebration, 10, 12),
                    byDevice(celebration, 0.4f, 0.45f), 0.55f};
    // One above the highest z-order that Cast hands out.
    const int aboveAll = celebration.count() + 11;
    Cast cast(celebration);
    cast.walk(path);
    // The outline has taken its cards first, and the jewels get what is left. The shorter the way,
    // the earlier the arrival: right after 14 steps, middle after 21, left after 29.
    setJewels(cast.take(3), path, 14, {13, 5}, aboveAll);
    setJewels(cast.take(3), path, 29, {-13, 5}, aboveAll);
    setJewels(cast.takeRest(), path, 21, {0, 11}, aboveAll);
    return figureLength;
}

float choreography::star(const Celebration& celebration) {
    const Path path{outlines::star(), figureCentre(celebration), byDevice(celebration, 10, 11),
                    byDevice(celebration, 0.4f, 0.45f), 0.55f};
    path.walk(Cast(celebration).takeRest());
    return figureLength;
}

float choreography::face(const Celebration& celebration) {
    const Path path{outlines::face(), figureCentre(celebration), byDevice(celebration, 10, 12),
                    byDevice(celebration, 0.4f, 0.5f), 0.33f};
    const Action shrink = scaleTo(path.approachSeconds, byDevice(celebration, 0.3f, 0.325f));
    Cast cast(celebration);
    cast.walk(path);

    constexpr PathStep eyes[] = {{-4, 4.5, -45}, {-5, 4.5, 45}, {4, 4.5, 45}, {5, 4.5, -45}};
    for (const PathStep& eye : eyes)
        for (Card* card : cast.take(1))
            card->run(spawn(moveTo(path.approachSeconds, path.point(eye)),
                            rotateTo(0.55f, static_cast<float>(eye.angle)), shrink));
    // The mouth's cards hang from the centre, fanned out into a smile.
    for (float angle = 75; Card * card : cast.take(11)) {
        // The anchor lies one and a half card heights above the card's middle, so a card whose
        // anchor moves to the centre hangs below it. Eleven cards, from 75 down to -75 degrees,
        // make the arc.
        card->setAnchor({0.5f, 2});
        card->setRotation(angle);
        card->run(spawn(moveTo(path.approachSeconds, path.centre), shrink));
        angle -= 15;
    }
    cast.fadeRest(0.6f);
    return figureLength;
}

float choreography::house(const Celebration& celebration) {
    const Path path{outlines::house(), figureCentre(celebration), 10, byDevice(celebration, 0.4f, 0.5f),
                    0.44f};
    Cast cast(celebration);
    cast.walk(path);

    const Vec2 chimney = path.centre + Vec2{58, 85};
    // Ends 60 points beyond the screen's right edge, as the path's centre is in the middle of its
    // width.
    const Action drift = bezierTo(0.88f, chimney, path.centre + Vec2{110, 175},
                                  path.centre + Vec2{celebration.screen.width / 2 + 60, 215});
    for (float angle = 0; const float puffDelay : {1.2f, 2.8f, 4.8f}) {
        for (Card* card : cast.take(4)) {
            // The angle runs on through the three puffs, from 30 to 360 degrees. The twelve cards
            // gather at the chimney at once, and the puffs leave it at 1.31, 2.91 and 4.91 s.
            angle += 30;
            card->setScale(byDevice(celebration, 0.28f, 0.4f));
            card->run(
                sequence(spawn(moveTo(0.11f, chimney), rotateBy(0.11f, angle)), delay(puffDelay), drift));
        }
    }
    cast.fadeRest();
    return figureLength;
}

float choreography::bell(const Celebration& celebration) {
    const float unit = byDevice(celebration, 10, 11);
    const float shrink = celebration.landscape() ? 0.85f : 0.9f;
    const Path path{outlines::bell(), figureCentre(celebration, shrink), shrink * unit,
                    byDevice(celebration, 0.35f, 0.45f), 0.44f};
    Layer& swing = addSwing(celebration.layer);
    // Has to come before the Cast, whose z-orders would otherwise be replaced by 0.
    for (Card* card : celebration.cards)
        card->moveToParent(swing, 0);
    Cast cast(celebration);
    cast.walk(path);

    // There and back takes 1.76 s, the period of the swing, so clapper and bell keep a fixed
    // offset in time.
    const Action strike =
        sequence(easeCubicInOut(moveBy(0.88f, {8 * unit, 0})), easeCubicInOut(moveBy(0.88f, {-8 * unit, 0})));
    constexpr PathStep clapper[] = {{-7, -13.5, -45}, {-4, -14.5, 90}, {-1, -13.5, 45}};
    for (const PathStep& place : clapper)
        for (Card* card : cast.take(1))
            card->run(sequence(path.approach(place), repeat(strike, laps)));
    cast.fadeRest();
    return figureLength;
}

float choreography::notes(const Celebration& celebration) {
    const Path path{outlines::notes(),
                    figureCentre(celebration),
                    byDevice(celebration, 10, 11),
                    byDevice(celebration, 0.4f, 0.5f),
                    0.4f,
                    0.1f};
    Cast cast(celebration);
    cast.walk(path);
    cast.fadeRest();

    const auto bounce = [&](float units) { return easeElasticOut(moveBy(1.8f, {0, units * path.unit})); };
    const Action dance = sequence(delay(0.6f), repeat(sequence(bounce(6), bounce(-6)), 10));
    // Walking and fading cards alike get the same dance, so the figure rises by 6 units and sinks
    // again as a whole.
    for (Card* card : celebration.cards)
        card->run(dance);
    return figureLength;
}

float choreography::blossom(const Celebration& celebration) {
    const float unit = byDevice(celebration, 10, celebration.landscape() ? 11 : 13);
    Path path{outlines::blossom(),
              figureCentre(celebration) + Vec2{0, unit / 2 - 5},
              unit,
              byDevice(celebration, 0.4f, 0.5f),
              0.4f,
              0.1f};
    Cast cast(celebration);
    cast.walk(path);
    // The second walk goes on with the cards that the first outline left over. Their z-orders are
    // lower, so they lie beneath.
    path.outline = outlines::blossomHeart();
    path.cardScale = byDevice(celebration, 0.36f, 0.4f);
    cast.walk(path);
    cast.fadeRest();
    return figureLength;
}

} // namespace tablebright
