// The layer over a won table: it has the cards dance, then asks the table for the won panel.
#pragma once

#include "winanim/Choreographies.h"

namespace tablebright {

/// A child of the card table, and lives as long as the won game does.
class WinAnimation : public Layer, public LiveInstance<WinAnimation> {
public:
    static std::unique_ptr<WinAnimation> createScene() { return std::make_unique<WinAnimation>(); }

    /// Chooses a celebration and starts it with the table's cards. The layer must be on the table by now.
    void getCards(const Cards& tableCards);
    /// Has the cards, which must be at rest, dance this one.
    void play(CelebrationType type);
    /// Takes the hint away; the dance goes on.
    void tapToSkip();
    /// The dance was laid out for the other orientation, so it is cut short.
    void updateRotation();

    /// In the shuffled order that gave each card its part in the dance.
    const Cards& cards() const { return cards_; }

private:
    void addSkipHint(float tableOffset);
    void endAfter(float seconds);

    Cards cards_;
    Ref<Label> hintLabel_;
};

} // namespace tablebright
