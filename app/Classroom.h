// Classroom mode: the teacher's system-wide settings and switches, the class folder the children save in,
// and the checks that keep every file the program touches inside it.
#pragma once

#include "MessageBox.h"

#include <QString>

class QCommandLineParser;
class QFileDialog;

#include <filesystem>
#include <string>
#include <vector>

struct SClassroomSettings {
    QString m_strFolder; // absolute; empty outside classroom mode
    bool m_bNoQuit = false; // Exit hidden, closing ignored; Ctrl+Alt+Shift+Q still leaves
    bool m_bNoPrint = false; // print commands hidden, their keys do nothing
    bool m_bFullScreen = false;

    bool IsClassroom() const { return !m_strFolder.isEmpty(); }
    bool operator==(const SClassroomSettings&) const = default;
};

// The system-wide file: the first $XDG_CONFIG_DIRS entry (default /etc/xdg) holding glimmerix/glimmerix.conf.
// Empty when none does.
QString ClassroomSystemFile();

// Reads the system file, then takes --classroom DIR, --no-quit, --no-print and --fullscreen out of args so
// the rest of the command line never sees them. The user's own settings play no part. A folder named in
// the system file wins over --classroom: a child who can start the program with other arguments must not
// be able to leave the room. A switch can only turn a lock on; the file turns the locks of classroom mode
// off one by one (NoQuit=false, ...). A relative folder is taken from the current directory.
SClassroomSettings ReadClassroomSettings(std::vector<std::string>& args);

// The switches in --help.
void AddClassroomOptions(QCommandLineParser& parser);

// Empty when the folder exists and a file can be created in it (tried for real: the permission bits do
// not bind root); otherwise the sentence to show the teacher, naming what is wrong: missing, not a folder,
// not readable or not writable.
QString ClassroomFolderProblem(const QString& folder);

// Whether path names something inside folder once links and ".." are resolved (the part of path that
// does not exist yet is taken literally). The folder itself is not inside it.
bool IsInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder);

// Creates "Picture N.glim" in folder for the smallest N whose name is free, as an empty file that is
// this caller's alone even when other processes do the same at the same moment (exclusive creation,
// never check-then-create). Throws CFileIoError when no file can be created.
std::filesystem::path CreateNextPictureFile(const std::filesystem::path& folder);

// Nothing in Qt's own file dialog changes a file any more or shows a hidden one: no Rename, Delete or New
// Folder by menu, button or key, no Show hidden files. The dialog saves and opens as before.
void LockFilesInDialog(QFileDialog& dialog);

// Keeps Qt's own file dialog in folder and locked (LockFilesInDialog): entries outside it, hidden ones and
// links that lead out are not listed, not offered while a name is typed, and any way the dialog goes
// elsewhere (up, a typed folder, the path box) lands back in folder.
void ConfineFileDialog(QFileDialog& dialog, const QString& folder);

// Every file dialog while a class folder is set: it starts in the folder and shows nothing else to go to;
// a name typed or chosen outside it is refused with a message and the dialog asked again.
class CConfinedFileDialogs : public IFileDialogs {
public:
    // inner: the dialogs to confine; nullptr for the program's own folder-bound dialog.
    CConfinedFileDialogs(QString folder, IFileDialogs* inner);

    QString GetOpenFileName(
        QWidget* parent, const QString& title, const QString& folder, const QString& filter) override;
    QString GetSaveFileName(QWidget* parent, const QString& title, const QString& proposed,
        const QString& filter, const QString& defaultSuffix) override;

    // For a path the user typed, chose or dropped: true when inside the folder, else says so once.
    bool Admit(const QString& path) const;
    IFileDialogs* Inner() const { return m_pInner; }
    const QString& Folder() const { return m_strFolder; }

private:
    QString Ask(QWidget* parent, const QString& title, const QString& start, const QString& filter,
        const QString& defaultSuffix, bool save);

    QString m_strFolder;
    IFileDialogs* m_pInner;
};
