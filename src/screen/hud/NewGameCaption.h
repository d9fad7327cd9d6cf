// The line above the bar that names a new game. It shows when the bar next comes up, and fades by itself.
#pragma once

#include "screen/RunningGame.h"
#include "screen/layout/ScreenLayout.h"
#include "ui/Engine.h"

#include <optional>

namespace tablebright {

class NewGameCaption {
public:
    enum class Occasion { AppStart, NewDeal, EventGame };

    NewGameCaption(Node& bar, const ScreenLayout& layout) : bar_(bar), layout_(layout) {}

    void announce(Occasion occasion) { pending_ = occasion; }
    /// Takes the last caption away, and shows the announced one if there is any.
    void refresh(const RunningGame& game, bool tableShown, bool besideEventButton);

private:
    void show(std::string_view text, bool besideEventButton);

    Node& bar_;
    const ScreenLayout& layout_;
    Ref<Label> label_;
    std::optional<Occasion> pending_;
};

} // namespace tablebright
