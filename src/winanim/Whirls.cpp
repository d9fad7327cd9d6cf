// The celebrations in which cards spin about a point outside themselves: pinwheels and rosettes.
#include "winanim/Choreographies.h"

namespace tablebright {
namespace {

// Seconds before the first card sets off; later cards follow in small steps.
constexpr float firstStart = 1.25f;
constexpr float gatherSeconds = 0.25f;

enum class Ring { Outer, Inner, Centre };

struct RosettePlace {
    // Decides the pivot and, in the dances, the speed and direction of the turn.
    Ring ring;
    /// In card heights above the card's lower edge.
    float pivotHeight;
    // In degrees; it alone tells the cards of one ring apart.
    float angle;
};

/// Two rings of equal number around a cross of the last two cards.
RosettePlace rosettePlace(int index, int count) {
    // Of 52 cards, 0 to 24 form the outer ring, 25 to 49 the inner one, and 50 and 51 the cross.
    // The count should be even: with 53, card 50 would land on card 25's place.
    const int perRing = (count - 2) / 2;
    if (index >= count - 2)
        return {Ring::Centre, 0.5f, index == count - 2 ? 0.0f : 90.0f};
    // Both rings use the same angles, so inner and outer cards line up. With 25 to a ring, cards 1
    // and 26 both stand at 14.4 degrees.
    const float angle = 360.0f * static_cast<float>(index % perRing) / static_cast<float>(perRing);
    return index < perRing ? RosettePlace{Ring::Outer, -1.4f, angle}
                           : RosettePlace{Ring::Inner, -0.5f, angle};
}

/// Gathers the rosette; each card then waits `holdPerCard` for every card from itself on, and does its
/// `dance`.
void formRosette(const Celebration& celebration, float holdPerCard,
                 const std::function<Action(Ring)>& dance) {
    for (int i = 0; Card * card : celebration.cards) {
        const RosettePlace place = rosettePlace(i, celebration.count());
        // Every card moves to the same point, and only its pivot and angle put it in its ring. The
        // pivot therefore has to be set before the turn and the move.
        card->run(sequence(delay(firstStart + 0.03f * static_cast<float>(i)), toFront(),
                           pivotAbout({0.5f, place.pivotHeight}), rotateTo(0, place.angle),
                           moveTo(gatherSeconds, celebration.screen.center()),
                           delay(holdPerCard * static_cast<float>(celebration.count() - i)),
                           dance(place.ring)));
        ++i;
    }
}

} // namespace

float choreography::pinwheels(const Celebration& celebration) {
    struct Wheel {
        Vec2 corner;
        float turn;
    };
    constexpr Wheel wheels[] = {
        {{-1, 1}, 360}, {{1, 1}, -360}, {{1, -1}, -360}, {{-1, -1}, 360}, {{0, 0}, 360}};

    const Vec2 centre = celebration.screen.center();
    // Keeps the outer hubs 1.25 card heights away from the screen's edges.
    const Vec2 reach = centre - Vec2{1.25f, 1.25f} * celebration.cardHeight();
    float start = firstStart;
    for (std::size_t i = 0; Card * card : celebration.cards) {
        // Deals the cards to the wheels in turn; 52 cards give the first two wheels 11 each and
        // the others 10.
        const auto [corner, turn] = wheels[i++ % std::size(wheels)];
        const Vec2 hub = centre + Vec2{corner.x * reach.x, corner.y * reach.y - celebration.tableOffset};
        // Cards of one wheel start 5 * 0.05 = 0.25 s apart. At 1.8 s a turn, this delay alone fans
        // them out by 50 degrees.
        card->run(sequence(delay(start), toFront(), moveTo(gatherSeconds, hub), pivotAbout({0.5f, -0.1f}),
                           repeatForever(rotateBy(1.8f, turn))));
        start += 0.05f;
    }
    return start + 3;
}

float choreography::collapsingRosette(const Celebration& celebration) {
    // The hold of 0.06 s is twice the 0.03 s between starts, so the last cards dance first. With
    // 52 cards, card 51 begins after about 3.09 s and card 0 after about 4.62 s.
    formRosette(celebration, 0.06f, [](Ring ring) {
        const float turn = ring == Ring::Outer ? 1.5f : ring == Ring::Inner ? 1.0f : 0.3f;
        // The two halves last one turn together, so both parts of the spawn end at once and the
        // repeat has no pause.
        const Action dwindle = sequence(scaleBy(turn / 2, 0.2f), scaleBy(turn / 2, -0.2f));
        return sequence(scaleBy(0.1f, 1.2f), repeatForever(spawn(rotateBy(turn, 360), dwindle)));
    });
    return 0.765f + 0.09f * static_cast<float>(celebration.count());
}

float choreography::spinningRosette(const Celebration& celebration) {
    // The hold equals the 0.03 s between starts, so the two cancel out and all cards begin
    // together, with 52 cards after about 1.5 + 52 * 0.03 = 3.06 s.
    formRosette(celebration, 0.03f, [&](Ring ring) {
        const float turn = ring == Ring::Outer ? 3.5f : ring == Ring::Inner ? 3.0f : 2.5f;
        const float direction = ring == Ring::Inner ? -1 : 1;
        const float scale = celebration.referenceScale * (ring == Ring::Centre ? 0.95f : 1);
        // Negative for the inner ring, which so swells while the others shrink. At scale 1 the
        // outer ring goes to 0.95 and then 1.05, the inner one to 1.05 and then 0.95.
        const float breath = 0.05f * direction * scale;
        return repeatForever(
            spawn(rotateBy(turn, 360 * direction),
                  sequence(scaleTo(turn / 2, scale - breath), scaleTo(turn / 2, scale + breath))));
    });
    return 3.195f + 0.06f * static_cast<float>(celebration.count());
}

} // namespace tablebright
