/*
 * Lays out the statistics button, the two game service buttons and the effects row of the settings
 * list, and handles their taps. createGames() builds the rows from top to bottom through one
 * SectionBuilder. The handlers pass page openings on to MenuController, while pushSound() changes
 * the stored effects level and then brings the display and the sound into line with it.
 */
#include "app/PlatformBridge.h"
#include "app/SoundPlayer.h"
#include "settings/sections/EffectsLevel.h"
#include "settings/sections/Hooks.h"
#include "settings/sections/SectionBuilder.h"
#include "ui/Fonts.h"
#include "ui/Sounds.h"

namespace tablebright {
namespace {

struct ServiceButton {
    const char* textKey;
    const char* icon;
    float right;
    int shadowOpacity;
    RowHandler handler;
};

// One entry makes one button. The first number is its horizontal place in the row, the second the
// opacity of its caption's shadow.
constexpr ServiceButton serviceButtons[] = {
    {"Leaderboards", "MenuIconGP.webp", -41.5f, 140, &SettingsScrollView::pushGameCenter},
    {"Achievements", "MenuIconGP_Ach.webp", 45.5f, 114, &SettingsScrollView::pushGameCenter_Ach},
};

/// Answers the button's caption.
Label& addServiceButton(SectionBuilder& section, const ServiceButton& service) {
    auto& button = section.guardedButton("ButtonBackgroundGreenSettings_Small.webp", {service.right, 85},
                                         0.75f, service.handler);
    const TextStyle style = ui::leftCaptionStyle(ui::normalFont(), 22, {33, 14.5f});
    auto& label =
        button.add<ui::ShadowLabel>({.at = button.center() + Vec2{18, 2}, .z = 1}, localized(service.textKey),
                                    style, ui::Shadow{.opacity = service.shadowOpacity});
    addCaptionIcon(label, service.icon, 37, 1.46f);
    return label;
}

void addEffectsRow(SectionBuilder& section) {
    constexpr float down = 118;
    auto& icon = section.content().add<Sprite>(
        {.at = section.at({-88, down}), .z = 1, .anchor = anchors::left, .scale = 0.25f});
    section.text(localized("Effects"), 13, {-55, down}, anchors::left, {31, 10.5f});
    auto& reduced = section.text(localized("Reduced"), 9, {50, down}, anchors::right, {20, 7});
    section.toggle(down, &SettingsScrollView::pushSound, effectsTogglePicture);
    // The icon has no picture until this callback sets one. It captures the two nodes, which
    // belong to the content, and not the section, which is gone once createGames() returns.
    section.keepCurrent([&icon, &reduced] {
        icon.setPicture(effectsIconPicture());
        reduced.setVisible(storedEffectsLevel() == EffectsLevel::Reduced);
    });
}

// The page is not opened here: showPage travels on to MenuController, after the iCloud data has
// been saved.
void openGameService(const std::function<void()>& showPage) {
    bridge().saveICloudData();
    tell(&MenuController::openGameService, showPage);
}

} // namespace

float SettingsScrollView::createGames(float top) {
    SectionBuilder section(*this, top, "settingsB");
    section.wideButton("statistic", "MenuIconStats.webp", 47, 0.75f, &SettingsScrollView::pushStatistik);
    std::vector<Label*> captions;
    for (const ServiceButton& service : serviceButtons)
        captions.push_back(&addServiceButton(section, service));
    // Both captions must exist before their font sizes can be matched, hence the list.
    ui::matchFontSizes(captions);
    addEffectsRow(section);
    return section.end(196);
}

void SettingsScrollView::pushStatistik() {
    if (settingsArrived())
        tell(&MenuController::pushStatistik);
}

void SettingsScrollView::pushGameCenter() {
    openGameService([] { bridge().showLeaderboard(); });
}

void SettingsScrollView::pushGameCenter_Ach() {
    openGameService([] { bridge().showAchievements(); });
}

void SettingsScrollView::pushSound() {
    // The new level has to be stored first, because everything below reads it back. Reduced still
    // counts as audible; only Off disables the effects.
    storeNextEffectsLevel();
    showStoredValues();
    const bool audible = storedEffectsLevel() != EffectsLevel::Off;
    SoundPlayer::setEnableEffects(audible);
    bridge().setAdsAudioVolume(!audible);
    ui::playClick();
}

} // namespace tablebright
