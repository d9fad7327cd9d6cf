// Asks the player to rate the app. The activity decides when.
#pragma once

#include "screen/popups/ModalPopup.h"

namespace tablebright {

class RatingPopup : public ModalPopup {
public:
    RatingPopup(const MenuItem::Callback& onClose, MenuItem::Callback onRate);

    MenuItem& ratingCloseButton;
    MenuItem& rateButton;

private:
    void decorateRateButton();
};

} // namespace tablebright
