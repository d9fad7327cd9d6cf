/*
 * Works out from the scene alone where a touch would land and which screens are showing. Reach
 * gathers the layers that swallow touches, front to back, and takerAt() asks them in turn; whether
 * a button or the table can be reached follows from that. The screens are told by a table of
 * signs, each a question to the MenuController. A Reach holds plain pointers into the scene and
 * must be built again after any change.
 */
#include "robustness/trials/Reach.h"

#include "challenges/events/MedalWall.h"
#include "results/WonPanel.h"
#include "screen/MenuController.h"
#include "screen/popups/AutoCompletePopup.h"
#include "screen/popups/RatingPopup.h"
#include "table/GameEngine.h"
#include "ui/ListWindow.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace tablebright::test {
namespace {

/// Where a player would tap to get at whatever lies behind a panel.
std::array<Vec2, 5> spreadOverScreen() {
    // The middle of both sides and of the far edge, one corner and the centre, set 3 units in from
    // the edges. At 320 by 480 these are (3, 240), (317, 240), (160, 477), (3, 3) and (160, 240).
    const auto [width, height] = visibleSize();
    return {
        {{3, height / 2}, {width - 3, height / 2}, {width / 2, height - 3}, {3, 3}, {width / 2, height / 2}}};
}

/// The table and the lists take every touch, a list's mask those at its height.
bool takes(const Layer& layer, Vec2 point) {
    if (!dynamic_cast<const ui::ListMask*>(&layer))
        return true;
    // Measured in the mask's own space, so it holds wherever the list lies. Only the height
    // counts: a point beside the list but level with it is still taken.
    const float y = layer.convertToNodeSpace(point).y;
    return layer.isShown() && y >= 0 && y <= layer.height();
}

template <class T>
bool sceneHolds() {
    bool found = false;
    // Matches the exact type only; a node of a derived class does not count.
    director().runningScene()->forEachInDrawingOrder([&](Node& node) { found |= typeid(node) == typeid(T); });
    return found;
}

struct ScreenSign {
    const char* name;
    bool (*shows)(const MenuController& screen);
};

using Game = const MenuController&;

// The signs are independent, and several can hold at once, such as the table and the play menu
// over it. A new screen needs an entry here to be seen by shownScreens() and allScreens().
constexpr ScreenSign screenSigns[]{
    {"table", [](Game game) { return game.gameEngine && !game.gameEngine->getEndAnimation(); }},
    {"play menu", [](Game game) { return game.playMenuOpen(); }},
    {"settings", [](Game game) { return game.overlays.settingsOpen(); }},
    {"about page", [](Game game) { return game.layerState == LayerState::SettingsSubPage; }},
    {"style picker", [](Game game) { return game.overlays.stylePickerOpen(); }},
    {"statistics", [](Game game) { return game.overlays.statisticsOpen(); }},
    {"calendar", [](Game game) { return game.overlays.calendarOpen(); }},
    {"events", [](Game game) { return game.overlays.eventsOpen(); }},
    {"hall of fame", [](Game game) { return game.overlays.eventsOpen() && sceneHolds<MedalWall>(); }},
    {"tutorial", [](Game game) { return game.overlays.tutorialOpen(); }},
    {"consent", [](Game game) { return game.overlays.consentOpen(); }},
    {"rating popup", [](Game game) { return game.ratingPopup != nullptr; }},
    {"auto-complete popup", [](Game game) { return game.autoPopup != nullptr; }},
    {"celebration", [](Game game) { return game.gameEngine && game.gameEngine->getGewonnen(); }},
    {"won panel", [](Game game) { return game.wonPanel != nullptr; }},
};

} // namespace

Reach::Reach(Scene& scene) {
    scene.forEachInDrawingOrder([this](Node& node) {
        // Layers in any other touch mode are left out, as they do not keep a touch from those
        // behind.
        if (auto* layer = dynamic_cast<Layer*>(&node); layer && layer->touchMode() == TouchMode::Swallowing)
            listeners_.push_back(layer);
    });
    // Drawing order runs from back to front, but the frontmost layer gets a touch first.
    std::ranges::reverse(listeners_);
}

const Node* Reach::takerAt(Vec2 point) const {
    for (const Layer* layer : listeners_) {
        if (const auto* menu = dynamic_cast<const Menu*>(layer)) {
            // A menu takes a touch only where it has an item; elsewhere the touch passes on to the
            // layers behind.
            if (const MenuItem* item = menu->itemAt(point))
                return item;
        } else if (takes(*layer, point)) {
            return layer;
        }
    }
    return nullptr;
}

std::optional<Vec2> Reach::pointOn(const Node& button) const {
    // This box is upright in world space and may be larger than what can be pressed, so each point
    // is also put to takerAt().
    const Rect box = button.worldBoundingBox();
    const auto [width, height] = visibleSize();
    if (!box.intersects({{}, visibleSize()}))
        return std::nullopt;
    const auto hits = [&](Vec2 point) { return box.contains(point) && takerAt(point) == &button; };
    // The middle of the part that is on the screen.
    const Vec2 middle{std::midpoint(std::max(box.minX(), 0.0f), std::min(box.maxX(), width)),
                      std::midpoint(std::max(box.minY(), 0.0f), std::min(box.maxY(), height))};
    if (hits(middle))
        return middle;
    // A large button such as a veil may have its middle covered by a panel and still be free at
    // the sides. Points outside the button's box are turned down by hits().
    for (const Vec2 point : spreadOverScreen())
        if (hits(point))
            return point;
    return std::nullopt;
}

// Looks only at the direct children of shown menus. Whether something in front covers them is left
// to pointOn().
std::vector<MenuItem*> Reach::shownButtons() const {
    std::vector<MenuItem*> buttons;
    for (const Layer* layer : listeners_)
        if (dynamic_cast<const Menu*>(layer) && layer->isShown())
            for (Node* child : layer->children())
                if (auto* item = dynamic_cast<MenuItem*>(child); item && item->isVisible())
                    buttons.push_back(item);
    return buttons;
}

std::vector<ButtonInReach> Reach::buttons() const {
    std::vector<ButtonInReach> found;
    for (MenuItem* button : shownButtons())
        if (const auto point = pointOn(*button))
            found.push_back({button, *point});
    return found;
}

bool Reach::reachesAnyButton() const {
    // Asks the same as buttons() but stops at the first one found.
    return std::ranges::any_of(shownButtons(),
                               [this](const MenuItem* button) { return pointOn(*button).has_value(); });
}

bool Reach::reachesTable() const {
    const GameEngine* table = GameEngine::sharedInstance();
    // A sample, not a proof: a table that shows only between the five points counts as out of
    // reach.
    return table &&
           std::ranges::any_of(spreadOverScreen(), [&](Vec2 point) { return takerAt(point) == table; });
}

Screens allScreens() {
    // The splash has no sign, since it is recognised by there being no MenuController to ask.
    Screens screens{"splash"};
    for (const ScreenSign& sign : screenSigns)
        screens.insert(sign.name);
    return screens;
}

Screens shownScreens() {
    const MenuController* game = MenuController::sharedInstance();
    if (!game)
        return {"splash"};
    Screens screens;
    for (const ScreenSign& sign : screenSigns)
        if (sign.shows(*game))
            screens.insert(sign.name);
    return screens;
}

} // namespace tablebright::test
