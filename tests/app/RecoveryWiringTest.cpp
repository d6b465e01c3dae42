// tests/app/RecoveryWiringTest.cpp — the recovery keeper as the program runs it: a crashed run's picture
// that is never offered is lost, one offered over a picture named on the command line replaces what the
// user asked for, and a recovery file that outlives a save or a clean exit is offered for nothing.
#include "AppTestMain.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "MainFrame.h"
#include "Peg.h"
#include "PictureFile.h"
#include "Recovery.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

namespace {

QString StateDir()
{
    return QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME")) + QStringLiteral("/Glimmerix");
}

// A picture as a crashed run leaves it: a recovery file of a process that is gone, with no lock beside it.
QString CrashedRunsFile(const CMapStringToOb& pegs)
{
    QDir().mkpath(StateDir());
    const QString path = StateDir() + QStringLiteral("/recovery-999999-0badf00d.glim");
    std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
    WritePicture(out, pegs);
    return path;
}

CMapStringToOb TwoPegs()
{
    CMapStringToOb pegs;
    pegs.SetAt("2,3", std::make_unique<CPeg>(4, 48, 32));
    pegs.SetAt("32,48", std::make_unique<CPeg>(1, 48, 32));
    return pegs;
}

std::string Bytes(const CMapStringToOb& pegs)
{
    std::ostringstream out;
    WritePicture(out, pegs);
    return out.str();
}

} // namespace

class RecoveryWiringTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<CScriptedDialogs> m_dialogs;
    std::unique_ptr<CGlimmerixApp> m_app;
    QTemporaryDir m_dir;

    CGlimmerixDoc* Doc() const { return static_cast<CGlimmerixDoc*>(m_app->m_pMainWnd->GetActiveDocument()); }
    CGlimmerixView* View() const { return static_cast<CGlimmerixView*>(m_app->m_pMainWnd->GetActiveView()); }

    bool Start(std::vector<std::string> args = {})
    {
        m_app = std::make_unique<CGlimmerixApp>();
        m_app->m_lpCmdLine = std::move(args);
        return m_app->InitInstance();
    }

    void Click(int col, int row)
    {
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, QPoint(col * 16 + 8, row * 16 + 8));
    }

private slots:
    void init()
    {
        QDir(StateDir()).removeRecursively();
        m_dialogs = std::make_unique<CScriptedDialogs>();
    }
    void cleanup()
    {
        m_app.reset();
        m_dialogs.reset();
    }

    void aCrashedRunsPictureIsOfferedAtStart_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("yes restores it, unsaved") << true;
        QTest::newRow("no deletes it") << false;
    }
    void aCrashedRunsPictureIsOfferedAtStart()
    {
        QFETCH(bool, restore);
        const CMapStringToOb pegs = TwoPegs();
        const QString orphan = CrashedRunsFile(pegs);
        m_dialogs->m_answers = { restore ? EMsgResult::Yes : EMsgResult::No };
        QVERIFY(Start());

        QCOMPARE(m_dialogs->m_shown.size(), std::size_t { 1 });
        QCOMPARE(m_dialogs->m_shown[0].text, QString::fromUtf8(kRecoveryPrompt));
        QCOMPARE(m_dialogs->m_shown[0].icon, EMsgIcon::Question);
        QCOMPARE(m_dialogs->m_shown[0].buttons, EMsgButtons::YesNo);
        QVERIFY(!QFileInfo::exists(orphan));
        if (restore) {
            QCOMPARE(Bytes(Doc()->m_mapPegs), Bytes(pegs));
            QVERIFY(Doc()->IsModified());
            QCOMPARE(Doc()->GetTitle(), std::string(CDocument::kUntitled));
            QVERIFY(!Doc()->CanUndo());
            QVERIFY(View()->m_bmpCanvas.pixel(48 + 8, 32 + 8) != View()->m_bmpCanvas.pixel(8, 8));
            // Kept again at once by this run, so a second crash still finds it.
            QVERIFY(QFileInfo::exists(m_app->GetRecoveryKeeper()->FilePath()));
        } else {
            QVERIFY(Doc()->m_mapPegs.IsEmpty());
            QVERIFY(!Doc()->IsModified());
        }
    }

    void noOfferOverAPictureNamedOnTheCommandLine()
    {
        const QString orphan = CrashedRunsFile(TwoPegs());
        const QString named = m_dir.filePath(QStringLiteral("named.glim"));
        {
            std::ofstream out(QFile::encodeName(named).toStdString(), std::ios::binary);
            WritePicture(out, CMapStringToOb());
        }
        QVERIFY(Start({ QFile::encodeName(named).toStdString() }));
        QVERIFY(m_dialogs->m_shown.empty());
        QVERIFY(QFileInfo::exists(orphan)); // offered at the next plain start
    }

    void aLiveRunsFileIsLeftAlone()
    {
        CRecoveryKeeper other(StateDir());
        QVERIFY(other.WriteNow(TwoPegs()));
        QVERIFY(Start());
        QVERIFY(m_dialogs->m_shown.empty());
        QVERIFY(QFileInfo::exists(other.FilePath()));
    }

    // Written while changes are unsaved, gone whenever the picture is the one on disk again.
    void theRecoveryFileFollowsTheModifiedFlag()
    {
        using namespace std::chrono_literals;
        QVERIFY(Start());
        CRecoveryKeeper* keeper = m_app->GetRecoveryKeeper();
        QVERIFY(keeper);
        keeper->SetIntervals(1ms, 1ms);
        const QString file = keeper->FilePath();
        auto* frame = m_app->m_pMainWnd;

        Click(3, 3);
        QTRY_VERIFY(QFileInfo::exists(file));
        m_app->OnIdle(); // the keys work on the commands the idle update enabled
        QTest::keyClick(frame, Qt::Key_Z, Qt::ControlModifier); // back to the empty, unmodified picture
        QVERIFY(!Doc()->IsModified());
        QVERIFY(!QFileInfo::exists(file));
        m_app->OnIdle();
        QTest::keyClick(frame, Qt::Key_Y, Qt::ControlModifier);
        QTRY_VERIFY(QFileInfo::exists(file));

        QVERIFY(Doc()->DoSave(m_dir.filePath(QStringLiteral("saved.glim")).toStdString()));
        QVERIFY(!QFileInfo::exists(file));
        Click(4, 4);
        QTRY_VERIFY(QFileInfo::exists(file));

        Doc()->OnNewDocument();
        QVERIFY(!QFileInfo::exists(file));
        Click(5, 5);
        QTRY_VERIFY(QFileInfo::exists(file));
        m_app.reset(); // a clean exit
        QVERIFY(!QFileInfo::exists(file));
    }
};

GLIM_APP_TEST_MAIN(RecoveryWiringTest)

#include "RecoveryWiringTest.moc"
