// What a finger can get at, and which screens it sees, found out without touching anything.
#pragma once

#include "ui/Engine.h"

#include <set>

namespace tablebright::test {

struct ButtonInReach {
    MenuItem* button;
    Vec2 point;
};

/// Valid until the scene next changes.
class Reach {
public:
    explicit Reach(Scene& scene);

    /// The button or the layer that would keep a touch at this point to itself; null when there is none.
    const Node* takerAt(Vec2 point) const;
    /// Where a tap would press the button.
    std::optional<Vec2> pointOn(const Node& button) const;
    std::vector<ButtonInReach> buttons() const;
    bool reachesAnyButton() const;
    /// Whether a touch somewhere would get through to the card table.
    bool reachesTable() const;

private:
    std::vector<MenuItem*> shownButtons() const;

    /// From front to back.
    std::vector<Layer*> listeners_;
};

using Screens = std::set<std::string>;

Screens allScreens();
Screens shownScreens();

} // namespace tablebright::test
