// Entry point: parses the command line and brings up the main window.
#include "ExportCommand.h"

#include "GlimmerixApp.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

namespace {

// GLIMMERIX_EXIT_AFTER_FIRST_PAINT=1 says "painted" on stdout when the first frame is being painted and
// then closes the window the ordinary way: the start-up benchmark and the smoke test run on it.
class CFirstPaintExit : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_bSeen) {
            m_bSeen = true;
            std::fputs("painted\n", stdout); // the benchmark stops its clock here
            std::fflush(stdout);
            // Queued: every widget of this frame paints and the frame is flushed before it closes.
            QTimer::singleShot(0, qApp, [] { QApplication::closeAllWindows(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_bSeen = false;
};

} // namespace

int main(int argc, char* argv[])
{
    // Before any application object: the export must run where no display exists.
    if (const std::optional<int> exportStatus = RunExportCommand(argc, argv))
        return *exportStatus;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glimmerix"));
    QApplication::setApplicationVersion(QStringLiteral(GLIMMERIX_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Glimmerix: a peg-board drawing program for children."));
    parser.addHelpOption();
    parser.addVersionOption();
    AddExportOptions(parser);
    parser.addPositionalArgument(QStringLiteral("picture"), QStringLiteral("A picture (.glim) to open."), QStringLiteral("[picture]"));
    parser.process(app);

    CFirstPaintExit firstPaintExit;
    if (qEnvironmentVariableIntValue("GLIMMERIX_EXIT_AFTER_FIRST_PAINT") == 1)
        app.installEventFilter(&firstPaintExit);

    // After the QApplication, before it goes: the application object owns the window.
    CGlimmerixApp theApp;
    if (!theApp.InitInstance())
        return 1;
    return theApp.Run();
}
