"""Playing cards: the decks, their backs and what lies under and around a card on the table."""
