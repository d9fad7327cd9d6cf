// Travels with a native dialog and comes back with the pressed button (0 the first, 1 the second).
#pragma once

namespace tablebright {

enum class DialogTag {
    Share = 0,
    NewDealAfterSettings = 99,
    ResetVegas = 101,
    NotificationPermission = 150,
    WithdrawConsent = 160,
    PhotoRefused = 9876,
};

} // namespace tablebright
