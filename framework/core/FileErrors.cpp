// The texts the user reads for file failures, and the mapping from system errors to causes.
#include "FileErrors.h"

#include <array>
#include <cerrno>

namespace {

constexpr std::array<const char*, 15> kCauseTexts {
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
};

} // namespace

CFileFormatError::CFileFormatError()
    : std::runtime_error(kText)
{
}

CMemoryError::CMemoryError()
    : std::runtime_error(kText)
{
}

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
    std::string text
        = TranslateText(kTextsContext, index < kCauseTexts.size() ? kCauseTexts[index] : kCauseTexts[1]);
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, fullPath);
    return text;
}

CFileIoError::ECause CFileIoError::CauseFromErrno(int err)
{
    switch (err) {
    case 0:
        return ECause::None;
    case ENOENT:
        return ECause::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return ECause::BadPath;
    case EMFILE:
    case ENFILE:
        return ECause::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
        return ECause::AccessDenied;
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
    case EFBIG:
        return ECause::DiskFull;
    default:
        return ECause::Generic;
    }
}
