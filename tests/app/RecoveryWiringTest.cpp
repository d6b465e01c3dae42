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
#include <QDateTime>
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

std::string Bytes(const CMapStringToOb& pegs)
{
    std::ostringstream out;
    WritePicture(out, pegs);
    return out.str();
}

// count crashed runs' files, newest first, each a picture with one peg in its own column; damaged: the
// newest cannot be read.
std::vector<QString> CrashedRunsFiles(int count, bool damaged)
{
    QDir().mkpath(StateDir());
    const QDateTime now = QDateTime::currentDateTime();
    std::vector<QString> paths;
    for (int i = 0; i < count; ++i) {
        paths.push_back(StateDir() + QStringLiteral("/recovery-%1-0badf00d.glim").arg(500000 + i));
        CMapStringToOb pegs;
        pegs.SetAt(std::to_string(16 * (i % 40)) + ",0", std::make_unique<CPeg>(1, 16 * (i % 40), 0));
        std::string bytes = Bytes(pegs);
        if (damaged && i == 0)
            bytes.resize(bytes.size() / 2);
        {
            std::ofstream out(QFile::encodeName(paths.back()).toStdString(), std::ios::binary);
            out << bytes;
        }
        QFile file(paths.back());
        if (!file.open(QIODevice::ReadWrite)
            || !file.setFileTime(now.addSecs(-i), QFileDevice::FileModificationTime))
            return {};
    }
    return paths;
}

CMapStringToOb TwoPegs()
{
    CMapStringToOb pegs;
    pegs.SetAt("2,3", std::make_unique<CPeg>(4, 48, 32));
    pegs.SetAt("32,48", std::make_unique<CPeg>(1, 48, 32));
    return pegs;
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

    // A clean exit, then the next start over the same state folder.
    void Restart()
    {
        m_app.reset();
        m_dialogs.reset();
        m_dialogs = std::make_unique<CScriptedDialogs>();
        QVERIFY(Start());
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
            QVERIFY(View()->Canvas().pixel(48 + 8, 32 + 8) != View()->Canvas().pixel(8, 8));
            // Kept again at once by this run, so a second crash still finds it.
            QVERIFY(QFileInfo::exists(m_app->GetRecoveryKeeper()->FilePath()));
        } else {
            QVERIFY(Doc()->m_mapPegs.IsEmpty());
            QVERIFY(!Doc()->IsModified());
        }
    }

    // A thousand crashes must not mean a thousand questions: one asks about the newest picture that reads
    // and says where the others are kept; the next start asks nothing, whatever the answer.
    void manyCrashedRunsAreOneQuestion_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("yes") << true << false;
        QTest::newRow("no") << false << false;
        QTest::newRow("yes, the newest damaged") << true << true;
    }
    void manyCrashedRunsAreOneQuestion()
    {
        QFETCH(bool, restore);
        QFETCH(bool, damaged);
        constexpr int kRuns = 60;
        const std::vector<QString> files = CrashedRunsFiles(kRuns, damaged);
        QCOMPARE(files.size(), std::size_t { kRuns });
        const QString asked = files[damaged ? 1 : 0];
        CMapStringToOb askedPegs;
        {
            std::ifstream in(QFile::encodeName(asked).toStdString(), std::ios::binary);
            ReadPicture(in, askedPegs);
        }
        m_dialogs->m_answers = { restore ? EMsgResult::Yes : EMsgResult::No };
        QVERIFY(Start());

        const QString kept = StateDir() + QStringLiteral("/kept");
        QCOMPARE(m_dialogs->m_shown.size(), std::size_t { 1 });
        QCOMPARE(m_dialogs->m_shown[0].text,
            QString::fromUtf8(kRecoveryPrompt) + QStringLiteral("\n\n")
                + QString::fromUtf8(kRecoveryKeptNote).arg(kept));
        QCOMPARE(m_dialogs->m_shown[0].buttons, EMsgButtons::YesNo);
        QCOMPARE(Bytes(Doc()->m_mapPegs), restore ? Bytes(askedPegs) : Bytes(CMapStringToOb()));
        QVERIFY(!QFileInfo::exists(asked)); // restored and now this run's, or deleted at the user's word
        QCOMPARE(QDir(kept).entryList(QDir::Files).size(), kRuns - 1 - (damaged ? 1 : 0));
        QCOMPARE(
            QDir(StateDir() + QStringLiteral("/damaged")).entryList(QDir::Files).size(), damaged ? 1 : 0);

        Restart();
        QVERIFY(m_dialogs->m_shown.empty());
    }

    // Before, a file the reader refused was asked about, failed, and was asked about again at every start.
    void anUnreadableCrashFileIsToldOnceAndSetAside()
    {
        const std::vector<QString> files = CrashedRunsFiles(1, true);
        QCOMPARE(files.size(), std::size_t { 1 });
        QVERIFY(Start());
        const QString damaged = StateDir() + QStringLiteral("/damaged");
        QCOMPARE(m_dialogs->m_shown.size(), std::size_t { 1 });
        QCOMPARE(m_dialogs->m_shown[0].text, QString::fromUtf8(kRecoveryDamaged).arg(damaged));
        QCOMPARE(m_dialogs->m_shown[0].buttons, EMsgButtons::Ok);
        QVERIFY(Doc()->m_mapPegs.IsEmpty());
        QVERIFY(!Doc()->IsModified());
        QVERIFY(QFileInfo::exists(damaged + QLatin1Char('/') + QFileInfo(files[0]).fileName()));

        Restart();
        QVERIFY(m_dialogs->m_shown.empty());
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
