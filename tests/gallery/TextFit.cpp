// Visits the scenes of the gallery on a phone, held both ways, and fails where a text reaches out of its box
// or has to shrink too far to fit it.
#include "gallery/Scenes.h"

#include <gtest/gtest.h>

#include <iostream>

namespace tablebright::test {
namespace {

/// How far glyphs may reach past the sides of a box, as italics do. In the label's own coordinates, where a
/// point is two units.
constexpr float overhang = 8;
/// The marks above and below some letters may reach past the lines by this share of the font's size.
constexpr float marks = 0.3f;
/// On a phone's screen, in points. The smallest texts of the design, the footnotes, are a little larger.
constexpr float smallestLegibleSize = 7;

} // namespace

void Camera::shoot(TestApp& /*app*/, std::string_view name) const {
    director().runningScene()->forEachInDrawingOrder([&](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (!label || !label->isShown())
            return;
        const Rect ink = label->inkBounds();
        const Rect box = Rect{{}, label->contentSize()};
        const float marksReach = overhang + marks * 2 * label->fittedFontSize();
        EXPECT_TRUE(ink.minX() >= box.minX() - overhang && ink.maxX() <= box.maxX() + overhang &&
                    ink.minY() >= box.minY() - marksReach && ink.maxY() <= box.maxY() + marksReach)
            << folder << ", " << name << ": \"" << label->text() << "\" is " << ink.size.width << " x "
            << ink.size.height << " in a box of " << box.size.width << " x " << box.size.height;
        // The label's own scale halves the size at which its text is set.
        const float seenSize = label->fittedFontSize() * 2 * label->toWorld().a;
        EXPECT_GE(seenSize, smallestLegibleSize) << folder << ", " << name << ": \"" << label->text() << "\"";
    });
}

void Camera::shootStrip(TestApp& app, std::string_view name, float seconds) const {
    app.wait(seconds / 2);
    shoot(app, name);
}

} // namespace tablebright::test

int main(int count, char** arguments) {
    using namespace tablebright::test;
    if (count != 3) {
        std::cerr << "Usage: textfit LANGUAGE COUNTRY\n";
        return 2;
    }
    for (const bool landscape : {false, true}) {
        const Camera camera{{.landscape = landscape, .language = arguments[1], .country = arguments[2]},
                            landscape ? "landscape" : "portrait"};
        for (const auto& [name, visit] : galleryScenes()) {
            SCOPED_TRACE(name);
            // The celebrations show only cards.
            if (name != "celebrations")
                visit(camera);
        }
    }
    return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
}
