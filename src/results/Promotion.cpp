/*
 * Promotes the sibling apps through a row of four tiles. A tap goes through the screen's handler
 * to `promote`, which starts the app or opens its store page by way of the platform bridge. An
 * empty `PromotedApp` stands for the puzzle app throughout, so test it before reading the edition.
 */
#include "results/Promotion.h"

#include "app/Config.h"
#include "app/PlatformBridge.h"
#include "screen/MenuController.h"

#include <algorithm>

namespace tablebright {
namespace {

bool isInstalled(PromotedApp app) {
    if (!app)
        return bridge().isAppOnDevice(config::puzzleAppIdentifier);
    // An app can have several identifiers, and one match is enough.
    return std::ranges::any_of(config::of(*app).appIdentifiers,
                               [](const char* identifier) { return bridge().isAppOnDevice(identifier); });
}

} // namespace

PromotedApp fourthPromotedApp(bool wexmoorPromo) {
    return wexmoorPromo ? PromotedApp{} : Edition::Pyramid;
}

void promote(PromotedApp app) {
    if (app && isEdition(*app))
        return;
    const char* packageId = app ? config::of(*app).packageId : config::puzzlePackageId;
    if (isInstalled(app))
        bridge().openAppOnDevice(packageId);
    else
        bridge().openMarketURL(packageId);
}

// `addTile` uses `menu_`, so `menu_` must stay declared before `tiles_`. The callbacks hold
// `screen` by reference, so it must outlive them.
PromoRow::PromoRow(MenuController& screen)
    : strip_(add<Sprite>({.scale = 0.9f}, "crossPromoBG.webp")), menu_(add<Menu>({.z = 1})),
      tiles_{&addTile("suitLogo_1.webp", Edition::Klondike, [&screen] { screen.pushIconKlondike(); }),
             &addTile("suitLogo_2.webp", Edition::Spider, [&screen] { screen.pushIconSpider(); }),
             &addTile("suitLogo_3.webp", Edition::FreeCell, [&screen] { screen.pushIconFreeCell(); }),
             &addTile("suitLogo_4.webp", fourthPromotedApp(screen.wexmoorPromo),
                      [&screen] { screen.pushIconSpiderette(); })} {}

MenuItem& PromoRow::addTile(std::string_view picture, PromotedApp app, MenuItem::Callback callback) {
    auto& tile = menu_.add<MenuItem>({}, picture, std::move(callback));
    // The check mark is chosen once, when the row is built, and does not follow a later
    // installation.
    tile.add<Sprite>({.at = Vec2{tile.width(), 0}, .z = 1},
                     isInstalled(app) ? "checkGreen.webp" : "checkGrey.webp");
    return tile;
}

void PromoRow::place(const ScreenLayout& layout) {
    const bool upright = layout.landscape();
    setPosition(parent()->center() + (upright ? Vec2{-220, 5} : Vec2{0, 229}));
    strip_.setRotation(upright ? 90 : 0);
    const Vec2 step = upright ? Vec2{0, -60} : Vec2{64, 0};
    // Starting one and a half steps back centres the four tiles: x is -96, -32, 32 and 96 in
    // portrait.
    Vec2 at = step * -1.5f;
    for (MenuItem* tile : tiles_) {
        tile->setPosition(at);
        at += step;
    }
}

} // namespace tablebright
