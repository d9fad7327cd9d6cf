// The scrolling column of figures inside the statistics screen.
#pragma once

#include "app/Edition.h"
#include "ui/ScrollList.h"

namespace tablebright {

struct StatisticsRow;
struct StatisticsSection;

class StatistikScrollView : public ui::ScrollList, public LiveInstance<StatistikScrollView> {
public:
    /// The list stands at the origin of a frame of this size.
    explicit StatistikScrollView(Size frame);

    /// Builds the rows from the store. The scroll position stays.
    void openStatistik();
    void closeStatistik();
    /// The list looks the same either way up.
    void updateRotation() {}

private:
    void addSection(const StatisticsSection& section);
    void addHeader(const StatisticsSection& section);
    void addRow(const StatisticsRow& row, float y);
    void addHighlightedRow(const StatisticsRow& row, float y);
    Label& addRowCaption(std::string_view text, float boxWidth, float y);
    Label& addRowValue(std::string_view text, float y);
    void addDividerUnder(float rowY);

    Edition edition_;
    float frameWidth_;
    float middle_ = frameWidth_ / 2;
};

} // namespace tablebright
