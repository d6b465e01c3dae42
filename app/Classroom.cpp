// The class folder and its locks, read once at start; the file checks are Qt-free below the settings.
#include "Classroom.h"

#include "DocumentFlows.h"
#include "FileErrors.h"

#include <QAction>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QListView>
#include <QSettings>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTemporaryFile>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kMostPictures = 1000000; // a folder that full is a fault, not a class

QString AbsoluteFolder(const QString& folder)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(folder));
}

// Lists only the folder, what is inside it, and the folders leading down to it (without them the dialog
// could not show the folder at all). Inside, hidden entries stay out of sight, and so does a link that
// leads out of the folder: listed, it would be one click from being opened or saved over.
class CFolderFence : public QSortFilterProxyModel {
public:
    CFolderFence(QString home, QObject* parent)
        : QSortFilterProxyModel(parent)
        , m_strHome(std::move(home))
    {
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files)
            return true;
        const QModelIndex index = files->index(sourceRow, 0, sourceParent);
        const QString path = QDir::cleanPath(files->filePath(index));
        const auto under = [](const QString& inner, const QString& outer) {
            return inner == outer
                || inner.startsWith(outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/'));
        };
        if (path.isEmpty() || under(m_strHome, path))
            return true;
        if (!under(path, m_strHome))
            return false;
        const QFileInfo info = files->fileInfo(index);
        if (info.isHidden())
            return false;
        return !info.isSymLink() || IsInsideFolder(ToPath(path), ToPath(m_strHome));
    }

private:
    QString m_strHome;
};

// The file a path reaches once every link is followed, also a link to a file not there yet: weakly_canonical
// stops at such a link, and a save through it would create its target wherever that is.
fs::path WhereItLeads(const fs::path& path, std::error_code& ec)
{
    constexpr int kMostLinks = 40; // the kernel's own limit: beyond it, a loop
    fs::path full = fs::weakly_canonical(fs::absolute(path, ec), ec);
    for (int links = 0; !ec; ++links) {
        std::error_code statusError; // a missing file is no error here
        if (!fs::is_symlink(fs::symlink_status(full, statusError)))
            return full;
        if (links == kMostLinks) {
            ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            break;
        }
        const fs::path target = fs::read_symlink(full, ec);
        if (!ec)
            full = fs::weakly_canonical(full.parent_path() / target, ec); // an absolute target replaces
    }
    return {};
}

} // namespace

QString ClassroomSystemFile()
{
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        QString file = QDir(dir).filePath(QStringLiteral("glimmerix/glimmerix.conf"));
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

SClassroomSettings ReadClassroomSettings(std::vector<std::string>& args)
{
    SClassroomSettings settings;
    QString fileFolder;
    // Unset keys stay unset: in classroom mode they default to on, outside it to off.
    std::optional<bool> fileNoQuit, fileNoPrint, fileFullScreen;
    if (const QString file = ClassroomSystemFile(); !file.isEmpty()) {
        const QSettings system(file, QSettings::IniFormat);
        fileFolder = system.value(QStringLiteral("Classroom/Folder")).toString();
        const auto key = [&system](const char* name) -> std::optional<bool> {
            const QString path = QStringLiteral("Classroom/") + QLatin1String(name);
            if (!system.contains(path))
                return std::nullopt;
            return system.value(path).toBool();
        };
        fileNoQuit = key("NoQuit");
        fileNoPrint = key("NoPrint");
        fileFullScreen = key("FullScreen");
    }

    QString argFolder;
    bool argNoQuit = false, argNoPrint = false, argFullScreen = false;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--classroom" && i + 1 < args.size())
            argFolder = QFile::decodeName(QByteArray::fromStdString(args[++i]));
        else if (arg.starts_with("--classroom="))
            argFolder = QFile::decodeName(QByteArray::fromStdString(arg.substr(12)));
        else if (arg == "--no-quit")
            argNoQuit = true;
        else if (arg == "--no-print")
            argNoPrint = true;
        else if (arg == "--fullscreen")
            argFullScreen = true;
        else
            rest.push_back(arg);
    }
    args = std::move(rest);

    const QString folder = !fileFolder.isEmpty() ? fileFolder : argFolder;
    if (!folder.isEmpty())
        settings.m_strFolder = AbsoluteFolder(folder);
    const bool classroom = settings.IsClassroom();
    settings.m_bNoQuit = argNoQuit || fileNoQuit.value_or(classroom);
    settings.m_bNoPrint = argNoPrint || fileNoPrint.value_or(classroom);
    settings.m_bFullScreen = argFullScreen || fileFullScreen.value_or(classroom);
    return settings;
}

void AddClassroomOptions(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption(QStringLiteral("classroom"),
        QCoreApplication::translate("CommandLine",
            "Classroom mode: pictures are saved in and opened from DIR only;\n"
            "turns on --no-quit, --no-print and --fullscreen."),
        QStringLiteral("DIR")));
    parser.addOption(QCommandLineOption(QStringLiteral("no-quit"),
        QCoreApplication::translate(
            "CommandLine", "Exit and closing the window do nothing; Ctrl+Alt+Shift+Q leaves.")));
    parser.addOption(QCommandLineOption(QStringLiteral("no-print"),
        QCoreApplication::translate("CommandLine", "The print commands are hidden.")));
    parser.addOption(QCommandLineOption(QStringLiteral("fullscreen"),
        QCoreApplication::translate("CommandLine", "The window fills the screen.")));
}

QString ClassroomFolderProblem(const QString& folder)
{
    const QFileInfo info(folder);
    const QString shown = QDir::toNativeSeparators(folder);
    if (!info.exists())
        return QCoreApplication::translate("Classroom", "The class folder %1 does not exist.").arg(shown);
    if (!info.isDir())
        return QCoreApplication::translate("Classroom", "The class folder %1 is a file, not a folder.")
            .arg(shown);
    if (!info.isReadable())
        return QCoreApplication::translate("Classroom", "The class folder %1 cannot be read.").arg(shown);
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".glimmerix-XXXXXX")));
    if (!probe.open())
        return QCoreApplication::translate("Classroom", "The class folder %1 cannot be written to.")
            .arg(shown);
    return {};
}

bool IsInsideFolder(const fs::path& path, const fs::path& folder)
{
    std::error_code ec;
    const fs::path base = fs::canonical(folder, ec);
    if (ec)
        return false;
    const fs::path full = WhereItLeads(path, ec);
    if (ec)
        return false;
    auto it = full.begin();
    for (const fs::path& part : base) {
        if (it == full.end() || *it != part)
            return false;
        ++it;
    }
    // Something must follow the folder's own parts, and weakly_canonical has already taken out "..".
    return it != full.end() && !it->empty();
}

fs::path CreateNextPictureFile(const fs::path& folder)
{
    for (int n = 1; n <= kMostPictures; ++n) {
        fs::path candidate = folder / ("Picture " + std::to_string(n) + ".glim");
        // O_EXCL makes the name ours or tells us another process got there first; nothing in between.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        if (errno != EEXIST)
            throw CFileIoError(CFileIoError::CauseFromErrno(errno), candidate.string());
    }
    throw CFileIoError(CFileIoError::ECause::DirectoryFull, folder.string());
}

void LockFilesInDialog(QFileDialog& dialog)
{
    // A read-only model refuses the rename a key or a double click starts, the drop that would move a file
    // and the dialog's own Delete, which asks the model first.
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setFilter(dialog.filter() & ~QDir::Hidden);
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
        if (!qobject_cast<QListView*>(view) && !qobject_cast<QTreeView*>(view))
            continue;
        // The menu would still offer Show hidden files, and greyed Rename and Delete tell a child they
        // are there to be got at.
        view->setContextMenuPolicy(Qt::NoContextMenu);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setDragDropMode(QAbstractItemView::NoDragDrop);
    }
    for (QShortcut* shortcut : dialog.findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(QKeySequence::Delete))
            shortcut->setEnabled(false);
    }
    // The actions live on in the dialog after the menu is gone, reachable by name.
    for (QAction* action : dialog.findChildren<QAction*>()) {
        const QString name = action->objectName();
        if (name == QLatin1String("qt_rename_action") || name == QLatin1String("qt_delete_action")
            || name == QLatin1String("qt_show_hidden_action")
            || name == QLatin1String("qt_new_folder_action")) {
            action->setEnabled(false);
            action->setVisible(false);
        }
    }
    if (auto* newFolder = dialog.findChild<QToolButton*>(QStringLiteral("newFolderButton")))
        newFolder->hide();
}

void ConfineFileDialog(QFileDialog& dialog, const QString& folder)
{
    const QString home = QFileInfo(folder).canonicalFilePath();
    const auto atHomeOrInside = [home](const QString& dir) {
        return QFileInfo(dir).canonicalFilePath() == home || IsInsideFolder(ToPath(dir), ToPath(home));
    };
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    LockFilesInDialog(dialog);
    dialog.setSidebarUrls({ QUrl::fromLocalFile(home) });
    dialog.setHistory({});
    dialog.setProxyModel(new CFolderFence(home, &dialog)); // the dialog owns it
    // Every way the dialog changes folder ends in the model's root, entering a typed folder included,
    // which reports no directoryEntered. Queued: the dialog is still busy with its own change.
    if (auto* files = dialog.findChild<QFileSystemModel*>()) {
        QObject::connect(files, &QFileSystemModel::rootPathChanged, &dialog,
            [&dialog, home, atHomeOrInside](const QString& dir) {
                if (!atHomeOrInside(dir))
                    QTimer::singleShot(0, &dialog, [&dialog, home] { dialog.setDirectory(home); });
            });
    }
    if (!atHomeOrInside(dialog.directory().absolutePath()))
        dialog.setDirectory(home);
}

CConfinedFileDialogs::CConfinedFileDialogs(QString folder, IFileDialogs* inner)
    : m_strFolder(std::move(folder))
    , m_pInner(inner)
{
}

QString CConfinedFileDialogs::GetOpenFileName(
    QWidget* parent, const QString& title, const QString& folder, const QString& filter)
{
    return Ask(parent, title, folder, filter, {}, false);
}

QString CConfinedFileDialogs::GetSaveFileName(QWidget* parent, const QString& title, const QString& proposed,
    const QString& filter, const QString& defaultSuffix)
{
    return Ask(parent, title, proposed, filter, defaultSuffix, true);
}

bool CConfinedFileDialogs::Admit(const QString& path) const
{
    if (IsInsideFolder(ToPath(path), ToPath(m_strFolder)))
        return true;
    AfxMessageBox(QCoreApplication::translate("Classroom", "Only the class folder %1 can be used.")
                      .arg(QDir::toNativeSeparators(m_strFolder)),
        EMsgIcon::Exclamation);
    return false;
}

QString CConfinedFileDialogs::Ask(QWidget* parent, const QString& title, const QString& start,
    const QString& filter, const QString& defaultSuffix, bool save)
{
    // Whatever folder the program would have started in, the dialog starts in the class folder.
    const QString name = save ? QFileInfo(start).fileName() : QString();
    const QString inFolder = name.isEmpty() ? m_strFolder : QDir(m_strFolder).filePath(name);
    for (;;) {
        QString chosen;
        if (m_pInner) {
            chosen = save ? m_pInner->GetSaveFileName(parent, title, inFolder, filter, defaultSuffix)
                          : m_pInner->GetOpenFileName(parent, title, inFolder, filter);
        } else {
            QFileDialog dialog(parent, title, inFolder, filter);
            // Qt's own dialog: the desktop's would offer its places and recent folders whatever we say.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
            dialog.setDefaultSuffix(defaultSuffix);
            ConfineFileDialog(dialog, m_strFolder);
            if (save)
                dialog.selectFile(name);
            if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                chosen = dialog.selectedFiles().constFirst();
        }
        if (chosen.isEmpty() || Admit(chosen))
            return chosen;
        if (m_pInner == nullptr && !AfxHasDisplay())
            return {}; // nothing to ask again with
    }
}
