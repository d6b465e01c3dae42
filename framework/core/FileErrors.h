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

// Memory ran out while reading; the user reads the generic open failure.
class CMemoryError : public std::runtime_error {
public:
    CMemoryError();
    static constexpr const char* kText = QT_TRANSLATE_NOOP("Texts", "Failed to open document.");
};

inline constexpr const char* kTextFailedToSave = QT_TRANSLATE_NOOP("Texts", "Failed to save document.");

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
    };

    explicit CFileIoError(ECause cause, std::string fullPath = {});

    ECause Cause() const { return m_cause; }
    const std::string& FullPath() const { return m_fullPath; }

    // The user's text for this cause with %1 replaced by fullPath.
    std::string Text(const std::string& fullPath) const;
    static std::string Text(ECause cause, const std::string& fullPath);

    static ECause CauseFromErrno(int err);

private:
    ECause m_cause;
    std::string m_fullPath;
};
