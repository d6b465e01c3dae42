// The show's modes in the real window: a mode not kept is a child's favourite lost, a show that draws
// while nothing moves burns a laptop's battery, one that stops moving is no show, and a mode change a screen
// reader does not hear leaves a blind child guessing.
#include "AppTestMain.h"
#include "AppWindowFixture.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "GlowRenderer.h"
#include "LightShowDlg.h"
#include "MainFrame.h"
#include "Registration.h"
#include "Resource.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace {

std::vector<QString> g_names; // the show's accessible name at each NameChanged event it sent

void RecordEvent(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged && dynamic_cast<CLightShowDlg*>(event->object()))
        g_names.push_back(static_cast<QWidget*>(event->object())->accessibleName());
}

// Counts the paints the show receives.
class CPaintCounter : public QObject {
public:
    int m_nPaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_nPaints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class LightShowTest : public CAppWindowFixture {
    Q_OBJECT

private:
    void Start()
    {
        QVERIFY(StartApp());
        m_app->OnIdle();
    }

    QMenu* LightShowMenu() const
    {
        for (QAction* top : m_frame->menuBar()->actions()) {
            if (top->text() != QStringLiteral("&View"))
                continue;
            for (QAction* item : top->menu()->actions()) {
                if (item->menu() && item->text() == QStringLiteral("&Light Show"))
                    return item->menu();
            }
        }
        return nullptr;
    }

    // Runs check on the show once its modal loop runs, then closes it; F5 opens it, as a child would.
    bool WithShow(const std::function<void(CLightShowDlg&)>& check)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            if (auto* dlg = dynamic_cast<CLightShowDlg*>(QApplication::activeModalWidget())) {
                seen = true;
                check(*dlg);
                if (dlg->isVisible())
                    dlg->done(0);
            }
        });
        QTimer guard; // a show that cannot be left fails the test instead of hanging it
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (auto* dlg = dynamic_cast<QDialog*>(QApplication::activeModalWidget()))
                dlg->done(-1);
        });
        guard.start(20000);
        m_app->OnIdle();
        QTest::keyClick(m_frame, Qt::Key_F5);
        return seen;
    }

    void Draw(int pegs)
    {
        for (int i = 0; i < pegs; ++i)
            QVERIFY(Doc()->EditCell(3 + i, 4, EKeyForm::Click, EPegKind::Aqua).changed);
    }

private slots:
    void initTestCase()
    {
        // The recorder stands in for an assistive client, which the offscreen platform has none of.
        CLightShowDlg::SetEventSink(&RecordEvent);
    }
    void init()
    {
        Start();
        g_names.clear();
    }
    void cleanup()
    {
        m_app.reset();
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(kSettingsOrganization),
            QStringLiteral("Glimmerix"))
            .remove(QLatin1String(kLightShowSettingsKey));
    }

    // View > Light Show holds the four modes as one group of radio items, Steady chosen at first.
    void theMenuOffersTheModesAsRadioItems()
    {
        QMenu* menu = LightShowMenu();
        QVERIFY(menu);
        const std::vector<std::pair<unsigned, QString>> items { { ID_VIEW_SHOW_STEADY, "&Steady" },
            { ID_VIEW_SHOW_TWINKLE, "&Twinkle" }, { ID_VIEW_SHOW_WAVE, "&Wave" },
            { ID_VIEW_SHOW_ONE_BY_ONE, "&One by One" } };
        QCOMPARE(menu->actions().size(), qsizetype(items.size()));
        for (std::size_t i = 0; i < items.size(); ++i) {
            QAction* action = menu->actions()[qsizetype(i)];
            QCOMPARE(action, m_frame->GetCommandAction(items[i].first));
            QCOMPARE(action->text(), items[i].second);
            QVERIFY(action->isEnabled());
            QVERIFY(action->isCheckable());
            QCOMPARE(action->isChecked(), i == 0);
            QVERIFY(action->actionGroup() && action->actionGroup()->isExclusive());
            QVERIFY(!action->statusTip().isEmpty());
        }
    }

    // The mode chosen is checked, kept in the settings, shown by the next show and still there after a
    // restart.
    void theChosenModeIsRememberedAndStartsTheShow()
    {
        Draw(2);
        m_frame->GetCommandAction(ID_VIEW_SHOW_WAVE)->trigger();
        m_app->OnIdle();
        QVERIFY(m_frame->GetCommandAction(ID_VIEW_SHOW_WAVE)->isChecked());
        QVERIFY(!m_frame->GetCommandAction(ID_VIEW_SHOW_STEADY)->isChecked());
        ELightShowMode shown = ELightShowMode::Steady;
        QVERIFY(WithShow([&](CLightShowDlg& dlg) { shown = dlg.GetMode(); }));
        QCOMPARE(shown, ELightShowMode::Wave);

        m_app.reset();
        Start();
        QCOMPARE(View()->GetLightShowMode(), ELightShowMode::Wave);
        QVERIFY(m_frame->GetCommandAction(ID_VIEW_SHOW_WAVE)->isChecked());
        m_frame->GetCommandAction(ID_VIEW_SHOW_ONE_BY_ONE)->trigger();
        m_app.reset();
        Start();
        QCOMPARE(View()->GetLightShowMode(), ELightShowMode::OneByOne);
    }

    // Space steps through the modes in the show and a screen reader hears each; a click still ends it.
    void spaceStepsThroughTheModesAndSaysEach()
    {
        Draw(3);
        std::vector<ELightShowMode> modes;
        std::vector<QString> names;
        bool ended = false;
        QVERIFY(WithShow([&](CLightShowDlg& dlg) {
            g_names.clear();
            names.push_back(dlg.accessibleName());
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(&dlg, Qt::Key_Space);
                modes.push_back(dlg.GetMode());
                names.push_back(dlg.accessibleName());
            }
            QTest::mouseClick(&dlg, Qt::LeftButton, {}, { 5, 5 });
            ended = !dlg.isVisible();
        }));
        QCOMPARE(modes,
            (std::vector { ELightShowMode::Twinkle, ELightShowMode::Wave, ELightShowMode::OneByOne,
                ELightShowMode::Steady }));
        QCOMPARE(names,
            (std::vector<QString> { "Light show: steady", "Light show: twinkle", "Light show: wave",
                "Light show: one by one", "Light show: steady" }));
        QCOMPARE(g_names, std::vector<QString>(names.begin() + 1, names.end()));
        QVERIFY(ended);
        QCOMPARE(View()->GetLightShowMode(), ELightShowMode::Steady); // Space changes this show only
    }

    // A still picture is drawn once and then costs nothing; the moving modes draw frame after frame, and
    // One by One stops once every peg is on.
    void onlyAMovingPictureIsDrawnAgain()
    {
        Draw(2);
        CPaintCounter counter;
        bool steadyStill = false, twinkleMoves = false, oneByOneStops = false;
        int steadyPaints = -1, twinklePaints = 0;
        QVERIFY(WithShow([&](CLightShowDlg& dlg) {
            QTest::qWait(200); // the first frame
            dlg.installEventFilter(&counter);
            steadyStill = !dlg.IsAnimating();
            QTest::qWait(500);
            steadyPaints = counter.m_nPaints;

            dlg.SetMode(ELightShowMode::Twinkle);
            counter.m_nPaints = 0;
            QTest::qWait(500);
            twinklePaints = counter.m_nPaints;
            twinkleMoves = dlg.IsAnimating();

            // Two pegs are both on within a second.
            dlg.SetMode(ELightShowMode::OneByOne);
            QVERIFY(dlg.IsAnimating());
            QTest::qWait(1500);
            oneByOneStops = !dlg.IsAnimating();
            dlg.removeEventFilter(&counter);
        }));
        QVERIFY(steadyStill);
        QCOMPARE(steadyPaints, 0);
        QVERIFY(twinkleMoves);
        QVERIFY2(twinklePaints >= 3,
            qPrintable(QString::number(twinklePaints))); // frame after frame, at any speed
        QVERIFY(oneByOneStops);
    }

    // What the show paints is the frame of its moment: a steady show paints exactly the frame for time 0,
    // the glowing picture in the middle of the screen.
    void theShowPaintsItsFrame()
    {
        Draw(4);
        View()->SetLightShowMode(ELightShowMode::Steady);
        bool same = false;
        QVERIFY(WithShow([&](CLightShowDlg& dlg) {
            QTest::qWait(100);
            const QImage shown = dlg.grab().toImage().convertToFormat(QImage::Format_RGB32);
            same = shown == dlg.RenderFrame(0, dlg.devicePixelRatioF());
        }));
        QVERIFY(same);
    }
};

GLIM_APP_TEST_MAIN(LightShowTest)

#include "LightShowTest.moc"
