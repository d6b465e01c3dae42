// Resource helpers; replaced by the art loader.
