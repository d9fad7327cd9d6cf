// The box beside the won panel that tells a piece of card lore, unless the player has folded it away.
#pragma once

#include "screen/layout/ScreenLayout.h"
#include "ui/Engine.h"

namespace tablebright {

/// One of the facts that suit the edition, in quotation marks.
std::string randomFunFact();
/// What stands in for the fact after a daily challenge: a percentage made from the day of the month.
std::string funFactOfTheDay(int dayOfMonth);

class FunFactBox : public Sprite {
public:
    FunFactBox(std::string_view fact, MenuItem::Callback onCloseButton);

    /// Takes its place on its parent: below it in portrait, to its right in landscape.
    void place(const ScreenLayout& layout);

private:
    MenuItem& funFactCloseButton_;
    Label& funFactLabel_;
};

} // namespace tablebright
