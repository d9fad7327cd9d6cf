/*
 * Builds an event's picture with a badge, the tiles still to be won and, once the event is
 * completed, its medal. The constructor decides all of this from the EventStatus, and actions
 * animate it afterwards. A level just won is already counted in completedLevels, so its tile is
 * added once more only to fly off.
 */
#include "challenges/events/Postcard.h"

#include "app/PlatformBridge.h"
#include "challenges/ChallengePage.h"
#include "challenges/events/Medals.h"
#include "ui/Buttons.h"
#include "ui/Effects.h"
#include "ui/Fonts.h"

#include <algorithm>

namespace tablebright {
namespace {

constexpr float medalScale = 1.35f;

std::string postcardPicture(const EventStatus& event) {
    // Id 0, no event, falls back to picture 1.
    return event.upcoming ? "postcard_Soon.webp" : format("postcard_%d_1.webp", std::max(event.eventId, 1));
}

/// To one side, to the other and back.
Action wiggle(float degrees, float seconds) {
    // The turns add up to zero, so repeats don't drift. The whole lasts four times `seconds`.
    return sequence(rotateBy(seconds, degrees), rotateBy(2 * seconds, -2 * degrees),
                    rotateBy(seconds, degrees));
}

Action flyOff() {
    return sequence(delay(1),
                    spawn(scaleTo(1.5f, 0.6f), rotateBy(1.5f, 500), jumpBy(1.5f, {100, -250}, 120),
                          sequence(delay(0.5f), fadeOut(1))),
                    removeSelf());
}

} // namespace

Postcard::Postcard(const EventStatus& event, MenuItem::Callback onMedal) : Sprite(postcardPicture(event)) {
    add<Sprite>({.at = center(), .opacity = 0}, "postcard_white.webp")
        .run(fadeTo(1, event.completed() ? 100 : 10));
    if (event.upcoming)
        return;
    addBadge(event);
    // Keeps a tap on the picture from reaching the veil, which would close the screen.
    ui::addButton(*this, {.at = center(), .z = 3, .scale = 3.5f, .opacity = 0}, "eventNotFinished.webp", {});
    for (int number = 1; number <= levelsPerEvent; ++number)
        addTile(number, event);
    if (event.completed())
        addMedal(event, std::move(onMedal));
}

void Postcard::addBadge(const EventStatus& event) {
    auto& badge = add<Sprite>({.at = Vec2{width() - 38.5f, height() - 38.5f}, .z = 10, .scale = 0.8f},
                              "completedBadge.webp");
    badge.add<ui::ShadowLabel>({.at = offCenter(badge, 15, 15), .z = 7, .rotation = 45},
                               event.completed() ? localized("complete")
                                                 : format("%d / 9", event.completedLevels),
                               ui::captionStyle(ui::boldFont(), 22, {50, 15}));
}

void Postcard::addTile(int number, const EventStatus& event) {
    // With 4 levels completed and the last just won, tiles 1 to 3 are left out, 4 flies off and 5
    // to 9 stay.
    const bool leaving = event.levelJustWon && number == event.completedLevels;
    if (number <= event.completedLevels && !leaving)
        return;
    const int column = (number - 1) % 3;
    const int row = (number - 1) / 3;
    // Tiles on one diagonal share a picture: tile 5, in column 1 and row 1, takes number 3.
    auto& tile = add<Sprite>({.z = leaving ? 2 : 1}, format("eventNotFinished_%d.webp", column + row + 1));
    tile.setColor({250, 250, 250});
    tile.setPosition(center() + Vec2{column - 1, 1 - row} * tile.width());
    if (leaving) {
        tile.run(flyOff());
        return;
    }

    // The lag is added before the motion and taken off after it, so the tiles keep one period, 7 s
    // plus the motion. The greatest lag, 1.35, must stay below the 2.
    const float lag = 0.15f * static_cast<float>(number);
    const auto inTurn = [lag](Action motion) {
        return repeatForever(sequence(delay(5 + lag), std::move(motion), delay(2 - lag)));
    };
    tile.run(inTurn(sequence(scaleTo(0.3f, 0.9f), scaleTo(0.3f, 1))));
    // Marks the next level to play. The wiggle takes 4 * 0.15 = 0.6 s, as long as the scaling, so
    // both loops stay in step.
    if (number == event.completedLevels + 1) {
        tile.run(inTurn(wiggle(3, 0.15f)));
        add<Sprite>({.at = tile.position(), .z = 2}, "event_marker.webp")
            .run(repeatForever(sequence(delay(2), wiggle(10, 0.3f))));
    }
}

void Postcard::addMedal(const EventStatus& event, MenuItem::Callback onTap) {
    auto& medal =
        ui::addButton(*this, {.at = offCenter(*this, -80, 80), .z = 3, .scale = medalScale},
                      Medal{event.eventId, bridge().getCurrentDayYear()}.picture(), std::move(onTap));
    if (event.levelJustWon)
        presentMedal(medal);
    const Action pulse = sequence(scaleTo(0.3f, 1.6f), scaleTo(0.3f, medalScale));
    // The first pause of 5 s lets the sequence in presentMedal, 2 + 1 + 1 + 1 s, finish before the
    // pulse scales the medal.
    medal.run(repeatForever(sequence(delay(5), spawn(pulse, wiggle(3, 0.15f)))));
}

void Postcard::presentMedal(MenuItem& medal) {
    // Must be built before the lines below: it reads the medal's final position as the jump's
    // goal, which setPosition(center()) then overwrites. The medal is disabled until it lands.
    medal.run(sequence(delay(2), spawn(scaleTo(1, medalScale), fadeIn(1)), delay(1),
                       jumpTo(1, medal.position(), 160), call([&medal] { medal.setEnabled(true); })));
    medal.setEnabled(false);
    medal.setPosition(center());
    medal.setScale(0.5f);
    medal.setOpacity(0);
    for (Sprite* wreath : ui::addRays(*this, {.z = 2, .scales = {0.97f, 0.91f}, .opacity = 0}))
        wreath->run(sequence(delay(2), fadeTo(0.5f, 75), delay(1), fadeOut(0.5f), removeSelf()));
}

} // namespace tablebright
