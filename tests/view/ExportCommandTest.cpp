// The export command as a script sees it: exit status, one stderr line, and OUT written or left alone.
#include "BitmapExport.h"
#include "BoardCanvas.h"
#include "FileErrors.h"
#include "GlowRenderer.h"
#include "MapStringToOb.h"
#include "PictureFile.h"
#include "Thumbnail.h"
#include "UnprivilegedUser.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The 49-byte worked example: a blue peg at (160,80) under 5,10 and a red one at (48,32) under 32,48.
const std::string kTwoPegs("\x02\x00\x04"
                           "5,10"
                           "\xff\xff\x01\x00\x04\x00"
                           "CPeg"
                           "\xa0\x00\x00\x00\x50\x00\x00\x00\x01\x00\x00\x00\x05"
                           "32,48"
                           "\x01\x80\x30\x00\x00\x00\x20\x00\x00\x00\x00\x00\x00\x00",
    49);

struct RunResult {
    int exitCode = -1;
    std::string out, err;
};

// No display of any kind: the command must not need one. With a user, the program runs as that user.
// With removeWorkDir, the program starts in workDir after it was deleted.
RunResult RunGlimmerix(const QStringList& args, const fs::path& workDir, bool offscreen = false,
    const test_support::CUnprivilegedUser* user = nullptr, bool removeWorkDir = false)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(QString::fromLatin1(name));
    if (offscreen)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    if (user != nullptr) {
        env.insert(QStringLiteral("HOME"), QString::fromStdString(workDir.string()));
        process.setChildProcessModifier([user] {
            if (!user->Become())
                ::_exit(126);
        });
    }
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(workDir.string()));
    if (removeWorkDir)
        process.start(QStringLiteral("/bin/sh"),
            QStringList { QStringLiteral("-c"), QStringLiteral("rmdir \"$PWD\" && exec \"$@\""),
                QStringLiteral("sh"), QStringLiteral(GLIMMERIX_BINARY) }
                << args);
    else
        process.start(QStringLiteral(GLIMMERIX_BINARY), args);
    EXPECT_TRUE(process.waitForFinished(60000));
    RunResult result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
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

QString Q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// What Save Bitmap writes for the picture in these bytes, built in-process from the same pieces.
std::string ExpectedBitmap(const std::string& pictureBytes)
{
    CMapStringToOb pegs;
    std::istringstream in(pictureBytes);
    ReadPicture(in, pegs);
    QImage canvas = CreateCanvas();
    DrawLitPicture(canvas, pegs);
    std::ostringstream out;
    WriteBitmapFile(out, *CreateDibFromBitmap(canvas));
    return out.str();
}

class ExportCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = (fs::temp_directory_path() / "glim-command-XXXXXX").string();
        m_dir = ::mkdtemp(name.data());
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

} // namespace

TEST_F(ExportCommand, WritesTheBitmapSaveBitmapWould)
{
    WriteAll(m_dir / "two.glim", kTwoPegs);
    WriteAll(m_dir / "out.bmp", "an older file, replaced");
    const RunResult r = RunGlimmerix(
        { QStringLiteral("--export-bmp"), QStringLiteral("two.glim"), QStringLiteral("out.bmp") }, m_dir);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ReadAll(m_dir / "out.bmp"), ExpectedBitmap(kTwoPegs));
}

TEST_F(ExportCommand, WritesAPngOfTheSameLitPixels)
{
    WriteAll(m_dir / "two.glim", kTwoPegs);
    const RunResult r = RunGlimmerix(
        { QStringLiteral("--export-png"), Q(m_dir / "two.glim"), Q(m_dir / "out.png") }, m_dir);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");

    CMapStringToOb pegs;
    std::istringstream in(kTwoPegs);
    ReadPicture(in, pegs);
    QImage expected = CreateCanvas();
    DrawLitPicture(expected, pegs);
    EXPECT_EQ(QImage(Q(m_dir / "out.png")).convertToFormat(QImage::Format_RGB32), expected);
}

// A poster print enlarges the PNG: every pixel of the lit picture must become an exact N x N block, with
// no smoothed edge between a peg and the black, wherever --scale stands.
TEST_F(ExportCommand, ScaledPngRepeatsEachPixelAsABlock)
{
    WriteAll(m_dir / "two.glim", kTwoPegs);
    CMapStringToOb pegs;
    std::istringstream in(kTwoPegs);
    ReadPicture(in, pegs);
    QImage lit = CreateCanvas();
    DrawLitPicture(lit, pegs);
    lit = lit.convertToFormat(QImage::Format_RGB32);
    const std::vector<std::pair<int, QStringList>> runs = {
        { 1,
            { QStringLiteral("--export-png"), QStringLiteral("two.glim"), QStringLiteral("out.png"),
                QStringLiteral("--scale"), QStringLiteral("1") } },
        { 3,
            { QStringLiteral("--export-png"), QStringLiteral("two.glim"), QStringLiteral("out.png"),
                QStringLiteral("--scale"), QStringLiteral("3") } },
        { 8,
            { QStringLiteral("--export-png"), QStringLiteral("--scale=8"), QStringLiteral("two.glim"),
                QStringLiteral("out.png") } },
    };
    for (const auto& [scale, args] : runs) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const RunResult r = RunGlimmerix(args, m_dir);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        const QImage written = QImage(Q(m_dir / "out.png"), "PNG").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(written.size(), lit.size() * scale);
        int wrong = 0;
        for (int y = 0; y < written.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(written.constScanLine(y));
            const auto* from = reinterpret_cast<const QRgb*>(lit.constScanLine(y / scale));
            for (int x = 0; x < written.width(); ++x)
                wrong += row[x] != from[x / scale];
        }
        EXPECT_EQ(wrong, 0) << "pixels outside their block's colour";
    }
}

// --glow writes the glowing picture the show has, drawn at the PNG's own size with --scale, wherever the
// switch stands; without it the PNG above stays the plain lit picture.
TEST_F(ExportCommand, GlowWritesTheGlowingPictureAtItsScale)
{
    WriteAll(m_dir / "two.glim", kTwoPegs);
    CMapStringToOb pegs;
    std::istringstream in(kTwoPegs);
    ReadPicture(in, pegs);
    const std::vector<std::pair<int, QStringList>> runs = {
        { 1,
            { QStringLiteral("--export-png"), QStringLiteral("two.glim"), QStringLiteral("out.png"),
                QStringLiteral("--glow") } },
        { 3,
            { QStringLiteral("--glow"), QStringLiteral("--export-png"), QStringLiteral("--scale=3"),
                QStringLiteral("two.glim"), QStringLiteral("out.png") } },
    };
    for (const auto& [scale, args] : runs) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const RunResult r = RunGlimmerix(args, m_dir);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        const QImage written = QImage(Q(m_dir / "out.png"), "PNG").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(written, DrawGlowingPicture(pegs, scale));
    }
}

TEST_F(ExportCommand, AnEmptyPictureGivesAnAllBlackImage)
{
    for (const std::string& bytes : { std::string(), std::string("\0\0", 2) }) {
        SCOPED_TRACE(::testing::Message() << bytes.size() << "-byte picture");
        WriteAll(m_dir / "empty.glim", bytes);
        const RunResult r = RunGlimmerix(
            { QStringLiteral("--export-bmp"), QStringLiteral("empty.glim"), QStringLiteral("out.bmp") },
            m_dir);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        const std::string file = ReadAll(m_dir / "out.bmp");
        ASSERT_EQ(file.size(), 925502u);
        EXPECT_EQ(file.substr(54, 925444), std::string(925444, '\0'));
    }
}

// The picture cannot be read: the window's own message, exit 1, OUT neither created nor touched.
struct UnreadableCase {
    const char* what;
    const char* picture; // relative to the working folder, so the message must widen it to the full path
    void (*arrange)(const fs::path& dir);
    std::string (*message)(const fs::path& fullPath);
    bool needsNonRoot = false; // root reads files whatever their mode: run as another user
};

const UnreadableCase kUnreadable[] = {
    { "missing", "missing.glim", [](const fs::path&) {},
        [](const fs::path& full) {
            return CFileIoError::Text(CFileIoError::ECause::FileNotFound, full.string());
        } },
    { "a directory", "folder.glim", [](const fs::path& dir) { fs::create_directory(dir / "folder.glim"); },
        [](const fs::path& full) { return full.string() + " is a folder, not a picture."; } },
    { "truncated", "cut.glim",
        [](const fs::path& dir) { WriteAll(dir / "cut.glim", kTwoPegs.substr(0, 30)); },
        [](const fs::path& full) {
            return "Unexpected file format. " + full.string() + " is not a Glimmerix picture or is damaged.";
        } },
    { "a foreign class", "foreign.glim",
        [](const fs::path& dir) {
            std::string bytes = kTwoPegs;
            bytes.replace(13, 4, "CPig");
            WriteAll(dir / "foreign.glim", bytes);
        },
        [](const fs::path& full) {
            return "Unexpected file format. " + full.string() + " is not a Glimmerix picture or is damaged.";
        } },
    { "a pipe", "pipe.glim", [](const fs::path& dir) { ::mkfifo((dir / "pipe.glim").c_str(), 0600); },
        [](const fs::path& full) {
            return full.string() + " is a pipe, a device or a socket, not a picture.";
        } },
    { "a name with a line feed", "a\nb.glim", [](const fs::path&) {},
        [](const fs::path& full) { return PathForMessage(full.string()) + " was not found."; } },
    { "unreadable", "locked.glim",
        [](const fs::path& dir) {
            WriteAll(dir / "locked.glim", kTwoPegs);
            fs::permissions(dir / "locked.glim", fs::perms::none);
        },
        [](const fs::path& full) {
            return CFileIoError::Text(CFileIoError::ECause::AccessDenied, full.string());
        },
        true },
};

TEST_F(ExportCommand, AnUnreadablePictureFailsWithOneLineAndLeavesOutAlone)
{
    // As root, the cases that need a user the file's mode applies to run the program as that user.
    std::string why;
    std::optional<test_support::CUnprivilegedUser> user;
    if (::geteuid() == 0) {
        user = test_support::FindUnprivilegedUser(why);
        if (user) {
            const auto canRun = user->Run(
                [] { return ::access(GLIMMERIX_BINARY, X_OK) == 0 ? std::string() : std::strerror(errno); },
                why);
            if (!canRun)
                user.reset();
            else if (!canRun->empty()) {
                why = "the user cannot run " GLIMMERIX_BINARY ": " + *canRun;
                user.reset();
            }
        }
    }
    std::string skipped;
    for (const UnreadableCase& c : kUnreadable) {
        const bool asUser = c.needsNonRoot && ::geteuid() == 0;
        if (asUser && !user) {
            skipped += std::string(c.what) + " (running as root and " + why + ") ";
            continue;
        }
        for (const QStringList& option :
            { QStringList { QStringLiteral("--export-bmp") }, QStringList { QStringLiteral("--export-png") },
                QStringList { QStringLiteral("--thumbnail"), QStringLiteral("128") } }) {
            for (const bool outExists : { false, true }) {
                SCOPED_TRACE(::testing::Message()
                    << c.what << ' ' << option.join(u' ').toStdString() << (outExists ? ", OUT exists" : ""));
                fs::remove_all(m_dir);
                fs::create_directory(m_dir);
                c.arrange(m_dir);
                const fs::path out = m_dir / "out.img";
                if (outExists)
                    WriteAll(out, "keep me");
                if (asUser)
                    user->Own(m_dir);

                const RunResult r
                    = RunGlimmerix(QStringList(option) << QString::fromLatin1(c.picture) << Q(out), m_dir,
                        false, asUser ? &*user : nullptr);
                EXPECT_EQ(r.exitCode, 1);
                EXPECT_EQ(r.err, c.message(m_dir / c.picture) + "\n");
                EXPECT_EQ(r.out, "");
                EXPECT_EQ(fs::exists(out), outExists);
                if (outExists) {
                    EXPECT_EQ(ReadAll(out), "keep me");
                }
            }
        }
    }
    if (!skipped.empty())
        GTEST_SKIP() << "not run: " << skipped;
}

TEST_F(ExportCommand, AnUnwritableOutFailsWithTheExportMessage)
{
    WriteAll(m_dir / "two.glim", kTwoPegs);
    fs::create_directory(m_dir / "out.bmp");
    const RunResult r = RunGlimmerix(
        { QStringLiteral("--export-bmp"), QStringLiteral("two.glim"), QStringLiteral("out.bmp") }, m_dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err,
        "There was an error saving the bitmap! " + (m_dir / "out.bmp").string()
            + " is a folder, not a picture.\n");
    EXPECT_TRUE(fs::is_directory(m_dir / "out.bmp"));
}

TEST_F(ExportCommand, MisuseExitsWithStatus2AndTheUsage)
{
    WriteAll(m_dir / "two.glim", kTwoPegs);
    const std::vector<QStringList> misuses = {
        { QStringLiteral("--export-bmp") },
        { QStringLiteral("--export-png"), QStringLiteral("two.glim") },
        { QStringLiteral("--export-bmp"), QStringLiteral("two.glim"), QStringLiteral("out.img"),
            QStringLiteral("extra") },
        { QStringLiteral("two.glim"), QStringLiteral("--export-bmp"), QStringLiteral("out.img") },
        { QStringLiteral("--export-bmp"), QStringLiteral("--export-png"), QStringLiteral("two.glim"),
            QStringLiteral("out.img") },
        // The thumbnail's SIZE: a whole number of pixels from 16 to 1024 and nothing else.
        { QStringLiteral("--thumbnail"), QStringLiteral("two.glim"), QStringLiteral("out.img") },
        { QStringLiteral("--thumbnail"), QStringLiteral("128"), QStringLiteral("two.glim") },
        { QStringLiteral("--thumbnail"), QStringLiteral("15"), QStringLiteral("two.glim"),
            QStringLiteral("out.img") },
        { QStringLiteral("--thumbnail"), QStringLiteral("1025"), QStringLiteral("two.glim"),
            QStringLiteral("out.img") },
        { QStringLiteral("--thumbnail"), QStringLiteral("128px"), QStringLiteral("two.glim"),
            QStringLiteral("out.img") },
        { QStringLiteral("--thumbnail"), QStringLiteral("-128"), QStringLiteral("two.glim"),
            QStringLiteral("out.img") },
        { QStringLiteral("--thumbnail"), QString(), QStringLiteral("two.glim"), QStringLiteral("out.img") },
        // The scale: a whole number from 1 to 8, given once, for the PNG only.
        { QStringLiteral("--export-png"), QStringLiteral("two.glim"), QStringLiteral("out.img"),
            QStringLiteral("--scale"), QStringLiteral("0") },
        { QStringLiteral("--export-png"), QStringLiteral("two.glim"), QStringLiteral("out.img"),
            QStringLiteral("--scale=9") },
        { QStringLiteral("--export-png"), QStringLiteral("two.glim"), QStringLiteral("out.img"),
            QStringLiteral("--scale"), QStringLiteral("2x") },
        { QStringLiteral("--export-png"), QStringLiteral("two.glim"), QStringLiteral("out.img"),
            QStringLiteral("--scale") },
        { QStringLiteral("--export-png"), QStringLiteral("two.glim"), QStringLiteral("out.img"),
            QStringLiteral("--scale=2"), QStringLiteral("--scale=2") },
        { QStringLiteral("--export-bmp"), QStringLiteral("two.glim"), QStringLiteral("out.img"),
            QStringLiteral("--scale"), QStringLiteral("2") },
        { QStringLiteral("--thumbnail"), QStringLiteral("128"), QStringLiteral("two.glim"),
            QStringLiteral("out.img"), QStringLiteral("--scale=2") },
        // Without an export the window would start and ignore it.
        { QStringLiteral("--scale"), QStringLiteral("2"), QStringLiteral("two.glim") },
        // Only the PNG glows.
        { QStringLiteral("--glow"), QStringLiteral("two.glim") },
        { QStringLiteral("--export-bmp"), QStringLiteral("two.glim"), QStringLiteral("out.img"),
            QStringLiteral("--glow") },
        { QStringLiteral("--thumbnail"), QStringLiteral("128"), QStringLiteral("two.glim"),
            QStringLiteral("out.img"), QStringLiteral("--glow") },
        { QStringLiteral("--export-png"), QStringLiteral("two.glim"), QStringLiteral("--glow") },
    };
    for (const QStringList& args : misuses) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const RunResult r = RunGlimmerix(args, m_dir);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err.rfind("Usage: glimmerix --export-bmp PICTURE.glim OUT.bmp\n", 0), 0u) << r.err;
        EXPECT_FALSE(fs::exists(m_dir / "out.img"));
    }
}

TEST_F(ExportCommand, HelpListsTheExportOptions)
{
    const RunResult r = RunGlimmerix({ QStringLiteral("--help") }, m_dir, /*offscreen=*/true);
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : { "--export-bmp", "--export-png", "--scale", "--glow", "--thumbnail" })
        EXPECT_NE(r.out.find(option), std::string::npos) << option << " missing from:\n" << r.out;
}

// The sizes file managers ask for and both ends of the range: the same pixels as the drawing a picture
// chooser will use, replacing whatever OUT held.
TEST_F(ExportCommand, ThumbnailWritesTheScaledLitPicture)
{
    WriteAll(m_dir / "two.glim", kTwoPegs);
    CMapStringToOb pegs;
    std::istringstream in(kTwoPegs);
    ReadPicture(in, pegs);
    for (const int size : { 16, 128, 256, 1024 }) {
        SCOPED_TRACE(::testing::Message() << "size " << size);
        WriteAll(m_dir / "out.png", "an older thumbnail");
        const RunResult r = RunGlimmerix({ QStringLiteral("--thumbnail"), QString::number(size),
                                             QStringLiteral("two.glim"), QStringLiteral("out.png") },
            m_dir);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        const QImage written(Q(m_dir / "out.png"), "PNG");
        EXPECT_EQ(written.width(), std::min(size, kCanvasWidth)) << "scaled down to fit, never up";
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), DrawThumbnail(pegs, size));
    }
}

namespace {

QStringList WithOption(const QStringList& option, const QString& picture, const QString& out)
{
    return QStringList(option) << picture << out;
}

const QStringList kExportOptions[] = { { QStringLiteral("--export-bmp") }, { QStringLiteral("--export-png") },
    { QStringLiteral("--thumbnail"), QStringLiteral("128") } };

} // namespace

// Qt takes its own start-up options out of argv; an export that counted the arguments before that read
// past the end of them and crashed. Wherever they stand, they are left out and the export runs.
TEST_F(ExportCommand, QtsOwnOptionsAnywhereAreLeftOutOfTheExport)
{
    WriteAll(m_dir / "two.glim", kTwoPegs);
    const QStringList qtOptions[] = {
        { QStringLiteral("-qmljsdebugger=x") },
        { QStringLiteral("--qmljsdebugger=port:1234") },
        { QStringLiteral("-platform"), QStringLiteral("offscreen") },
        { QStringLiteral("--style=fusion") },
        { QStringLiteral("-reverse") },
    };
    for (const QStringList& option : kExportOptions) {
        const QStringList export_ = WithOption(option, QStringLiteral("two.glim"), QStringLiteral("out.img"));
        // Each Qt option at another place: first, after the export option, last.
        qsizetype place = 0;
        for (const QStringList& qt : qtOptions) {
            const qsizetype at = std::array { qsizetype { 0 }, qsizetype { 1 }, export_.size() }[place++ % 3];
            QStringList args = export_;
            for (qsizetype i = 0; i < qt.size(); ++i)
                args.insert(at + i, qt[i]);
            SCOPED_TRACE(args.join(u' ').toStdString());
            fs::remove(m_dir / "out.img");
            const RunResult r = RunGlimmerix(args, m_dir);
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(r.err, "");
            EXPECT_GT(fs::exists(m_dir / "out.img") ? fs::file_size(m_dir / "out.img") : 0, 0u);
        }
    }
}

// Each way OUT cannot be written: which file and why, after the export's own sentence; exit 1, and the
// picture and anything at OUT untouched.
TEST_F(ExportCommand, AnOutThatCannotBeWrittenSaysWhichAndWhy)
{
    WriteAll(m_dir / "two.glim", kTwoPegs);
    fs::create_directory(m_dir / "folder.png");
    fs::create_symlink("two.glim", m_dir / "link.png");
    fs::create_hard_link(m_dir / "two.glim", m_dir / "hard.png");
    const std::string dir = m_dir.string();
    const std::string longName(300, 'n');
    const std::string prefix = "There was an error saving the bitmap! ";
    const std::string overwrite = " is the picture itself: writing there would overwrite the picture.";
    const struct {
        const char* what;
        QString out;
        std::string err;
    } cases[] = {
        { "an empty name", QString(), prefix + "The picture name is empty." },
        { "a missing folder", QStringLiteral("nowhere/out.png"),
            prefix + "The folder of " + dir + "/nowhere/out.png was not found." },
        { "a folder", QStringLiteral("folder.png"),
            prefix + dir + "/folder.png is a folder, not a picture." },
        { "a name too long", QString::fromStdString(longName),
            prefix + "The name " + dir + "/" + longName + " is too long." },
        { "the picture itself", QStringLiteral("two.glim"), prefix + dir + "/two.glim" + overwrite },
        { "a link to the picture", QStringLiteral("link.png"), prefix + dir + "/two.glim" + overwrite },
        { "another name of the picture", QStringLiteral("hard.png"), prefix + dir + "/two.glim" + overwrite },
        { "a line feed in the name", QStringLiteral("nowhere\n/out.png"),
            prefix + "The folder of " + dir + "/nowhere\\n/out.png was not found." },
    };
    for (const QStringList& option : kExportOptions) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << ", " << option.join(u' ').toStdString());
            const RunResult r = RunGlimmerix(WithOption(option, QStringLiteral("two.glim"), c.out), m_dir);
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.err, c.err + "\n");
            EXPECT_EQ(ReadAll(m_dir / "two.glim"), kTwoPegs);
            EXPECT_TRUE(fs::is_directory(m_dir / "folder.png"));
            EXPECT_TRUE(fs::is_symlink(m_dir / "link.png"));
        }
    }
}

// A picture that is no file: refused at once with its own words, where reading it would wait for a writer
// for ever or read a device without end; a file that cannot be read is an I/O error, never an empty
// picture exported as if all were well.
TEST_F(ExportCommand, APictureThatIsNoFileOrCannotBeReadFails)
{
    ASSERT_EQ(::mkfifo((m_dir / "pipe.glim").c_str(), 0600), 0);
    const std::string notAFile = " is a pipe, a device or a socket, not a picture.";
    const struct {
        QString picture;
        std::string err;
    } cases[] = {
        { QStringLiteral("pipe.glim"), (m_dir / "pipe.glim").string() + notAFile },
        { QStringLiteral("/dev/zero"), "/dev/zero" + notAFile },
        { QStringLiteral("/proc/self/mem"),
            "A hardware I/O error was reported while accessing /proc/self/mem." },
        { QString(), "The picture name is empty." },
    };
    for (const QStringList& option : kExportOptions) {
        for (const auto& c : cases) {
            SCOPED_TRACE(
                ::testing::Message() << c.picture.toStdString() << ", " << option.join(u' ').toStdString());
            const RunResult r = RunGlimmerix(WithOption(option, c.picture, QStringLiteral("out.img")), m_dir);
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.err, c.err + "\n");
            EXPECT_FALSE(fs::exists(m_dir / "out.img"));
        }
    }
}

// `glimmerix --export-png pic.glim /dev/stdout | viewer`: a pipe or a device at OUT is written as it is,
// a link leads to the file that is replaced; none of them becomes a regular file.
TEST_F(ExportCommand, WritesIntoPipesAndDevicesAndFollowsLinks)
{
    WriteAll(m_dir / "two.glim", kTwoPegs);
    CMapStringToOb pegs;
    std::istringstream in(kTwoPegs);
    ReadPicture(in, pegs);
    QImage lit = CreateCanvas();
    DrawLitPicture(lit, pegs);
    lit = lit.convertToFormat(QImage::Format_RGB32);
    const auto png = [&](const std::string& bytes) {
        return QImage::fromData(QByteArray::fromStdString(bytes), "PNG")
            .convertToFormat(QImage::Format_RGB32);
    };

    // Standard output, which the test reads through a pipe.
    RunResult r = RunGlimmerix(
        { QStringLiteral("--export-png"), QStringLiteral("two.glim"), QStringLiteral("/dev/stdout") }, m_dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(png(r.out), lit);

    // A named pipe, with its reader started after the export: the export waits for it.
    ASSERT_EQ(::mkfifo((m_dir / "pipe.png").c_str(), 0600), 0);
    std::string piped;
    std::thread reader([&] { piped = ReadAll(m_dir / "pipe.png"); });
    r = RunGlimmerix(
        { QStringLiteral("--export-png"), QStringLiteral("two.glim"), QStringLiteral("pipe.png") }, m_dir);
    reader.join();
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(png(piped), lit);
    EXPECT_TRUE(fs::is_fifo(m_dir / "pipe.png"));

    // A character device: as root a node of the test's own, which the old export would have replaced.
    fs::path device = "/dev/null";
    if (::geteuid() == 0) {
        device = m_dir / "null";
        ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0) << std::strerror(errno);
    }
    r = RunGlimmerix({ QStringLiteral("--export-bmp"), QStringLiteral("two.glim"), Q(device) }, m_dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::is_character_file(device));

    // A link: the file it leads to is replaced, the link stays.
    fs::create_directory(m_dir / "pictures");
    WriteAll(m_dir / "pictures" / "real.png", "older");
    fs::create_symlink(fs::path("pictures") / "real.png", m_dir / "link.png");
    r = RunGlimmerix(
        { QStringLiteral("--export-png"), QStringLiteral("two.glim"), QStringLiteral("link.png") }, m_dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.png"));
    EXPECT_EQ(png(ReadAll(m_dir / "pictures" / "real.png")), lit);
}

// A working folder deleted under the shell: relative names cannot be widened to full paths, which must
// give the usual one-line error, not an uncaught exception.
TEST_F(ExportCommand, AWorkingFolderThatIsGoneGivesTheUsualError)
{
    WriteAll(m_dir / "two.glim", kTwoPegs);
    fs::create_directory(m_dir / "gone");
    const struct {
        QString picture, out;
        std::string err;
    } cases[] = {
        { Q(m_dir / "two.glim"), QStringLiteral("out.png"),
            "There was an error saving the bitmap! The folder of out.png was not found." },
        { QStringLiteral("two.glim"), Q(m_dir / "out.png"), "two.glim was not found." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture.toStdString() + " " + c.out.toStdString());
        fs::create_directories(m_dir / "gone");
        // The shell enters the folder, deletes it and becomes the program, which starts inside it.
        const RunResult r = RunGlimmerix({ QStringLiteral("--export-png"), c.picture, c.out }, m_dir / "gone",
            false, nullptr, /*removeWorkDir=*/true);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, c.err + "\n");
        EXPECT_FALSE(fs::exists(m_dir / "out.png"));
    }
}
