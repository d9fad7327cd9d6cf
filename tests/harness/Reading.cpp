/*
 * Helpers that drive a screen and then measure it: its texts in each language, the place of its
 * labels, and what it leaves in memory.
 */
#include "harness/Reading.h"

#include "engine/graphics/Texture.h"
#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace tablebright::test {

void forEachLanguage(const std::function<void()>& check) {
    const std::string before = localization().fileName();
    const auto folder = std::filesystem::path(files().locate("en.json")).parent_path();
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(file.path().filename());
        localization().load(file.path().filename().string());
        check();
    }
    // The localization is shared, so the language from before is put back for whatever runs next.
    localization().load(before);
}

Rect lastLineAtEnd(ui::ScrollList& list) {
    list.scrollTo(list.range().upper);
    std::optional<Rect> lowest;
    list.content().forEachInDrawingOrder([&](Node& node) {
        const Rect box = node.worldBoundingBox();
        // World y grows upwards, so the smallest minY is the lowest label. With no label shown,
        // value() below throws.
        if (dynamic_cast<Label*>(&node) && node.isShown() && (!lowest || box.minY() < lowest->minY()))
            lowest = box;
    });
    return lowest.value();
}

void expectNothingLeftBehind(TestApp& app, const std::function<void()>& openAndClose) {
    const auto heldAfter = [&](int rounds) {
        for (int round = 0; round < rounds; ++round)
            openAndClose();
        app.wait(3);
        return std::pair{Node::liveCount(), Texture::liveBytes()};
    };
    // The first round may fill caches that stay, so its counts are the baseline. One node leaked
    // per round would then show up as 100 too many.
    const auto [nodesAtFirst, bytesAtFirst] = heldAfter(1);
    const auto [nodes, bytes] = heldAfter(100);
    EXPECT_LE(nodes, nodesAtFirst);
    EXPECT_LE(bytes, bytesAtFirst);
}

// Converting can swap the corners' order, so the origin is the smaller coordinate and the size an
// absolute difference. Two corners suffice as long as the label is not tilted.
Rect worldInkBox(const Label& label) {
    const Rect ink = label.inkBounds();
    const Vec2 corner = label.convertToWorldSpace(ink.origin);
    const Vec2 opposite = label.convertToWorldSpace(ink.origin + Vec2(ink.size.width, ink.size.height));
    return {{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y)},
            {std::abs(opposite.x - corner.x), std::abs(opposite.y - corner.y)}};
}

} // namespace tablebright::test
