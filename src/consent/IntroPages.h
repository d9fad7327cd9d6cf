// The two pages that introduce the game once the player has given consent.
#pragma once

#include "ui/Engine.h"

namespace tablebright {

/// A text, a picture, page dots and arrows, laid out around this node's position.
class IntroPages : public Node {
public:
    enum class Page { First, Second };

    IntroPages();

    /// The height of the arrows, and of the popup's button between them, in the current orientation.
    static float buttonRow();

    void showPage(Page page);
    void placeArrows();

private:
    void addCaptions();
    Sprite& addDot(float x);
    MenuItem& addArrow(Page target);

    Label& text_;
    Sprite& picture_;
    /// Names the parts of the second picture.
    Node& captions_;
    Sprite& firstDot_;
    Sprite& secondDot_;
    MenuItem& previousArrow_;
    MenuItem& nextArrow_;
};

} // namespace tablebright
