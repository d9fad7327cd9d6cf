package at.qorv.Tablebright;

/** The devices that the desktop can stand in for, one of each of the library's layout classes. */
enum Device {
    PHONE(1080, 1920, 5.5),
    LONG_PHONE(1080, 2340, 6.3),
    TABLET(1536, 2048, 9.7),
    LARGE_TABLET(1668, 2388, 11.0);

    final int shortSide;
    final int longSide;
    final double diagonalInches;

    Device(int shortSide, int longSide, double diagonalInches) {
        this.shortSide = shortSide;
        this.longSide = longSide;
        this.diagonalInches = diagonalInches;
    }

    /** The device whose proportions come closest to a screen's. */
    static Device shapedLike(int width, int height) {
        double ratio = (double)Math.max(width, height) / Math.min(width, height);
        if (ratio >= 2.0) {
            return LONG_PHONE;
        }
        if (ratio > 1.65) {
            return PHONE;
        }
        return ratio > 1.4 ? LARGE_TABLET : TABLET;
    }

    boolean isTablet() {
        return this == TABLET || this == LARGE_TABLET;
    }
}
