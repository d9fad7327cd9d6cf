/*
 * Builds the grid of one style tab from the catalogue and carries out the player's choice. Each
 * cell is a button named after its number; a tap goes through choose() to the handler for the tab,
 * which moves the selection frame, stores the number and informs the running screen or game. The
 * photo cell differs: its tap only opens the picker, and updateFromPicker() completes the choice
 * later. UpdateCostumImage() then has to follow it, since it draws the photo only when the stored
 * background says so.
 */
#include "settings/styles/StyleScrollView.h"

#include "app/Keys.h"
#include "app/Photo.h"
#include "app/PlatformBridge.h"
#include "screen/MenuController.h"
#include "table/GameEngine.h"
#include "ui/Background.h"
#include "ui/Buttons.h"
#include "ui/CardSheets.h"
#include "ui/Fonts.h"
#include "ui/Sounds.h"

#include <algorithm>

namespace tablebright {
namespace {

constexpr float scrollEnd = 50;
constexpr int scrollBarHold = 90;

// std::stoi throws on a name that is not a number, so the handlers may only be given cells made by
// addCell().
int numberOf(const MenuItem& cell) {
    return std::stoi(cell.name());
}

/// The photo in a white border, in the cell's upper left corner.
Node& addThumbnail(MenuItem& cell, const SpriteFrame& photo) {
    constexpr float inset = 8;
    constexpr float rim = 3;
    auto picture = std::make_unique<Sprite>(photo);
    // A panorama would otherwise run across the cell beside it.
    picture->setScale(std::min(96 / photo.rect.size.height, (cell.width() - 2 * inset) / picture->width()));
    // The same rule as in StylePreviews::showPhoto(): 1 and 2 turn the photo upside down. The two
    // must agree, or the list and the picker show it differently. A half turn leaves width and
    // height as they are, so the border below still fits.
    const int rotation = store().get(keys::customImageRotation);
    picture->setRotation(rotation == 1 || rotation == 2 ? 180 : 0);

    // The size as drawn, from which the border is worked out. A photo shown at 128 by 96 gets a
    // border of 134 by 102, whose left and top edges lie 5 inside the cell; the photo itself
    // starts at 8.
    const Size shown = picture->contentSize() * picture->scale();
    auto& border =
        cell.add<ColorLayer>({.at = Vec2{inset - rim, cell.height() - inset - rim - shown.height}, .z = 5},
                             colors::white, 255, Size{shown.width + 2 * rim, shown.height + 2 * rim});
    border.addChild(std::move(picture)).setPosition(border.center());
    return border;
}

enum class Ground { DeckPaper, Black };

/// Dark lettering, which wants paper under it: the decks' previews bring their own.
void addCredit(Node& grid, std::string_view line, Vec2 fromMiddle, Ground ground) {
    auto& credit =
        grid.add<Label>({.at = fromMiddle + Vec2{styleGridMiddle, 0}, .z = 20, .anchor = anchors::left}, line,
                        TextStyle{.font = ui::boldFont(), .size = 6.5f, .color = {13, 13, 13}});
    if (ground == Ground::DeckPaper)
        return;
    constexpr Size margin{3, 1.5f};
    auto& plate = credit.add<Sprite>({.at = credit.center(), .z = -1}, "creditPlate.webp");
    // Stretches the plate separately in each direction to the text plus its margins: a line of 90
    // by 8 gets a plate of 96 by 11.
    plate.setScale((credit.width() + 2 * margin.width) / plate.width(),
                   (credit.height() + 2 * margin.height) / plate.height());
}

} // namespace

// The order matters. The selection frame must exist before the cells, as addCell() moves it to the
// stored choice; the photo cell must exist before UpdateCostumImage(); and updateOffset() reads
// the frame's final position.
StyleScrollView::StyleScrollView(StyleTab tab)
    : ScrollList({.range = {styleGridLook(tab).scrollStart, scrollEnd},
                  .touchMode = TouchMode::Sharing,
                  .buttons = ScrollTarget::StyleGrid}),
      tab_(tab), look_(styleGridLook(tab)) {
    ui::loadCardSheets();
    addScrollBar({}, scrollBarHold);
    addSelectionFrame();
    for (const StyleCell& cell : styleCells(tab, isEdition(Edition::Spider)))
        addCell(cell);
    addNotes();
    UpdateCostumImage();
    updateRotation();
    updateOffset();
}

std::unique_ptr<StyleScrollView> StyleScrollView::createScene(StyleTab tab) {
    return std::make_unique<StyleScrollView>(tab);
}

void StyleScrollView::addSelectionFrame() {
    const auto [picture, scale] = look_.selection;
    // The pulse is relative to the frame's own scale. For the decks, 0.61 grows to 0.6222 across
    // and stays 0.61 in height.
    const Vec2 swollen = look_.selectionPulse * scale;
    selection_ = content().add<Sprite>({.z = 8, .scale = scale}, picture);
    selection_->run(repeatForever(sequence(scaleTo(0.4f, swollen.x, swollen.y), scaleTo(0.4f, scale))));
}

void StyleScrollView::addCell(const StyleCell& cell) {
    content().add<Sprite>({.at = cell.at, .z = 7, .scale = look_.frame.scale}, look_.frame.name);
    auto& button =
        ui::addButton(content(), {.at = cell.at, .z = 6, .scale = look_.cellScale}, cell.picture, {});
    button.setName(std::to_string(cell.number));
    button.setScrollTarget(ScrollTarget::StyleGrid);
    // Set afterwards because the callback needs the button itself, which exists only once
    // addButton() has returned.
    button.setCallback([this, &button] { choose(button); });
    if (cell.number == storedChoice())
        selection_->setPosition(cell.at);
    if (cell.number == ui::Background::photoNumber) {
        photoCell_ = button;
        addGalleryCaption();
    }
}

void StyleScrollView::addGalleryCaption() {
    photoCell_->add<ui::ShadowLabel>({.at = Vec2{photoCell_->center().x - 18, 17}, .z = 1},
                                     localized("gallery"), ui::captionStyle(ui::boldFont(), 20, {40, 10}),
                                     ui::Shadow{.offset = {-0.35f, -0.75f}});
}

void StyleScrollView::addNotes() {
    // Height 1362.5 is halfway between the first two rows of backs, at 1414 and 1311.
    if (tab_ == StyleTab::CardBacks)
        addCredit(content(), "Art: Tablebright", {48, 1362.5f}, Ground::Black);
    if (tab_ != StyleTab::CardFaces)
        return;
    // Each credit lies 27 below the middle of its deck's row: the last two rows, decks 3 and 11,
    // at 204 and 117.
    for (const int y : {177, 90})
        addCredit(content(), "Artwork: Tablebright", {-93, y}, Ground::DeckPaper);
    // These lie 24 below the rows at 900 and 813, which hold decks 10 and 12.
    for (const int y : {876, 789})
        content().add<Label>({.at = Vec2{styleGridMiddle + 60, y}, .z = 20}, localized("eye friendly"),
                             ui::captionStyle(ui::boldFont(), 10, {35, 6.5f}));
}

int StyleScrollView::storedChoice() const {
    switch (tab_) {
        case StyleTab::CardBacks: return ui::storedCardBack();
        case StyleTab::CardFaces: return ui::storedCardFace();
        default: return store().get(keys::SettingBackground);
    }
}

void StyleScrollView::updateOffset() {
    // Aims to bring the selected cell to height 200. Deck 10 at y = 900 asks for position -700.
    scrollTo(200 - selection_->y());
    showScrollBar(scrollBarHold);
}

void StyleScrollView::updateRotation() {
    const bool landscape = visibleSize().isLandscape();
    setScrollBarTrack({.start = {landscape ? 267 : 272, 48}, .factor = look_.scrollBarFactor});
}

void StyleScrollView::choose(MenuItem& cell) {
    switch (tab_) {
        case StyleTab::CardBacks: return pushSelectCardBack(cell);
        case StyleTab::CardFaces: return pushSelectCardFace(cell);
        default: return pushSelectBackground(cell);
    }
}

void StyleScrollView::pushSelectBackground(MenuItem& cell) {
    ui::lockBriefly(cell, *this);
    photoThumbnail_.remove();
    // Neither the frame nor the stored number changes here, so a player who returns without a
    // photo keeps the former background.
    if (&cell == photoCell_) {
        // The activity starts the engine again, with a photo or without.
        director().stopAnimation();
        director().pause();
        bridge().disableAds();
        bridge().openImagePicker();
        photoRequested_ = true;
        return;
    }
    ui::playClick();
    selection_->setPosition(cell.position());
    // Stored before the screen is told, so the setting is already current when pushBackground()
    // runs. With no screen, the stored number is all that changes.
    store().set(keys::SettingBackground, numberOf(cell));
    if (auto* screen = MenuController::sharedInstance())
        screen->pushBackground(numberOf(cell));
    store().set(keys::AndroidCustomImage, false);
}

void StyleScrollView::pushSelectCardBack(MenuItem& cell) {
    ui::playClick();
    selection_->setPosition(cell.position());
    store().set(keys::SettingCardBack, numberOf(cell));
    // Without a game on the table the choice is only stored.
    if (auto* table = GameEngine::sharedInstance())
        table->pushCardBack(numberOf(cell));
}

void StyleScrollView::pushSelectCardFace(MenuItem& cell) {
    ui::playClick();
    selection_->setPosition(cell.position());
    store().set(keys::SettingCardFace, numberOf(cell));
    if (auto* table = GameEngine::sharedInstance())
        table->pushCardFace(numberOf(cell));
}

void StyleScrollView::updateFromPicker() {
    // The flag is set only by a tap on the photo cell, so past this point photoCell_ is known to
    // exist.
    if (!photoRequested_)
        return;
    selection_->setPosition(photoCell_->position());
    store().set(keys::SettingBackground, ui::Background::photoNumber);
}

void StyleScrollView::UpdateCostumImage() {
    // Removed first, so repeated calls never stack thumbnails.
    photoThumbnail_.remove();
    // The cell is tested first: the card tabs have none, and their stored number must not be taken
    // for a background. If the photo cannot be loaded, the cell keeps its placeholder.
    if (!photoCell_ || !ui::Background::isStoredPhoto(storedChoice()))
        return;
    if (const SpriteFrame photo = loadStoredPhoto())
        photoThumbnail_ = addThumbnail(*photoCell_, photo);
}

} // namespace tablebright
