// Headless export: open the picture as Open does, draw it lit, write it as Save Bitmap does.
#include "ExportCommand.h"

#include "BitmapExport.h"
#include "BoardCanvas.h"
#include "GlimmerixDoc.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kExportBmp = "--export-bmp";
constexpr std::string_view kExportPng = "--export-png";

constexpr char kUsage[] = "Usage: glimmerix --export-bmp PICTURE.glim OUT.bmp\n"
                          "       glimmerix --export-png PICTURE.glim OUT.png\n";

// The program's own options that start with "--", and the usage line's words for each (empty: not in it).
// A new option is one row here.
struct SLongOption {
    std::string_view name;
    std::string_view usage;
};
constexpr SLongOption kLongOptions[] = {
    { kExportBmp, "--export-bmp PICTURE.glim OUT.bmp" },
    { kExportPng, "--export-png PICTURE.glim OUT.png" },
    { "--help", "--help" },
    { "--help-all", "" },
    { "--version", "--version" },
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

std::string UsageLine()
{
    std::string line
        = "usage: glimmerix [PICTURE.glim] | -p PICTURE.glim | -pt PICTURE.glim PRINTER DRIVER PORT"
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
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == kExportBmp || argv[i] == kExportPng) {
            optionAt = i;
            break;
        }
    }
    if (optionAt == 0)
        return std::nullopt;

    if (optionAt != 1 || argc != 4) {
        std::fputs(kUsage, stderr);
        return kExportUsage;
    }
    const bool png = argv[1] == kExportPng;
    const std::filesystem::path picturePath(argv[2]); // the document widens it to the full path it reports
    const QString outPath = QFile::decodeName(argv[3]);
    qInstallMessageHandler(DropQtMessages);

    // The same open the window runs, so the file is accepted or refused with the same words.
    CGlimmerixDoc doc;
    if (!doc.OnOpenDocument(picturePath)) {
        ReportLine(doc.LastError());
        return kExportFailed;
    }

    // A peg of an unknown kind is left out of the picture; the rest is still worth having.
    QImage canvas = CreateCanvas();
    DrawLitPicture(canvas, doc.m_mapPegs);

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
            ReportLine("glimmerix: unknown option " + std::string(arg) + "; " + UsageLine());
            return kExportUsage;
        }
    }
    return std::nullopt;
}

void AddExportOptions(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption(QStringLiteral("export-bmp"),
        QStringLiteral("Write the lit picture of PICTURE.glim to OUT.bmp without opening a window:\n"
                       "glimmerix --export-bmp PICTURE.glim OUT.bmp")));
    parser.addOption(QCommandLineOption(QStringLiteral("export-png"),
        QStringLiteral("The same as a PNG image of the same 641x481 pixels:\n"
                       "glimmerix --export-png PICTURE.glim OUT.png")));
}
