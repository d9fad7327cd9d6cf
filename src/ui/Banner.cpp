/*
 * Works out from the edition and a stored setting, read afresh on each call, whether ads are
 * switched on or off in portrait.
 */
#include "ui/Banner.h"

#include "app/PlatformBridge.h"
#include "app/keys/Options.h"
#include "ui/Engine.h"

namespace tablebright::ui {

bool bannerWanted() {
    return !(isEdition(Edition::Klondike) && store().get(keys::isSpiderette));
}

void applyBannerRule() {
    if (!visibleSize().isPortrait())
        return;
    if (bannerWanted())
        bridge().enableAds();
    else
        bridge().disableAds();
}

} // namespace tablebright::ui
