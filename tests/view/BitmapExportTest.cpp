// A wrong header byte makes viewers refuse the file; a failed export must never cost the user an old file.
#include "BitmapExport.h"

#include "BoardCanvas.h"
#include "FileErrors.h"
#include "UnprivilegedUser.h"

#include <gtest/gtest.h>

#include <QFile>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// 641 pixels at 3 bytes each take 1923 bytes, padded up to the next multiple of 4.
constexpr int kRowBytes = 1924;
// 54 header bytes plus 481 rows of 1924 bytes give 925498; the 4-byte trailer brings the total to
// 925502.
constexpr std::size_t kFileBytes = 925502;

// Little-endian: the loop runs from the last byte to the first, shifting each one in, so the bytes
// 42 4d read as 0x4d42.
std::uint32_t ReadLe(const std::string& bytes, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

// Distinct colours at the corners (spare column and row included) and one inside, so row order, column
// order and channel order each show when wrong.
QImage MarkedCanvas()
{
    QImage canvas = CreateCanvas();
    canvas.setPixel(0, 0, qRgb(0x11, 0x22, 0x33));
    // The canvas must be at least 641 by 481, because the spare column 640 and the spare row 480
    // are set.
    canvas.setPixel(640, 0, qRgb(0x44, 0x55, 0x66));
    canvas.setPixel(0, 480, qRgb(0x77, 0x88, 0x99));
    canvas.setPixel(640, 480, qRgb(0xaa, 0xbb, 0xcc));
    canvas.setPixel(5, 7, qRgb(0xdd, 0xee, 0xff));
    return canvas;
}

// Builds the file in memory, so the layout can be checked without touching the disk.
std::string BitmapBytes(const QImage& canvas)
{
    const std::optional<std::vector<std::uint8_t>> dib = CreateDibFromBitmap(canvas);
    EXPECT_TRUE(dib.has_value());
    std::ostringstream out;
    WriteBitmapFile(out, *dib);
    return out.str();
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class TempFolder {
public:
    TempFolder()
    {
        std::string name = (fs::temp_directory_path() / "glim-export-XXXXXX").string();
        // mkdtemp replaces the X characters with a unique suffix and creates the folder.
        m_path = ::mkdtemp(name.data());
    }
    ~TempFolder()
    {
        std::error_code ec;
        // Some cases remove the owner's write right, so it is given back before removal; errors go
        // into ec and are ignored.
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }
    std::size_t EntryCount() const
    {
        // Counts only the direct entries, which is enough to spot a leftover temporary file beside
        // the target.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_path), {}));
    }

private:
    fs::path m_path;
};

} // namespace

TEST(BitmapFile, HeaderAndTrailerAreByteExact)
{
    const std::string bytes = BitmapBytes(MarkedCanvas());
    ASSERT_EQ(bytes.size(), kFileBytes) << "4 bytes beyond bfSize";

    struct Field {
        const char* name;
        std::size_t offset;
        int size;
        std::uint32_t value;
    };
    // bfOffBits 54 is 14 header bytes plus 40 info bytes; biSizeImage is 481 times 1924; bfSize
    // leaves out the 4 trailer bytes.
    const Field fields[] = {
        { "bfType", 0, 2, 0x4d42 },
        { "bfSize", 2, 4, 925498 },
        { "bfReserved1", 6, 2, 0 },
        { "bfReserved2", 8, 2, 0 },
        { "bfOffBits", 10, 4, 54 },
        { "biSize", 14, 4, 40 },
        { "biWidth", 18, 4, 641 },
        { "biHeight", 22, 4, 481 },
        { "biPlanes", 26, 2, 1 },
        { "biBitCount", 28, 2, 24 },
        { "biCompression", 30, 4, 0 },
        { "biSizeImage", 34, 4, 925444 },
        { "biXPelsPerMeter", 38, 4, 0 },
        { "biYPelsPerMeter", 42, 4, 0 },
        { "biClrUsed", 46, 4, 0 },
        { "biClrImportant", 50, 4, 0 },
        { "trailer", kFileBytes - 4, 4, 40 },
    };
    for (const Field& f : fields)
        EXPECT_EQ(ReadLe(bytes, f.offset, f.size), f.value) << f.name;
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // The trailer holds 40, the same value as biSize.
    EXPECT_EQ(bytes.substr(kFileBytes - 4), std::string("\x28\0\0\0", 4));
}

TEST(BitmapFile, RowsRunBottomUpInBlueGreenRedOrderWithZeroPadding)
{
    const QImage canvas = MarkedCanvas();
    const std::string bytes = BitmapBytes(canvas);
    ASSERT_EQ(bytes.size(), kFileBytes);

    struct Pixel {
        int x, y;
    };
    // Pixel 6,7 is unmarked; it catches pixels shifted by one column.
    for (const Pixel p : { Pixel { 0, 0 }, Pixel { 640, 0 }, Pixel { 0, 480 }, Pixel { 640, 480 },
             Pixel { 5, 7 }, Pixel { 6, 7 } }) {
        SCOPED_TRACE(::testing::Message() << "pixel " << p.x << "," << p.y);
        // Rows run bottom up, so y picks row 480 minus y; for 5,7 this is 54 + 473*1924 + 15 =
        // 910121.
        const std::size_t at
            = 54 + static_cast<std::size_t>(480 - p.y) * kRowBytes + static_cast<std::size_t>(p.x) * 3;
        const QRgb want = canvas.pixel(p.x, p.y);
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[at]), qBlue(want));
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[at + 1]), qGreen(want));
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[at + 2]), qRed(want));
    }
    // 1923 of each row's 1924 bytes hold pixels, so the last byte is the padding byte.
    for (int row = 0; row < 481; ++row)
        ASSERT_EQ(bytes[54 + static_cast<std::size_t>(row) * kRowBytes + kRowBytes - 1], 0)
            << "padding of row " << row;
}

TEST(CreateDibFromBitmap, RefusesWhatItCannotConvert)
{
    // A request for kBiBitfields compression and a null image both yield no result.
    EXPECT_FALSE(CreateDibFromBitmap(CreateCanvas(), kBiBitfields).has_value());
    EXPECT_FALSE(CreateDibFromBitmap(QImage()).has_value());
}

TEST(SaveBitmapFile, WritesTheLayoutAndReplacesAnExistingFile)
{
    TempFolder folder;
    const fs::path target = folder.Path() / "picture.bmp";
    WriteAll(target, "an older, shorter file");
    const QImage canvas = MarkedCanvas();
    // A nullopt means the save succeeded.
    EXPECT_FALSE(SaveBitmapFile(QString::fromStdString(target.string()), canvas).has_value());
    EXPECT_EQ(ReadAll(target), BitmapBytes(canvas));
    EXPECT_EQ(folder.EntryCount(), 1u) << "a temporary file was left behind";
}

TEST(SavePngFile, HoldsTheSamePixels)
{
    TempFolder folder;
    const fs::path target = folder.Path() / "picture.png";
    const QImage canvas = MarkedCanvas();
    EXPECT_FALSE(SavePngFile(QString::fromStdString(target.string()), canvas).has_value());
    const QImage back = QImage(QString::fromStdString(target.string())).convertToFormat(QImage::Format_RGB32);
    // The PNG is read back and converted to 32-bit RGB before the pixel comparison.
    EXPECT_EQ(back, canvas);
}

// Each way the target cannot be created: the export's own message with the file and the cause, the old
// file intact, nothing new.
struct UnwritableCase {
    const char* what;
    bool needsNonRoot; // root writes into read-only folders and over read-only files: run as another user
    // A case may create files or change permissions inside the folder before returning the target.
    fs::path (*arrange)(const fs::path& folder); // returns the target
    const char* why; // the cause's text, %1 the target
};

// The first two cases fail even for root; the read-only cases need a user that the permissions
// apply to.
const UnwritableCase kUnwritable[] = {
    { "target is a directory", false,
        [](const fs::path& folder) {
            fs::create_directory(folder / "out.bmp");
            return folder / "out.bmp";
        },
        "%1 is a folder, not a picture." },
    { "folder does not exist", false, [](const fs::path& folder) { return folder / "missing" / "out.bmp"; },
        "The folder of %1 was not found." },
    { "folder is read-only", true,
        [](const fs::path& folder) {
            WriteAll(folder / "out.bmp", "keep me");
            // Without write permission on the folder, no new or temporary file can be created in
            // it.
            fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
            return folder / "out.bmp";
        },
        "Access to %1 was denied." },
    { "target is read-only", true,
        [](const fs::path& folder) {
            WriteAll(folder / "out.bmp", "keep me");
            // Replaces every permission bit, so even the owner may only read the file.
            fs::permissions(folder / "out.bmp", fs::perms::owner_read);
            return folder / "out.bmp";
        },
        "Access to %1 was denied." },
};

TEST(SaveBitmapFile, AFailureToCreateTheFileChangesNothing)
{
    std::string skipped;
    for (const UnwritableCase& c : kUnwritable) {
        for (const bool png : { false, true }) {
            SCOPED_TRACE(::testing::Message() << c.what << (png ? " (PNG)" : " (BMP)"));
            TempFolder folder;
            const fs::path target = c.arrange(folder.Path());
            // False for the directory case, since a folder is not a regular file.
            const bool existed = fs::is_regular_file(target);
            const std::string before = existed ? ReadAll(target) : std::string();
            const std::size_t entries = folder.EntryCount();

            const QString path = QString::fromStdString(target.string());
            // Returns a string, so the result can come back from the child process that Run
            // starts.
            const auto save = [&] {
                const std::optional<CExportFailure> failure
                    = png ? SavePngFile(path, MarkedCanvas()) : SaveBitmapFile(path, MarkedCanvas());
                if (!failure)
                    return std::string("saved");
                return (failure->kind == CExportFailure::EKind::SaveFailed ? "SaveFailed: " : "other: ")
                    + failure->message.toStdString();
            };
            std::optional<std::string> result;
            // Only root ignores the modes, so only root needs to switch to another user.
            if (c.needsNonRoot && ::geteuid() == 0) {
                std::string why;
                if (const auto user = test_support::FindUnprivilegedUser(why)) {
                    // Handing the folder to the user makes the owner bits apply to it, as they
                    // would to the folder's real owner.
                    user->Own(folder.Path());
                    result = user->Run(save, why);
                }
                // With no such user, or a child process that failed, the case is noted with its
                // reason and the remaining cases still run.
                if (!result) {
                    skipped += std::string(c.what) + " (running as root and " + why + ") ";
                    continue;
                }
            } else {
                result = save();
            }
            // A fixed prefix followed by the case's cause, with %1 replaced by the target path.
            EXPECT_EQ(*result,
                "SaveFailed: There was an error saving the bitmap! "
                    + QString::fromLatin1(c.why).arg(path).toStdString());
            EXPECT_EQ(fs::is_regular_file(target), existed);
            if (existed) {
                EXPECT_EQ(ReadAll(target), before);
            }
            fs::permissions(folder.Path(), fs::perms::owner_all, fs::perm_options::add);
            EXPECT_EQ(folder.EntryCount(), entries) << "a temporary file was left behind";
        }
    }
    // The skip is reported only after every case has run, so the cases that did run still count.
    if (!skipped.empty())
        GTEST_SKIP() << "not run: " << skipped;
}

TEST(SaveBitmapFile, AWriteErrorNamesTheFileAndKeepsTheOldOne)
{
    TempFolder folder;
    const fs::path target = folder.Path() / "out.bmp";
    WriteAll(target, "keep me");

    // A file-size limit makes writes fail with EFBIG, which reads as a full disk.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    // 100000 bytes is far below the 925502 the file needs, so the write fails partway through.
    limit.rlim_cur = 100000;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::optional<CExportFailure> failure
        = SaveBitmapFile(QString::fromStdString(target.string()), MarkedCanvas());
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, CExportFailure::EKind::FileError);
    EXPECT_EQ(failure->message.toStdString(),
        CFileIoError::Text(CFileIoError::ECause::DiskFull, fs::absolute(target).string()));
    EXPECT_EQ(ReadAll(target), "keep me");
    // Only the original file may remain in the folder.
    EXPECT_EQ(folder.EntryCount(), 1u) << "a partial file was left behind";
}
