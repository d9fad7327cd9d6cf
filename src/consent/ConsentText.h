// One page of the consent popup: a column of paragraphs and links.
#pragma once

#include "ui/Engine.h"

namespace tablebright {

/// Written from the top down. Its position is the middle of the column; each gap counts from the lower edge
/// of the element before.
class ConsentText : public Node {
public:
    enum class Print { Normal, Dim, Small };

    struct Underline {
        /// Of the link's width.
        float length = 1.02f;
        int opacity = 235;
        Vec2 anchor = anchors::top;
        bool shown = true;
    };

    struct Link {
        std::string text;
        MenuItem::Callback callback;
        Underline underline{};
        Print print = Print::Normal;
        float x = 0;
    };

    ConsentText();

    /// The gap ends at the paragraph's top.
    Label& addParagraph(float gap, std::string_view key, Print print = Print::Normal);
    /// The gap ends at the link's middle.
    void addLink(float gap, Link link);

    /// Where the next gap starts.
    float bottom() const { return bottom_; }
    void continueAt(float y) { bottom_ = y; }
    /// The paragraphs' heights as they are seen, summed up.
    float textHeight() const { return textHeight_; }

private:
    Menu& links_;
    float bottom_ = 0;
    float textHeight_ = 0;
};

} // namespace tablebright
