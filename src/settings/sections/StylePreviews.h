// The small pictures of the chosen background, card back and deck in the settings list.
#pragma once

#include "ui/Engine.h"

namespace tablebright {

/// Three framed pictures, one below the other, placed by the middle of the first.
class StylePreviews : public Node {
public:
    static constexpr float spacing = 40;

    StylePreviews();

    /// Loads the background anew only when it has changed, as it may be a large photo.
    void refresh();

private:
    void showBackground();
    void showPhoto();
    void showCards();

    Sprite& background_;
    Sprite& backgroundFrame_;
    Sprite& cardBack_;
    Sprite& cardFace_;
    int shownBackground_ = 0;
};

} // namespace tablebright
