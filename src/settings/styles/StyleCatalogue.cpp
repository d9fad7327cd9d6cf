/*
 * Defines the contents of the three style tabs: cell numbers, positions, pictures and the look of
 * each grid. styleCells() and styleGridLook() choose by tab, and both treat any value other than
 * the two card tabs as the backgrounds. The thumbnail functions are also used by the settings
 * previews, so both places show the same picture for a number.
 */
#include "settings/styles/StyleCatalogue.h"

#include "ui/Background.h"
#include "ui/CardSheets.h"

namespace tablebright {
namespace {

// Deck numbers from the top row down. Each of 1 to 12 stands here once; the notes that
// StyleScrollView adds sit at fixed heights, so reordering the decks means moving those too.
constexpr int deckOrder[]{5, 7, 10, 12, 8, 1, 9, 4, 2, 6, 3, 11};

constexpr StyleGridLook backgroundsLook{.cellScale = 0.728f,
                                        .frame = {"backgroundFrame.webp", 1.42f},
                                        .selection = {"selectedFrameYellow.webp", 0.728f},
                                        .selectionPulse = {1.045f, 1.045f},
                                        .scrollStart = -990,
                                        .scrollBarFactor = 0.22f};
constexpr StyleGridLook cardBacksLook{.cellScale = 0.6f,
                                      .frame = {"backgroundFrameBacks.webp", 0.56f},
                                      .selection = {"selectedFrameYellowBack.webp", 0.56f},
                                      .selectionPulse = {1.045f, 1.045f},
                                      .scrollStart = -1170,
                                      .scrollBarFactor = 0.2f};
constexpr StyleGridLook cardFacesLook{.cellScale = 0.63f,
                                      .frame = {"backgroundFrameFaces.webp", 0.57f},
                                      .selection = {"selectedFrameYellowFace.webp", 0.61f},
                                      .selectionPulse = {1.02f, 1},
                                      .scrollStart = -830,
                                      .scrollBarFactor = 0.27f};

std::vector<StyleCell> backgroundCells() {
    // Two columns, filled from left to right. Index 3 lies in the right column of the second row:
    // x = 159.75 + 54 = 213.75, y = 1242 - 87 = 1155.
    const auto place = [](int index) {
        return Vec2{styleGridMiddle - 54 + 108 * (index % 2), 1242 - 87 * (index / 2)};
    };
    std::vector<StyleCell> cells{{ui::Background::photoNumber, place(0), photoPlaceholder}};
    // The photo takes place 0, so a stock number is also its place in the grid.
    for (int number = 1; number <= ui::Background::lastStockNumber; ++number)
        cells.push_back({number, place(number), backgroundThumbnail(number)});
    return cells;
}

std::vector<StyleCell> cardBackCells(bool spiderEdition) {
    std::vector<StyleCell> cells;
    cells.reserve(ui::cardBackCount);
    // Numbers start at 1, places at 0. Index 4 is back 5, in the middle column of the second row,
    // at y = 1414 - 103 = 1311.
    for (int index = 0; index < ui::cardBackCount; ++index)
        cells.push_back({index + 1,
                         {styleGridMiddle - 74 + 74 * (index % 3), 1414 - 103 * (index / 3)},
                         cardBackThumbnail(index + 1, spiderEdition)});
    return cells;
}

std::vector<StyleCell> cardFaceCells() {
    std::vector<StyleCell> cells;
    for (int row = 0; const int deck : deckOrder)
        cells.push_back({deck, {styleGridMiddle, 1074 - 87 * row++}, format("newCardPreview_%d.webp", deck)});
    return cells;
}

} // namespace

std::string backgroundThumbnail(int number) {
    if (number < 1 || number > ui::Background::lastStockNumber)
        number = 1;
    // Numbers up to 8 have an "a" in their file name, later ones do not. A 0 has become 1 by now
    // and gives "BackgroundMini_1a.webp".
    return format(number < 9 ? "BackgroundMini_%da.webp" : "BackgroundMini_%d.webp", number);
}

std::string cardBackThumbnail(int number, bool spiderEdition) {
    // Only back 2 has a Spider picture. The number is not checked against a range, unlike a
    // background's.
    return number == 2 && spiderEdition ? "cardBack_2new_Spider.webp" : format("cardBack_%dnew.webp", number);
}

const StyleGridLook& styleGridLook(StyleTab tab) {
    switch (tab) {
        case StyleTab::CardBacks: return cardBacksLook;
        case StyleTab::CardFaces: return cardFacesLook;
        default: return backgroundsLook;
    }
}

std::vector<StyleCell> styleCells(StyleTab tab, bool spiderEdition) {
    switch (tab) {
        case StyleTab::CardBacks: return cardBackCells(spiderEdition);
        case StyleTab::CardFaces: return cardFaceCells();
        default: return backgroundCells();
    }
}

} // namespace tablebright
