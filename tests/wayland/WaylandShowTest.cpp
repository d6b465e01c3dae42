// The window and the lights-on show on a Wayland compositor, where a client cannot place its own windows:
// the show must reach the whole screen through the full-screen state alone.
#include "AppTestMain.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "LightShowDlg.h"
#include "MainFrame.h"
#include "Resource.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

class WaylandShowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("wayland"))
            QFAIL(
                qPrintable(QStringLiteral("running on '%1', not wayland: start it through wayland_session.sh")
                               .arg(QGuiApplication::platformName())));
    }

    void showFillsTheScreenAndEndsOnAClick()
    {
        CGlimmerixApp app;
        app.m_lpCmdLine = { GLIMMERIX_PICTURE };
        QVERIFY(app.InitInstance());
        auto* frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        app.OnIdle();
        QAction* lights = frame->GetCommandAction(ID_VIEW_LIGHTS_ON);
        QVERIFY2(lights->isEnabled(), "the picture did not open");

        bool seen = false, fullScreen = false, ended = false;
        QSize shownSize;
        QTimer::singleShot(0, [&] {
            auto* dlg = dynamic_cast<CLightShowDlg*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            seen = true;
            // The compositor grants full screen asynchronously: wait for the configure that says so.
            const QSize screen = dlg->screen()->geometry().size();
            fullScreen = QTest::qWaitFor([&] { return dlg->isFullScreen() && dlg->size() == screen; }, 5000);
            shownSize = dlg->size();
            // Only a pause before the click: whether the show is there is what the click finds out.
            static_cast<void>(QTest::qWaitForWindowExposed(dlg));
            QTest::mouseClick(dlg, Qt::LeftButton, {}, { 5, 5 });
            ended = !dlg->isVisible();
            if (!ended)
                dlg->done(-1);
        });
        lights->trigger();
        QVERIFY2(seen, "the show did not open");
        QVERIFY2(fullScreen,
            qPrintable(QStringLiteral("the show is %1x%2, not full screen")
                           .arg(shownSize.width())
                           .arg(shownSize.height())));
        QVERIFY2(ended, "a click did not end the show");
        QVERIFY(frame->isVisible());
    }
};

int main(int argc, char* argv[])
{
    return RunAppTest<WaylandShowTest>(argc, argv, "wayland");
}

#include "WaylandShowTest.moc"
