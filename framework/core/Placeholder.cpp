// Replaced by the framework core sources.
