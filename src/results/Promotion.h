// The maker's other apps, as the game promotes them.
#pragma once

#include "app/Edition.h"
#include "screen/layout/ScreenLayout.h"
#include "ui/Engine.h"

#include <array>

namespace tablebright {

class MenuController;

/// An edition of this game or, when empty, the maker's puzzle app.
using PromotedApp = std::optional<Edition>;

PromotedApp fourthPromotedApp(bool wexmoorPromo);
/// Starts the app when it is installed and opens its store page otherwise. No edition promotes itself.
void promote(PromotedApp app);

/// The won panel's strip of four tiles, each checked when its app is installed.
class PromoRow : public Node {
public:
    explicit PromoRow(MenuController& screen);

    /// Above the middle of its parent in portrait, to its left in landscape.
    void place(const ScreenLayout& layout);

private:
    MenuItem& addTile(std::string_view picture, PromotedApp app, MenuItem::Callback callback);

    Sprite& strip_;
    Menu& menu_;
    std::array<MenuItem*, 4> tiles_;
};

} // namespace tablebright
