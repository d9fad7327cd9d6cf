// Times and scores as the game writes them.
#pragma once

#include <string>

namespace tablebright::ui {

/// Minutes and seconds, such as "62:05".
std::string clockText(int seconds);

/// The time left of an event: "2d - 03:04:05", "03:04:05" or "04:05", and "--:--" once it has run out.
std::string countdownText(int seconds);

/// A Vegas result: "+ 15" or "- 52".
std::string signedNumber(int value);

} // namespace tablebright::ui
