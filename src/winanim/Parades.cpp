// The celebrations in which cards gather in piles and then take turns: flying off, waving and circling.
#include "winanim/Choreographies.h"

#include "app/Edition.h"
#include "app/Keys.h"
#include "ui/CardSheets.h"

namespace tablebright {
namespace {

constexpr float gatherSeconds = 0.35f;

/// Two backs have a variant for the large-print deck, and one of them for the Spider edition.
std::string flippedBackPicture() {
    const int back = ui::storedCardBack();
    const bool spiderBack = back == 2 && isEdition(Edition::Spider);
    const bool largePrint = ui::storedCardFace() == 10 && (back == 1 || spiderBack);
    // In the Spider edition, back 2 with face 10 gives "cardBack_2new_Spider_Eye.webp"; in the
    // others it gives "cardBack_2new.webp". Back 1 with face 10 gives "cardBack_1new_Eye.webp".
    return format("cardBack_%dnew%s%s.webp", back, spiderBack ? "_Spider" : "", largePrint ? "_Eye" : "");
}

/// Turns the card over four times while it grows, changing its picture whenever it is edge-on.
Action tumble(Card& card, const SpriteFrame& back, float scale) {
    struct Flip {
        float edgeOn, open;
    };
    // Multiples of the card's scale. A flip takes 0.3 s to close and 0.3 s to open, so the four
    // last 2.4 s, as long as the flight in flipAndFly().
    constexpr Flip flips[] = {{1.2f, 1.4f}, {1.8f, 1.8f}, {2.2f, 2.2f}, {2.6f, 2.6f}};
    std::vector<Action> steps;
    // The sides alternate back, face, back, face, so the card ends face up. The face is read from
    // the card while the steps are built, so the card must still show it then.
    for (bool showBack = true; const auto [edgeOn, open] : flips) {
        steps.push_back(
            sequence(scaleTo(0.3f, 0, edgeOn * scale),
                     call([&card, side = showBack ? back : card.frame()] { card.setFrame(side); }),
                     scaleTo(0.3f, open * scale)));
        showBack = !showBack;
    }
    return sequence(std::move(steps));
}

Vec2 pointBeyondASide(Size screen) {
    const float beyond = 1.2f * static_cast<float>(randomInt(0, static_cast<int>(screen.width / 2)) + 70);
    const int y = randomInt(0, static_cast<int>(screen.height));
    return {randomInt(0, 2) != 0 ? -beyond : screen.width + beyond, y};
}

Action hover(float rise) {
    return repeatForever(
        sequence(moveBy(0.8f, {0, rise}), delay(0.05f), moveBy(0.8f, {0, -rise}), delay(0.05f)));
}

Action circleBetweenCorners(const Celebration& celebration) {
    const auto [width, height] = celebration.screen;
    const float cardWidth = celebration.cardWidth();
    const float cardHeight = celebration.cardHeight();
    const float low = cardHeight - celebration.tableOffset;
    const auto leg = [](float seconds, Vec2 to, float turn) {
        return spawn(moveTo(seconds, to), rotateBy(seconds, turn));
    };
    // Two long diagonals of 1 s, with a short hook of 0.25 s at each end. The turns add up to 1080
    // degrees, three whole ones, so each round begins at the same tilt.
    return repeatForever(sequence(leg(1, {width - 50 - cardWidth, height - cardHeight}, 360),
                                  leg(0.25f, {width - 100 - cardWidth, height - cardHeight / 2 + 20}, 180),
                                  leg(1, {cardWidth + 50, low + 80}, 360),
                                  leg(0.25f, {cardWidth + 100, low - 20}, 180)));
}

} // namespace

float choreography::flipAndFly(const Celebration& celebration) {
    const SpriteFrame back = pictures().find(flippedBackPicture());
    const float scale = celebration.referenceScale;
    // Card positions count from the table's origin, so the screen's middle has to come down by the
    // table's offset.
    const Vec2 pile = celebration.screen.center() - Vec2{0, celebration.tableOffset};
    for (int i = 0; Card * card : celebration.cards) {
        const auto turn = static_cast<float>(i);
        // Earlier cards get the higher z-order, so the pile is taken off from the top. Card 0
        // begins its small pulse at 3.5 s, and each later card 0.185 s after the one before.
        card->run(sequence(delay(1.25f + 0.025f * turn), restack(100 - i), moveTo(0.25f, pile),
                           delay(2 + 0.16f * turn), scaleTo(0.15f, 1.05f * scale), scaleTo(0.15f, scale),
                           spawn(moveTo(2.4f, pointBeyondASide(celebration.screen)),
                                 tumble(*card, asLargeAs(*card, back), scale))));
        ++i;
    }
    return 7.75f + 0.05f * static_cast<float>(celebration.count());
}

float choreography::fanWave(const Celebration& celebration) {
    const auto count = static_cast<float>(celebration.count());
    const float middle = celebration.screen.width / 2;
    const Vec2 stack{middle, celebration.landscape() ? 100 : 160};
    const Vec2 hinge{middle - 0.05f * celebration.cardHeight(), celebration.landscape() ? 120 : 200};
    // On its side at -270 degrees, the card has the anchor {0.5, 2.5} two card heights from its
    // middle, just where the hinge is. Changing the anchor makes the card jump, and the move of
    // zero seconds takes it back, so that it can turn about the hinge.
    const Action lieDown = sequence(
        spawn(rotateTo(0.5f, -270), moveTo(gatherSeconds, hinge - Vec2{2 * celebration.cardHeight(), 0})),
        pivotAbout({0.5f, 2.5f}), moveTo(0, hinge));
    const Action hop = sequence(moveBy(0.065f, {0, 15}), delay(0.25f), moveBy(0.065f, {0, -15}), delay(0.1f));
    // A card's three actions run side by side and are kept apart only by their delays. With 52
    // cards the last reaches the stack at 2.38 s, the fan opens from 2.66 to 3.94 s, and the wave
    // begins at 4.72 s.
    const float fanStart = 1.1f + 0.03f * count;
    const float waveStart = fanStart + 0.5f + 0.03f * count;

    for (float place = 0; Card * card : celebration.cards) {
        // With 52 cards, from 3.3 degrees for the first to 176.5 for the last.
        const float swing = 180 - 180 / count - (count - 1 - place) * 180 / (count + 1);
        card->run(sequence(delay(0.5f + 0.03f * place), moveTo(gatherSeconds, stack), toFront()));
        card->run(sequence(delay(fanStart), lieDown, rotateBy(0.015f * (place + 1), swing)));
        // The first hop travels from the first card to the last and the second one back, because
        // the pause between them shrinks by twice as much per card as the first delay grows.
        card->run(sequence(delay(waveStart), repeatForever(sequence(delay(0.0225f * place), hop,
                                                                    delay(0.045f * (count - place)), hop,
                                                                    delay(0.03f * place + 2)))));
        ++place;
    }
    return 10;
}

float choreography::orbit(const Celebration& celebration) {
    const auto [width, height] = celebration.screen;
    const int count = celebration.count();
    const int firstCircling = count / 4;
    const int firstOfUpperPile = 3 * count / 4;
    const Action circle = circleBetweenCorners(celebration);

    float start = 0.5f;
    // Later cards arrive later but wait less, so the cards of a pile begin to hover together: with
    // 52 cards, the lower pile at 1.41 s and the upper at 1.63 s.
    const auto pileUp = [&](int i, Vec2 place, float headStart, float rise) {
        celebration.cards[i]->run(sequence(delay(start), moveTo(gatherSeconds, place), toFront(),
                                           delay(0.03f * static_cast<float>(count - i) - headStart),
                                           hover(rise)));
        start += 0.03f;
    };
    for (int i = 0; i < firstCircling; ++i)
        pileUp(i, Vec2{50, celebration.cardHeight() + 5 - celebration.tableOffset} + Vec2{0, 5 * i}, 1, 30);
    // These gather at the same moment, fanned 10 degrees apart; the circle turns them by relative
    // angles, which keeps the gaps.
    for (int i = firstCircling; i < firstOfUpperPile; ++i)
        celebration.cards[i]->run(
            sequence(delay(0.015f * static_cast<float>(count)),
                     spawn(moveTo(gatherSeconds, celebration.screen.center()),
                           rotateBy(0.1f, static_cast<float>(10 * (i - firstCircling)))),
                     toFront(), delay(0.5f), circle));
    for (int i = firstOfUpperPile; i < count; ++i)
        pileUp(i,
               Vec2{width - 50, height - celebration.cardHeight() - 15} - Vec2{0, 5 * (i - firstOfUpperPile)},
               0, -30);
    return 7.5f;
}

} // namespace tablebright
