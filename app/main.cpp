// Entry point: the headless export, --help and --version, then the application object with the framework's
// command line.
#include "Classroom.h"
#include "ExportCommand.h"
#include "SlideShow.h"
#include "Sounds.h"

#include "CommandLineInfo.h"
#include "GlimmerixApp.h"
#include "MessageBox.h"
#include "OverflowArrowStyle.h"
#include "Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The peak resident size so far, as "frame_peak_kib N" on stdout: said once the first frame is out, it is
// the memory the start took, before whatever follows the first frame.
void PrintPeakResidentKiB()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return;
    char line[128];
    long kib = -1;
    while (kib < 0 && std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) != 1)
            kib = -1;
    std::fclose(status);
    if (kib >= 0)
        std::printf("frame_peak_kib %ld\n", kib);
    std::fflush(stdout);
}

// GLIMMERIX_EXIT_AFTER_FIRST_PAINT=1 says "painted" on stdout once the first frame is out, then its peak
// memory, and then closes the window the ordinary way: the start-up benchmark and the smoke test run on it.
class CFirstPaintExit : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_bSeen) {
            m_bSeen = true;
            // Queued: the first paint event is only the first widget's; every widget of the frame paints
            // and the frame goes to the window system before this runs.
            QTimer::singleShot(0, qApp, [] {
                std::fputs("painted\n", stdout); // the benchmark stops its clock here
                std::fflush(stdout);
                PrintPeakResidentKiB();
                QApplication::closeAllWindows();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_bSeen = false;
};

bool AsksForHelpOrVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : { "--help", "-h", "-?", "--help-all", "--version", "-v" }) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

// Only the framework's switches would be refused by Qt's parser, so it sees the arguments only when
// help or the version is asked for; it prints and ends the program.
void ShowHelpOrVersion(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Glimmerix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GLIMMERIX_VERSION));
    const CTranslations translations;
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
        "Glimmerix: a peg-board drawing program for children.\n\n"
        "  glimmerix [picture]                  open a picture\n"
        "  glimmerix -p picture                 print it and end\n"
        "  glimmerix -pt picture printer driver port\n"
        "                                       print it on printer\n"
        "  glimmerix -Unregister                remove the file-type "
        "registration and the settings"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    AddExportOptions(parser);
    AddClassroomOptions(parser);
    AddSoundOptions(parser);
    AddSlideShowOptions(parser);
    parser.addPositionalArgument(QStringLiteral("picture"),
        QCoreApplication::translate("CommandLine", "A picture (.glim) to open."),
        QStringLiteral("[picture]"));
    parser.parse(QCoreApplication::arguments()); // unknown options are the framework's, not errors here
    if (parser.isSet(version))
        parser.showVersion();
    parser.showHelp();
}

std::vector<std::string> Arguments(int argc, char* argv[])
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

} // namespace

int main(int argc, char* argv[])
{
    // Before any application object: a usage error and the export must be told where no display exists.
    if (const std::optional<int> usageStatus = RejectUnknownOption(argc, argv))
        return *usageStatus;
    if (const std::optional<int> exportStatus = RunExportCommand(argc, argv))
        return *exportStatus;
    if (AsksForHelpOrVersion(argc, argv))
        ShowHelpOrVersion(argc, argv);

    const bool unregister = ParseCommandLine(Arguments(argc, argv)).m_nShellCommand
        == CCommandLineInfo::EShellCommand::AppUnregister;
    std::unique_ptr<QCoreApplication> app;
    // Unregistering is the one command that needs no window, so an uninstall script without a display can
    // still run it; its message then goes to stdout.
    if (unregister && !AfxHasDisplay())
        app = std::make_unique<QCoreApplication>(argc, argv);
    else {
        app = std::make_unique<QApplication>(argc, argv);
        // Before the first widget: a widget is polished by the style it is made under.
        QApplication::setStyle(new COverflowArrowStyle(QApplication::style())); // the application owns it
    }
    QCoreApplication::setApplicationName(QStringLiteral("Glimmerix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GLIMMERIX_VERSION));

    // Before the first window, which takes its layout direction from the language.
    const CTranslations translations;

    CFirstPaintExit firstPaintExit;
    if (qEnvironmentVariableIntValue("GLIMMERIX_EXIT_AFTER_FIRST_PAINT") == 1)
        app->installEventFilter(&firstPaintExit);

    // After the application, before it goes: the application object owns the window.
    CGlimmerixApp theApp;
    theApp.m_lpCmdLine = Arguments(argc, argv); // Qt has taken its own options out by now
    if (!theApp.InitInstance())
        return theApp.ExitInstance();
    return theApp.Run();
}
