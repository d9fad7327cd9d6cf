// What the style picker offers on each of its tabs, and where each choice stands in the grid.
#pragma once

#include "engine/core/Geometry.h"
#include "settings/styles/StyleTab.h"

#include <string>
#include <vector>

namespace tablebright {

/// The line that the cells are centred on.
inline constexpr float styleGridMiddle = 159.75f;

struct StyleCell {
    /// What is stored when the cell is chosen.
    int number;
    engine::Vec2 at;
    std::string picture;
};

struct ScaledPicture {
    const char* name;
    float scale;
};

/// What the cells of one tab have in common.
struct StyleGridLook {
    float cellScale;
    ScaledPicture frame;
    ScaledPicture selection;
    /// The selection frame swells by this much, across and up.
    engine::Vec2 selectionPulse;
    /// The scroll position that shows the first row.
    float scrollStart;
    float scrollBarFactor;
};

/// Stands for the player's photo while there is none to show.
inline constexpr const char* photoPlaceholder = "BackgroundMini_Custom.webp";

/// A number without a picture gets the first one's.
std::string backgroundThumbnail(int number);
std::string cardBackThumbnail(int number, bool spiderEdition);

const StyleGridLook& styleGridLook(StyleTab tab);

/// In reading order.
std::vector<StyleCell> styleCells(StyleTab tab, bool spiderEdition);

} // namespace tablebright
