// Classroom mode: where its settings come from, the class folder's fence, the automatic picture names
// under two saving processes at once, and the picture chooser.
#include "Classroom.h"
#include "FileErrors.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "MainFrame.h"
#include "MapStringToOb.h"
#include "Peg.h"
#include "PictureChooser.h"
#include "PictureFile.h"
#include "Resource.h"
#include "SafeSave.h"
#include "ScriptedDialogs.h"
#include "TestHome.h"
#include "UnprivilegedUser.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const char kSaverMode[] = "--save-pictures";
const char kDialogRowMode[] = "--one-dialog-row"; // then the row's tag
bool g_bOneDialogRow = false; // this process runs one row of fileDialogsChangeNoFiles
const CTestHome* g_pHome = nullptr;

void WriteText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A picture whose one peg sits in column, so each picture says who wrote it.
void WritePeggedPicture(const fs::path& path, int column)
{
    CMapStringToOb pegs;
    pegs.SetAt(std::to_string(16 * column) + ",0", std::make_unique<CPeg>(column % 8, 16 * column, 0));
    WriteFileAtomically(path, [&pegs](std::ostream& out) { WritePicture(out, pegs); });
}

int PeggedColumn(const QString& path)
{
    CMapStringToOb pegs;
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    ReadPicture(in, pegs);
    int column = -1;
    pegs.ForEach([&column](std::string_view, const CObject& peg) {
        column = static_cast<const CPeg&>(peg).m_nX / 16;
    });
    return pegs.GetCount() == 1 ? column : -1;
}

// The other side of the race: count pictures saved under automatic names, each marked with column.
int RunSaver(const char* folder, int count, int column)
{
    for (int i = 0; i < count; ++i)
        WritePeggedPicture(CreateNextPictureFile(folder), column);
    return 0;
}

QString Chattr()
{
    return QStandardPaths::findExecutable(QStringLiteral("chattr"),
        { QStringLiteral("/usr/bin"), QStringLiteral("/bin"), QStringLiteral("/usr/sbin"),
            QStringLiteral("/sbin") });
}

} // namespace

class ClassroomTest : public QObject {
    Q_OBJECT

private slots:
    // A lock that a user's own settings or a child's command line can lift is no lock.
    void settingsComeFromTheSystemFileAndSwitches_data()
    {
        QTest::addColumn<QByteArray>("systemFile"); // empty: none
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("folder"); // relative to the scratch folder; empty: not a classroom
        QTest::addColumn<QString>("locks"); // q, p, f: no-quit, no-print, full screen
        QTest::addColumn<QStringList>("rest");

        const QStringList picture { QStringLiteral("pic.glim") };
        QTest::newRow("nothing set: an ordinary program")
            << QByteArray() << picture << QString() << QString() << picture;
        QTest::newRow("--classroom turns every lock on")
            << QByteArray() << QStringList { "--classroom", "class", "pic.glim" } << "class"
            << "qpf" << picture;
        QTest::newRow("--classroom=DIR form")
            << QByteArray() << QStringList { "--classroom=class" } << "class"
            << "qpf" << QStringList();
        QTest::newRow("the system file alone")
            << QByteArray("[Classroom]\nFolder=room\n") << QStringList() << "room"
            << "qpf" << QStringList();
        QTest::newRow("the system folder wins over --classroom")
            << QByteArray("[Classroom]\nFolder=room\n") << QStringList { "--classroom", "elsewhere" }
            << "room"
            << "qpf" << QStringList();
        QTest::newRow("the file turns locks off one by one")
            << QByteArray("[Classroom]\nFolder=room\nNoQuit=false\nFullScreen=false\n") << QStringList()
            << "room"
            << "p" << QStringList();
        QTest::newRow("a switch turns a lock back on")
            << QByteArray("[Classroom]\nFolder=room\nNoQuit=false\n") << QStringList { "--no-quit" } << "room"
            << "qpf" << QStringList();
        QTest::newRow("switches alone lock without a folder")
            << QByteArray() << QStringList { "--no-print", "--fullscreen", "pic.glim" } << QString() << "pf"
            << picture;
        QTest::newRow("keys outside classroom mode") << QByteArray("[Classroom]\nNoPrint=true\n")
                                                     << QStringList() << QString() << "p" << QStringList();
    }
    void settingsComeFromTheSystemFileAndSwitches()
    {
        QFETCH(QByteArray, systemFile);
        QFETCH(QStringList, args);
        QFETCH(QString, folder);
        QFETCH(QString, locks);
        QFETCH(QStringList, rest);

        QTemporaryDir scratch;
        const QString empty = scratch.filePath(QStringLiteral("xdg-empty"));
        const QString system = scratch.filePath(QStringLiteral("xdg-system"));
        QDir().mkpath(empty);
        if (!systemFile.isEmpty())
            WriteText(system + QStringLiteral("/glimmerix/glimmerix.conf"), systemFile);
        // The user's own file says otherwise; it must not count.
        WriteText(QStringLiteral("%1/glimmerix/glimmerix.conf").arg(qEnvironmentVariable("XDG_CONFIG_HOME")),
            "[Classroom]\nFolder=/home-of-the-user\nNoQuit=false\nNoPrint=false\nFullScreen=false\n");
        // The first folder holding the file counts; one without it is passed over.
        const QByteArray savedDirs = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_DIRS", (empty + QLatin1Char(':') + system).toLocal8Bit());
        const QString oldCurrent = QDir::currentPath();
        QDir::setCurrent(scratch.path());

        std::vector<std::string> argv;
        for (const QString& arg : args)
            argv.push_back(arg.toStdString());
        const SClassroomSettings settings = ReadClassroomSettings(argv);
        QDir::setCurrent(oldCurrent);
        qputenv("XDG_CONFIG_DIRS", savedDirs);

        QCOMPARE(settings.m_strFolder, folder.isEmpty() ? QString() : QDir(scratch.path()).filePath(folder));
        QCOMPARE(settings.m_bNoQuit, locks.contains(QLatin1Char('q')));
        QCOMPARE(settings.m_bNoPrint, locks.contains(QLatin1Char('p')));
        QCOMPARE(settings.m_bFullScreen, locks.contains(QLatin1Char('f')));
        QStringList left;
        for (const std::string& arg : argv)
            left.push_back(QString::fromStdString(arg));
        QCOMPARE(left, rest);
    }

    void systemFileFollowsXdgConfigDirs()
    {
        QTemporaryDir scratch;
        const QString first = scratch.filePath(QStringLiteral("first")),
                      second = scratch.filePath(QStringLiteral("second"));
        WriteText(first + QStringLiteral("/glimmerix/glimmerix.conf"), "[Classroom]\nFolder=/a\n");
        WriteText(second + QStringLiteral("/glimmerix/glimmerix.conf"), "[Classroom]\nFolder=/b\n");
        const QByteArray savedDirs = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_DIRS", (first + QLatin1Char(':') + second).toLocal8Bit());
        QCOMPARE(ClassroomSystemFile(), first + QStringLiteral("/glimmerix/glimmerix.conf"));
        qputenv("XDG_CONFIG_DIRS", savedDirs);
        QCOMPARE(
            ClassroomSystemFile().isEmpty() || ClassroomSystemFile().startsWith(QStringLiteral("/etc/xdg/")),
            true);
    }

    // Every way out of the folder a typed or dropped path could take.
    void fenceHoldsAgainstEveryWayOut()
    {
        QTemporaryDir scratch;
        const fs::path root = scratch.path().toStdString();
        const fs::path room = root / "room";
        fs::create_directories(room / "sub");
        fs::create_directories(root / "room2");
        fs::create_directories(root / "outside");
        fs::create_directory_symlink(root / "outside", room / "door");
        fs::create_directory_symlink(room, root / "way-in");
        // Links to files not there yet: a save through one creates its target.
        fs::create_symlink(root / "outside" / "new.glim", room / "trapdoor.glim");
        fs::create_symlink("later.glim", room / "ahead.glim");
        fs::create_symlink(room / "loop-a.glim", room / "loop-b.glim");
        fs::create_symlink(room / "loop-b.glim", room / "loop-a.glim");

        const struct {
            fs::path path;
            bool inside;
        } cases[] = {
            { room / "Picture 1.glim", true }, // not there yet: a new name to save under
            { room / "sub" / "deep.glim", true },
            { room / "sub" / ".." / "x.glim", true },
            { root / "way-in" / "x.glim", true }, // a link to the folder leads into it
            { room / ".." / "outside" / "x.glim", false },
            { room / "door" / "x.glim", false }, // a link inside that leads out
            { room / "trapdoor.glim", false }, // the same to a file that does not exist yet
            { room / "ahead.glim", true }, // a link to a new file beside it
            { room / "loop-a.glim", false }, // leads nowhere
            { root / "room2" / "x.glim", false }, // same leading letters, another folder
            { room, false },
            { room / ".", false },
            { "/etc/passwd", false },
        };
        for (const auto& c : cases)
            QVERIFY2(IsInsideFolder(c.path, room) == c.inside, c.path.c_str());
        QVERIFY(!IsInsideFolder(room / "x.glim", root / "missing"));
    }

    // Qt's dialog enters a folder typed in its name box without reporting directoryEntered, and lists
    // and completes whatever folder it stands in.
    void fileDialogNeitherShowsNorStaysOutsideTheRoom()
    {
        QTemporaryDir scratch;
        const QString room = scratch.filePath(QStringLiteral("room"));
        QDir().mkpath(room);
        QDir().mkpath(scratch.filePath(QStringLiteral("secrets")));
        WriteText(scratch.filePath(QStringLiteral("diary.glim")), "x");

        QFileDialog dialog(nullptr, QStringLiteral("Save As"), room);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        ConfineFileDialog(dialog, room);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QString home = QFileInfo(room).canonicalFilePath();

        auto* files = dialog.findChild<QFileSystemModel*>();
        QVERIFY(files && dialog.proxyModel());
        files->fetchMore(files->index(scratch.path())); // as the list would when it showed the folder above
        QTRY_VERIFY(files->rowCount(files->index(scratch.path())) >= 2); // room and something outside it
        const QModelIndex above = dialog.proxyModel()->mapFromSource(files->index(scratch.path()));
        QVERIFY(above.isValid());
        QStringList listedAbove;
        for (int row = 0; row < dialog.proxyModel()->rowCount(above); ++row)
            listedAbove << dialog.proxyModel()->index(row, 0, above).data().toString();
        QCOMPARE(listedAbove, QStringList { QStringLiteral("room") });

        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        for (const QString& away :
            { scratch.path() + QLatin1Char('/'), room + QStringLiteral("/.."), QStringLiteral("/") }) {
            name->clear();
            QTest::keyClicks(name, away);
            QTest::keyClick(name, Qt::Key_Return);
            QTRY_COMPARE(QFileInfo(dialog.directory().absolutePath()).canonicalFilePath(), home);
            QVERIFY2(dialog.isVisible(), qPrintable(away)); // a folder is entered, never chosen
        }
        dialog.setDirectory(scratch.path()); // the path box and the Up button go this way
        QTRY_COMPARE(QFileInfo(dialog.directory().absolutePath()).canonicalFilePath(), home);
    }

    // "Cannot be used" sends the teacher looking in three places; the message names the one that is wrong.
    void unusableFolderIsNamedInPlainWords_data()
    {
        // m: missing, l: a link to nowhere, f: a file, r: mode 0300 (no reading), w: mode 0500 (no writing)
        QTest::addColumn<QString>("arrange");
        QTest::addColumn<QString>("expected"); // %1: the folder; empty: usable
        QTest::newRow("usable") << "" << QString();
        QTest::newRow("missing") << "m" << QStringLiteral("The class folder %1 does not exist.");
        QTest::newRow("a link to nowhere") << "l" << QStringLiteral("The class folder %1 does not exist.");
        QTest::newRow("a file") << "f" << QStringLiteral("The class folder %1 is a file, not a folder.");
        QTest::newRow("unreadable") << "r" << QStringLiteral("The class folder %1 cannot be read.");
        QTest::newRow("not writable") << "w" << QStringLiteral("The class folder %1 cannot be written to.");
    }
    void unusableFolderIsNamedInPlainWords()
    {
        QFETCH(QString, arrange);
        QFETCH(QString, expected);
        // Each row is a first dialog: restoring the tree header an earlier row's dialog saved, in the same
        // process and driven at once, left the next dialog's room unlisted (each row alone passed).
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
        QTemporaryDir scratch;
        const QString room = scratch.filePath(QStringLiteral("room"));
        const bool byMode = arrange == QLatin1String("r") || arrange == QLatin1String("w");
        if (arrange == QLatin1String("f"))
            WriteText(room, "x");
        else if (arrange == QLatin1String("l"))
            QVERIFY(QFile::link(scratch.filePath(QStringLiteral("gone")), room));
        else if (arrange != QLatin1String("m"))
            QVERIFY(QDir().mkpath(room));
        const QString want = expected.isEmpty() ? QString() : expected.arg(room);

        std::string problem;
        std::optional<test_support::CUnprivilegedUser> user;
        std::string why;
        if (byMode && ::geteuid() == 0) {
            // The mode binds every user but root: the check runs as one it binds.
            user = test_support::FindUnprivilegedUser(why);
            if (!user)
                QSKIP(qPrintable(QStringLiteral("running as root and %1").arg(QString::fromStdString(why))));
            user->Own(scratch.path().toStdString());
        }
        if (byMode)
            QVERIFY(QFile::setPermissions(room,
                arrange == QLatin1String("r") ? QFile::WriteOwner | QFile::ExeOwner
                                              : QFile::ReadOwner | QFile::ExeOwner));
        if (user) {
            const auto result
                = user->Run([&room] { return ClassroomFolderProblem(room).toStdString(); }, why);
            if (!result)
                QSKIP(qPrintable(QString::fromStdString(why)));
            problem = *result;
        } else {
            problem = ClassroomFolderProblem(room).toStdString();
        }
        QFile::setPermissions(room, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(QString::fromStdString(problem), want);
        if (arrange.isEmpty())
            QVERIFY2(QDir(room).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty(),
                "the writability probe must leave nothing behind");
    }

    void readOnlyFolderIsRefused()
    {
        QTemporaryDir scratch;
        const QString room = scratch.filePath(QStringLiteral("room"));
        QDir().mkpath(room);
        QFile::setPermissions(room, QFile::ReadOwner | QFile::ExeOwner);
        const bool immutable
            = !Chattr().isEmpty() && QProcess::execute(Chattr(), { QStringLiteral("+i"), room }) == 0;
        const bool fenced = !QFileInfo(room).isWritable() || immutable;
        const QString problem = ClassroomFolderProblem(room);
        if (immutable)
            QProcess::execute(Chattr(), { QStringLiteral("-i"), room });
        QFile::setPermissions(room, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!fenced)
            QSKIP("running as root where chattr +i is not possible: no folder here is read-only");
        QCOMPARE(problem, QStringLiteral("The class folder %1 cannot be written to.").arg(room));
    }

    // Two children saving new pictures in the same folder at the same moment: every picture keeps its
    // own file, and the numbers run without gaps.
    void automaticNamesSurviveTwoSavingProcesses()
    {
        QTemporaryDir room;
        WriteText(room.filePath(QStringLiteral("Picture 2.glim")), "taken"); // a gap is filled first
        constexpr int kEach = 40;
        QProcess a, b;
        for (auto [process, column] : { std::pair { &a, 1 }, std::pair { &b, 2 } })
            process->start(QCoreApplication::applicationFilePath(),
                { QString::fromLatin1(kSaverMode), room.path(), QString::number(kEach),
                    QString::number(column) });
        for (QProcess* process : { &a, &b }) {
            QVERIFY(process->waitForFinished(60000));
            QCOMPARE(process->exitCode(), 0);
        }
        int byColumn[3] = {};
        for (int n = 1; n <= 2 * kEach + 1; ++n) {
            if (n == 2)
                continue;
            const QString path = room.filePath(QStringLiteral("Picture %1.glim").arg(n));
            const int column = PeggedColumn(path);
            QVERIFY2(column == 1 || column == 2, qPrintable(path));
            ++byColumn[column];
        }
        QCOMPARE(byColumn[1], kEach);
        QCOMPARE(byColumn[2], kEach);
        QCOMPARE(QDir(room.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).size(),
            2 * kEach + 1);
    }

    void automaticNameFailsLoudlyInAFolderItCannotWrite()
    {
        QVERIFY_THROWS_EXCEPTION(CFileIoError, CreateNextPictureFile("/nonexistent-class-folder"));
    }

    // A child at a classroom computer must not be able to rename, delete or uncover a classmate's picture
    // from the dialog: not by its menu, not by F2 or Delete, not by New Folder or Show hidden files. The
    // real dialog is driven while it runs, in both its views, and must still save and open afterwards.
    void fileDialogsChangeNoFiles_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("classmates"); // the file already there, and its hidden twin with a dot
        QTest::addColumn<QString>("expected"); // the file the dialog returns at the end
        const QString pictures = QStringLiteral("Glimmerix Files (*.glim);;All Files (*)");
        QTest::newRow("Save As") << true << "Save As" << pictures << "glim"
                                 << "Picture 1.glim"
                                 << "mine.glim";
        QTest::newRow("Save Bitmap") << true << "Save As Bitmap"
                                     << "Bitmap (*.bmp);;PNG image (*.png)"
                                     << "bmp"
                                     << "Picture 1.bmp"
                                     << "mine.bmp";
        QTest::newRow("Open") << false << "Open" << pictures << QString() << "Picture 1.glim"
                              << "Picture 1.glim";
    }
    void fileDialogsChangeNoFiles()
    {
        QFETCH(bool, save);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QFETCH(QString, classmates);
        QFETCH(QString, expected);
        // Each row in a process of its own, its first file dialog: driven at once, a dialog that followed
        // another in the same process could keep its folder unlisted for good, on a loaded machine even
        // with no dialog state saved (each row alone always passed; the program's second dialog lists the
        // folder, tried under a window manager).
        if (!g_bOneDialogRow) {
            QProcess row;
            row.setProcessChannelMode(QProcess::MergedChannels);
            row.start(QCoreApplication::applicationFilePath(),
                { QString::fromLatin1(kDialogRowMode), QString::fromLatin1(QTest::currentDataTag()) });
            QVERIFY(row.waitForFinished(120000));
            const QByteArray said = row.readAll();
            QVERIFY2(row.exitStatus() == QProcess::NormalExit && row.exitCode() == 0, said.constData());
            return;
        }
        QTemporaryDir scratch;
        const QString room = scratch.filePath(QStringLiteral("room"));
        WriteText(QDir(room).filePath(classmates), "a classmate's picture");
        WriteText(QDir(room).filePath(QLatin1Char('.') + classmates), "a classmate's hidden picture");
        const QStringList before
            = QDir(room).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);

        QStringList menus, listed;
        bool editing = false, asked = false, driven = false, active = false;
        // Qt's context menu runs its own loop, and Qt asks before it deletes; the question is answered Yes,
        // so that a Delete that gets through shows in the folder.
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&asked, &menus] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions())
                    if (action->isVisible() && !action->isSeparator())
                        menus << action->text();
                menu->close();
            }
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = true;
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    yes->click();
                else
                    box->reject();
            }
        });
        answerer.start(20);
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->activateWindow();
            active = QTest::qWaitForWindowActive(dialog); // the Delete key reaches a shortcut only then
            for (QFileDialog::ViewMode mode : { QFileDialog::List, QFileDialog::Detail }) {
                dialog->setViewMode(mode);
                QAbstractItemView* view = mode == QFileDialog::List
                    ? static_cast<QAbstractItemView*>(
                        dialog->findChild<QListView*>(QStringLiteral("listView")))
                    : dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
                if (!view)
                    return;
                const auto find = [view](const QString& name) {
                    const QModelIndexList hits
                        = view->model()->match(view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole,
                            name, 1, Qt::MatchExactly);
                    return hits.isEmpty() ? QModelIndex() : hits.first();
                };
                // Gone already (renamed or deleted in the other view) is reported by the checks below.
                (void)QTest::qWaitFor([&] { return find(classmates).isValid(); }, 10000);
                const QModelIndex picture = find(classmates);
                view->setFocus();
                view->setCurrentIndex(picture);

                const QPoint at = view->visualRect(picture).center();
                QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
                QApplication::sendEvent(view->viewport(), &menuEvent);
                QTest::qWait(50); // a menu that only pops up, not runs its own loop, is seen by now

                QTest::keyClick(view, Qt::Key_F2);
                for (QLineEdit* editor : view->viewport()->findChildren<QLineEdit*>()) {
                    if (!editor->isVisible())
                        continue;
                    editing = true;
                    editor->setText(QStringLiteral("renamed"));
                    QTest::keyClick(editor, Qt::Key_Return);
                }
                view->setCurrentIndex(find(classmates));
                QTest::keyClick(view, Qt::Key_Delete);

                for (const char* name : { "qt_show_hidden_action", "qt_new_folder_action" })
                    if (auto* action = dialog->findChild<QAction*>(QLatin1String(name)))
                        action->trigger();
                if (auto* newFolder = dialog->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
                    newFolder && newFolder->isVisible() && newFolder->isEnabled())
                    newFolder->click();
                // The model lists what changed; on a busy machine that takes a while. A file renamed or
                // deleted never comes back, and the listing below shows it.
                QTest::qWait(300);
                (void)QTest::qWaitFor([&] { return find(classmates).isValid(); }, 5000);
                for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                    listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
            }
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name)
                return;
            // A file still selected in the list would win over the typed name.
            if (auto* list = dialog->findChild<QListView*>(QStringLiteral("listView")))
                list->clearSelection();
            name->setText(save ? QStringLiteral("mine") : classmates);
            QTest::keyClick(name, Qt::Key_Return);
            driven = true;
        });
        // Whatever went wrong above, the dialog must not be left standing.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        closer.start(30000);

        CConfinedFileDialogs dialogs(room, nullptr);
        const QString chosen = save ? dialogs.GetSaveFileName(nullptr, title,
                                   QDir(room).filePath(QStringLiteral("Untitled")), filter, suffix)
                                    : dialogs.GetOpenFileName(nullptr, title, room, filter);
        answerer.stop();

        QCOMPARE(menus, QStringList());
        QVERIFY(!editing);
        QVERIFY(!asked);
        QCOMPARE(QDir(room).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), before);
        QCOMPARE(listed, (QStringList { classmates, classmates })); // one view after the other
        QVERIFY(driven);
        QVERIFY(active);
        QCOMPARE(QFileInfo(chosen).fileName(), expected);
        QCOMPARE(QFileInfo(chosen).absolutePath(), QFileInfo(room).absoluteFilePath());
    }

    // A link in the room that leads out is a door out of it: not listed by the chooser or the dialog. A
    // link between two pictures of the room is one more picture of it.
    void linksThatLeadOutAreNotListed()
    {
        QTemporaryDir scratch;
        const fs::path root = scratch.path().toStdString();
        const fs::path room = root / "room";
        fs::create_directories(room);
        fs::create_directories(root / "outside-dir");
        WritePeggedPicture(room / "mine.glim", 1);
        WritePeggedPicture(root / "outside.glim", 2);
        fs::create_symlink("mine.glim", room / "inner.glim");
        fs::create_symlink(root / "outside.glim", room / "outer.glim");
        fs::create_symlink(root / "nowhere.glim", room / "dangling.glim");
        fs::create_directory_symlink(root / "outside-dir", room / "door");
        const QStringList inside { QStringLiteral("inner.glim"), QStringLiteral("mine.glim") };

        CPictureChooser chooser(QString::fromStdString(room.string()));
        QStringList chosen;
        for (const QString& path : chooser.Pictures())
            chosen << QFileInfo(path).fileName();
        chosen.sort();
        QCOMPARE(chosen, inside);

        const QString home = QString::fromStdString(room.string());
        QFileDialog dialog(nullptr, QStringLiteral("Open"), home);
        ConfineFileDialog(dialog, home);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* files = dialog.findChild<QFileSystemModel*>();
        QVERIFY(files && dialog.proxyModel());
        const QString canonicalRoom = QFileInfo(home).canonicalFilePath();
        // Wait until the model has read the folder: the picture, both links to files and the door.
        QTRY_VERIFY(files->rowCount(files->index(canonicalRoom)) >= 4);
        const QModelIndex listedRoom = dialog.proxyModel()->mapFromSource(files->index(canonicalRoom));
        QStringList listed;
        for (int row = 0; row < dialog.proxyModel()->rowCount(listedRoom); ++row)
            listed << dialog.proxyModel()->index(row, 0, listedRoom).data().toString();
        listed.sort();
        QCOMPARE(listed, inside);
    }

    // Newest first, whatever the names say; a damaged file still has its place and name.
    void chooserListsNewestFirstWithNames()
    {
        QTemporaryDir room;
        const QDateTime now = QDateTime::currentDateTime();
        const struct {
            const char* name;
            int ageSeconds;
        } files[] = { { "Picture 1", 300 }, { "Picture 2", 10 }, { "zebra", 100 }, { "broken", 200 } };
        for (const auto& f : files) {
            const QString path = room.filePath(QLatin1String(f.name) + QStringLiteral(".glim"));
            if (QByteArray(f.name) == "broken")
                WriteText(path, "not a picture");
            else
                WritePeggedPicture(path.toStdString(), 3);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(now.addSecs(-f.ageSeconds), QFileDevice::FileModificationTime));
        }
        WriteText(room.filePath(QStringLiteral("notes.txt")), "not listed");

        CPictureChooser chooser(room.path());
        QStringList names;
        for (int i = 0; i < chooser.Grid().count(); ++i)
            names.push_back(chooser.Grid().item(i)->text());
        QCOMPARE(names, (QStringList { "Picture 2", "zebra", "broken", "Picture 1" }));

        QSignalSpy shown(&chooser, &CPictureChooser::ThumbnailShown);
        QTRY_COMPARE(shown.size(), 4);
        // The lit peg shows in the thumbnail of a good picture: not the grey placeholder.
        const QImage good = chooser.Grid().item(0)->icon().pixmap(chooser.Grid().iconSize()).toImage();
        QVERIFY(good.pixelColor(0, 0) != QColor(40, 40, 40));
    }

    void chooserOpensByKeyboardAndClick()
    {
        QTemporaryDir room;
        for (int i = 0; i < 30; ++i)
            WritePeggedPicture(
                room.filePath(QStringLiteral("p%1.glim").arg(i, 2, 10, QLatin1Char('0'))).toStdString(), i);
        {
            CPictureChooser chooser(room.path());
            chooser.show();
            QVERIFY(QTest::qWaitForWindowExposed(&chooser));
            QListWidget& grid = chooser.Grid();
            QCOMPARE(grid.currentRow(), 0);
            QTest::keyClick(&grid, Qt::Key_Right);
            QTest::keyClick(&grid, Qt::Key_End); // far down the grid: it scrolls there
            QCOMPARE(grid.currentRow(), 29);
            QVERIFY(grid.verticalScrollBar()->value() > 0);
            QTest::keyClick(&grid, Qt::Key_Home);
            QCOMPARE(grid.verticalScrollBar()->value(), 0);
            QTest::keyClick(&grid, Qt::Key_Right);
            QTest::keyClick(&grid, Qt::Key_Return);
            QCOMPARE(chooser.result(), int(QDialog::Accepted));
            QCOMPARE(chooser.SelectedPath(), chooser.Pictures().at(1));
        }
        {
            CPictureChooser chooser(room.path());
            chooser.show();
            QVERIFY(QTest::qWaitForWindowExposed(&chooser));
            QListWidget& grid = chooser.Grid();
            QWheelEvent wheel(QPointF(50, 50), grid.viewport()->mapToGlobal(QPointF(50, 50)), {}, { 0, -360 },
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(grid.viewport(), &wheel);
            QVERIFY(grid.verticalScrollBar()->value() > 0);
            grid.scrollToItem(grid.item(2));
            QTest::mouseClick(
                grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(2)).center());
            QCOMPARE(chooser.result(), int(QDialog::Accepted));
            QCOMPARE(chooser.SelectedPath(), chooser.Pictures().at(2));
        }
    }

    // A folder of many pictures must not hold the window until the last thumbnail is drawn.
    void chooserAnswersEventsWhileThumbnailsLoad()
    {
        QTemporaryDir room;
        constexpr int kPictures = 120;
        for (int i = 0; i < kPictures; ++i)
            WritePeggedPicture(room.filePath(QStringLiteral("p%1.glim").arg(i)).toStdString(), i % 40);
        CPictureChooser chooser(room.path());
        QSignalSpy shown(&chooser, &CPictureChooser::ThumbnailShown);
        int shownWhenAnswered = -1;
        QTimer::singleShot(0, &chooser, [&] { shownWhenAnswered = int(shown.size()); });
        QTRY_COMPARE(shown.size(), kPictures);
        QVERIFY2(shownWhenAnswered >= 0 && shownWhenAnswered < kPictures,
            qPrintable(QStringLiteral("an event waited for %1 thumbnails").arg(shownWhenAnswered)));
        QCOMPARE(shown.first().first().toInt(), 0); // the first screen comes first
    }

    void chooserCancelledChoosesNothing()
    {
        QTemporaryDir room;
        CPictureChooser chooser(room.path());
        QCOMPARE(chooser.Grid().count(), 0);
        chooser.show();
        QTest::keyClick(&chooser, Qt::Key_Escape);
        QCOMPARE(chooser.result(), int(QDialog::Rejected));
        QVERIFY(chooser.SelectedPath().isEmpty());
    }
};

// The locks on the running window, with scripted dialogs standing in for the real ones.
class ClassroomWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CScriptedDialogs> m_dialogs;
    std::unique_ptr<CGlimmerixApp> m_app;

    QString Room() const { return m_dir->filePath(QStringLiteral("room")); }
    CMainFrame* Frame() const { return dynamic_cast<CMainFrame*>(m_app->m_pMainWnd); }
    CGlimmerixDoc* Doc() const
    {
        return static_cast<CGlimmerixView*>(Frame()->GetActiveView())->GetDocument();
    }
    QString DocPath() const { return QString::fromStdString(Doc()->GetPathName().string()); }

    bool Start(std::vector<std::string> args)
    {
        m_app = std::make_unique<CGlimmerixApp>();
        m_app->m_lpCmdLine = std::move(args);
        return m_app->InitInstance();
    }
    void StartClassroom() { QVERIFY(Start({ "--classroom", Room().toStdString() })); }
    void Send(unsigned nID)
    {
        m_app->OnIdle();
        Frame()->GetCommandAction(nID)->trigger();
    }
    void DrawPeg(int x)
    {
        Doc()->m_mapPegs.SetAt(QStringLiteral("%1,0").arg(x).toStdString(), std::make_unique<CPeg>(2, x, 0));
        Doc()->SetModifiedFlag();
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const CScriptedDialogs::SShown& shown : m_dialogs->m_shown)
            texts << shown.text;
        return texts;
    }
    QString Refusal() const { return QStringLiteral("Only the class folder %1 can be used.").arg(Room()); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QDir().mkpath(Room());
        m_dialogs = std::make_unique<CScriptedDialogs>();
    }
    void cleanup()
    {
        if (m_app && m_app->m_pMainWnd)
            m_app->ExitInstance();
        m_app.reset();
        m_dialogs.reset();
    }

    // Nothing of the locks outside classroom mode: Exit and printing as before, closing closes.
    void ordinaryWindowKeepsExitAndPrint()
    {
        QVERIFY(Start({}));
        for (unsigned nID : { ID_APP_EXIT, ID_FILE_PRINT, ID_FILE_MRU_FILE1 })
            QVERIFY(Frame()->GetCommandAction(nID)->isVisible());
        QVERIFY(!Frame()->isFullScreen());
        QVERIFY(Frame()->close());
    }

    void noQuitIgnoresEveryWayOutButTheTeachersKeys()
    {
        StartClassroom();
        CMainFrame* frame = Frame();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QVERIFY(frame->isFullScreen());
        QCOMPARE(frame->geometry(), frame->screen()->geometry());
        QVERIFY(!frame->GetCommandAction(ID_APP_EXIT)->isVisible());
        QVERIFY(!frame->close()); // the close button and Alt+F4
        Send(ID_APP_EXIT); // File > Exit, should anything still send it
        QTest::keyClick(frame, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(frame->isVisible());

        // The teacher's keys ask to save as usual: Cancel keeps the room locked, No leaves.
        DrawPeg(16);
        m_dialogs->m_answers = { EMsgResult::Cancel };
        QTest::keyClick(frame, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(m_dialogs->m_shown.size(), std::size_t { 1 });
        QVERIFY(frame->isVisible());
        QVERIFY(!frame->close());
        m_dialogs->m_answers = { EMsgResult::No };
        QTest::keyClick(frame, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QVERIFY(!frame->isVisible());
    }

    void noPrintHidesPrintingAndItsKeys()
    {
        StartClassroom();
        for (unsigned nID : { ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW }) {
            QAction* action = Frame()->GetCommandAction(nID);
            QVERIFY(!action->isVisible());
            QVERIFY(action->shortcuts().isEmpty());
        }
        QVERIFY(QTest::qWaitForWindowExposed(Frame()));
        bool dialogShown = false;
        QTimer::singleShot(200, Frame(), [&dialogShown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialogShown = true;
                modal->close();
            }
        });
        QTest::keyClick(Frame(), Qt::Key_P, Qt::ControlModifier);
        QTest::qWait(300);
        QVERIFY(!dialogShown);
    }

    // A desktop shortcut or a script reaches -p and -pt without any menu: the lock must hold there too.
    void printSwitchesAreRefusedUnderNoPrint_data()
    {
        QTest::addColumn<QStringList>("args"); // %1: the room, %2: a picture in it
        QTest::newRow("-p, --no-print") << QStringList { "--no-print", "-p", "%2" };
        QTest::newRow("-pt, --no-print")
            << QStringList { "-pt", "%2", "Office", "driver", "port", "--no-print" };
        QTest::newRow("-p, classroom") << QStringList { "--classroom", "%1", "-p", "%2" };
    }
    void printSwitchesAreRefusedUnderNoPrint()
    {
        QFETCH(QStringList, args);
        const QString picture = QDir(Room()).filePath(QStringLiteral("Picture 1.glim"));
        WritePeggedPicture(picture.toStdString(), 3);
        std::vector<std::string> argv;
        for (const QString& arg : args)
            argv.push_back(QString(arg)
                               .replace(QLatin1String("%1"), Room())
                               .replace(QLatin1String("%2"), picture)
                               .toStdString());
        QVERIFY(!Start(argv));
        QCOMPARE(Texts(), QStringList { QStringLiteral("Printing is turned off on this computer.") });
        QVERIFY(!m_app->m_pMainWnd);
        QCOMPARE(m_app->ExitInstance(), 1);
    }

    // A picture named on the command line is one more way into another folder.
    void commandLinePictureOutsideTheRoomIsRefused()
    {
        const QString outside = m_dir->filePath(QStringLiteral("outside.glim"));
        WritePeggedPicture(outside.toStdString(), 5);
        QVERIFY(Start({ "--classroom", Room().toStdString(), outside.toStdString() }));
        QCOMPARE(Texts(), QStringList { Refusal() });
        QVERIFY(DocPath().isEmpty()); // the room opens on a new picture
        QCOMPARE(Doc()->m_mapPegs.GetCount(), std::size_t { 0 });
        cleanup();
        init();

        const QString inside = QDir(Room()).filePath(QStringLiteral("mine.glim"));
        WritePeggedPicture(inside.toStdString(), 6);
        QVERIFY(Start({ "--classroom", Room().toStdString(), inside.toStdString() }));
        QVERIFY(m_dialogs->m_shown.empty());
        QCOMPARE(DocPath(), inside);
    }

    // Full screen shows the board as large as the screen allows, whatever zoom the account kept for an
    // ordinary window. The test screen is 1920x1200: factor 2 fits, 3 does not.
    void fullScreenZoomsTheBoardToFit_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("none kept") << QVariant();
        QTest::newRow("smallest kept") << QVariant(1);
        QTest::newRow("largest kept") << QVariant(4);
    }
    void fullScreenZoomsTheBoardToFit()
    {
        QFETCH(QVariant, stored);
        QSettings user(QSettings::NativeFormat, QSettings::UserScope,
            QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Glimmerix"));
        user.remove(QLatin1String(kZoomSettingsKey));
        if (stored.isValid())
            user.setValue(QLatin1String(kZoomSettingsKey), stored);
        user.sync();
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1920, 1200));
        StartClassroom();
        auto* view = static_cast<CGlimmerixView*>(Frame()->GetActiveView());
        QVERIFY(QTest::qWaitForWindowExposed(Frame()));
        QCOMPARE(view->GetZoom(), 2);
        const QSize board = CScrollView::ZoomedSize(view->GetTotalSize(), 2, 1);
        QVERIFY(view->viewport()->width() >= board.width() && view->viewport()->height() >= board.height());
        user.remove(QLatin1String(kZoomSettingsKey));
    }

    // The file that decides the locks can lift one of them without leaving classroom mode.
    void systemFileCanLeaveALockOff()
    {
        const QString etc = m_dir->filePath(QStringLiteral("etc"));
        WriteText(etc + QStringLiteral("/glimmerix/glimmerix.conf"),
            QStringLiteral("[Classroom]\nFolder=%1\nNoQuit=false\nFullScreen=false\n").arg(Room()).toUtf8());
        const QByteArray savedDirs = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_DIRS", etc.toLocal8Bit());
        const bool started = Start({});
        qputenv("XDG_CONFIG_DIRS", savedDirs);
        QVERIFY(started);
        QVERIFY(m_app->Classroom().IsClassroom());
        QVERIFY(!Frame()->GetCommandAction(ID_FILE_PRINT)->isVisible());
        QVERIFY(Frame()->GetCommandAction(ID_APP_EXIT)->isVisible());
        QVERIFY(!Frame()->isFullScreen());
    }

    void saveOfANewPictureNamesItInTheRoom()
    {
        StartClassroom();
        DrawPeg(16);
        Send(ID_FILE_SAVE);
        QVERIFY(m_dialogs->m_dialogs.empty());
        QCOMPARE(DocPath(), QDir(Room()).filePath(QStringLiteral("Picture 1.glim")));
        QCOMPARE(PeggedColumn(DocPath()), 1);
        DrawPeg(32);
        Send(ID_FILE_SAVE); // a picture with its name keeps it
        QCOMPARE(DocPath(), QDir(Room()).filePath(QStringLiteral("Picture 1.glim")));
        Send(ID_FILE_NEW);
        DrawPeg(48);
        Send(ID_FILE_SAVE);
        QCOMPARE(DocPath(), QDir(Room()).filePath(QStringLiteral("Picture 2.glim")));
        QVERIFY(m_dialogs->m_shown.empty());
    }

    // A name typed in a dialog: outside the room it is refused and the dialog asked again.
    void dialogsAreConfinedToTheRoom()
    {
        StartClassroom();
        const QString outside = m_dir->filePath(QStringLiteral("escaped.glim"));
        const QString sneaky = Room() + QStringLiteral("/../escaped.glim");
        const QString inside = QDir(Room()).filePath(QStringLiteral("mine.glim"));
        DrawPeg(16);
        m_dialogs->m_files = { outside, sneaky, inside };
        Send(ID_FILE_SAVE_AS);
        QCOMPARE(m_dialogs->m_dialogs.size(), std::size_t { 3 });
        for (const CScriptedDialogs::SDialog& dialog : m_dialogs->m_dialogs)
            QVERIFY2(dialog.start.startsWith(Room() + QLatin1Char('/')), qPrintable(dialog.start));
        QCOMPARE(Texts(), (QStringList { Refusal(), Refusal() }));
        QVERIFY(!QFile::exists(outside));
        QCOMPARE(DocPath(), inside);

        m_dialogs->m_shown.clear();
        m_dialogs->m_files = { outside };
        Send(ID_FILE_SAVE_BITMAP);
        QCOMPARE(Texts(), QStringList { Refusal() });
        QVERIFY(!QFile::exists(outside));
    }

    // A link in the room to a file not there yet: saving through it would write outside the room.
    void linksThatLeadOutAreNeitherSavedThroughNorOpened()
    {
        StartClassroom();
        const QString outside = m_dir->filePath(QStringLiteral("planted.glim"));
        const QString trapdoor = QDir(Room()).filePath(QStringLiteral("trapdoor.glim"));
        const QString inside = QDir(Room()).filePath(QStringLiteral("mine.glim"));
        QVERIFY(QFile::link(outside, trapdoor));
        DrawPeg(16);
        m_dialogs->m_files = { trapdoor, inside };
        Send(ID_FILE_SAVE_AS);
        QCOMPARE(Texts(), QStringList { Refusal() });
        QVERIFY(!QFile::exists(outside));
        QCOMPARE(DocPath(), inside);

        // The chooser lists a link that leads inside; pointed out of the room while the chooser stands
        // open, it must not open what it leads to now.
        WritePeggedPicture(outside.toStdString(), 5);
        const QString turncoat = QDir(Room()).filePath(QStringLiteral("turncoat.glim"));
        QVERIFY(QFile::link(inside, turncoat));
        m_dialogs->m_shown.clear();
        bool listed = false;
        QTimer::singleShot(0, Frame(), [&] {
            auto* chooser = qobject_cast<CPictureChooser*>(QApplication::activeModalWidget());
            if (!chooser)
                return;
            const qsizetype row = chooser->Pictures().indexOf(turncoat);
            listed = row >= 0;
            QFile::remove(turncoat);
            QFile::link(outside, turncoat);
            if (!listed) {
                chooser->reject();
                return;
            }
            chooser->Grid().setCurrentRow(int(row));
            QTest::keyClick(&chooser->Grid(), Qt::Key_Return);
        });
        Send(ID_FILE_OPEN);
        QVERIFY(listed);
        QCOMPARE(Texts(), QStringList { Refusal() });
        QCOMPARE(DocPath(), inside);
        QCOMPARE(Doc()->m_mapPegs.GetCount(), std::size_t { 1 });
    }

    void dropsFromOutsideTheRoomAreRefused()
    {
        StartClassroom();
        const QString outside = m_dir->filePath(QStringLiteral("outside.glim"));
        const QString inside = QDir(Room()).filePath(QStringLiteral("inside.glim"));
        WritePeggedPicture(outside.toStdString(), 5);
        WritePeggedPicture(inside.toStdString(), 6);
        for (const QString& path : { outside, inside }) {
            QMimeData data;
            data.setUrls({ QUrl::fromLocalFile(path) });
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Frame(), &enter);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            drop.setAccepted(false);
            QApplication::sendEvent(Frame(), &drop);
            QCoreApplication::processEvents();
            QCOMPARE(drop.isAccepted(), path == inside);
        }
        QCOMPARE(Texts(), QStringList { Refusal() });
        QCOMPARE(DocPath(), inside);
    }

    void openShowsTheChooserOnTheRoom()
    {
        StartClassroom();
        const QString picture = QDir(Room()).filePath(QStringLiteral("Picture 1.glim"));
        WritePeggedPicture(picture.toStdString(), 7);
        QTimer::singleShot(0, Frame(), [] {
            auto* chooser = qobject_cast<CPictureChooser*>(QApplication::activeModalWidget());
            QVERIFY(chooser);
            QTest::keyClick(&chooser->Grid(), Qt::Key_Return);
        });
        Send(ID_FILE_OPEN);
        QVERIFY(m_dialogs->m_dialogs.empty());
        QCOMPARE(DocPath(), picture);
    }

    // Nothing about the room may reach the user's desktop or settings.
    void classroomWritesNoRegistrationOrRecentFiles()
    {
        // An ordinary start earlier in this process registered; this one must not do it again.
        QDir(g_pHome->DataHome()).removeRecursively();
        QFile::remove(g_pHome->SettingsFile());
        StartClassroom();
        m_app->OnIdle(); // the recent-file placeholder's update handler must not bring it back
        QVERIFY(!Frame()->GetCommandAction(ID_FILE_MRU_FILE1)->isVisible());
        DrawPeg(16);
        Send(ID_FILE_SAVE);
        m_app->ExitInstance();
        QVERIFY(!QFile::exists(
            g_pHome->DataHome() + QStringLiteral("/applications/org.glimmerix.glimmerix.desktop")));
        QSettings user(QSettings::NativeFormat, QSettings::UserScope,
            QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Glimmerix"));
        QVERIFY(!user.contains(QStringLiteral("Recent File List/File1")));
    }

    void missingFolderStopsTheStartWithOneMessage()
    {
        const QString missing = m_dir->filePath(QStringLiteral("gone"));
        QVERIFY(!Start({ "--classroom", missing.toStdString() }));
        QCOMPARE(Texts(), QStringList { QStringLiteral("The class folder %1 does not exist.").arg(missing) });
        QVERIFY(!m_app->m_pMainWnd);
        QCOMPARE(m_app->ExitInstance(), 1);
    }
};

int main(int argc, char* argv[])
{
    if (argc == 5 && qstrcmp(argv[1], kSaverMode) == 0)
        return RunSaver(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    int appArgc = 1;
    const CTestHome home;
    // A screen large enough for the board at twice its size.
    QTemporaryDir screens;
    const QString config = screens.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(
        R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1200, "logicalDpi": 96,
            "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QFile::encodeName(QStringLiteral("offscreen:configfile=") + config));
    g_pHome = &home;
    QApplication app(appArgc, argv);
    ClassroomTest pieces;
    if (argc == 3 && qstrcmp(argv[1], kDialogRowMode) == 0) {
        g_bOneDialogRow = true;
        return QTest::qExec(&pieces,
            { QString::fromLocal8Bit(argv[0]),
                QStringLiteral("fileDialogsChangeNoFiles:") + QString::fromLocal8Bit(argv[2]) });
    }
    ClassroomWindowTest window;
    return QTest::qExec(&pieces, argc, argv) | QTest::qExec(&window, argc, argv);
}

#include "ClassroomTest.moc"
