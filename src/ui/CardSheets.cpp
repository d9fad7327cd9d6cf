#include "ui/CardSheets.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "ui/Engine.h"

namespace tablebright::ui {
namespace {

constexpr int defaultCardFace = 10;

std::string deckSheet(int cardFace) {
    return format("Kartendeck_%d.plist", cardFace);
}

} // namespace

int storedCardFace() {
    const int cardFace = store().get(keys::SettingCardFace);
    return bridge().existFile(deckSheet(cardFace)) ? cardFace : defaultCardFace;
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
    pictures().loadSheet(deckSheet(cardFace));
}

void reloadCardSheets() {
    // Loading before the textures are freed spares decoding a sheet that no sprite happens to show.
    pictures().dropFrames();
    loadCardSheets();
    pictures().dropUnusedTextures();
}

} // namespace tablebright::ui
