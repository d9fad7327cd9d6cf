// The statistics screen: the frame around the list of figures, and their reset.
#pragma once

#include "ui/Engine.h"

namespace tablebright {

class StatistikScrollView;

/// Created closed, and kept from one opening to the next.
class Statistik : public Layer, public LiveInstance<Statistik> {
public:
    Statistik();
    static std::unique_ptr<Statistik> createScene() { return std::make_unique<Statistik>(); }

    bool isOpen() const { return frame_.isVisible(); }
    void openStatistik();
    /// Does nothing to a closed screen.
    void pushCloseStatistics();
    /// A tap beside the frame does not close it.
    void pushCloseStatisticsBig() {}
    void updateRotation();

    /// Swaps the Reset button for NO and OK, until one of them is pressed.
    void openDelete();
    void sureNo();
    void sureYes();

private:
    MenuItem& addButton(std::string_view picture, float x, void (Statistik::*handler)());
    void addResetCaption();
    void showConfirmation(bool shown);

    /// Never seen itself; its picture only gives the screen its size.
    Sprite& frame_;
    StatistikScrollView& list_;
    MenuItem& doneButton_;
    MenuItem& resetButton_;
    MenuItem& noButton_;
    MenuItem& okButton_;
};

} // namespace tablebright
