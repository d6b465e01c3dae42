// Entry point: parses the command line and brings up the main window.
#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glimmerix"));
    QApplication::setApplicationVersion(QStringLiteral(GLIMMERIX_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Glimmerix: a peg-board drawing program for children."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("picture"), QStringLiteral("A picture (.glim) to open."), QStringLiteral("[picture]"));
    parser.process(app);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Untitled - Glimmerix"));
    window.show();
    return QApplication::exec();
}
