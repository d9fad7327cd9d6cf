// An engine whose resources are a few plain pictures that the test makes itself.
#pragma once

#include "harness/TestEngine.h"

#include <gtest/gtest.h>

namespace tablebright::test {

inline constexpr Color red{255, 0, 0};
inline constexpr Color green{0, 255, 0};
inline constexpr Color blue{0, 0, 255};

/// The screen is 200 x 200 points, one picture pixel to a point.
struct WithPictures : testing::Test {
    WithPictures() { writePicture("button.png", 40, 20, red, red); }

    /// Its upper half in one colour and its lower half in the other.
    static Image halves(int width, int height, Color top, Color bottom) {
        Image image{width, height};
        for (int pixel = 0; pixel < width * height; ++pixel) {
            const Color color = pixel < width * height / 2 ? top : bottom;
            image.pixels.insert(image.pixels.end(), {color.red, color.green, color.blue, 255});
        }
        return image;
    }

    void writePicture(const std::string& name, int width, int height, Color top, Color bottom) {
        ASSERT_TRUE(savePng(halves(width, height, top, bottom), resources.path() + "/" + name));
    }

    TemporaryDirectory resources;
    TestEngine app{{.device = {.screenPixels = {200, 200}}, .resourceRoot = resources.path()}};
    Scene& scene = app.scene();
};

} // namespace tablebright::test
