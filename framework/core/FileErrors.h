// Typed failures of reading and writing, each carrying the text the user reads.
#pragma once

#include "TextTranslator.h"

#include <stdexcept>
#include <string>

// Malformed content: ends too early, unknown class, wrong schema, bad index, hostile count or length.
class CFileFormatError : public std::runtime_error {
public:
    CFileFormatError();
    static constexpr const char* kText = QT_TRANSLATE_NOOP("Texts", "Unexpected file format.");
};

// What the user reads when memory ran out while reading, or the document could not be made at all.
inline constexpr const char* kTextFailedToOpen = QT_TRANSLATE_NOOP("Texts", "Failed to open document.");

inline constexpr const char* kTextFailedToSave = QT_TRANSLATE_NOOP("Texts", "Failed to save document.");
// The format error as the user reads it, naming the file, %1.
inline constexpr const char* kTextUnexpectedFormatIn
    = QT_TRANSLATE_NOOP("Texts", "Unexpected file format. %1 is not a Glimmerix picture or is damaged.");

// text in the user's language with %1 replaced by path, as PathForMessage shows it.
std::string FileMessage(const char* text, const std::string& path);
// path on one line: a control character (a line feed, a tab) is written as a backslash escape, so a
// report stays one line and a name cannot pose as a second message.
std::string PathForMessage(const std::string& path);

// An operating-system failure on a file; the cause picks the text.
class CFileIoError : public std::runtime_error {
public:
    enum class ECause {
        None,
        Generic,
        FileNotFound,
        BadPath,
        TooManyOpenFiles,
        AccessDenied,
        InvalidFile,
        RemoveCurrentDir,
        DirectoryFull,
        BadSeek,
        HardIO,
        SharingViolation,
        LockViolation,
        DiskFull,
        EndOfFile,
        // Causes the older texts above would misname: a folder or a pipe would read as "access denied",
        // a read-only disk as a permission, a missing folder or an overlong name as an invalid path.
        IsAFolder,
        NotAFile, // a pipe, a device or a socket
        EmptyName,
        FolderNotFound,
        NameTooLong,
        ReadOnlyFileSystem,
        NoReader, // a pipe that no program reads from, or stopped reading
    };

    explicit CFileIoError(ECause cause, std::string fullPath = {});

    ECause Cause() const { return m_cause; }
    const std::string& FullPath() const { return m_fullPath; }

    // The user's text for this cause with %1 replaced by fullPath.
    std::string Text(const std::string& fullPath) const;
    static std::string Text(ECause cause, const std::string& fullPath);

    static ECause CauseFromErrno(int err);
    // CauseFromErrno, never None: a failed call with errno 0 still failed.
    static ECause FailureFromErrno(int err);

private:
    ECause m_cause;
    std::string m_fullPath;
};
