// Headless export: open the picture as Open does, draw it lit, write it as Save Bitmap does.
#include "ExportCommand.h"

#include "BitmapExport.h"
#include "BoardCanvas.h"
#include "GlimmerixDoc.h"
#include "Translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kExportBmp = "--export-bmp";
constexpr std::string_view kExportPng = "--export-png";

constexpr char kUsage[] = QT_TRANSLATE_NOOP("CommandLine",
    "Usage: glimmerix --export-bmp PICTURE.glim OUT.bmp\n"
    "       glimmerix --export-png PICTURE.glim OUT.png\n");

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

    // The reports speak the user's language; a core application needs no display.
    int appArgc = argc;
    const QCoreApplication app(appArgc, argv);
    const CTranslations translations;
    if (optionAt != 1 || argc != 4) {
        std::fputs(QCoreApplication::translate("CommandLine", kUsage).toLocal8Bit().constData(), stderr);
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
}
