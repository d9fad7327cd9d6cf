/*
 * Folds the two stored sound switches into one level and steps it from On to Reduced to Off; both
 * picture tables are indexed by that level, so their order must match the enum's.
 */
#include "settings/sections/EffectsLevel.h"

#include "app/keys/Options.h"
#include "engine/storage/SettingsStore.h"

namespace tablebright {

using engine::store;

EffectsLevel storedEffectsLevel() {
    if (!store().get(keys::SettingSound))
        return EffectsLevel::Off;
    return store().get(keys::SettingSoundMiddle) ? EffectsLevel::Reduced : EffectsLevel::On;
}

void storeNextEffectsLevel() {
    // Read before either write, as both depend on it: from Reduced both keys become false, which
    // reads back as Off.
    const EffectsLevel level = storedEffectsLevel();
    store().set(keys::SettingSound, level != EffectsLevel::Reduced);
    store().set(keys::SettingSoundMiddle, level == EffectsLevel::On);
}

const char* effectsTogglePicture() {
    constexpr const char* byLevel[] = {"ButtonEnabled.webp", "ButtonMiddle.webp", "ButtonDisabled.webp"};
    return byLevel[static_cast<int>(storedEffectsLevel())];
}

const char* effectsIconPicture() {
    constexpr const char* byLevel[] = {"soundOn.webp", "soundMiddle.webp", "soundOff.webp"};
    return byLevel[static_cast<int>(storedEffectsLevel())];
}

} // namespace tablebright
