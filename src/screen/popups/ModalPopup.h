// A panel in the middle of the screen, over a veil that takes every other touch.
#pragma once

#include "ui/Engine.h"

namespace tablebright {

/// Stands at the middle of the screen; its contents are placed around the origin.
class ModalPopup : public Node {
protected:
    explicit ModalPopup(MenuItem::Callback onVeilTap);

    /// The popup's text, in the normal font.
    Label& addBody(std::string_view textKey, float fontSize, float y);

    Sprite& panel() const { return panel_; }

private:
    Sprite& panel_;
};

} // namespace tablebright
