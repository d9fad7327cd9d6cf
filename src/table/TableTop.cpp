/*
 * Keeps the cards on the layer in step with the board. A new position enters through arrange,
 * which refits the columns, gives each card its pile and row, and sorts the cards by spot; finding
 * a run and stacking the cards both rely on that order. It reports the cards whose spot has
 * changed but does not move them: that is left to restCards or to a flight.
 */
#include "table/TableTop.h"

#include "app/PlatformBridge.h"
#include "table/rules/Rules.h"

#include <algorithm>
#include <utility>

namespace tablebright {
namespace {

std::string placeholderName(Pile pile) {
    const char* kind = isColumn(pile) ? "CardStack" : isFoundation(pile) ? "TypeCardStack" : "FreeCardStack";
    return format("%s%d", kind, numberInKind(pile));
}

std::string placeholderPicture(Pile pile, PlaceholderStyle style) {
    if (style == PlaceholderStyle::Invisible)
        return "totalEmptyCard.webp";
    // Both patterns take the style as a suffix, so a dark foundation on an iPad gets
    // emptyCardAss_dark.webp.
    const char* foundationPicture = bridge().isIPad() ? "emptyCardAss%s.webp" : "emptyCardAssPhone%s.webp";
    return format(isFoundation(pile) ? foundationPicture : "emptyCard%s.webp",
                  style == PlaceholderStyle::Dark ? "_dark" : "");
}

CardRecord::Point toPoint(Vec2 point) {
    return {point.x, point.y};
}

/// The layout divides by this size, so a damaged sheet must not leave it at zero.
Size cardSizeFrom(const Sprite& placeholder) {
    if (placeholder.width() > 0)
        return placeholder.contentSize();
    SpriteFrame usual;
    usual.rect.size = {220, 310};
    usual.density = 1.375f;
    return usual.measure(director().contentScale());
}

} // namespace

TableTop::TableTop(Layer& layer, const Variant& variant, const TableOptions& options)
    : layer_(layer), options_(options), board_(variant.freeCellCount) {
    // Piles count from 1 and their placeholders are added in that order, which lets later loops
    // match the two by counting along.
    for (int number = 1; board_.exists(static_cast<Pile>(number)); ++number)
        placeholders_.push_back(&layer.add<Sprite>(
            {.z = -1, .name = placeholderName(static_cast<Pile>(number))}, "emptyCard.webp"));
    // The size is measured on the plain picture, before the stored style puts another one in its
    // place.
    layout_.card = cardSizeFrom(*placeholders_.front());
    layout_.handSign = variant.handSign;
    layout_.freeCellCount = variant.freeCellCount;
    skinPlaceholders();
}

Card& TableTop::card(Face face) const {
    // The face must be on the table, as the result of the search is used unchecked; createDeck has
    // to come first.
    return **std::ranges::find(cards_, face, &Card::face);
}

Cards TableTop::run(Spot from) const {
    // The spot must hold a card. As the cards are sorted by spot, a run of 3 from row 5 is that
    // card and the two after it.
    const auto first = std::ranges::find(cards_, from, &Card::spot);
    return {first, first + board_.runLength(from)};
}

Sprite& TableTop::topOf(Pile pile) const {
    return board_[pile].empty() ? placeholder(pile) : card(board_[pile].back());
}

void TableTop::createDeck(const Snapshot& snapshot) {
    for (Card* card : std::exchange(cards_, {}))
        card->removeFromParent();
    for (const CardRecord& record : snapshot)
        cards_.push_back(&layer_.add<Card>({}, record.face(), record.cardId, options_.cardBack));
    // The snapshot must make a valid board, or value() throws when the old cards are already gone.
    arrange(toBoard(snapshot, board_.freeCellCount()).value());
}

Cards TableTop::arrange(const Board& board) {
    board_ = board;
    // This must come before the loop below, because it needs the cards' old spots beside the new
    // board.
    fitColumns();
    Cards changed;
    for (const Spot spot : board_.spots()) {
        Card& placed = card(board_.at(spot));
        if (placed.spot() != spot)
            changed.push_back(&placed);
        placed.pile = spot.pile;
        placed.row = spot.row;
    }
    calculateDeckOrder();
    return changed;
}

Snapshot TableTop::snapshot(const Cards& order) const {
    Snapshot snapshot;
    // The records follow the given order and are written in place, so it must not hold more cards
    // than a snapshot has records.
    std::ranges::transform(order, snapshot.begin(), [&](const Card* card) {
        CardRecord record = CardRecord::of(card->face(), card->spot(), card->cardId);
        record.position = toPoint(card->position());
        record.homePortrait = toPoint(layout_.home(card->spot(), TableOrientation::Portrait));
        record.homeLandscape = toPoint(layout_.home(card->spot(), TableOrientation::Landscape));
        return record;
    });
    return snapshot;
}

void TableTop::layOut() {
    // Size and device come first, since the scale and the homes set below depend on them.
    layout_.size = visibleSize();
    layout_.tablet = bridge().isIPad();
    layout_.longPhone = bridge().isIphoneXSettings();
    layer_.setContentSize(layout_.size);
    for (int number = 1; Sprite * placeholder : placeholders_) {
        placeholder->setScale(layout_.cardScale());
        placeholder->setPosition(layout_.home({static_cast<Pile>(number++), 1}));
    }
    restCards();
}

void TableTop::restCards() {
    for (Card* card : cards_) {
        card->calm(layout_.cardScale());
        // Going through the cards in sorted order leaves the higher rows of a column in front.
        card->bringToFront();
        card->setPosition(home(*card));
    }
}

void TableTop::skinPlaceholders() {
    for (int number = 1; Sprite * placeholder : placeholders_)
        placeholder->setPicture(placeholderPicture(static_cast<Pile>(number++), options_.placeholderStyle));
}

void TableTop::calculateDarkShadow() {
    constexpr Color grey{196, 196, 196};
    // White is set as well, to clear the grey from cards that have come free or when the option is
    // off.
    for (Card* card : cards_)
        card->setColor(options_.darkenBlocked && isBlocked(board_, card->spot()) ? grey : colors::white);
}

void TableTop::updateShadows() {
    // On a foundation only the ace at the bottom casts a shadow, so the shadows of a full pile do
    // not add up.
    for (Card* card : cards_)
        card->shadow().setVisible(!isFoundation(card->pile) || card->rank == ace);
}

void TableTop::fitColumns() {
    // The copy keeps the old homes for comparison once the heights have changed.
    const TableLayout before = layout_;
    for (int number = 1; number <= columnCount; ++number)
        layout_.columnHeights[number - 1] = board_.height(column(number));
    for (Card* card : cards_) {
        // A card beyond its pile's new height is leaving, and its flight is started elsewhere. If
        // a column shrinks from 8 to 7, rows 1 to 7 slide to their new spacing and row 8 is passed
        // over.
        const bool stays = card->row <= board_.height(card->pile);
        if (stays && home(*card) != before.home(card->spot())) {
            card->calm(layout_.cardScale());
            card->run(moveTo(flightSeconds, home(*card)));
        }
    }
}

void TableTop::calculateDeckOrder() {
    // Pile and row must be up to date here, as they are what the cards are sorted by.
    std::ranges::sort(cards_, {}, &Card::spot);
    calculateDarkShadow();
}

} // namespace tablebright
