// Headless export: open the picture as Open does, draw it lit, write it as Save Bitmap does.
#include "ExportCommand.h"

#include "AbsolutePath.h"
#include "BitmapExport.h"
#include "BoardCanvas.h"
#include "FileErrors.h"
#include "GlimmerixDoc.h"
#include "GlowRenderer.h"
#include "Thumbnail.h"
#include "Translations.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kExportBmp = "--export-bmp";
constexpr std::string_view kExportPng = "--export-png";
constexpr std::string_view kThumbnail = "--thumbnail";
constexpr std::string_view kScale = "--scale";
constexpr std::string_view kGlow = "--glow";
constexpr int kMaxScale = 8;

constexpr char kUsage[] = QT_TRANSLATE_NOOP("CommandLine",
    "Usage: glimmerix --export-bmp PICTURE.glim OUT.bmp\n"
    "       glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N 1 to 8)\n"
    "       glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE 16 to 1024)\n");

// The whole decimal text, nothing before or after it: "128px" or " 128" is a usage error, not 128.
std::optional<int> WholeNumber(std::string_view text, int min, int max)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<int> ThumbnailSize(std::string_view text)
{
    return WholeNumber(text, kMinThumbnailSize, kMaxThumbnailSize);
}

// The program's own options that start with "--", and the usage line's words for each (empty: not in it).
// A new option is one row here.
struct SLongOption {
    std::string_view name;
    std::string_view usage;
};
constexpr SLongOption kLongOptions[] = {
    { kExportBmp, "--export-bmp PICTURE.glim OUT.bmp" },
    { kExportPng, "--export-png PICTURE.glim OUT.png [--scale N] [--glow]" },
    { kScale, "" },
    { kGlow, "" },
    { kThumbnail, "--thumbnail SIZE PICTURE.glim OUT.png" },
    { "--help", "--help" },
    { "--help-all", "" },
    { "--version", "--version" },
    { "--classroom", "--classroom DIR [--no-quit] [--no-print] [--fullscreen] [PICTURE.glim]" },
    { "--no-quit", "" },
    { "--no-print", "" },
    { "--no-sound", "" },
    { "--fullscreen", "" },
    { "--slideshow", "--slideshow DIR" },
};

// The start-up options Qt's application classes document, which Qt also takes with two dashes and removes
// before the program sees its arguments. A desktop file or a script may pass them, so they are no error;
// an export has no use for them and leaves them out, with the value that follows those that take one.
struct SQtOption {
    std::string_view name;
    bool takesValue;
};
constexpr SQtOption kQtOptions[] = {
    { "qmljsdebugger", false }, // only as -qmljsdebugger=...
    { "platform", true },
    { "platformpluginpath", true },
    { "platformtheme", true },
    { "plugin", true },
    { "qwindowgeometry", true },
    { "qwindowicon", true },
    { "qwindowtitle", true },
    { "reverse", false },
    { "session", true },
    { "display", true },
    { "geometry", true },
    { "style", true },
    { "stylesheet", true },
    { "widgetcount", false },
};

bool IsOption(std::string_view arg, std::string_view option)
{
    return arg == option
        || (arg.size() > option.size() && arg.starts_with(option) && arg[option.size()] == '=');
}

// The Qt option arg names, with one dash or two as Qt takes them, with or without "=value"; nullptr for
// any other argument.
const SQtOption* FindQtOption(std::string_view arg)
{
    if (arg.starts_with("--"))
        arg.remove_prefix(2);
    else if (arg.starts_with('-'))
        arg.remove_prefix(1);
    else
        return nullptr;
    const auto qt
        = std::ranges::find_if(kQtOptions, [arg](const SQtOption& o) { return IsOption(arg, o.name); });
    return qt != std::end(kQtOptions) ? &*qt : nullptr;
}

bool IsKnownOption(std::string_view arg)
{
    return std::ranges::any_of(kLongOptions, [arg](const SLongOption& o) { return IsOption(arg, o.name); })
        || FindQtOption(arg) != nullptr;
}

// The arguments after the program's name without Qt's start-up options: what the program would see
// once Qt had taken them, read without letting Qt change argv.
std::vector<std::string_view> WithoutQtOptions(int argc, char* argv[])
{
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const SQtOption* qt = FindQtOption(arg);
        if (qt == nullptr)
            args.push_back(arg);
        else if (qt->takesValue && arg.find('=') == std::string_view::npos && i + 1 < argc)
            ++i; // its value goes with it
    }
    return args;
}

// The unknown-option report around the usage line: %1 the option as given, %2 the forms below.
constexpr char kUnknownOption[] = QT_TRANSLATE_NOOP("CommandLine", "glimmerix: unknown option %1; usage: %2");

// The arguments without "--scale N" or "--scale=N", and N; a scale given twice or without a number in
// range is a usage error (std::nullopt).
struct SScaled {
    std::vector<std::string_view> args;
    std::optional<int> scale;
};
std::optional<SScaled> TakeScale(const std::vector<std::string_view>& args)
{
    SScaled out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!IsOption(arg, kScale)) {
            out.args.push_back(arg);
            continue;
        }
        if (out.scale)
            return std::nullopt;
        std::string_view value;
        if (arg.size() > kScale.size())
            value = arg.substr(kScale.size() + 1);
        else if (i + 1 < args.size())
            value = args[++i];
        out.scale = WholeNumber(value, 1, kMaxScale);
        if (!out.scale)
            return std::nullopt;
    }
    return out;
}

// What an export was asked to do.
struct SExport {
    std::string_view option; // kExportBmp, kExportPng or kThumbnail
    std::string_view picture;
    std::string_view out;
    int size = 0; // the thumbnail's
    int scale = 1; // the PNG's
    bool glow = false; // the PNG's: the glowing picture of the lights-on show
};

// The export the arguments after the program's name ask for, read without Qt: std::nullopt for a usage
// error. The export option comes first; --scale may stand anywhere.
std::optional<SExport> ParseExport(std::vector<std::string_view> all)
{
    // --glow may stand anywhere too.
    const auto glow = std::remove(all.begin(), all.end(), kGlow);
    const bool glowGiven = glow != all.end();
    all.erase(glow, all.end());
    const std::optional<SScaled> scaled = TakeScale(all);
    if (!scaled || scaled->args.empty())
        return std::nullopt;
    const std::vector<std::string_view>& args = scaled->args;
    SExport request;
    request.option = args[0];
    const bool thumbnail = request.option == kThumbnail;
    if (request.option != kExportBmp && request.option != kExportPng && !thumbnail)
        return std::nullopt;
    // The thumbnail takes its SIZE first, as thumbnailer entries pass it.
    const std::size_t pictureAt = thumbnail ? 2 : 1;
    if (args.size() != pictureAt + 2)
        return std::nullopt;
    if (thumbnail) {
        const std::optional<int> size = ThumbnailSize(args[1]);
        if (!size)
            return std::nullopt;
        request.size = *size;
    }
    // Only the PNG grows: the bitmap keeps the size every reader of it expects.
    if (scaled->scale && request.option != kExportPng)
        return std::nullopt;
    request.scale = scaled->scale.value_or(1);
    // Only the PNG glows: the bitmap and the thumbnail stay the plain lit picture.
    if (glowGiven && request.option != kExportPng)
        return std::nullopt;
    request.glow = glowGiven;
    request.picture = args[pictureAt];
    request.out = args[pictureAt + 1];
    return request;
}

// The file an export would write over is the picture it reads: the same file, however it was named
// (a link, another spelling of the path).
bool IsSameFile(std::string_view picture, std::string_view out)
{
    struct stat pictureInfo { };
    struct stat outInfo { };
    return ::stat(std::string(picture).c_str(), &pictureInfo) == 0
        && ::stat(std::string(out).c_str(), &outInfo) == 0 && pictureInfo.st_dev == outInfo.st_dev
        && pictureInfo.st_ino == outInfo.st_ino;
}

constexpr char kWouldOverwrite[] = QT_TRANSLATE_NOOP(
    "CommandLine", "%1 is the picture itself: writing there would overwrite the picture.");

// The command forms are the same in every language: they are what the user types.
std::string UsageForms()
{
    std::string line = "glimmerix [PICTURE.glim] | -p PICTURE.glim | -pt PICTURE.glim PRINTER DRIVER PORT"
                       " | -Unregister";
    for (const SLongOption& option : kLongOptions) {
        if (!option.usage.empty())
            line.append(" | ").append(option.usage);
    }
    return line;
}

// One line on stderr is the whole report; Qt's own diagnostics would make it two.
void DropQtMessages(QtMsgType, const QMessageLogContext&, const QString&)
{
}

void ReportLine(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

} // namespace

std::optional<int> RunExportCommand(int argc, char* argv[])
{
    // Read from argv before any application object exists: Qt takes its own options out of argv, and
    // a count kept from before would read past what it left.
    const std::vector<std::string_view> args = WithoutQtOptions(argc, argv);
    const bool exportAsked = std::ranges::any_of(args, [](std::string_view arg) {
        return arg == kExportBmp || arg == kExportPng || arg == kThumbnail || IsOption(arg, kScale)
            || arg == kGlow;
    });
    // A scale or a glow alone is meant for an export, not for a window that would silently ignore it.
    if (!exportAsked)
        return std::nullopt;
    const std::optional<SExport> request = ParseExport(args);

    // The reports speak the user's language; a core application needs no display, and gets no
    // arguments to take anything from.
    int appArgc = 1;
    const QCoreApplication app(appArgc, argv);
    const CTranslations translations;
    if (!request) {
        std::fputs(QCoreApplication::translate("CommandLine", kUsage).toLocal8Bit().constData(), stderr);
        return kExportUsage;
    }
    qInstallMessageHandler(DropQtMessages);

    const std::filesystem::path picturePath(request->picture); // the document widens it to the full path
    const QString outPath
        = QFile::decodeName(QByteArray(request->out.data(), qsizetype(request->out.size())));
    // Refused before the picture is read: a picture written over with its own image is lost.
    if (IsSameFile(request->picture, request->out)) {
        const QString why
            = QCoreApplication::translate("CommandLine", kWouldOverwrite)
                  .arg(QFile::decodeName(PathForMessage(AbsolutePath(picturePath).string()).c_str()));
        ReportLine(QFile::encodeName(QCoreApplication::translate("Texts", kSaveBitmapErrorWhyText).arg(why))
                       .toStdString());
        return kExportFailed;
    }

    // The same open the window runs, so the file is accepted or refused with the same words.
    CGlimmerixDoc doc;
    if (!doc.OnOpenDocument(picturePath)) {
        ReportLine(doc.LastError());
        return kExportFailed;
    }

    // A peg of an unknown kind is left out of the picture; the rest is still worth having.
    const bool thumbnail = request->option == kThumbnail;
    QImage canvas;
    if (thumbnail) {
        canvas = DrawThumbnail(doc.m_mapPegs, request->size);
    } else if (request->glow) {
        // The halos are drawn at the file's own size, so a poster glows as softly as the screen does.
        canvas = DrawGlowingPicture(doc.m_mapPegs, request->scale);
    } else {
        canvas = CreateCanvas();
        DrawLitPicture(canvas, doc.m_mapPegs);
        // Each pixel a block of scale x scale, for posters: no smoothing, so the pegs' edges stay hard.
        if (request->scale > 1)
            canvas = canvas.scaled(
                canvas.size() * request->scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    // A script that names a pipe or /dev/stdout means it, and waits for its reader as any command does.
    const bool png = thumbnail || request->option == kExportPng;
    const std::optional<CExportFailure> failure = png
        ? SavePngFile(outPath, std::move(canvas), EStreamTarget::WaitToWriteInto)
        : SaveBitmapFile(outPath, canvas, EStreamTarget::WaitToWriteInto);
    if (failure) {
        ReportLine(QFile::encodeName(failure->message).toStdString());
        return kExportFailed;
    }
    return kExportOk;
}

std::optional<int> RejectUnknownOption(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--") && !IsKnownOption(arg)) {
            // As the export does: a core application needs no display, and the translator needs one.
            int appArgc = 1;
            const QCoreApplication app(appArgc, argv);
            const CTranslations translations;
            const QString report
                = QCoreApplication::translate("CommandLine", kUnknownOption)
                      .arg(QString::fromLocal8Bit(argv[i]), QString::fromStdString(UsageForms()));
            ReportLine(report.toLocal8Bit().toStdString());
            return kExportUsage;
        }
    }
    return std::nullopt;
}

void AddExportOptions(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption(QStringLiteral("export-bmp"),
        QCoreApplication::translate("CommandLine",
            "Write the lit picture of PICTURE.glim to OUT.bmp without opening a window:\n"
            "glimmerix --export-bmp PICTURE.glim OUT.bmp")));
    parser.addOption(QCommandLineOption(QStringLiteral("export-png"),
        QCoreApplication::translate("CommandLine",
            "The same as a PNG image of the same 641x481 pixels:\n"
            "glimmerix --export-png PICTURE.glim OUT.png")));
    parser.addOption(QCommandLineOption(QStringLiteral("scale"),
        QCoreApplication::translate("CommandLine",
            "With --export-png, each pixel repeated N x N times (N 1 to 8), for posters:\n"
            "glimmerix --export-png PICTURE.glim OUT.png --scale 4"),
        QStringLiteral("N")));
    parser.addOption(QCommandLineOption(QStringLiteral("glow"),
        QCoreApplication::translate("CommandLine",
            "With --export-png, the pegs glow as in the lights-on show, their light\n"
            "spilling into the dark around them:\n"
            "glimmerix --export-png PICTURE.glim OUT.png --glow")));
    parser.addOption(QCommandLineOption(QStringLiteral("thumbnail"),
        QCoreApplication::translate("CommandLine",
            "The lit picture scaled down to fit SIZE x SIZE pixels (16 to 1024),\n"
            "never larger than 641x481, for file managers' previews:\n"
            "glimmerix --thumbnail SIZE PICTURE.glim OUT.png")));
}
