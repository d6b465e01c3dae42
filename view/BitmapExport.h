// The lit picture as a file: the BMP layout files already in people's hands have, and PNG of the same pixels.
#pragma once

#include "SafeSave.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

// Compression codes of the bitmap header; only BI_RGB is ever written.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;

// The canvas is exported at 24 bits per pixel, 4-byte aligned rows: 1,924 bytes for 641 pixels.
constexpr int kDibBitCount = 24;
constexpr int kBitmapInfoHeaderSize = 40;
constexpr int kBitmapFileHeaderSize = 14;

// Shown with the warning icon when the picture cannot be turned into a file or the file cannot be created.
inline constexpr char kSaveBitmapErrorText[]
    = QT_TRANSLATE_NOOP("Texts", "There was an error saving the bitmap!");
// The same when the file is to blame, %1 the file error's text: which file, and why.
inline constexpr char kSaveBitmapErrorWhyText[]
    = QT_TRANSLATE_NOOP("Texts", "There was an error saving the bitmap! %1");

// One packed block: a 40-byte BITMAPINFOHEADER, no colour table, then 24-bit BGR rows, bottom row first,
// each padded to a multiple of 4 bytes. std::nullopt for a null image or BI_BITFIELDS, which has no
// meaning at 24 bits.
std::optional<std::vector<std::uint8_t>> CreateDibFromBitmap(
    const QImage& bitmap, std::uint32_t compression = kBiRgb);

// The whole file: 14-byte file header, the block, then the block's first four bytes once more. bfSize counts
// the header and the block but not that trailer, so the file is 4 bytes longer than bfSize says; readers and
// files already exported expect exactly that, keep it.
void WriteBitmapFile(std::ostream& out, const std::vector<std::uint8_t>& dib);

// Why an export failed, worded for the user.
struct CExportFailure {
    enum class EKind {
        SaveFailed, // kSaveBitmapErrorText, with the file and the cause where the file is to blame,
                    // warning icon: nothing was written
        FileError, // the file error's own text naming the file, stop icon
    };
    EKind kind;
    QString message;
};

// Write the canvas to path atomically: the target is replaced only once the whole file is on disk, so a
// failure leaves an existing file byte-identical and no partial file behind. A symbolic link is followed;
// a pipe or a character device (/dev/stdout) is written into as streams says. std::nullopt on success.
std::optional<CExportFailure> SaveBitmapFile(
    const QString& path, const QImage& canvas, EStreamTarget streams = EStreamTarget::WriteInto);
// Taken by value: the PNG records a fixed resolution, and setting it on an image nobody else holds copies
// no pixels.
std::optional<CExportFailure> SavePngFile(
    const QString& path, QImage canvas, EStreamTarget streams = EStreamTarget::WriteInto);
