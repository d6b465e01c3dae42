// BMP and PNG export of the canvas, written through the one atomic save function.
#include "BitmapExport.h"

#include "AbsolutePath.h"
#include "FileErrors.h"
#include "SafeSave.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <bit>
#include <cassert>
#include <cstring>
#include <filesystem>
#include <functional>
#include <new>

namespace {

void PutU16(std::uint8_t* at, std::uint16_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetU32(const std::uint8_t* at)
{
    return std::uint32_t { at[0] } | std::uint32_t { at[1] } << 8 | std::uint32_t { at[2] } << 16
        | std::uint32_t { at[3] } << 24;
}

// RGB32 pixels are 0xAARRGGBB words; the DIB wants bytes B, G, R. Four pixels make three words, which is
// what keeps the export ahead of a per-byte loop.
void PackRow(const std::uint32_t* in, int width, std::uint8_t* out)
{
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; x + 4 <= width; x += 4, in += 4, out += 12) {
            // Three separate stores: one 12-byte copy from a local array stalls on store forwarding.
            const std::uint32_t w0 = (in[0] & 0xffffffu) | in[1] << 24;
            const std::uint32_t w1 = (in[1] >> 8 & 0xffffu) | in[2] << 16;
            const std::uint32_t w2 = (in[2] >> 16 & 0xffu) | in[3] << 8;
            std::memcpy(out, &w0, 4);
            std::memcpy(out + 4, &w1, 4);
            std::memcpy(out + 8, &w2, 4);
        }
    }
    for (; x < width; ++x, ++in, out += 3) {
        out[0] = static_cast<std::uint8_t>(*in);
        out[1] = static_cast<std::uint8_t>(*in >> 8);
        out[2] = static_cast<std::uint8_t>(*in >> 16);
    }
}

std::size_t RowBytes(int width)
{
    return (static_cast<std::size_t>(width) * kDibBitCount + 31) / 32 * 4;
}

} // namespace

std::optional<std::vector<std::uint8_t>> CreateDibFromBitmap(const QImage& bitmap, std::uint32_t compression)
{
    if (compression == kBiBitfields || bitmap.isNull())
        return std::nullopt;

    QImage converted;
    const QImage* source = &bitmap;
    if (bitmap.format() != QImage::Format_RGB32) {
        converted = bitmap.convertToFormat(QImage::Format_RGB32);
        source = &converted;
    }
    const int width = source->width();
    const int height = source->height();
    const std::size_t rowBytes = RowBytes(width);
    const std::size_t imageSize = rowBytes * static_cast<std::size_t>(height);

    // Value-initialised, so the row padding is zero and files come out the same on every run.
    std::vector<std::uint8_t> dib(kBitmapInfoHeaderSize + imageSize);
    std::uint8_t* header = dib.data();
    PutU32(header + 0, kBitmapInfoHeaderSize);
    PutU32(header + 4, static_cast<std::uint32_t>(width));
    PutU32(header + 8, static_cast<std::uint32_t>(height)); // positive: bottom row first
    PutU16(header + 12, 1);
    PutU16(header + 14, kDibBitCount);
    PutU32(header + 16, compression);
    PutU32(header + 20, static_cast<std::uint32_t>(imageSize));
    // Resolution and colour counts stay zero.

    std::uint8_t* rows = dib.data() + kBitmapInfoHeaderSize;
    for (int y = 0; y < height; ++y)
        PackRow(reinterpret_cast<const std::uint32_t*>(source->constScanLine(height - 1 - y)), width,
            rows + static_cast<std::size_t>(y) * rowBytes);
    return dib;
}

void WriteBitmapFile(std::ostream& out, const std::vector<std::uint8_t>& dib)
{
    assert(dib.size() >= static_cast<std::size_t>(kBitmapInfoHeaderSize));
    const std::uint32_t colorTableBytes = 0; // no colour table above 8 bits per pixel
    std::uint8_t fileHeader[kBitmapFileHeaderSize] {};
    fileHeader[0] = 'B';
    fileHeader[1] = 'M';
    PutU32(fileHeader + 2, static_cast<std::uint32_t>(dib.size() + kBitmapFileHeaderSize));
    PutU32(fileHeader + 10, kBitmapFileHeaderSize + GetU32(dib.data()) + colorTableBytes);

    out.write(reinterpret_cast<const char*>(fileHeader), sizeof fileHeader);
    out.write(reinterpret_cast<const char*>(dib.data()), static_cast<std::streamsize>(dib.size()));
    out.write(reinterpret_cast<const char*>(dib.data()), 4);
}

namespace {

// The failure table: no file could be made (conversion failed, or the target could not be created) is the
// export's own message, here with the file and the cause; a failure once bytes were going out is a file
// error naming the file.
std::optional<CExportFailure> WriteAtomically(
    const QString& path, const std::function<void(std::ostream&)>& write, EStreamTarget streams)
{
    const std::filesystem::path target = AbsolutePath(QFile::encodeName(path).toStdString());
    bool writing = false;
    try {
        WriteFileAtomically(
            target,
            [&](std::ostream& out) {
                writing = true;
                write(out);
            },
            CSaveSystemCalls::Real(), streams);
    } catch (const CFileIoError& e) {
        const QString why = QFile::decodeName(QByteArray::fromStdString(e.Text(target.string())));
        if (!writing)
            return CExportFailure { CExportFailure::EKind::SaveFailed,
                QCoreApplication::translate("Texts", kSaveBitmapErrorWhyText).arg(why) };
        return CExportFailure { CExportFailure::EKind::FileError, why };
    }
    return std::nullopt;
}

CExportFailure ConversionFailed()
{
    return CExportFailure { CExportFailure::EKind::SaveFailed,
        QCoreApplication::translate("Texts", kSaveBitmapErrorText) };
}

} // namespace

std::optional<CExportFailure> SaveBitmapFile(const QString& path, const QImage& canvas, EStreamTarget streams)
{
    std::optional<std::vector<std::uint8_t>> dib;
    try {
        dib = CreateDibFromBitmap(canvas);
    } catch (const std::bad_alloc&) {
        return ConversionFailed();
    }
    if (!dib)
        return ConversionFailed();
    return WriteAtomically(
        path, [&dib](std::ostream& out) { WriteBitmapFile(out, *dib); }, streams);
}

std::optional<CExportFailure> SavePngFile(const QString& path, QImage canvas, EStreamTarget streams)
{
    // A new image's resolution is the screen's in a window and Qt's fallback without one, and the PNG
    // records it: fix it, so the window and the headless export write the same bytes.
    constexpr int kDotsPerMeterAt96Dpi = 3780;
    canvas.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    canvas.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    QByteArray png;
    QBuffer buffer(&png);
    if (canvas.isNull() || !buffer.open(QIODevice::WriteOnly) || !canvas.save(&buffer, "PNG"))
        return ConversionFailed();
    return WriteAtomically(
        path, [&png](std::ostream& out) { out.write(png.constData(), png.size()); }, streams);
}
