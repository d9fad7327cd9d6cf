/*
 * Checks where cards lie on the table and which pile a dropped card goes to. The expected places
 * are mostly relations, such as a foundation standing over a column, so they hold for whatever
 * size the layout works out. The drop test uses the same layout to place the dragged card.
 */
#include "table/rules/TableLayout.h"

#include "harness/Positions.h"
#include "table/rules/DropTarget.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

using engine::Vec2;

constexpr TableLayout phone{.size = {320, 480}, .card = {100, 150}};

TEST(TableLayout, CardSizeFollowsTheWidthOfEachOrientation) {
    const auto portrait = phone.calculateCardSize(TableOrientation::Portrait);
    const auto landscape = phone.calculateCardSize(TableOrientation::Landscape);
    // Eight cards of 40.75 points and nine gaps of -0.66 fill the width of 320; a negative gap
    // means that neighbours overlap slightly.
    EXPECT_NEAR(portrait.scale, 0.407456, 1e-5);
    EXPECT_NEAR(portrait.gap, -0.66276, 1e-4);
    EXPECT_NEAR(landscape.scale, 0.340885, 1e-5);
    EXPECT_NEAR(landscape.gap, 7.98424, 1e-4);
}

TEST(TableLayout, TheHandDecidesWhichSideTheFoundationsAreOn) {
    TableLayout left = phone;
    left.handSign = -1;
    for (int number = 1; number <= 4; ++number) {
        // Foundation 1 stands over column 1 and free cell 1 over column 8; for the left hand the
        // two change places.
        const float near = phone.home({column(number), 1}).x;
        const float far = phone.home({column(9 - number), 1}).x;
        EXPECT_NEAR(phone.home({foundation(number), 5}).x, near, 1e-3);
        EXPECT_NEAR(phone.home({freeCell(number), 1}).x, far, 1e-3);
        EXPECT_NEAR(left.home({foundation(number), 5}).x, far, 1e-3);
        EXPECT_NEAR(left.home({freeCell(number), 1}).x, near, 1e-3);
    }
}

TEST(TableLayout, LandscapeCentresAnyNumberOfFreeCells) {
    for (const int cells : {1, 2, 4}) {
        const TableLayout layout{.size = {480, 320}, .card = phone.card, .freeCellCount = cells};
        // The first and last cell lie equally far from the middle at 170. With one cell both terms
        // are the same.
        EXPECT_NEAR(layout.home({freeCell(1), 1}).y + layout.home({freeCell(cells), 1}).y, 2 * 170, 1e-3);
    }
}

TEST(DropTarget, PrefersCardsAndThenTheNearerPile) {
    const Board board = Position{{"5H", "6S", "KD 6C", "", "", "9S"}}.board();
    const auto dropAt = [&](Spot spot, Vec2 offset) {
        // home() gives the middle of a card, while the rectangle starts at its corner, hence the
        // half size taken off.
        const engine::Size size = phone.card * phone.cardScale();
        return dropTarget(board, phone, {column(1), 1}, {phone.home(spot) + offset - size.center(), size});
    };
    EXPECT_EQ(dropAt({column(2), 1}, {10, 0}), column(2));
    EXPECT_EQ(dropAt({column(2), 2}, {10, 0}), column(3)) << "nearer in one axis only";
    // The card lies nearer to the empty column 4, but the 6C in column 3 can take the 5H and wins.
    EXPECT_EQ(dropAt({column(4), 1}, {-5, 0}), column(3));
    EXPECT_EQ(dropAt({column(5), 1}, {-5, 0}), column(4));
    // The 9S cannot take a 5H, so the empty neighbour gets it.
    EXPECT_EQ(dropAt({column(6), 1}, {-5, 0}), column(5));
    EXPECT_EQ(dropAt({column(2), 6}, {}), std::nullopt);
}

} // namespace
} // namespace tablebright::test
