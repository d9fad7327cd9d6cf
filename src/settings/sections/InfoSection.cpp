/*
 * Builds the section with links, the consent switch and the version, and handles its taps. Most
 * rows come from the table linkRows; the consent row is added on its own, because its caption
 * changes with the stored option. Consent is given at once but withdrawn in two steps: pushGDPR()
 * asks, and pushGDPRDisableCallBack() stores the withdrawal. The other handlers pass the tap on to
 * the menu or the bridge.
 */
#include "app/Config.h"
#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "app/ShippedPage.h"
#include "settings/sections/Hooks.h"
#include "settings/sections/SectionBuilder.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"
#include "ui/Sounds.h"

namespace tablebright {
namespace {

using List = SettingsScrollView;

// The defaults describe a plain green button that leaves the app, so a table entry names just what
// differs. `leavesApp` selects the guarded button, which ignores further taps for a moment.
struct LinkRow {
    float down;
    const char* textKey;
    const char* buttonKey;
    RowHandler handler;
    const char* picture = "ButtonBackgroundGreenSmall.webp";
    Size buttonBox{};
    Size box{52, 10.5f};
    bool leavesApp = true;
    /// Bold, and lifted above the stars on its button.
    bool starred = false;
};

constexpr const char* redButton = "ButtonBackgroundRedSmall.webp";
constexpr float consentRow = 140;

// Rows stand 30 apart, and 140 is left free for the consent row. A new entry has to avoid that
// height, since `down` is given by hand and not counted up.
constexpr LinkRow linkRows[] = {
    {.down = 50,
     .textKey = "About",
     .buttonKey = "more",
     .handler = &List::pushAbout,
     .picture = redButton,
     .buttonBox = {47, 13.5f},
     .leavesApp = false},
    {.down = 80,
     .textKey = "rateit",
     .buttonKey = "Rate",
     .handler = &List::pushRateIt,
     .picture = "ButtonBackgroundGreenSmallRate.webp",
     .buttonBox = {47, 13.5f},
     .starred = true},
    {.down = 110,
     .textKey = "GDPR_15",
     .buttonKey = "Open",
     .handler = &List::pushPrivacy,
     .picture = redButton,
     .box = {50, 11}},
    {.down = 170,
     .textKey = "tutorial",
     .buttonKey = "help",
     .handler = &List::pushTutorial,
     .leavesApp = false},
    {.down = 200, .textKey = "Support", .buttonKey = "Email", .handler = &List::pushSupport},
    {.down = 230,
     .textKey = "shareapple",
     .buttonKey = "Share",
     .handler = &List::pushShare,
     .buttonBox = {46, 13.5f}},
    {.down = 260,
     .textKey = "moregames",
     .buttonKey = "Games",
     .handler = &List::pushMoreGames,
     .buttonBox = {46, 13.5f}},
};

void addLinkRow(SectionBuilder& section, const LinkRow& row) {
    section.caption(localized(row.textKey), row.down, row.box);
    const SectionBuilder::Spot spot{55, row.down};
    auto& button = row.leavesApp ? section.guardedButton(row.picture, spot, 0.65f, row.handler)
                                 : section.button(row.picture, spot, 0.65f, row.handler);
    const TextStyle style = row.starred ? ui::captionStyle(ui::boldFont(), 22, row.buttonBox)
                                        : ui::captionStyle(ui::normalFont(), 21, row.buttonBox);
    // The caption of a starred row moves up by 6; the others get a shift of 0 and stay where
    // addCaption() put them.
    ui::addCaption(button, localized(row.buttonKey), style).shift({0, row.starred ? 6 : 0});
}

void addConsentRow(SectionBuilder& section) {
    auto& caption = section.caption("", consentRow);
    // Replaces the scroll target that button() sets, so a drag that starts on this switch does not
    // scroll the list.
    section.toggle(consentRow, &List::pushGDPR, keys::SettingGDPROptIn).setScrollTarget(ScrollTarget::None);
    section.keepCurrent([&caption] {
        caption.setText(localized(store().get(keys::SettingGDPROptIn) ? "ATT_ON" : "GDPR_opt"));
    });
}

// The suffix shows the stored cohort: for a version 1.2, cohort 1 gives "v 1.2.w" and cohort 2
// gives "v 1.2.n". Other values add nothing, and editions other than Klondike count as 0.
std::string versionLine() {
    std::string line = "v " + bridge().getAppVersionNumer();
    const int cohort = isEdition(Edition::Klondike) ? store().get(keys::cohortGroupWinning) : 0;
    if (cohort == 1)
        line += ".w";
    else if (cohort == 2)
        line += ".n";
    return line;
}

} // namespace

// Unlike the other sections, this one returns its lowest text, placed at 320, and not the top for
// a following section.
const Label& SettingsScrollView::createInfo(float top) {
    SectionBuilder section(*this, top, "INFO");
    for (const LinkRow& row : linkRows)
        addLinkRow(section, row);
    addConsentRow(section);
    section.text(versionLine(), 11.5f, {0, 300});
    return section.text(config::makerLine, 13, {0, 320});
}

void SettingsScrollView::pushRateIt() {
    tell(&MenuController::pushRateIt);
}

void SettingsScrollView::pushPrivacy() {
    ui::playClick();
    bridge().openURL(shippedPage(config::privacyPolicyPage));
}

void SettingsScrollView::pushGDPR() {
    // Switching on needs no question. The option is flipped before setGDPRSettings(), which is
    // given no value.
    if (!store().get(keys::SettingGDPROptIn)) {
        flip(keys::SettingGDPROptIn);
        bridge().setGDPRSettings();
        return;
    }
    // From here on the stored option is still true and stays so until the player confirms; a
    // declined question therefore needs nothing undone.
    ui::playClick();
    // A computer shows no ads at all, which the Android text would deny.
    const char* question = bridge().device().androidSystem ? "ATT_Withdraw" : "ATT_Withdraw_Desktop";
    bridge().showPopup(localized("GDPR_opt"), localized(question), localized("AlertYes"),
                       localized("AlertNo"), DialogTag::WithdrawConsent);
}

// Stores the withdrawal, then redraws so that the switch and its caption follow, and then has the
// bridge apply the settings.
void SettingsScrollView::pushGDPRDisableCallBack() {
    store().set(keys::SettingGDPROptIn, false);
    showStoredValues();
    bridge().setGDPRSettings();
}

// Hides the list's children first; layerState is then set to the tutorial before the overlay
// opens.
void SettingsScrollView::pushTutorial() {
    setvisibileChildren(false);
    if (auto* scene = MenuController::sharedInstance()) {
        scene->layerState = LayerState::Tutorial;
        scene->overlays.openTutorial();
    }
}

void SettingsScrollView::pushSupport() {
    ui::playClick();
    bridge().openSupport();
}

void SettingsScrollView::pushShare() {
    tell(&MenuController::pushShare);
}

void SettingsScrollView::pushMoreGames() {
    bridge().openURL(config::moreGamesPage);
}

} // namespace tablebright
