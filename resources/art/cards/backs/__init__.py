"""Card backs. Their painters take (ctx, *colours) and draw around the middle of the card."""
