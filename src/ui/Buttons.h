// The ways in which screens make and guard their buttons.
#pragma once

#include "ui/ShadowLabel.h"

namespace tablebright::ui {

/// A button in a menu of its own. The placement's z-order is the menu's; all else is the button's.
MenuItem& addButton(Node& parent, Placement placement, std::string_view picture, MenuItem::Callback callback);

/// A shadowed caption in the middle of a button, lifted off its lower rim.
ShadowLabel& addCaption(Node& button, std::string_view text, const TextStyle& style);

/// A button that is not on offer is hidden and disabled.
void setOffered(MenuItem& button, bool offered);

/// Disables the button for half a second, against double taps. The wait runs on `timekeeper`.
void lockBriefly(MenuItem& button, Node& timekeeper);

} // namespace tablebright::ui
