// What the launch found out about the device, and the layout classes that follow from it.
#pragma once

#include <string>

namespace tablebright {

struct DeviceFacts {
    float deviceAspectRatio = 1.77f; ///< Long side over short side.
    float deviceDiagonalInches = 6.0f;
    int androidApiLevel = 29;
    /// The system gave its API level: an Android device. Otherwise the desktop stands in for one.
    bool androidSystem = false;
    std::string deviceCountryCode = "US"; ///< Letters ("US") or digits ("840").

    // The single-precision facts meet double-precision thresholds on purpose: it decides the class
    // of devices that lie exactly on one.
    bool isTabletLayout() const {
        return (deviceDiagonalInches >= 7.0f || deviceAspectRatio <= 1.5f) &&
               static_cast<double>(deviceAspectRatio) <= 1.65;
    }
    bool isLongPhone() const { return deviceAspectRatio >= 2.0f; }
    bool isLargeTablet() const {
        return static_cast<double>(deviceDiagonalInches) > 7.3 &&
               static_cast<double>(deviceAspectRatio) >= 1.4;
    }
};

} // namespace tablebright
