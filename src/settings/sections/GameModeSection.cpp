/*
 * Builds the section that chooses the game variant, the card count and, in some editions, Vegas or
 * hearts options. rowsOf() describes what differs between the editions, and createGameMode() turns
 * that into rows. A tap writes to the store and then redraws the list, tells the running game, or
 * both. The closures handed to keepCurrent() read the store again instead of keeping a value.
 * GameMode, SettingSuits and oldSettingSuits together decide which count is highlighted and
 * whether it can be changed.
 */
#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "settings/sections/Hooks.h"
#include "settings/sections/SectionBuilder.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"
#include "ui/NumberText.h"
#include "ui/Sounds.h"

namespace tablebright {
namespace {

constexpr int firstVariant = 1;
constexpr int secondVariant = 2;
constexpr float countRow = 120;
constexpr int dimmed = 127;

// `count` is compared with the stored value, while `digit` is what the player sees: in Klondike
// the button showing 3 is the chosen one when the store holds 4.
struct CountButton {
    int count;
    RowHandler handler;
    float right;
    const char* digit;
    const char* chosenPicture = "SuitButtonSel.webp";
    const char* otherPicture = "SuitButtonDeSel.webp";
    float digitSize = 22;
    float digitShift = 0;
};

constexpr CountButton plainCounts[] = {
    {1, &SettingsScrollView::pushcardsOne, 20, "1"},
    {2, &SettingsScrollView::pushcardsTwo, 50, "2"},
    {4, &SettingsScrollView::pushcardsFour, 80, "4"},
};

constexpr CountButton drawCounts[] = {
    {2, &SettingsScrollView::pushcardsTwo, 27, "1", "Draw1.webp", "Draw1Dis.webp", 20, -14},
    {4, &SettingsScrollView::pushcardsFour, 72, "3", "Draw3.webp", "Draw3Dis.webp", 20, -17},
};

struct EditionRows {
    std::string firstVariantName;
    std::string secondVariantName;
    const char* countKey;
    std::span<const CountButton> counts;
    float height;
};

// An edition without a count returns an empty span and a null countKey, so the count row may be
// built only after checking that counts is not empty.
EditionRows rowsOf(Edition edition) {
    switch (edition) {
        case Edition::Klondike:
            return {localized("FirstStartHeadKlondik") + "*", "Yukon*", "drawmode", drawCounts, 230};
        case Edition::Spider: return {"Spider*", "Spiderette*", "Cards", plainCounts, 185};
        case Edition::Pyramid: return {"Pyramid*", "Tri-Peaks*", nullptr, {}, 130};
        case Edition::FreeCell: break;
    }
    return {"FreeCell*", localized("EasyMode"), "freecells", plainCounts, 160};
}

/// In these editions the second variant and the challenges bring a count of their own.
bool countCanBeForced() {
    return isKlondikeOrFreeCell(storedEdition());
}

// Holds in Klondike and FreeCell while the second variant is stored; chooseCount() then ignores
// taps and the row's texts are dimmed.
bool countLocked() {
    return countCanBeForced() && store().get(keys::GameMode) == secondVariant;
}

// A 4 is chosen if either key holds it, while a 2 needs both to agree. In Klondike with
// SettingSuits at 2 and oldSettingSuits at 4, the button for 4 is highlighted and the one for 2 is
// not. Where no count can be forced, `own` equals `current` and SettingSuits alone decides.
bool countChosen(int count) {
    const int current = store().get(keys::SettingSuits);
    const int own = countCanBeForced() ? store().get(keys::oldSettingSuits) : current;
    if (count == 4)
        return current == 4 || own == 4;
    return current == count && (count == 1 || own == count);
}

void addVariants(SectionBuilder& section, const EditionRows& rows) {
    constexpr float aside = 45;
    auto& first =
        section.button("gameVarianteOne.webp", {-aside, 60}, 0.63f, &SettingsScrollView::pushGameModeOne);
    auto& second =
        section.button("gameVarianteTwo.webp", {aside, 60}, 0.63f, &SettingsScrollView::pushGameModeTwo);
    auto& firstName = section.text(rows.firstVariantName, 10, {-aside, 94});
    auto& secondName = section.text(rows.secondVariantName, 10, {aside, 94});
    // Created without a position, as keepCurrent() runs its closure at once and moves the frame
    // onto the chosen button.
    auto& frame = section.content().add<Sprite>({.z = 6}, "selectedFrame.webp");
    section.keepCurrent([&first, &second, &firstName, &secondName, &frame] {
        constexpr Color chosen{42, 122, 255};
        const bool firstChosen = store().get(keys::GameMode) == firstVariant;
        frame.setPosition((firstChosen ? first : second).position());
        firstName.setColor(firstChosen ? chosen : colors::white);
        secondName.setColor(firstChosen ? colors::white : chosen);
    });
}

/// A locked row dims its texts; its buttons follow only once the player has tapped a variant.
void addCountRow(SectionBuilder& section, const EditionRows& rows, const bool& variantTapped) {
    auto& caption = section.caption(localized(rows.countKey) + "*", countRow, {45, 10.5f});
    section.keepCurrent([&caption] { caption.setOpacity(countLocked() ? dimmed : 255); });
    for (const CountButton& choice : rows.counts) {
        auto& button = section.button(choice.otherPicture, {choice.right, countRow}, 0.7f, choice.handler);
        auto& digit = button.add<Label>({.at = button.center() + Vec2{choice.digitShift, 0}, .z = 1},
                                        choice.digit, ui::captionStyle(ui::normalFont(), choice.digitSize));
        // The closure outlives `rows`, but `choice` refers to an element of the constant arrays
        // above, so the reference stays valid. `variantTapped` is captured by reference too,
        // because a tap changes the list's member long after this closure is made.
        section.keepCurrent([&button, &digit, &choice, &variantTapped] {
            button.setPicture(countChosen(choice.count) ? choice.chosenPicture : choice.otherPicture);
            button.setOpacity(countLocked() && variantTapped ? dimmed : 255);
            digit.setOpacity(countLocked() ? dimmed : 255);
        });
    }
}

// Hearts can be switched only while SettingSuits is 1. The closure tests this at each redraw, so
// choosing another count disables the switch but leaves the stored SettingHearts as it was.
void addHeartsRow(SectionBuilder& section) {
    auto& toggle = section.toggleRow({"Hearts", keys::SettingHearts, &SettingsScrollView::pushHearts}, 150);
    section.keepCurrent([&toggle] {
        const bool oneSuit = store().get(keys::SettingSuits) == 1;
        toggle.setEnabled(oneSuit);
        toggle.setOpacity(oneSuit ? 255 : 150);
    });
}

// Copies both Vegas keys to their challenge counterparts before telling the game, so that the
// pairs agree by the time pushDarkenRow() runs.
void applyVegasOptions() {
    store().set(keys::SettingDarkenRowChallengeTemp, store().get(keys::SettingDarkenRow));
    store().set(keys::SettingGesamtVegasChallengeTemp, store().get(keys::SettingGesamtVegas));
    tell(&GameEngine::pushDarkenRow);
}

} // namespace

float SettingsScrollView::createGameMode(float top) {
    SectionBuilder section(*this, top, "GAMEMODE", {100, 14.5f});
    const EditionRows rows = rowsOf(edition_);
    addVariants(section, rows);
    if (!rows.counts.empty())
        addCountRow(section, rows, variantTapped_);
    if (edition_ == Edition::Klondike)
        addVegasRows(section);
    if (edition_ == Edition::Spider)
        addHeartsRow(section);
    section.footnote(rows.height - 12);
    return section.end(rows.height);
}

void SettingsScrollView::addVegasRows(SectionBuilder& section) {
    // The Klondike edition keeps its Vegas option under the key that darkens cards in the others.
    constexpr ToggleRow rows[] = {
        {"VegasScore", keys::SettingDarkenRow, &SettingsScrollView::pushVegas},
        {"VegasGesamt", keys::SettingGesamtVegas, &SettingsScrollView::pushGesamtVegas},
    };
    // The rows land at 150 and 180, which leaves the reset button its place at 207.
    section.toggleRows(rows, 150);

    constexpr float resetRow = 207;
    auto& reset = section.guardedButton("ButtonBackgroundGreenSmall.webp", {-64, resetRow}, 0.52f,
                                        &SettingsScrollView::pushReset);
    ui::addCaption(reset, localized("Reset"), ui::captionStyle(ui::normalFont(), 19, {52, 13.5f}));
    // Starts empty and is filled by showVegasTotal() right after; the member is kept so that the
    // total can be rewritten later.
    vegasTotal_ = section.text("", 11, {-34, resetRow}, anchors::left);
    showVegasTotal();
}

void SettingsScrollView::pushGameModeOne() {
    ui::playClick();
    chooseVariant(firstVariant);
}

void SettingsScrollView::pushGameModeTwo() {
    ui::playClick();
    if (edition_ == Edition::FreeCell)
        pushcardsFour();
    chooseVariant(secondVariant);
}

// variantTapped_ has to be set before showStoredValues(), since the count buttons dim only when it
// is true and the count is locked.
void SettingsScrollView::chooseVariant(int gameMode) {
    store().set(keys::GameMode, gameMode);
    store().set(keys::isSpiderette, gameMode == secondVariant);
    variantTapped_ = true;
    showStoredValues();
}

// A locked count returns before the click sound and the writes. Whoever wants a certain count
// along with the second variant must therefore set it before chooseVariant() stores that variant.
void SettingsScrollView::chooseCount(int count) {
    if (countLocked())
        return;
    ui::playClick();
    // Both keys get the same value, so countChosen() afterwards highlights this count and no
    // other.
    store().set(keys::SettingSuits, count);
    store().set(keys::oldSettingSuits, count);
    showStoredValues();
    tell(&GameEngine::pushThreeCardMode, count);
}

void SettingsScrollView::pushHearts() {
    flip(keys::SettingHearts);
    tell(&GameEngine::pushHearts);
}

// Keeps the total from staying on without Vegas: with both on, a tap clears both; with both off,
// it turns on Vegas alone.
void SettingsScrollView::pushVegas() {
    if (store().get(keys::SettingDarkenRow) && store().get(keys::SettingGesamtVegas))
        flip(keys::SettingGesamtVegas);
    flip(keys::SettingDarkenRow);
    applyVegasOptions();
}

// The other half of that rule: with both off, a tap turns both on; with both on, it clears the
// total and leaves Vegas on.
void SettingsScrollView::pushGesamtVegas() {
    if (!store().get(keys::SettingDarkenRow))
        flip(keys::SettingDarkenRow);
    flip(keys::SettingGesamtVegas);
    applyVegasOptions();
}

// Asks the question and clears nothing yet; the clearing is done in resetVegasTotal().
void SettingsScrollView::pushReset() {
    ui::playClick();
    bridge().showPopup(localized("ResetVegasHead"), localized("ResetVegasBody"),
                       localized("ResetVegasButton1"), localized("ResetVegasButton2"), DialogTag::ResetVegas);
}

void SettingsScrollView::resetVegasTotal() {
    store().set(keys::gesamtVegas, 0);
    store().set(keys::resetVegas, true);
    if (vegasTotal_)
        vegasTotal_->setText("0");
}

// The label is made in addVegasRows(), which createGameMode() calls for Klondike alone, hence the
// check for the other editions.
void SettingsScrollView::showVegasTotal() {
    if (vegasTotal_)
        vegasTotal_->setText(ui::signedNumber(store().get(keys::gesamtVegas)));
}

} // namespace tablebright
