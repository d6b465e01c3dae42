// Headless export: open the picture as Open does, draw it lit, write it as Save Bitmap does.
#include "ExportCommand.h"

#include "BitmapExport.h"
#include "BoardCanvas.h"
#include "GlimmerixDoc.h"
#include "Strings.h"
#include "Thumbnail.h"
#include "Translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kExportBmp = "--export-bmp";
constexpr std::string_view kExportPng = "--export-png";
constexpr std::string_view kThumbnail = "--thumbnail";
constexpr std::string_view kScale = "--scale";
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
    { kExportPng, "--export-png PICTURE.glim OUT.png [--scale N]" },
    { kScale, "" },
    { kThumbnail, "--thumbnail SIZE PICTURE.glim OUT.png" },
    { "--help", "--help" },
    { "--help-all", "" },
    { "--version", "--version" },
    { "--classroom", "--classroom DIR [--no-quit] [--no-print] [--fullscreen] [PICTURE.glim]" },
    { "--no-quit", "" },
    { "--no-print", "" },
    { "--no-sound", "" },
    { "--fullscreen", "" },
};

// The start-up options Qt's application classes document, which Qt also takes with two dashes and removes
// before the program sees its arguments. A desktop file or a script may pass them, so they are no error.
constexpr std::string_view kQtOptions[] = {
    "--qmljsdebugger",
    "--platform",
    "--platformpluginpath",
    "--platformtheme",
    "--plugin",
    "--qwindowgeometry",
    "--qwindowicon",
    "--qwindowtitle",
    "--reverse",
    "--session",
    "--display",
    "--geometry",
    "--style",
    "--stylesheet",
    "--widgetcount",
};

bool IsOption(std::string_view arg, std::string_view option)
{
    return arg == option
        || (arg.size() > option.size() && arg.starts_with(option) && arg[option.size()] == '=');
}

bool IsKnownOption(std::string_view arg)
{
    return std::ranges::any_of(kLongOptions, [arg](const SLongOption& o) { return IsOption(arg, o.name); })
        || std::ranges::any_of(kQtOptions, [arg](std::string_view o) { return IsOption(arg, o); });
}

// The unknown-option report around the usage line: %1 the option as given, %2 the forms below.
constexpr char kUnknownOption[] = QT_TRANSLATE_NOOP("CommandLine", "glimmerix: unknown option %1; usage: %2");

// The arguments without "--scale N" or "--scale=N", and N; a scale given twice or without a number in
// range is a usage error (std::nullopt).
struct SScaled {
    std::vector<char*> args;
    std::optional<int> scale;
};
std::optional<SScaled> TakeScale(int argc, char* argv[])
{
    SScaled out;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i == 0 || !IsOption(arg, kScale)) {
            out.args.push_back(argv[i]);
            continue;
        }
        if (out.scale)
            return std::nullopt;
        std::string_view value;
        if (arg.size() > kScale.size())
            value = arg.substr(kScale.size() + 1);
        else if (i + 1 < argc)
            value = argv[++i];
        out.scale = WholeNumber(value, 1, kMaxScale);
        if (!out.scale)
            return std::nullopt;
    }
    return out;
}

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
    int optionAt = 0;
    bool scaleGiven = false;
    for (int i = 1; i < argc; ++i) {
        scaleGiven = scaleGiven || IsOption(argv[i], kScale);
        if (optionAt == 0 && (argv[i] == kExportBmp || argv[i] == kExportPng || argv[i] == kThumbnail))
            optionAt = i;
    }
    // A scale alone is meant for an export, not for a window that would silently ignore it.
    if (optionAt == 0 && !scaleGiven)
        return std::nullopt;

    // The reports speak the user's language; a core application needs no display.
    int appArgc = argc;
    const QCoreApplication app(appArgc, argv);
    const CTranslations translations;
    std::optional<SScaled> scaled = TakeScale(argc, argv);
    const int count = scaled ? int(scaled->args.size()) : 0;
    char** args = scaled ? scaled->args.data() : argv;
    // The thumbnail takes its SIZE first, as thumbnailer entries pass it.
    const bool thumbnail = count > 1 && args[1] == kThumbnail;
    const int pictureAt = thumbnail ? 3 : 2;
    const std::optional<int> size = thumbnail && count == 5 ? ThumbnailSize(args[2]) : std::nullopt;
    // Only the PNG grows: the bitmap keeps the size every reader of it expects.
    const bool scaleAllowed = !scaled || !scaled->scale || (count > 1 && args[1] == kExportPng);
    if (!scaled || optionAt == 0 || !scaleAllowed || count < 2 || args[1] != std::string_view(argv[optionAt])
        || count != pictureAt + 2 || (thumbnail && !size)) {
        std::fputs(QCoreApplication::translate("CommandLine", kUsage).toLocal8Bit().constData(), stderr);
        return kExportUsage;
    }
    const bool png = thumbnail || args[1] == kExportPng;
    const std::filesystem::path picturePath(args[pictureAt]); // the document widens it to the full path
    const QString outPath = QFile::decodeName(args[pictureAt + 1]);
    qInstallMessageHandler(DropQtMessages);

    // The window's own words for a folder; the bare file error would say access was denied.
    if (const QFileInfo info(QFile::decodeName(args[pictureAt])); info.isDir()) {
        ReportLine(QFile::encodeName(
            Res::Tr(Res::kTextsContext, Res::Text::kOpenFolder).arg(QDir::cleanPath(info.absoluteFilePath())))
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
    QImage canvas;
    if (thumbnail) {
        canvas = DrawThumbnail(doc.m_mapPegs, *size);
    } else {
        canvas = CreateCanvas();
        DrawLitPicture(canvas, doc.m_mapPegs);
        // Each pixel a block of scale x scale, for posters: no smoothing, so the pegs' edges stay hard.
        if (const int scale = scaled->scale.value_or(1); scale > 1)
            canvas = canvas.scaled(canvas.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    const std::optional<CExportFailure> failure
        = png ? SavePngFile(outPath, canvas) : SaveBitmapFile(outPath, canvas);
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
    parser.addOption(QCommandLineOption(QStringLiteral("thumbnail"),
        QCoreApplication::translate("CommandLine",
            "The lit picture scaled down to fit SIZE x SIZE pixels (16 to 1024),\n"
            "never larger than 641x481, for file managers' previews:\n"
            "glimmerix --thumbnail SIZE PICTURE.glim OUT.png")));
}
