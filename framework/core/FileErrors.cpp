// The texts the user reads for file failures, and the mapping from system errors to causes.
#include "FileErrors.h"

#include <array>
#include <cerrno>
#include <cstdio>

namespace {

// Indexed by the value of ECause, so these texts must stay in the same order as the enumeration;
// FileMessage puts the path in place of %1, and a text without %1 keeps its wording as it is.
constexpr std::array<const char*, 22> kCauseTexts {
    QT_TRANSLATE_NOOP("Texts", "No error occurred."),
    QT_TRANSLATE_NOOP("Texts", "An unknown error occurred while accessing %1."),
    QT_TRANSLATE_NOOP("Texts", "%1 was not found."),
    QT_TRANSLATE_NOOP("Texts", "%1 contains an invalid path."),
    QT_TRANSLATE_NOOP("Texts", "%1 could not be opened because there are too many open files."),
    QT_TRANSLATE_NOOP("Texts", "Access to %1 was denied."),
    QT_TRANSLATE_NOOP("Texts", "An invalid file handle was associated with %1."),
    QT_TRANSLATE_NOOP("Texts", "%1 could not be removed because it is the current directory."),
    QT_TRANSLATE_NOOP("Texts", "%1 could not be created because the directory is full."),
    QT_TRANSLATE_NOOP("Texts", "Seek failed on %1"),
    QT_TRANSLATE_NOOP("Texts", "A hardware I/O error was reported while accessing %1."),
    QT_TRANSLATE_NOOP("Texts", "A sharing violation occurred while accessing %1."),
    QT_TRANSLATE_NOOP("Texts", "A locking violation occurred while accessing %1."),
    QT_TRANSLATE_NOOP("Texts", "Disk full while accessing %1."),
    QT_TRANSLATE_NOOP("Texts", "An attempt was made to access %1 past its end."),
    QT_TRANSLATE_NOOP("Texts", "%1 is a folder, not a picture."),
    QT_TRANSLATE_NOOP("Texts", "%1 is a pipe, a device or a socket, not a picture."),
    QT_TRANSLATE_NOOP("Texts", "The picture name is empty."),
    QT_TRANSLATE_NOOP("Texts", "The folder of %1 was not found."),
    QT_TRANSLATE_NOOP("Texts", "The name %1 is too long."),
    QT_TRANSLATE_NOOP("Texts", "%1 is on a read-only file system."),
    QT_TRANSLATE_NOOP("Texts", "No program is reading from %1."),
};
// Fails the build when the table and the enumeration differ in length, given that NoReader is the
// last cause; it cannot catch two texts that have swapped places.
static_assert(kCauseTexts.size() == static_cast<std::size_t>(CFileIoError::ECause::NoReader) + 1);

} // namespace

CFileFormatError::CFileFormatError()
    : std::runtime_error(kText)
{
}

// The base is built before m_fullPath, so the message reads fullPath before it is moved from;
// what() keeps the text made at the time of the throw.
CFileIoError::CFileIoError(ECause cause, std::string fullPath)
    : std::runtime_error(Text(cause, fullPath))
    , m_cause(cause)
    , m_fullPath(std::move(fullPath))
{
}

std::string CFileIoError::Text(const std::string& fullPath) const
{
    return Text(m_cause, fullPath);
}

std::string CFileIoError::Text(ECause cause, const std::string& fullPath)
{
    const auto index = static_cast<std::size_t>(cause);
    // A value past the table, such as a number cast into ECause, falls back to the unknown-error
    // text at index 1 instead of reading outside the array.
    return FileMessage(index < kCauseTexts.size() ? kCauseTexts[index] : kCauseTexts[1], fullPath);
}

std::string FileMessage(const char* text, const std::string& path)
{
    std::string message = TranslateText(kTextsContext, text);
    // The text is translated first, so a translation may move %1 anywhere; only the first %1 is
    // replaced, with the path escaped so that a newline in a name cannot break the message.
    if (const auto at = message.find("%1"); at != std::string::npos)
        message.replace(at, 2, PathForMessage(path));
    return message;
}

std::string PathForMessage(const std::string& path)
{
    std::string shown;
    shown.reserve(path.size());
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes below 0x20 and DEL are escaped; bytes from 0x80 up pass through unchanged,
        // so UTF-8 names stay readable.
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
            continue;
        }
        switch (c) {
        case '\n':
            shown += "\\n";
            break;
        case '\r':
            shown += "\\r";
            break;
        case '\t':
            shown += "\\t";
            break;
        default: {
            char escaped[5];
            // Byte 0x1B becomes the four characters \x1B, and escaped holds exactly those four
            // plus the terminating null.
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
        }
    }
    return shown;
}

CFileIoError::ECause CFileIoError::CauseFromErrno(int err)
{
    switch (err) {
    case 0:
        return ECause::None;
    case ENOENT:
        return ECause::FileNotFound;
    case ENAMETOOLONG:
        return ECause::NameTooLong;
    case ENOTDIR:
    case ELOOP:
    case EINVAL:
        return ECause::BadPath;
    case EMFILE:
    case ENFILE:
        return ECause::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    // EEXIST counts as access denied rather than as a cause of its own; any code not listed here
    // falls to Generic.
    case EEXIST:
        return ECause::AccessDenied;
    case EISDIR:
        return ECause::IsAFolder;
    case EROFS:
        return ECause::ReadOnlyFileSystem;
    case EPIPE:
        return ECause::NoReader;
    case EBADF:
        return ECause::InvalidFile;
    case EBUSY:
    case ETXTBSY:
        return ECause::SharingViolation;
    case ENOLCK:
    case EDEADLK:
        return ECause::LockViolation;
    case ESPIPE:
        return ECause::BadSeek;
    case EIO:
        return ECause::HardIO;
    case ENOSPC:
    case EDQUOT:
    // A full quota and a file too large both read to the user as a full disk.
    case EFBIG:
        return ECause::DiskFull;
    default:
        return ECause::Generic;
    }
}

CFileIoError::ECause CFileIoError::FailureFromErrno(int err)
{
    // A failed call that left errno at 0 still gives Generic, so an error built from a failure
    // never carries None.
    const ECause cause = CauseFromErrno(err);
    return cause == ECause::None ? ECause::Generic : cause;
}
