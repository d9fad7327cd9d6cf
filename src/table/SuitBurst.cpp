/*
 * Draws a coloured flash where a card has landed and sends twenty small suit logos out from its
 * four sides. The logos start from the flash's box but are children of the layer, so they do not
 * depend on the flash. Every sprite removes itself at its end, and the shared name lets
 * removeSuitBursts clear them earlier.
 */
#include "table/SuitBurst.h"

#include "table/TableTop.h"

namespace tablebright {
namespace {

constexpr std::string_view particleName = "Particle";
/// This deck has suit signs of its own, which the logos would not match.
constexpr int deckWithoutBursts = 6;

// The direction has one axis at zero; the helpers tell top and bottom from the sides by x being 0.
struct Edge {
    Vec2 outward;
    int particles;
};

constexpr Edge edges[] = {{{0, 1}, 4}, {{1, 0}, 5}, {{0, -1}, 5}, {{-1, 0}, 6}};

std::string logoPicture(Suit suit) {
    constexpr std::array logoNumbers{3, 1, 2, 4};
    // Suits count from 1, so the suit with value 1 takes the first entry and gets suitLogo_3.webp.
    return format("suitLogo_%d.webp", logoNumbers[static_cast<int>(suit) - 1]);
}

int randomSign() {
    return randomInt(0, 2) == 0 ? -1 : 1;
}

/// Relative to the middle of the flash.
Vec2 randomStart(Vec2 outward, Size flash) {
    const int side = randomSign();
    const int alongX = randomInt(0, static_cast<int>(flash.width / 2));
    const int alongY = randomInt(0, static_cast<int>(flash.height / 2));
    const int inset = randomInt(0, 10);
    // With a flash 140 high, an inset of 10 starts the logo 140 / 3.5 - 10 = 30 from the middle,
    // still inside the flash.
    if (outward.x == 0)
        return {side * alongX, outward.y * (flash.height / 3.5f - inset)};
    return {outward.x * (flash.width / 3.5f - inset), side * alongY};
}

Action randomPath(Vec2 outward) {
    const int side = randomSign();
    const int bendX = 5 + randomInt(0, 9);
    // The reach is at least 5 beyond the bend, so a path ends farther out than it curves.
    const int reachX = bendX + 5 + randomInt(0, 9);
    const int drift = randomInt(0, 14);
    const int bendY = 5 + randomInt(0, 9);
    const int reachY = bendY + 5 + randomInt(0, 9);
    constexpr float seconds = 0.64f;
    if (outward.x == 0)
        return bezierBy(seconds, {}, {side * bendX, outward.y * bendY}, {drift, outward.y * reachY});
    const float bend = outward.x > 0 ? bendX / 2.0f : -bendX;
    return bezierBy(seconds, {}, {bend, side * bendY}, {outward.x * reachX, drift});
}

void addParticle(Node& table, Suit suit, const Rect& flash, Vec2 outward) {
    const Vec2 start = flash.center() + randomStart(outward, flash.size);
    // The smallest scale is 0.1, so the shrinking by 0.05 below never gets to zero.
    const float scale = (10 + randomInt(0, 10)) / 100.0f;
    auto& particle = table.add<Sprite>(
        {.at = start, .z = 2, .scale = scale, .opacity = 0, .name = particleName}, logoPicture(suit));
    particle.run(
        sequence(spawn(randomPath(outward), easeOut(scaleTo(0.8f, scale - 0.05f), 1.2f)), removeSelf()));
    // The fades end after 0.64 seconds together with the path, while removal waits for the scaling
    // at 0.8, so the logo is already invisible when it goes.
    particle.run(sequence(fadeIn(0.32f), fadeOut(0.32f)));
}

} // namespace

void calculateTypeAnimation(const TableTop& top, Suit suit, Vec2 position) {
    if (top.options().cardFace == deckWithoutBursts)
        return;
    auto& flash = top.layer().add<Sprite>(
        {.at = position, .z = 1, .scale = top.layout().cardScale(), .opacity = 0, .name = particleName},
        "Hinteffect.webp");
    // Only the flash is tinted; the logos keep their picture's colours.
    flash.setColor(isBlack(suit) ? colors::black : Color{255, 0, 0});
    flash.run(sequence(fadeIn(0.2f), delay(0.4f), fadeOut(0.2f), removeSelf()));

    for (const Edge& edge : edges)
        for (int particle = 0; particle < edge.particles; ++particle)
            addParticle(top.layer(), suit, flash.boundingBox(), edge.outward);
}

void removeSuitBursts(const TableTop& top) {
    top.layer().removeChildrenNamed(particleName);
}

} // namespace tablebright
