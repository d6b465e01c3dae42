// The life of a picture in the window: New, Open, Save and Save As with their prompt and dialogs, what each
// leaves behind when it succeeds, fails or is cancelled, the recent files across a restart, drops and
// closing.
#include "AppTestMain.h"
#include "BoardCanvas.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "MainFrame.h"
#include "MapStringToOb.h"
#include "Peg.h"
#include "PictureFile.h"
#include "Recovery.h"
#include "Resource.h"
#include "ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <memory>
#include <sstream>

#include <sys/fsuid.h>
#include <unistd.h>

namespace {

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A picture of count pegs down the first column, in the file's bytes.
QByteArray PictureBytes(int count)
{
    CMapStringToOb pegs;
    for (int i = 0; i < count; ++i)
        pegs.SetAt(
            QStringLiteral("%1,0").arg(16 * i).toStdString(), std::make_unique<CPeg>(i % 8, 0, 16 * i));
    std::ostringstream out;
    WritePicture(out, pegs);
    return QByteArray::fromStdString(out.str());
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The test's PATH holds no tools, so chattr is looked for where systems keep it.
QString Chattr()
{
    return QStandardPaths::findExecutable(QStringLiteral("chattr"),
        { QStringLiteral("/usr/bin"), QStringLiteral("/bin"), QStringLiteral("/usr/sbin"),
            QStringLiteral("/sbin") });
}

// A folder nobody may write in, root included (root passes over permissions, not the immutable flag).
// False when neither can be had here.
bool MakeReadOnly(const QString& folder)
{
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    if (!Chattr().isEmpty())
        QProcess::execute(Chattr(), { QStringLiteral("+i"), folder });
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.remove();
    return false;
}

void MakeWritable(const QString& folder)
{
    if (!Chattr().isEmpty())
        QProcess::execute(Chattr(), { QStringLiteral("-i"), folder });
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

enum class EEvent {
    New,
    OpenGood,
    OpenMissing,
    OpenTruncated,
    ColourCommand,
    Save,
    SaveAs,
    SaveAsCancelled,
    SaveAsOntoFolder
};
enum class EContext { New, Open, Drop, Close };
enum class EWay { Dialog, Recent, Drop };

std::string Bytes(const CMapStringToOb& pegs)
{
    std::ostringstream out;
    WritePicture(out, pegs);
    return out.str();
}

// Filesystem checks as an unprivileged user for as long as it lives, so that a mode-000 file stays closed
// to a test run as root. The thread's file-system identity changes alone: the rest of the process keeps
// root, and the capabilities that let root pass over permissions come back with it.
class CAsNobody {
public:
    CAsNobody()
    {
        if (::geteuid() != 0)
            return;
        ::setfsuid(kNobody);
        ::setfsgid(kNobody);
        m_bActive = ::setfsuid(static_cast<uid_t>(-1)) == kNobody; // the call answers with the id in force
    }
    ~CAsNobody()
    {
        if (::geteuid() == 0) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    CAsNobody(const CAsNobody&) = delete;
    CAsNobody& operator=(const CAsNobody&) = delete;
    // False when root could not give up its file-system identity here.
    bool Works() const { return ::geteuid() != 0 || m_bActive; }

private:
    static constexpr uid_t kNobody = 65534;
    bool m_bActive = false;
};

} // namespace

class FileFlowsTest : public QObject {
    Q_OBJECT

public:
    explicit FileFlowsTest(const CTestHome& home)
        : m_home(home)
    {
    }

private:
    const CTestHome& m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CScriptedDialogs> m_dialogs;
    std::unique_ptr<CGlimmerixApp> m_app;

    CMainFrame* Frame() const { return dynamic_cast<CMainFrame*>(m_app->m_pMainWnd); }
    CGlimmerixView* View() const { return static_cast<CGlimmerixView*>(Frame()->GetActiveView()); }
    CGlimmerixDoc* Doc() const { return View()->GetDocument(); }
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    QString DocPath() const { return QString::fromStdString(Doc()->GetPathName().string()); }

    void StartApp()
    {
        m_app = std::make_unique<CGlimmerixApp>();
        QVERIFY(m_app->InitInstance());
        QVERIFY(Frame());
    }
    // Restarts the way the program ends and starts again: the settings are written back at exit.
    void RestartApp()
    {
        m_app->ExitInstance();
        m_app.reset();
        StartApp();
    }
    // Through the command's action, as a menu item or key sends it; the idle update enables it first.
    void Send(unsigned nID)
    {
        m_app->OnIdle();
        QAction* action = Frame()->GetCommandAction(nID);
        QVERIFY(action->isEnabled());
        action->trigger();
    }
    // A peg drawn the way editing leaves it: in the map, on the canvas, the picture modified.
    void DrawPeg(int x, int y)
    {
        Doc()->m_mapPegs.SetAt(
            QStringLiteral("%1,%2").arg(y).arg(x).toStdString(), std::make_unique<CPeg>(3, x, y));
        Doc()->SetModifiedFlag();
        View()->OnInitialUpdate();
    }
    void Drop(const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Frame(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Frame(), &drop);
        QVERIFY(drop.isAccepted());
        QCoreApplication::processEvents(); // the files open once the drop is over
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const CScriptedDialogs::SShown& shown : m_dialogs->m_shown)
            texts << shown.text;
        return texts;
    }
    // What the File menu shows between the separators around the recent files.
    QStringList RecentMenu() const
    {
        m_app->OnIdle();
        QStringList texts;
        for (unsigned nID = ID_FILE_MRU_FILE1; nID <= ID_FILE_MRU_FILE4; ++nID) {
            QAction* action = Frame()->GetCommandAction(nID);
            if (action->isVisible())
                texts << action->text();
        }
        return texts;
    }
    // The canvas must show the document's picture, whatever just happened to it.
    void VerifyBoardShowsDocument() const
    {
        QImage expected = CreateCanvas();
        DrawUnlitBoard(expected, Doc()->m_mapPegs);
        QVERIFY(View()->Canvas() == expected);
    }
    // The starting point of most cases: start.glim (one peg) open, Blue chosen, a second peg drawn.
    void OpenStartAndChange()
    {
        WriteBytes(Path("start.glim"), PictureBytes(1));
        QVERIFY(m_app->OpenDocumentFile(Path("start.glim").toStdString()));
        Send(ID_PEG_BLUE);
        DrawPeg(320, 240);
        m_dialogs->m_shown.clear();
    }

private slots:
    void init()
    {
        QFile::remove(m_home.SettingsFile());
        m_dir = std::make_unique<QTemporaryDir>();
        m_dialogs = std::make_unique<CScriptedDialogs>();
        StartApp();
    }
    void cleanup()
    {
        m_app.reset();
        m_dialogs.reset();
        m_dir.reset();
    }

    void eachEventLeavesTheStateItsRowNames_data()
    {
        QTest::addColumn<EEvent>("event");
        QTest::addColumn<int>("pegs");
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file"); // in the test folder; empty: no path
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("message"); // %1: the test folder
        // Before each: start.glim with one peg open, Blue chosen, one more peg drawn; prompts answered No.
        QTest::newRow("New") << EEvent::New << 0 << 0 << "Untitled"
                             << "" << false << "";
        QTest::newRow("open succeeds") << EEvent::OpenGood << 3 << 1 << "good.glim"
                                       << "good.glim" << false << "";
        QTest::newRow("open: file cannot be opened")
            << EEvent::OpenMissing << 2 << 1 << "start.glim"
            << "start.glim" << true << "%1/missing.glim was not found.";
        QTest::newRow("open: file cannot be read")
            << EEvent::OpenTruncated << 2 << 1 << "start.glim"
            << "start.glim" << true
            << "Unexpected file format. %1/truncated.glim is not a Glimmerix picture or is damaged.";
        QTest::newRow("colour command") << EEvent::ColourCommand << 2 << 2 << "start.glim"
                                        << "start.glim" << true << "";
        QTest::newRow("save succeeds") << EEvent::Save << 2 << 1 << "start.glim"
                                       << "start.glim" << false << "";
        QTest::newRow("save as succeeds") << EEvent::SaveAs << 2 << 1 << "copy.glim"
                                          << "copy.glim" << false << "";
        QTest::newRow("save as cancelled") << EEvent::SaveAsCancelled << 2 << 1 << "start.glim"
                                           << "start.glim" << true << "";
        QTest::newRow("save as fails") << EEvent::SaveAsOntoFolder << 2 << 1 << "start.glim"
                                       << "start.glim" << true << "*%1/folder*";
    }
    void eachEventLeavesTheStateItsRowNames()
    {
        QFETCH(EEvent, event);
        QFETCH(int, pegs);
        QFETCH(int, tool);
        QFETCH(QString, title);
        QFETCH(QString, file);
        QFETCH(bool, modified);
        QFETCH(QString, message);
        WriteBytes(Path("good.glim"), PictureBytes(3));
        WriteBytes(Path("truncated.glim"), PictureBytes(3).chopped(5));
        QDir(m_dir->path()).mkdir(QStringLiteral("folder"));
        OpenStartAndChange();
        m_dialogs->m_answers = { EMsgResult::No };
        const CMainFrame* frame = Frame();
        const CGlimmerixView* view = View();
        const CGlimmerixDoc* doc = Doc();

        switch (event) {
        case EEvent::New:
            Send(ID_FILE_NEW);
            break;
        case EEvent::OpenGood:
        case EEvent::OpenMissing:
        case EEvent::OpenTruncated: {
            const char* name = event == EEvent::OpenGood ? "good.glim"
                : event == EEvent::OpenMissing           ? "missing.glim"
                                                         : "truncated.glim";
            m_dialogs->m_files = { Path(name) };
            Send(ID_FILE_OPEN);
            break;
        }
        case EEvent::ColourCommand:
            Send(ID_PEG_GREEN);
            break;
        case EEvent::Save:
            Send(ID_FILE_SAVE);
            break;
        case EEvent::SaveAs:
            m_dialogs->m_files = { Path("copy.glim") };
            Send(ID_FILE_SAVE_AS);
            break;
        case EEvent::SaveAsCancelled:
            Send(ID_FILE_SAVE_AS);
            break;
        case EEvent::SaveAsOntoFolder:
            m_dialogs->m_files = { Path("folder") };
            Send(ID_FILE_SAVE_AS);
            break;
        }
        m_app->OnIdle();

        // One document, frame and view for the whole run.
        QCOMPARE(Frame(), frame);
        QCOMPARE(View(), view);
        QCOMPARE(Doc(), doc);
        QCOMPARE(static_cast<int>(Doc()->m_mapPegs.GetCount()), pegs);
        QCOMPARE(Doc()->m_nTool, static_cast<ETool>(tool));
        QCOMPARE(QString::fromStdString(Doc()->GetTitle()), title);
        QCOMPARE(DocPath(), file.isEmpty() ? QString() : Path(file));
        QCOMPARE(Doc()->IsModified(), modified);
        // The title as the window shows it: unsaved changes mark the name.
        QCOMPARE(Frame()->windowHandle()->title(),
            title + (modified ? QStringLiteral("*") : QString()) + QStringLiteral(" - Glimmerix"));
        // Failures are the only boxes besides the prompt, each with the exclamation icon.
        QStringList failures;
        for (const CScriptedDialogs::SShown& shown : m_dialogs->m_shown) {
            if (shown.buttons == EMsgButtons::YesNoCancel)
                continue;
            QCOMPARE(shown.icon, EMsgIcon::Exclamation);
            QCOMPARE(shown.caption, QStringLiteral("Glimmerix"));
            failures << shown.text;
        }
        if (message.isEmpty()) {
            QCOMPARE(failures, QStringList());
        } else {
            QCOMPARE(failures.size(), 1);
            const QString want = message.arg(m_dir->path());
            if (want.startsWith(u'*'))
                QVERIFY2(failures[0].contains(want.mid(1).chopped(1)), qPrintable(failures[0]));
            else
                QCOMPARE(failures[0], want);
        }
        VerifyBoardShowsDocument();
    }

    // A file that cannot be read, whichever way it comes, must cost nothing: not the picture, its name, its
    // unsaved state, its undo steps nor the recovery file that protects it.
    void failedOpenLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<QString>("file"); // in the test folder
        QTest::addColumn<EWay>("way");
        QTest::addColumn<QString>("message"); // %1: the file's full path
        const std::pair<const char*, EWay> ways[]
            = { { "File Open", EWay::Dialog }, { "recent file", EWay::Recent }, { "drop", EWay::Drop } };
        const char* const cases[][3] = {
            { "malformed", "malformed.glim",
                "Unexpected file format. %1 is not a Glimmerix picture or is damaged." },
            { "truncated", "truncated.glim",
                "Unexpected file format. %1 is not a Glimmerix picture or is damaged." },
            { "a folder", "folder.glim", "%1 is a folder, not a picture." },
            { "missing", "missing.glim", "%1 was not found." },
            { "unreadable", "unreadable.glim", "Access to %1 was denied." },
        };
        for (const auto& [wayName, way] : ways) {
            for (const auto& c : cases)
                QTest::addRow("%s, %s", c[0], wayName) << QString::fromLatin1(c[1]) << way << c[2];
        }
    }
    void failedOpenLeavesEverythingAsItWas()
    {
        using namespace std::chrono_literals;
        QFETCH(QString, file);
        QFETCH(EWay, way);
        QFETCH(QString, message);
        QByteArray malformed = PictureBytes(3);
        malformed[malformed.indexOf("CPeg")] = 'X'; // a class other than CPeg
        WriteBytes(Path("malformed.glim"), malformed);
        WriteBytes(Path("truncated.glim"), PictureBytes(3).chopped(5));
        WriteBytes(Path("unreadable.glim"), PictureBytes(3));
        QFile::setPermissions(Path("unreadable.glim"), {});
        QDir(m_dir->path()).mkdir(QStringLiteral("folder.glim"));
        // Nobody must still reach the other files when the unreadable one is tried as nobody.
        QFile::setPermissions(
            m_dir->path(), QFile::permissions(m_dir->path()) | QFile::ExeOther | QFile::ReadOther);

        // start.glim open, Blue chosen, two strokes drawn, the second undone: undo and redo both have work.
        WriteBytes(Path("start.glim"), PictureBytes(1));
        QVERIFY(m_app->OpenDocumentFile(Path("start.glim").toStdString()));
        const std::string opened = Bytes(Doc()->m_mapPegs);
        CRecoveryKeeper* keeper = m_app->GetRecoveryKeeper();
        QVERIFY(keeper);
        keeper->SetIntervals(0ms, 0ms);
        Send(ID_PEG_BLUE);
        Doc()->EditCell(5, 5, EKeyForm::Click, EPegKind::Blue);
        Doc()->EndStroke();
        Doc()->EditCell(6, 6, EKeyForm::Click, EPegKind::Green);
        Doc()->EndStroke();
        std::vector<std::pair<int, int>> touched;
        QVERIFY(Doc()->Undo(touched));
        View()->OnInitialUpdate();
        QTRY_VERIFY(QFileInfo::exists(keeper->FilePath()));
        const std::string pegs = Bytes(Doc()->m_mapPegs);
        const QByteArray recovery = ReadBytes(keeper->FilePath());
        QCOMPARE(recovery.toStdString(), pegs);
        if (way == EWay::Recent)
            m_app->AddToRecentFileList(Path(file).toStdString());
        m_dialogs->m_shown.clear();
        m_dialogs->m_answers = { EMsgResult::No };

        {
            const CAsNobody nobody;
            if (!nobody.Works())
                QSKIP("running as root, and the file-system identity cannot be changed to nobody's here");
            switch (way) {
            case EWay::Dialog:
                m_dialogs->m_files = { Path(file) };
                Send(ID_FILE_OPEN);
                break;
            case EWay::Recent:
                Send(ID_FILE_MRU_FILE1);
                break;
            case EWay::Drop:
                Drop({ Path(file) });
                break;
            }
        }
        m_app->OnIdle();

        QCOMPARE(Texts(), (QStringList { "Save changes to start.glim?", message.arg(Path(file)) }));
        QCOMPARE(m_dialogs->m_shown.back().icon, EMsgIcon::Exclamation);
        QCOMPARE(Bytes(Doc()->m_mapPegs), pegs);
        QCOMPARE(Doc()->m_nTool, ETool::Blue);
        QCOMPARE(DocPath(), Path("start.glim"));
        // The title as the window shows it, still marked unsaved.
        QCOMPARE(Frame()->windowHandle()->title(), QStringLiteral("start.glim* - Glimmerix"));
        QVERIFY(Doc()->IsModified());
        QCOMPARE(ReadBytes(keeper->FilePath()), recovery);
        VerifyBoardShowsDocument();
        // The history is the one from before: redo brings the second stroke back, two undos the opened file.
        QVERIFY(Doc()->Redo(touched));
        QCOMPARE(Doc()->ShownKindAt(6 * 16, 6 * 16), EPegKind::Green);
        QVERIFY(Doc()->Undo(touched) && Doc()->Undo(touched));
        QVERIFY(!Doc()->CanUndo());
        QCOMPARE(Bytes(Doc()->m_mapPegs), opened);
        QVERIFY(!Doc()->IsModified());
        QVERIFY(!QFileInfo::exists(keeper->FilePath())); // back at the file on disk: nothing to keep
    }

    // Each dialog starts where the user's pictures are, never in the folder the program was started from.
    void fileDialogsStartInThePicturesFolder()
    {
        const QByteArray oldHome = qgetenv("HOME");
        const QString home = Path("home");
        QDir().mkpath(home);
        qputenv("HOME", QFile::encodeName(home));
        QDir(m_dir->path()).mkdir(QStringLiteral("work"));
        QDir(m_dir->path()).mkdir(QStringLiteral("pics"));
        const QString oldCwd = QDir::currentPath();
        QDir::setCurrent(Path("work"));
        const auto starts = [this](QStringList expected) {
            m_dialogs->m_dialogs.clear();
            Send(ID_FILE_OPEN);
            Send(ID_FILE_SAVE_AS);
            m_app->OnIdle();
            Send(ID_FILE_SAVE_BITMAP);
            QStringList seen;
            for (const CScriptedDialogs::SDialog& dialog : m_dialogs->m_dialogs)
                seen << dialog.title + u' ' + dialog.start;
            QCOMPARE(seen, expected);
        };
        DrawPeg(0, 0); // Save Bitmap needs a peg

        // Untitled, nothing used yet: Pictures when it exists, else home.
        starts({ "Open " + home, "Save As " + home + "/Untitled.glim", "Save Bitmap " + home + "/Untitled" });
        QDir(home).mkdir(QStringLiteral("Pictures"));
        const QString pictures = home + QStringLiteral("/Pictures");
        starts({ "Open " + pictures, "Save As " + pictures + "/Untitled.glim",
            "Save Bitmap " + pictures + "/Untitled" });

        // A choice in any of them, the bitmap's too, is the folder last used, and survives a restart.
        m_dialogs->m_files = { Path("pics/lit.bmp") };
        Send(ID_FILE_SAVE_BITMAP);
        RestartApp();
        DrawPeg(0, 0);
        starts({ "Open " + Path("pics"), "Save As " + Path("pics/Untitled.glim"),
            "Save Bitmap " + Path("pics/Untitled") });

        // A picture with a file: its own folder, whatever was used last.
        WriteBytes(Path("one.glim"), PictureBytes(1));
        m_dialogs->m_answers = { EMsgResult::No };
        QVERIFY(m_app->OpenDocumentFile(Path("one.glim").toStdString()));
        starts({ "Open " + m_dir->path(), "Save As " + Path("one.glim"), "Save Bitmap " + Path("one") });

        QDir::setCurrent(oldCwd);
        qputenv("HOME", oldHome);
    }

    void savePromptComesFirstAndItsAnswerDecides_data()
    {
        QTest::addColumn<EContext>("context");
        QTest::addColumn<EMsgResult>("answer");
        const std::pair<const char*, EContext> contexts[] = { { "New", EContext::New },
            { "Open", EContext::Open }, { "drop", EContext::Drop }, { "close", EContext::Close } };
        const std::pair<const char*, EMsgResult> answers[]
            = { { "Yes", EMsgResult::Yes }, { "No", EMsgResult::No }, { "Cancel", EMsgResult::Cancel } };
        for (const auto& [contextName, context] : contexts) {
            for (const auto& [answerName, answer] : answers)
                QTest::addRow("%s, %s", contextName, answerName) << context << answer;
        }
    }
    void savePromptComesFirstAndItsAnswerDecides()
    {
        QFETCH(EContext, context);
        QFETCH(EMsgResult, answer);
        WriteBytes(Path("other.glim"), PictureBytes(4));
        OpenStartAndChange();
        const QByteArray before = ReadBytes(Path("start.glim"));
        std::ostringstream changed;
        WritePicture(changed, Doc()->m_mapPegs);
        m_dialogs->m_answers = { answer };

        switch (context) {
        case EContext::New:
            Send(ID_FILE_NEW);
            break;
        case EContext::Open:
            m_dialogs->m_files = { Path("other.glim") };
            Send(ID_FILE_OPEN);
            break;
        case EContext::Drop:
            Drop({ Path("other.glim") });
            break;
        case EContext::Close:
            Send(ID_APP_EXIT);
            break;
        }

        QCOMPARE(m_dialogs->m_shown.size(), std::size_t { 1 });
        QCOMPARE(m_dialogs->m_shown[0].text, QStringLiteral("Save changes to start.glim?"));
        QCOMPARE(m_dialogs->m_shown[0].buttons, EMsgButtons::YesNoCancel);
        QCOMPARE(ReadBytes(Path("start.glim")),
            answer == EMsgResult::Yes ? QByteArray::fromStdString(changed.str()) : before);
        const bool wentOn = answer != EMsgResult::Cancel;
        switch (context) {
        case EContext::New:
            QCOMPARE(Doc()->GetTitle() == "Untitled", wentOn);
            break;
        case EContext::Open:
        case EContext::Drop:
            QCOMPARE(DocPath() == Path("other.glim"), wentOn);
            break;
        case EContext::Close:
            QCOMPARE(Frame()->isVisible(), !wentOn);
            if (wentOn)
                QCOMPARE(Doc()->m_mapPegs.GetCount(), std::size_t { 0 }); // the pegs go with the window
            break;
        }
        if (!wentOn) {
            QCOMPARE(Doc()->m_mapPegs.GetCount(), std::size_t { 2 });
            QVERIFY(Doc()->IsModified());
        }
    }

    void neverSavedPictureIsNamedUntitledAndYesAsksForAName()
    {
        DrawPeg(0, 0);
        m_dialogs->m_answers = { EMsgResult::Yes };
        Send(ID_FILE_NEW); // the Save As dialog is cancelled: New is abandoned
        QCOMPARE(Texts(), QStringList { "Save changes to Untitled?" });
        QCOMPARE(m_dialogs->m_dialogs.size(), std::size_t { 1 });
        const CScriptedDialogs::SDialog& saveAs = m_dialogs->m_dialogs[0];
        QCOMPARE(saveAs.title, QStringLiteral("Save As"));
        QVERIFY2(saveAs.start.endsWith(QStringLiteral("/Untitled.glim")), qPrintable(saveAs.start));
        QCOMPARE(saveAs.filter, QStringLiteral("Glimmerix Files (*.glim);;All Files (*.*)"));
        QCOMPARE(saveAs.defaultSuffix, QStringLiteral("glim"));
        QCOMPARE(Doc()->m_mapPegs.GetCount(), std::size_t { 1 });
        QVERIFY(Doc()->IsModified());

        // Saved now: the prompt names the file, and the dialogs start in its folder from then on.
        QDir(m_dir->path()).mkdir(QStringLiteral("sub"));
        m_dialogs->m_answers = { EMsgResult::Yes };
        m_dialogs->m_files = { Path("sub/mine.glim") };
        Send(ID_FILE_NEW);
        QCOMPARE(QString::fromStdString(Doc()->GetTitle()), QStringLiteral("Untitled"));
        QVERIFY(!ReadBytes(Path("sub/mine.glim")).isEmpty());
        Send(ID_FILE_OPEN);
        QCOMPARE(m_dialogs->m_dialogs.back().title, QStringLiteral("Open"));
        QCOMPARE(m_dialogs->m_dialogs.back().start, Path("sub"));
        QCOMPARE(
            m_dialogs->m_dialogs.back().filter, QStringLiteral("Glimmerix Files (*.glim);;All Files (*.*)"));
        Send(ID_FILE_SAVE_AS);
        QCOMPARE(m_dialogs->m_dialogs.back().start, Path("sub/Untitled.glim"));
        // ... and after a restart, from the most recent file.
        RestartApp();
        Send(ID_FILE_OPEN);
        QCOMPARE(m_dialogs->m_dialogs.back().start, Path("sub"));
    }

    void openingTheFileAlreadyOpenChangesNothing()
    {
        OpenStartAndChange();
        for (const QString& spelling :
            { Path("start.glim"), m_dir->path() + QStringLiteral("/./start.glim") }) {
            QVERIFY(m_app->OpenDocumentFile(spelling.toStdString()));
            QCOMPARE(Texts(), QStringList()); // no prompt
            QCOMPARE(Doc()->m_mapPegs.GetCount(), std::size_t { 2 }); // no reload
            QVERIFY(Doc()->IsModified());
        }
    }

    void failedSaveLeavesTheOldFileAndNothingElse_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("read-only folder") << true;
        QTest::newRow("target is a folder") << false;
    }
    void failedSaveLeavesTheOldFileAndNothingElse()
    {
        QFETCH(bool, readOnlyFolder);
        OpenStartAndChange();
        const QByteArray before = ReadBytes(Path("start.glim"));
        QDir(m_dir->path()).mkdir(QStringLiteral("folder"));
        const QStringList entries = Entries(m_dir->path());
        if (readOnlyFolder) {
            if (!MakeReadOnly(m_dir->path()))
                QSKIP("no way to make a folder read-only here");
            Send(ID_FILE_SAVE); // over the existing file
            m_dialogs->m_files = { Path("new.glim") };
            Send(ID_FILE_SAVE_AS); // a new file
            MakeWritable(m_dir->path());
            QCOMPARE(Texts(),
                (QStringList { QStringLiteral("Access to %1 was denied.").arg(Path("start.glim")),
                    QStringLiteral("Access to %1 was denied.").arg(Path("new.glim")) }));
        } else {
            m_dialogs->m_files = { Path("folder") };
            Send(ID_FILE_SAVE_AS);
            QCOMPARE(m_dialogs->m_shown.size(), std::size_t { 1 });
            QVERIFY(QFileInfo(Path("folder")).isDir());
            QCOMPARE(Entries(Path("folder")), QStringList());
        }
        QCOMPARE(ReadBytes(Path("start.glim")), before);
        QCOMPARE(Entries(m_dir->path()), entries);
        QVERIFY(Doc()->IsModified());
        QCOMPARE(DocPath(), Path("start.glim"));
    }

    void recentFilesListTheLastFourAndSurviveARestart()
    {
        QCOMPARE(RecentMenu(), QStringList { "Recent File" });
        QVERIFY(!Frame()->GetCommandAction(ID_FILE_MRU_FILE1)->isEnabled());
        for (int i = 1; i <= 5; ++i) {
            WriteBytes(Path(QStringLiteral("p%1.glim").arg(i)), PictureBytes(i));
            QVERIFY(m_app->OpenDocumentFile(Path(QStringLiteral("p%1.glim").arg(i)).toStdString()));
        }
        const auto verifyMenu = [this](const QList<int>& numbers) {
            const QStringList menu = RecentMenu();
            QCOMPARE(menu.size(), numbers.size());
            for (int i = 0; i < numbers.size(); ++i) {
                QVERIFY2(menu[i].startsWith(QStringLiteral("&%1 ").arg(i + 1)), qPrintable(menu[i]));
                QVERIFY2(menu[i].endsWith(QStringLiteral("/p%1.glim").arg(numbers[i])), qPrintable(menu[i]));
                QVERIFY2(menu[i].size() <= 3 + 30, qPrintable(menu[i])); // the temporary folder is longer
                QVERIFY(Frame()->GetCommandAction(ID_FILE_MRU_FILE1 + i)->isEnabled());
            }
        };
        verifyMenu({ 5, 4, 3, 2 });

        RestartApp();
        verifyMenu({ 5, 4, 3, 2 });
        QSettings settings(m_home.SettingsFile(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Recent File List"));
        QCOMPARE(settings.childKeys(), (QStringList { "File1", "File2", "File3", "File4" }));
        QCOMPARE(settings.value("File1").toString(), Path("p5.glim"));
        QCOMPARE(settings.value("File4").toString(), Path("p2.glim"));

        // Opening an entry moves it first; one that no longer opens leaves the list.
        Send(ID_FILE_MRU_FILE3);
        QCOMPARE(DocPath(), Path("p3.glim"));
        verifyMenu({ 3, 5, 4, 2 });
        QFile::remove(Path("p4.glim"));
        Send(ID_FILE_MRU_FILE3);
        QCOMPARE(Texts(), QStringList { QStringLiteral("%1 was not found.").arg(Path("p4.glim")) });
        verifyMenu({ 3, 5, 2 });
        // Cancelling the save prompt is no reason to drop an entry.
        DrawPeg(0, 0);
        m_dialogs->m_answers = { EMsgResult::Cancel };
        Send(ID_FILE_MRU_FILE2);
        QCOMPARE(DocPath(), Path("p3.glim"));
        verifyMenu({ 3, 5, 2 });
    }

    void droppedFilesOpenInTurnAndTheLastStays()
    {
        WriteBytes(Path("first.glim"), PictureBytes(1));
        WriteBytes(Path("second.glim"), PictureBytes(2));
        DrawPeg(0, 0);
        m_dialogs->m_answers = { EMsgResult::No };
        Drop({ Path("first.glim"), Path("second.glim") });
        QCOMPARE(Texts(), QStringList { "Save changes to Untitled?" }); // once, before the first
        QCOMPARE(DocPath(), Path("second.glim"));
        QCOMPARE(Doc()->m_mapPegs.GetCount(), std::size_t { 2 });
        VerifyBoardShowsDocument();
        const QStringList menu = RecentMenu();
        QCOMPARE(menu.size(), 2);
        QVERIFY(menu[0].endsWith(QStringLiteral("second.glim"))
            && menu[1].endsWith(QStringLiteral("first.glim")));
    }
};

GLIM_APP_TEST_MAIN(FileFlowsTest)

#include "FileFlowsTest.moc"
