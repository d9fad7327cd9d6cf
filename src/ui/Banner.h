// When the ad banner is asked for.
#pragma once

namespace tablebright::ui {

/// Every game but the Klondike edition's second one leaves room for the banner.
bool bannerWanted();

/// For when the table comes into view: in portrait, asks for the banner or hides it. Leaves landscape alone.
void applyBannerRule();

} // namespace tablebright::ui
