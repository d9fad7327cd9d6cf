// The sounds that the "reduced sounds" option leaves out.
#pragma once

#include <string_view>

namespace tablebright::ui {

bool getReducedSounds();

void playUnlessReduced(std::string_view sound, float volume = 1);

/// The sound of a button.
void playClick();

} // namespace tablebright::ui
