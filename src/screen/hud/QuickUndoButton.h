// The undo button in the lower corner, for while the bar is collapsed.
#pragma once

#include "screen/layout/ScreenLayout.h"
#include "ui/Engine.h"

namespace tablebright {

class QuickUndoButton : public MenuItem {
public:
    QuickUndoButton(const ScreenLayout& layout, Callback callback);

    void place();
    /// Fades in when it was hidden, and goes at once.
    void setOffered(bool offered);
    void setAutoFace(bool on);

    /// The player's option. As the Auto button it comes without being asked for.
    bool quickUndoEnabled = false;

private:
    float restScale() const { return layout_.tablet ? 0.63f : 0.9f; }

    const ScreenLayout& layout_;
    Ref<Label> autoCaption_;
};

} // namespace tablebright
