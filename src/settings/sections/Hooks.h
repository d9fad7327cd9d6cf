// How a row of the settings reaches the screens that an option applies to. Each may be absent.
#pragma once

#include "screen/MenuController.h"
#include "settings/Settings.h"
#include "table/GameEngine.h"

namespace tablebright {

/// Calls the operation on the live instance of its class, if there is one:
/// `tell(&GameEngine::pushParallax, on)`.
template <class Screen, class... Parameters>
void tell(void (Screen::*operation)(Parameters...), const auto&... arguments) {
    if (Screen* screen = Screen::sharedInstance())
        (screen->*operation)(arguments...);
}

/// Buttons that lead to another screen wait for this, as the overlay cannot leave before it has arrived.
inline bool settingsArrived() {
    const Settings* overlay = Settings::sharedInstance();
    return overlay && overlay->getFertigOpen();
}

} // namespace tablebright
