// The hall of fame's medals, four to a row. More than three rows scroll.
#pragma once

#include "challenges/events/Medals.h"
#include "ui/ScrollList.h"

namespace tablebright {

/// A child of the board that it fills. It tells taps from drags itself, so that a drag may begin on a medal
/// and a medal outside the board takes no tap.
class MedalWall : public ui::ScrollList {
public:
    /// `firstMedal` is where the top left medal stands while the wall is at rest, in the board's coordinates.
    MedalWall(const std::vector<Medal>& medals, Size board, Vec2 firstMedal);

    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { ScrollList::touchEnded(touch); }

private:
    struct Exhibit {
        Sprite* sprite;
        int year;
    };

    void addMedal(const Medal& medal);
    void addPlaceholder();
    void update() override;
    void hideMedalsOffTheBoard();
    void selectMedal(const Exhibit& medal);

    Rect board_;
    Vec2 firstMedal_;
    bool scrolls_;
    std::vector<Exhibit> exhibits_;
};

} // namespace tablebright
