// The slideshow of a folder: a show in the wrong order, one that stops at a damaged picture or hangs on a
// hostile one, one that writes to the pictures it shows, or a blank screen where one line should say there
// is nothing to show, spoils the moment a class has been waiting for.
#include "SlideShow.h"
#include "AppTestMain.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "LightShowDlg.h"
#include "MainFrame.h"
#include "MapStringToOb.h"
#include "PathConversion.h"
#include "Peg.h"
#include "PictureFile.h"
#include "RecordingSoundBoard.h"
#include "Resource.h"
#include "ScriptedDialogs.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

std::vector<QString> g_names; // the show's accessible name at each NameChanged event it sent

void RecordEvent(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged && dynamic_cast<CLightShowDlg*>(event->object()))
        g_names.push_back(static_cast<QWidget*>(event->object())->accessibleName());
}

// A picture of one peg in column col of the top row: the show's lamps tell which picture is on.
QByteArray OnePegAt(int col)
{
    CMapStringToOb pegs;
    pegs.SetAt(std::to_string(col * 16) + ",0", std::make_unique<CPeg>(col % 7, col * 16, 0));
    std::ostringstream out;
    WritePicture(out, pegs);
    return QByteArray::fromStdString(out.str());
}

// The column of the one peg the show has on; -1 for any other picture.
int ShownColumn(const CLightShowDlg& dlg)
{
    const std::vector<CLamp>& lamps = dlg.GetPicture();
    return lamps.size() == 1 && lamps[0].y == 0 ? lamps[0].x / 16 : -1;
}

// A scratch folder whose files are given their age, so that newest first is decided by the test.
class CFolder {
public:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString Folder() const { return m_dir.path(); }
    QString Put(const QString& name, const QByteArray& bytes, int ageSeconds)
    {
        QFile file(Path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return Age(file, ageSeconds) ? Path(name) : QString();
    }
    // The writes go out first: flushed by the close, they would make the file new again.
    static bool Age(QFile& file, int ageSeconds)
    {
        return file.flush()
            && file.setFileTime(
                QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
    }
    QString Picture(int col, int ageSeconds)
    {
        return Put(QStringLiteral("col%1.glim").arg(col), OnePegAt(col), ageSeconds);
    }

private:
    QTemporaryDir m_dir;
};

// A file as it stands: a show must leave it so.
struct SFileState {
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const SFileState&) const = default;
};
SFileState StateOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the start of a huge file: its size and time say the rest.
    return { file.read(1 << 16) + QByteArray::number(file.size()), QFileInfo(path).lastModified() };
}

// Calls during once the show's modal loop runs; a show that cannot be left fails the test instead of
// hanging it.
void WhileShowing(const std::function<void(CLightShowDlg&)>& during, const std::function<void()>& run)
{
    QTimer::singleShot(0, [&] {
        if (auto* dlg = dynamic_cast<CLightShowDlg*>(QApplication::activeModalWidget()))
            during(*dlg);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (auto* dlg = dynamic_cast<QDialog*>(QApplication::activeModalWidget()))
            dlg->done(-1);
    });
    guard.start(20000);
    run();
}

} // namespace

class SlideShowTest : public QObject {
    Q_OBJECT

private:
    CRecordingSoundBoard m_sounds;

private slots:
    void initTestCase()
    {
        // The recorder stands in for an assistive client, which the offscreen platform has none of.
        CLightShowDlg::SetEventSink(&RecordEvent);
    }
    void init()
    {
        g_names.clear();
        m_sounds.Clear();
        SetSoundBoard(&m_sounds);
    }
    void cleanup() { SetSoundBoard(nullptr); }

    void picturesComeNewestFirstAndOnlyTheFoldersOwn()
    {
        CFolder folder;
        CFolder elsewhere;
        folder.Put("old.glim", OnePegAt(1), 300);
        folder.Put("new.glim", OnePegAt(2), 10);
        folder.Put("tie-b.glim", OnePegAt(3), 100); // the same age: by name
        folder.Put("tie-a.glim", OnePegAt(4), 100);
        folder.Put(".hidden.glim", OnePegAt(5), 0);
        folder.Put("notes.txt", OnePegAt(6), 0);
        QVERIFY(QDir(folder.Folder()).mkdir("drawer.glim"));
        QCOMPARE(::mkfifo(QFile::encodeName(folder.Path("pipe.glim")).constData(), 0600), 0);
        // A link counts with its target's age, and only where it leads into the folder.
        QVERIFY(QFile::link(folder.Path("old.glim"), folder.Path("link-in.glim")));
        QVERIFY(QFile::link(elsewhere.Put("away.glim", OnePegAt(7), 0), folder.Path("link-out.glim")));

        const CSlideShow show(folder.Folder());
        QStringList names;
        for (const QString& path : show.Pictures())
            names << QFileInfo(path).fileName();
        QCOMPARE(names, (QStringList { "new.glim", "tie-a.glim", "tie-b.glim", "link-in.glim", "old.glim" }));
    }

    void arrowsStepAndEveryWayOutEndsTheShowBetweenTheSwitchSounds_data()
    {
        QTest::addColumn<int>("way"); // 0 Esc, 1 Enter, 2 a click, 3 Right past the last
        QTest::newRow("Esc") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("a click") << 2;
        QTest::newRow("Right past the last") << 3;
    }
    void arrowsStepAndEveryWayOutEndsTheShowBetweenTheSwitchSounds()
    {
        QFETCH(int, way);
        CFolder folder;
        folder.Picture(1, 30);
        folder.Picture(2, 20);
        folder.Picture(3, 10);
        CSlideShow show(folder.Folder());
        show.m_msPerPicture = 600000; // only the keys move it on here
        std::vector<int> seen;
        bool stillShowing = false;
        QString heardAtStart;
        WhileShowing(
            [&](CLightShowDlg& dlg) {
                heardAtStart = m_sounds.Played();
                seen.push_back(ShownColumn(dlg));
                for (Qt::Key key : { Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
                         Qt::Key_Right, Qt::Key_Right }) {
                    QTest::keyClick(&dlg, key);
                    seen.push_back(ShownColumn(dlg));
                }
                // Space still steps the mode and names it to screen readers, and the picture stays.
                g_names.clear();
                QTest::keyClick(&dlg, Qt::Key_Space);
                QCOMPARE(dlg.GetMode(), ELightShowMode::Wave);
                QCOMPARE(g_names, std::vector<QString> { QStringLiteral("Light show: wave") });
                QCOMPARE(ShownColumn(dlg), 1);
                stillShowing = dlg.isVisible();
                switch (way) {
                case 0:
                    QTest::keyClick(&dlg, Qt::Key_Escape);
                    break;
                case 1:
                    QTest::keyClick(&dlg, Qt::Key_Return);
                    break;
                case 2:
                    QTest::mouseClick(&dlg, Qt::LeftButton);
                    break;
                default:
                    QTest::keyClick(&dlg, Qt::Key_Right);
                }
            },
            [&] { QVERIFY(show.Run(ELightShowMode::Twinkle, 1)); });
        QVERIFY(stillShowing);
        // Newest first; Left before the first keeps the first.
        QCOMPARE(seen, (std::vector<int> { 3, 2, 1, 2, 3, 3, 2, 1 }));
        QVERIFY(!show.Dialog().isVisible());
        QCOMPARE(heardAtStart, QStringLiteral("LightsOut")); // once for the whole show, not per picture
        QCOMPARE(m_sounds.Played(), QStringLiteral("LightsOut LightsOn"));
    }

    void picturesThatCannotBeReadArePassedOverAndLeftAsTheyWere()
    {
        CFolder folder;
        folder.Picture(1, 60);
        QStringList unreadable;
        unreadable << folder.Put("cut.glim", OnePegAt(5).chopped(3), 50);
        unreadable << folder.Put("noise.glim", QByteArray(64, '\xA5'), 40);
        // Claims two thousand million pegs and is a gigabyte long (sparse): read as Open reads, it is
        // refused from its count, before it can take the time or the memory.
        const QString huge = folder.Put("huge.glim", QByteArray("\xFF\xFF\xFF\xFF\xFF\x7F", 6), 30);
        {
            QFile file(huge);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(qint64(1) << 30));
            QVERIFY(CFolder::Age(file, 30));
        }
        unreadable << huge;
        // A link to a device would never end.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), folder.Path("zero.glim")));
        folder.Picture(2, 10);
        std::vector<SFileState> before;
        for (const QString& path : unreadable)
            before.push_back(StateOf(path));

        // Left to itself: each picture that can be read, its time each, and then the end.
        {
            CSlideShow show(folder.Folder());
            show.m_msPerPicture = 100;
            std::vector<int> seen;
            QTimer sample;
            QObject::connect(&sample, &QTimer::timeout, [&] {
                if (show.Dialog().isVisible() && (seen.empty() || seen.back() != ShownColumn(show.Dialog())))
                    seen.push_back(ShownColumn(show.Dialog()));
            });
            sample.start(5);
            WhileShowing([](CLightShowDlg&) {}, [&] { QVERIFY(show.Run(ELightShowMode::Steady, 1)); });
            QCOMPARE(seen, (std::vector<int> { 2, 1 }));
        }
        // Stepped by hand, both ways.
        {
            CSlideShow show(folder.Folder());
            show.m_msPerPicture = 600000;
            std::vector<int> seen;
            WhileShowing(
                [&](CLightShowDlg& dlg) {
                    for (Qt::Key key : { Qt::Key_Right, Qt::Key_Left, Qt::Key_Right }) {
                        QTest::keyClick(&dlg, key);
                        seen.push_back(ShownColumn(dlg));
                    }
                    dlg.OnOK();
                },
                [&] { QVERIFY(show.Run(ELightShowMode::Steady, 1)); });
            QCOMPARE(seen, (std::vector<int> { 1, 2, 1 }));
        }
        for (std::size_t i = 0; i < before.size(); ++i)
            QVERIFY2(StateOf(unreadable[int(i)]) == before[i], qPrintable(unreadable[int(i)]));
    }

    void aFolderWithNothingToShowShowsNothing()
    {
        CFolder empty;
        CFolder damaged;
        damaged.Put("cut.glim", OnePegAt(1).chopped(1), 0);
        for (const CFolder* folder : { &empty, &damaged }) {
            CSlideShow show(folder->Folder());
            QVERIFY(!show.Run(ELightShowMode::Steady, 1));
            QVERIFY(!show.Dialog().isVisible());
        }
        QCOMPARE(m_sounds.Played(), QString()); // no lights went out, so none come on
    }

    // File > Show All Pictures from the window: which folder it shows, in the mode chosen, and the one line
    // where there is nothing to show.
    void theMenuShowsThePicturesFolder_data()
    {
        QTest::addColumn<QString>("where"); // how the folder is found
        QTest::addColumn<bool>("pictures"); // whether it has any
        QTest::newRow("the open picture's folder") << "picture" << true;
        QTest::newRow("untitled: the dialogs' folder") << "dialogs" << true;
        QTest::newRow("untitled: the dialogs' folder, empty") << "dialogs" << false;
        QTest::newRow("the class folder") << "classroom" << true;
        QTest::newRow("the class folder, empty") << "classroom" << false;
    }
    void theMenuShowsThePicturesFolder()
    {
        QFETCH(QString, where);
        QFETCH(bool, pictures);
        CFolder folder;
        if (pictures) {
            folder.Picture(1, 20);
            folder.Picture(2, 10);
        }
        CScriptedDialogs dialogs;
        CGlimmerixApp app;
        if (where == QLatin1String("classroom"))
            app.m_lpCmdLine = { "--classroom", QFile::encodeName(folder.Folder()).toStdString() };
        QVERIFY(app.InitInstance());
        auto* frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
        QVERIFY(frame);
        auto* view = static_cast<CGlimmerixView*>(frame->GetActiveView());
        if (where == QLatin1String("picture"))
            QVERIFY(app.OpenDocumentFile(ToPath(folder.Path("col1.glim"))));
        else if (where == QLatin1String("dialogs"))
            app.NoteDialogChoice(folder.Path("chosen.glim"));
        view->SetLightShowMode(ELightShowMode::OneByOne);
        app.OnIdle();
        QAction* item = frame->GetCommandAction(ID_FILE_SLIDESHOW);
        QVERIFY(item && item->isEnabled());
        m_sounds.Clear();

        int first = -1;
        ELightShowMode mode = ELightShowMode::Steady;
        WhileShowing(
            [&](CLightShowDlg& dlg) {
                first = ShownColumn(dlg);
                mode = dlg.GetMode();
                QTest::keyClick(&dlg, Qt::Key_Escape);
            },
            [&] { item->trigger(); });
        if (pictures) {
            QCOMPARE(first, 2);
            QCOMPARE(mode, ELightShowMode::OneByOne);
            QCOMPARE(m_sounds.Played(), QStringLiteral("LightsOut LightsOn"));
            QVERIFY(dialogs.m_shown.empty());
        } else {
            QCOMPARE(first, -1);
            QCOMPARE(m_sounds.Played(), QString());
            QCOMPARE(dialogs.m_shown.size(), std::size_t(1));
            const QString line = dialogs.m_shown[0].text;
            QCOMPARE(line,
                QStringLiteral("There are no pictures to show in %1.")
                    .arg(QDir::toNativeSeparators(folder.Folder())));
            QCOMPARE(dialogs.m_shown[0].icon, EMsgIcon::Information);
        }
    }
};

GLIM_APP_TEST_MAIN(SlideShowTest)

#include "SlideShowTest.moc"
