/*
 * Places and lights the tutorial, lock and events buttons, which live in the bar's own menu and so
 * move with it. The lock state is kept both in barLocked_ and in the store, and toggleLock changes
 * the two together. Lighting a button restarts its actions from full opacity.
 */
#include "screen/hud/SecondRow.h"

#include "app/Keys.h"
#include "challenges/EventCode.h"
#include "screen/Decorations.h"
#include "screen/MenuController.h"
#include "ui/Buttons.h"
#include "ui/Effects.h"

namespace tablebright {

namespace {

const char* lockPicture(bool locked) {
    return locked ? "buttonLock.webp" : "buttonUnlock.webp";
}

// Stopping the actions may catch the events button in the middle of its wobble, so the rotation is
// reset as well.
void lightFor(MenuItem& button, float seconds) {
    button.stopAllActions();
    button.setRotation(0);
    button.setOpacity(255);
    button.run(sequence(delay(seconds), fadeTo(0.75f, 114)));
}

} // namespace

SecondRow::SecondRow(Menu& barMenu, MenuController& screen)
    : tutorialButton(barMenu.add<MenuItem>({}, "buttonTut.webp", [&screen] { screen.pushTutorial(); })),
      lockButton(barMenu.add<MenuItem>({}, lockPicture(store().get(keys::lockButtonVar)),
                                       [&screen] { screen.pushLock(); })),
      eventsButton(barMenu.add<MenuItem>({}, eventIconPicture(1), [&screen] { screen.pushEvents(); })),
      eventsButtonCheck_(addEventCheck(eventsButton, 1)), barLocked_(store().get(keys::lockButtonVar)) {
    const float scale = (screen.layout.tablet ? 0.37f : 0.36f) * screen.layout.barItemScale();
    lockButton.setScale(scale);
    tutorialButton.setScale(0.8f * scale);
    for (MenuItem* button : {&tutorialButton, &lockButton, &eventsButton})
        lightFor(*button, 6);
}

void SecondRow::place(const ScreenLayout& layout, float barWidth, bool eventRuns) {
    const auto put = [&](MenuItem& button, float fromMiddle, float y) {
        button.setPosition(barWidth / 2 + layout.barOffset(fromMiddle), y);
    };
    // Here the buttons stand low, at heights 11 to 15, beside the bar; on an upright phone they
    // stand above it, at 54 to 57.
    if (layout.tablet || layout.landscape()) {
        put(lockButton, -167, 13);
        put(tutorialButton, 169, 11);
        put(eventsButton, layout.tablet ? 217 : -212, 15);
        eventsButton.setScale(layout.tablet ? 0.47f : 0.43f);
    } else {
        // The lock shares its place at -140 with the events button and moves in to -102 when an
        // event runs and its setting is on. The setting is read here, so a change shows at the
        // next place.
        put(lockButton, eventRuns && store().get(keys::SettingEventPopup) ? -102 : -140, 54);
        put(tutorialButton, 142, 54);
        put(eventsButton, -140, 57);
        eventsButton.setScale(0.34f);
    }
}

void SecondRow::lightUp() {
    for (MenuItem* button : {&tutorialButton, &lockButton, &eventsButton})
        lightFor(*button, 3);
}

// Stored at once, so that the constructor finds the same state at the next start.
void SecondRow::toggleLock() {
    barLocked_ = !barLocked_;
    store().set(keys::lockButtonVar, barLocked_);
    lockButton.setPicture(lockPicture(barLocked_));
    lightFor(lockButton, 3);
}

void SecondRow::offerTutorial(bool offered) {
    ui::setOffered(tutorialButton, offered);
}

void SecondRow::offerEvents(bool offered) {
    ui::setOffered(eventsButton, offered);
}

// The wobble waits 3.5 seconds, and a lightUp before then cancels it.
void SecondRow::showEvent(int eventNumber, bool completed) {
    eventsButton.setPicture(eventIconPicture(eventNumber));
    eventsButtonCheck_.setVisible(completed);
    eventsButton.setRotation(0);
    eventsButton.run(sequence(delay(3.5f), ui::wobble(15, 0.1f, 1)));
}

} // namespace tablebright
