// The style picker's grid of thumbnails. A tap stores the choice and applies it to the game at once.
#pragma once

#include "settings/styles/StyleCatalogue.h"
#include "ui/ScrollList.h"

namespace tablebright {

/// Shows one tab for as long as it lives. A cell's name is its number.
class StyleScrollView : public ui::ScrollList, public LiveInstance<StyleScrollView> {
public:
    explicit StyleScrollView(StyleTab tab);
    static std::unique_ptr<StyleScrollView> createScene(StyleTab tab);

    /// Scrolls to the current choice.
    void updateOffset();
    void updateRotation();

    void pushSelectBackground(MenuItem& cell);
    void pushSelectCardBack(MenuItem& cell);
    void pushSelectCardFace(MenuItem& cell);

    /// The photo that the player went to pick has arrived.
    void updateFromPicker();
    /// Makes the photo cell show the stored photo, if that is the background.
    void UpdateCostumImage();

private:
    void addSelectionFrame();
    void addCell(const StyleCell& cell);
    void addGalleryCaption();
    void addNotes();
    void choose(MenuItem& cell);
    int storedChoice() const;

    StyleTab tab_;
    const StyleGridLook& look_;
    Ref<Sprite> selection_;
    Ref<MenuItem> photoCell_;
    Ref<Node> photoThumbnail_;
    bool photoRequested_ = false;
};

} // namespace tablebright
