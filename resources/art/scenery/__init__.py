"""The table backgrounds, and the landscape kit that the event postcards share."""
