// Placeholder until this room has sources.
