// Replaced by the resource loader.
