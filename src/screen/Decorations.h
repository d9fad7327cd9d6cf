// Marks and motions that the bar and the play menu have in common.
#pragma once

#include "ui/Engine.h"

namespace tablebright {

/// The dot that says "something new", in the button's upper corner at the end of the reading direction.
Sprite& addNotificationDot(Node& button, float inset);

/// The hidden check mark of a completed event.
Sprite& addEventCheck(Node& icon, int zOrder);

/// Swells, wobbles and settles: an undo button has just become an Auto button.
Action autoButtonFanfare(float restScale, float swelling);

} // namespace tablebright
