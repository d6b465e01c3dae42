// The lit picture made small: file-manager thumbnails now, a picture chooser's previews later.
#pragma once

#include <QImage>

class CMapStringToOb;

// Thumbnail sizes a caller may ask for; a file manager asks for 128 or 256, rarely more.
constexpr int kMinThumbnailSize = 16, kMaxThumbnailSize = 1024;

// The lit picture of pegs scaled down to fit size x size with its aspect kept: size wide and less high, since
// the canvas is wider than high. From a size of kCanvasWidth up, the whole canvas unscaled: a thumbnail is
// never larger than the picture. Pegs of an unknown kind are left out, as the export does. size must lie in
// [kMinThumbnailSize, kMaxThumbnailSize]. Needs no display.
QImage DrawThumbnail(const CMapStringToOb& pegs, int size);
