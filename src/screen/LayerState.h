// The layer that the back key closes. Whoever opens or closes a screen records it.
#pragma once

namespace tablebright {

enum class LayerState {
    None = 0, ///< The back key closes the app.
    PlayMenu = 1,
    Settings = 2,
    Statistics = 3,
    StylePicker = 4,
    Tutorial = 5,
    Challenges = 6, ///< The daily-challenge calendar or the events screen.
    SettingsSubPage = 7,
};

/// Does nothing while there is no game scene.
void recordLayer(LayerState layer);

} // namespace tablebright
