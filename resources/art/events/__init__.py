"""The pictures of the seasonal events."""
