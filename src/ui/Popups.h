// What the popups have in common: the veil behind them, and the frame's heading and place.
#pragma once

#include "ui/ShadowLabel.h"

namespace tablebright::ui {

inline constexpr const char* veilPicture = "BackBlackButton.webp";
/// Large enough to cover any screen from anywhere on it.
inline constexpr float veilScale = 250;
inline constexpr int popupVeilOpacity = 153;

/// Darkens the screen around the parent, and takes every touch that reaches it.
MenuItem& addVeil(Node& parent, int zOrder, MenuItem::Callback onTap = {});

/// The band across the top of a popup's frame. Answers the title on it.
ShadowLabel& addHeading(Node& frame, std::string_view title, const TextStyle& style);

/// A phone held upright shows a popup's frame larger than other screens do.
bool frameIsEnlarged();
/// Puts the frame in the middle of the screen, at the size that suits it.
void placeFrame(Node& frame);

} // namespace tablebright::ui
