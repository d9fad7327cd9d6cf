// Asks, once in a game, whether the remaining cards should fly home by themselves.
#pragma once

#include "screen/popups/ModalPopup.h"

namespace tablebright {

class AutoCompletePopup : public ModalPopup {
public:
    AutoCompletePopup(MenuItem::Callback onNo, MenuItem::Callback onYes);

    void place();

    MenuItem& autoNoButton;
    MenuItem& autoYesButton;

private:
    MenuItem& addAnswer(float x, std::string_view picture, std::string_view textKey,
                        MenuItem::Callback callback);

    Label& autoBody_;
    Sprite& autoImage_;
};

} // namespace tablebright
