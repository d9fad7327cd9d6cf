// The three-way option for the sound effects, which is stored as two switches.
#pragma once

namespace tablebright {

/// `Reduced` keeps the effects of the cards and drops the button clicks.
enum class EffectsLevel { On, Reduced, Off };

EffectsLevel storedEffectsLevel();
/// Stores the level that follows the stored one; after `Off` comes `On`.
void storeNextEffectsLevel();

const char* effectsTogglePicture();
const char* effectsIconPicture();

} // namespace tablebright
