// Replaced by the window framework sources.
