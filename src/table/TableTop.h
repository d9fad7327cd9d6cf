// What lies on the table: the placeholders and the 52 cards, kept in step with the position they show.
#pragma once

#include "table/Card.h"
#include "table/TableOptions.h"
#include "table/rules/History.h"
#include "table/rules/TableLayout.h"

namespace tablebright {

class TableTop {
public:
    /// Adds the placeholders to `layer`; they have no place before the first `layOut`.
    TableTop(Layer& layer, const Variant& variant, const TableOptions& options);

    Layer& layer() const { return layer_; }
    const TableOptions& options() const { return options_; }
    const TableLayout& layout() const { return layout_; }
    const Board& board() const { return board_; }

    /// Sorted by pile, then row.
    const Cards& cards() const { return cards_; }
    Card& card(Face face) const;
    /// The card at `from` and those on it.
    Cards run(Spot from) const;
    /// The pile must exist.
    Sprite& placeholder(Pile pile) const { return *placeholders_[static_cast<int>(pile) - 1]; }
    const std::vector<Sprite*>& placeholders() const { return placeholders_; }
    /// The pile's top card, or its placeholder while it is empty.
    Sprite& topOf(Pile pile) const;
    Vec2 home(const Card& card) const { return layout_.home(card.spot()); }

    /// Replaces the cards by those of a legal position.
    void createDeck(const Snapshot& snapshot);
    /// Gives every card its pile and row in `board`, without moving it, and answers those that changed.
    /// The other cards of a column that has to close up, or has room again, slide to their new homes.
    Cards arrange(const Board& board);
    Snapshot snapshot(const Cards& order) const;

    /// Measures the visible area and puts everything in its place.
    void layOut();
    /// Ends every flight: each card stands on its home.
    void restCards();
    void skinPlaceholders();
    /// Greys the blocked cards while that option is on.
    void calculateDarkShadow();
    /// A foundation casts one shadow, its ace's.
    void updateShadows();

private:
    void fitColumns();
    void calculateDeckOrder();

    Layer& layer_;
    const TableOptions& options_;
    TableLayout layout_;
    Board board_;
    Cards cards_;
    /// In the order of their piles.
    std::vector<Sprite*> placeholders_;
};

} // namespace tablebright
