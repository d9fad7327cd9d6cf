/*
 * Turns the stored card face and back into ones that can be drawn, and loads the sheets for them.
 * The stored deck and the one passed to the loader go through the same test, so a bad number ends
 * as the default deck either way.
 */
#include "ui/CardSheets.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "ui/Engine.h"

#include <array>
#include <vector>

namespace tablebright::ui {
namespace {

constexpr int defaultCardFace = 10;

std::string deckSheet(int cardFace) {
    return format("Kartendeck_%d.plist", cardFace);
}

/// What the cards take from their deck's sheet.
const std::vector<std::string>& deckFrames() {
    // Built on the first call and kept: 2 extras and 52 faces make 54 names.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all{"cardShadow.webp", "Hinteffect.webp"};
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank)
                all.push_back(faceFrame(rank, suit));
        return all;
    }();
    return names;
}

// Existence is asked before soundness. The default is returned without either test, so deck 10 has
// to be there.
int drawableCardFace(int cardFace) {
    const std::string sheet = deckSheet(cardFace);
    return bridge().existFile(sheet) && pictures().sheetIsSound(sheet, deckFrames()) ? cardFace
                                                                                     : defaultCardFace;
}

} // namespace

std::string faceFrame(int rank, int suit) {
    // Rank 12 and suit 3 give "12_Herz_1.webp"; at() throws for a suit outside 1 to 4.
    constexpr std::array suitWords{"Kreuz", "Pik", "Herz", "Karo"};
    return format("%d_%s_1.webp", rank, suitWords.at(suit - 1));
}

int storedCardFace() {
    return drawableCardFace(store().get(keys::SettingCardFace));
}

int storedCardBack() {
    const int cardBack = store().get(keys::SettingCardBack);
    if (cardBack >= 1 && cardBack <= cardBackCount)
        return cardBack;
    return isEdition(Edition::Spider) ? 2 : 1;
}

void loadCardSheets(int cardFace) {
    pictures().loadSheet("SolitaireSheet.plist");
    pictures().loadSheet("cardBacks.plist");
    pictures().loadSheet(deckSheet(drawableCardFace(cardFace)));
}

void reloadCardSheets() {
    // Loading before the textures are freed spares decoding a sheet that no sprite happens to show.
    pictures().dropFrames();
    // The default argument reads the stored deck anew on this call.
    loadCardSheets();
    pictures().dropUnusedTextures();
}

} // namespace tablebright::ui
