/*
 * Builds the section for the look of the table and handles its taps. Three preview rows lead to
 * the style picker, a block of switches follows, and the last row offers three styles, one of
 * which is chosen at a time. The switches flip a stored option and pass it to the game, the menu
 * or both. createGrafik() keeps the previews and their buttons in members, so that
 * enablePreviewButtons() can reach them after the section is built.
 */
#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "settings/sections/Hooks.h"
#include "settings/sections/SectionBuilder.h"
#include "settings/sections/StylePreviews.h"
#include "ui/Fonts.h"
#include "ui/Sounds.h"

namespace tablebright {
namespace {

struct PreviewRow {
    const char* textKey;
    RowHandler handler;
};

constexpr PreviewRow previewRows[] = {
    {"background", &SettingsScrollView::pushBackground},
    {"cardback", &SettingsScrollView::pushCardBack},
    {"cardface", &SettingsScrollView::pushCardFace},
};

constexpr ToggleRow toggleRows[] = {
    {"Fullscreen", keys::SettingBar, &SettingsScrollView::pushBar},
    {"Score", keys::SettingPointsRealEnabled, &SettingsScrollView::pushPoints},
    {"points", keys::SettingPointsEnabled, &SettingsScrollView::pushScoreTime},
    {"Lefty", keys::SettingLeft, &SettingsScrollView::pushLefti},
    {"parallax", keys::SettingParallax, &SettingsScrollView::pushParallax},
    {"Animation", keys::SettingAnimation, &SettingsScrollView::pushAnimation},
};

// One StylePreviews node serves all the rows and sits at the height of the first. Captions and
// buttons step down by its `spacing`, so they stay level with the pictures if that constant
// changes.
StylePreviews& addPreviews(SectionBuilder& section, std::vector<Ref<MenuItem>>& buttons) {
    float down = 49;
    auto& previews = section.content().add<StylePreviews>({.at = section.at({40, down}), .z = 7});
    for (const PreviewRow& row : previewRows) {
        section.caption(localized(row.textKey), down, {50, 13});
        buttons.emplace_back(section.button("moreBacks.webp", {45, down}, 0.52f, row.handler));
        down += StylePreviews::spacing;
    }
    return previews;
}

// Each button's tag is its style number, 0 to 2, which is both the value pushAblage() stores and
// the one the redraw compares. The places follow from it as well: 6, 43 and 80 right of the centre
// line.
void addPlaceStyleRow(SectionBuilder& section, SettingsScrollView& list) {
    constexpr float down = 349;
    constexpr const char* otherPicture = "SuitButtonDeSelLarge.webp";
    section.caption(localized("AblageStapel"), down, {38, 12.5f});
    std::vector<Label*> captions;
    int style = 0;
    for (const char* textKey : {"AblageStapel_A", "AblageStapel_B", "AblageStapel_C"}) {
        auto& button = section.button(otherPicture, {6.0f + 37 * style, down}, 0.7f);
        button.setTag(style++);
        // A RowHandler takes no arguments, but pushAblage() needs to know which button was tapped,
        // so the callback is set by hand.
        button.setCallback([&list, &button] { list.pushAblage(button); });
        auto& caption = button.add<Label>({.at = button.center() + Vec2{0, 1}, .z = 1}, localized(textKey),
                                          ui::captionStyle(ui::normalFont(), 14.5f, {22, 8}));
        captions.push_back(&caption);
        section.keepCurrent([&button] {
            const bool chosen = store().get(keys::SettingAblage) == button.tag();
            button.setPicture(chosen ? "SuitButtonSelLarge.webp" : otherPicture);
        });
    }
    // Runs after the loop, as it needs all the captions to bring them to one size.
    ui::matchFontSizes(captions);
}

// A tap that comes before the overlay has arrived is ignored. The settings are told to close
// before the menu is told to open the picker.
void openStylePicker(StyleTab tab) {
    if (!settingsArrived())
        return;
    tell(&Settings::pushCloseSettingsFast);
    tell(&MenuController::pushStyle, tab);
}

} // namespace

float SettingsScrollView::createGrafik(float top) {
    SectionBuilder section(*this, top, "GRAFIK");
    previews_ = addPreviews(section, previewButtons_);
    // Six rows from 169 in steps of 30 end at 319, so the style row at 349 continues the same
    // spacing.
    section.toggleRows(toggleRows, 169);
    addPlaceStyleRow(section, *this);
    section.footnote(372);
    return section.end(384);
}

void SettingsScrollView::pushBackground() {
    openStylePicker(StyleTab::Backgrounds);
}

void SettingsScrollView::pushCardBack() {
    openStylePicker(StyleTab::CardBacks);
}

void SettingsScrollView::pushCardFace() {
    openStylePicker(StyleTab::CardFaces);
}

void SettingsScrollView::enablePreviewButtons(bool enabled) {
    for (MenuItem* button : previewButtons_)
        if (button)
            button->setEnabled(enabled);
}

// The option is stored as shown, while the bridge asks for hidden, hence the negation: a flip to
// true calls both bridge methods with false. The game receives the value as stored.
void SettingsScrollView::pushBar() {
    const bool shown = flip(keys::SettingBar);
    bridge().changeStatusBarHidden(!shown);
    bridge().setStatusBarHidden(!shown);
    tell(&GameEngine::pushActivateStatusBar, shown);
    tell(&MenuController::pushActivateStatusBar);
    tell(&Settings::updateRotation);
}

void SettingsScrollView::pushPoints() {
    flip(keys::SettingPointsRealEnabled);
    tell(&MenuController::pushPointsReal);
}

// Mind the crossed names: this one flips SettingPointsEnabled and calls the menu's pushPoints(),
// while pushPoints() above flips SettingPointsRealEnabled and calls pushPointsReal().
void SettingsScrollView::pushScoreTime() {
    tell(&MenuController::pushPoints, flip(keys::SettingPointsEnabled));
}

// The menu gets no value, so it has to be told after the flip, which happens in the first call
// even without a live game.
void SettingsScrollView::pushLefti() {
    tell(&GameEngine::pushLeftHand, flip(keys::SettingLeft));
    tell(&MenuController::pushLeftHand);
}

void SettingsScrollView::pushParallax() {
    // Flipped once and kept, since a second flip() for the second screen would undo the first.
    const bool on = flip(keys::SettingParallax);
    tell(&GameEngine::pushParallax, on);
    tell(&MenuController::pushParallax, on);
}

void SettingsScrollView::pushAnimation() {
    tell(&GameEngine::pushAnimation, flip(keys::SettingAnimation));
}

// The tag is stored first, because neither the redraw nor pushAblageStyle() is given the new
// style.
void SettingsScrollView::pushAblage(const Node& button) {
    ui::playClick();
    store().set(keys::SettingAblage, button.tag());
    showStoredValues();
    tell(&GameEngine::pushAblageStyle);
}

} // namespace tablebright
