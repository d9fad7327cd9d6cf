// The game scene's ways out of the game: sharing it, rating it and visiting the maker's other apps.
#include "screen/MenuController.h"

#include "app/Config.h"
#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "results/Promotion.h"
#include "screen/popups/RatingPopup.h"
#include "ui/Buttons.h"
#include "ui/Sounds.h"

namespace tablebright {
namespace {

struct ShareTexts {
    Edition edition;
    const char* subjectKey;
    const char* bodyKey;
};

// The loop in `pushShare` unpacks the fields by position, so their order in `ShareTexts` matters.
constexpr ShareTexts shareTexts[] = {
    {Edition::Spider, "shareHeadSpi", "shareBodySpi"},
    {Edition::Pyramid, "shareHeadPyr", "shareBodyPyr"},
    {Edition::Klondike, "shareHeadKlo", "shareBodyKlo"},
    {Edition::FreeCell, "shareHeadFre", "shareBodyFre"},
};

// A stored link takes precedence, and the default page serves while none is stored.
std::string shareLink() {
    const std::string link = store().get(keys::LinkVellamor);
    return link.empty() ? config::defaultWebPage : link;
}

} // namespace

void MenuController::pushShare() {
    ui::playClick();
    std::string subject;
    std::string body;
    for (const auto& [edition, subjectKey, bodyKey] : shareTexts) {
        if (isEdition(edition)) {
            subject = localized(subjectKey);
            // The translated body is a format text that takes the link.
            body = "\n" + format(localized(bodyKey), shareLink());
        }
    }
    // If no entry suits the edition, the composer still opens, with an empty subject and body.
    bridge().showMailComposer(subject, body);
    // Reported once the composer has been asked for, without learning whether the player sends
    // anything.
    bridge().reportAchievment(config::GameServiceIds::share, 100, false);
}

void MenuController::pushRateIt() {
    // The game can be rated without the popup, so its button is locked only if there is one.
    if (ratingPopup)
        ui::lockBriefly(ratingPopup->rateButton, *this);
    ui::playClick();
    bridge().openURL(store().get(keys::Link));
}

void MenuController::pushIconKlondike() {
    promote(Edition::Klondike);
}

void MenuController::pushIconFreeCell() {
    promote(Edition::FreeCell);
}

void MenuController::pushIconSpider() {
    promote(Edition::Spider);
}

void MenuController::pushIconSpiderette() {
    // Asks the same function as the fourth tile of `PromoRow`, so the tile's check mark and its
    // tap concern the same app.
    promote(fourthPromotedApp(wexmoorPromo));
}

} // namespace tablebright
