// tests/core/FileErrorsTest.cpp — the user reads these texts verbatim; one wrong word is a visible fault.
#include "FileErrors.h"

#include <gtest/gtest.h>

#include <cerrno>

using ECause = CFileIoError::ECause;

struct CauseText {
    ECause cause;
    const char* text;
};

TEST(FileErrorText, EachCauseHasItsTextWithThePathInserted)
{
    const CauseText cases[] = {
        { ECause::None, "No error occurred." },
        { ECause::Generic, "An unknown error occurred while accessing /p/a b.glim." },
        { ECause::FileNotFound, "/p/a b.glim was not found." },
        { ECause::BadPath, "/p/a b.glim contains an invalid path." },
        { ECause::TooManyOpenFiles,
            "/p/a b.glim could not be opened because there are too many open files." },
        { ECause::AccessDenied, "Access to /p/a b.glim was denied." },
        { ECause::InvalidFile, "An invalid file handle was associated with /p/a b.glim." },
        { ECause::RemoveCurrentDir, "/p/a b.glim could not be removed because it is the current directory." },
        { ECause::DirectoryFull, "/p/a b.glim could not be created because the directory is full." },
        { ECause::BadSeek, "Seek failed on /p/a b.glim" },
        { ECause::HardIO, "A hardware I/O error was reported while accessing /p/a b.glim." },
        { ECause::SharingViolation, "A sharing violation occurred while accessing /p/a b.glim." },
        { ECause::LockViolation, "A locking violation occurred while accessing /p/a b.glim." },
        { ECause::DiskFull, "Disk full while accessing /p/a b.glim." },
        { ECause::EndOfFile, "An attempt was made to access /p/a b.glim past its end." },
    };
    for (const CauseText& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CFileIoError(c.cause).Text("/p/a b.glim"), c.text);
    }
    // A path holding %1 itself is inserted once, not expanded again.
    EXPECT_EQ(CFileIoError::Text(ECause::FileNotFound, "%1"), "%1 was not found.");
    EXPECT_STREQ(CFileFormatError().what(), "Unexpected file format.");
    EXPECT_STREQ(CMemoryError().what(), "Failed to open document.");
}

TEST(FileErrorCause, SystemErrorsMapToTheCauseTheUserUnderstands)
{
    const std::pair<int, ECause> cases[] = {
        { ENOENT, ECause::FileNotFound },
        { EACCES, ECause::AccessDenied },
        { EROFS, ECause::AccessDenied },
        { ENOSPC, ECause::DiskFull },
        { EFBIG, ECause::DiskFull },
        { EMFILE, ECause::TooManyOpenFiles },
        { ENAMETOOLONG, ECause::BadPath },
        { EIO, ECause::HardIO },
        { EXDEV, ECause::Generic },
    };
    for (const auto& [err, cause] : cases) {
        SCOPED_TRACE(err);
        EXPECT_EQ(CFileIoError::CauseFromErrno(err), cause);
    }
}
