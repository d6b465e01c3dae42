// The baseline of the start-up benchmark: an empty QMainWindow that closes once it has painted, the
// same way the program does under GLIMMERIX_EXIT_AFTER_FIRST_PAINT. With --with-text it is the least
// window that shows text: one menu with one item, and a status bar message.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

class CFirstPaintExit : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_bSeen) {
            m_bSeen = true;
            std::fputs("painted\n", stdout); // the benchmark stops its clock here
            std::fflush(stdout);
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
    QApplication app(argc, argv);
    CFirstPaintExit firstPaintExit;
    app.installEventFilter(&firstPaintExit);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Untitled - Glimmerix"));
    if (argc > 1 && std::strcmp(argv[1], "--with-text") == 0) {
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        window.statusBar()->showMessage(QStringLiteral("Ready"));
    }
    window.show();
    return QApplication::exec();
}
