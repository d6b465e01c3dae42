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

class CFirstPaintExit : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_bSeen) {
            m_bSeen = true;
            // Queued, as the program does: the clock stops once the whole first frame is out.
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
