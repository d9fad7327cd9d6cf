// A player who finds the way to the challenges, and back from a win, by touches alone.
#pragma once

#include "challenges/SolvedDays.h"
#include "harness/SettingsGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tablebright::test {

/// Marks the days from `first` on as solved, each after its own day.
inline void solveDays(const Date& first, int count) {
    SolvedDays days(store().get(keys::challangesComplete));
    for (int offset = 0; offset < count; ++offset)
        days.add(DateRecord::at(now()).on(first.plusDays(offset)), false);
    store().set(keys::challangesComplete, days.blob());
}

class ChallengePlayer : public SettingsGame {
public:
    using SettingsGame::SettingsGame;

    void openPlayMenu() {
        wait(0.6f);
        pressPicture("playButton.webp");
        wait(1.1f);
    }

    void pressPlay() { pressPicture("ButtonBackgroundGreen.webp"); }

    /// Restarts the app with the running game one move from its end, wins it and leaves the won panel.
    void winAndReturn() {
        settle();
        resumeAt(oneMoveFromTheWin());
        win();
        leaveWonPanel();
    }

    void leaveWonPanel() {
        constexpr const char* menuButton = "ButtonBackgroundBlueSmall.webp";
        tap(visibleSize().center());
        ASSERT_TRUE(waitUntil([&] { return findButton(menuButton) != nullptr; }));
        pressPicture(menuButton);
    }

    int countVisibleSprites(std::string_view picture) {
        return static_cast<int>(std::ranges::count_if(shown<Sprite>(), [picture](const Sprite* sprite) {
            return sprite->picture() == picture && sprite->opacity() > 0;
        }));
    }
};

} // namespace tablebright::test
