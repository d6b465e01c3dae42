// tests/core/FileErrorsTest.cpp — the user reads these texts verbatim; one wrong word is a visible fault.
#include "FileErrors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>

using ECause = CFileIoError::ECause;

struct CauseText {
    ECause cause;
    const char* text;
};

TEST(FileErrorText, EachCauseHasItsTextWithThePathInserted)
{
    // The path is put into each template in place of %1; the None text has no path.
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
        { ECause::IsAFolder, "/p/a b.glim is a folder, not a picture." },
        { ECause::NotAFile, "/p/a b.glim is a pipe, a device or a socket, not a picture." },
        { ECause::EmptyName, "The picture name is empty." },
        { ECause::FolderNotFound, "The folder of /p/a b.glim was not found." },
        { ECause::NameTooLong, "The name /p/a b.glim is too long." },
        { ECause::ReadOnlyFileSystem, "/p/a b.glim is on a read-only file system." },
        { ECause::NoReader, "No program is reading from /p/a b.glim." },
    };
    for (const CauseText& c : cases) {
        SCOPED_TRACE(c.text);
        // Text is called here on an error object, and below in a static form that takes the cause;
        // both must give the same text.
        EXPECT_EQ(CFileIoError(c.cause).Text("/p/a b.glim"), c.text);
    }
    // A path holding %1 itself is inserted once, not expanded again.
    EXPECT_EQ(CFileIoError::Text(ECause::FileNotFound, "%1"), "%1 was not found.");
    // The format error carries its text without any path.
    EXPECT_STREQ(CFileFormatError().what(), "Unexpected file format.");
}

TEST(FileErrorCause, SystemErrorsMapToTheCauseTheUserUnderstands)
{
    // ENOSPC and EFBIG both map to DiskFull. EXDEV has no cause of its own in this table, so it
    // gets Generic.
    const std::pair<int, ECause> cases[] = {
        { ENOENT, ECause::FileNotFound },
        { EACCES, ECause::AccessDenied },
        { EROFS, ECause::ReadOnlyFileSystem },
        { EISDIR, ECause::IsAFolder },
        { ENOSPC, ECause::DiskFull },
        { EFBIG, ECause::DiskFull },
        { EMFILE, ECause::TooManyOpenFiles },
        { ENAMETOOLONG, ECause::NameTooLong },
        { ENOTDIR, ECause::BadPath },
        { EIO, ECause::HardIO },
        { EPIPE, ECause::NoReader },
        { EXDEV, ECause::Generic },
    };
    for (const auto& [err, cause] : cases) {
        SCOPED_TRACE(err);
        EXPECT_EQ(CFileIoError::CauseFromErrno(err), cause);
    }
}

// A name may hold any byte but "/" and NUL: a line feed in it must not split a one-line report in two, nor
// let the rest of the name pose as a message of its own.
TEST(FileErrorText, ControlCharactersInAPathAreEscapedOntoOneLine)
{
    // Line feed, carriage return and tab become backslash letters. Other control bytes, including
    // 0x7F, become \x plus two uppercase hex digits. Bytes from 0x80 up pass through, so UTF-8
    // names survive, and a backslash is left undoubled.
    const std::pair<std::string, std::string> cases[] = {
        { "/p/plain name.glim", "/p/plain name.glim" },
        { "/p/a\nb.glim", "/p/a\\nb.glim" },
        { "/p/a\rb\tc.glim", "/p/a\\rb\\tc.glim" },
        { std::string("/p/\x01\x1b\x7f", 6), "/p/\\x01\\x1B\\x7F" },
        { "/p/\xc3\xa9t\xc3\xa9.glim", "/p/\xc3\xa9t\xc3\xa9.glim" }, // UTF-8 is text, not control
        { "/p/back\\slash", "/p/back\\slash" },
    };
    for (const auto& [path, shown] : cases) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(PathForMessage(path), shown);
        // The error texts apply the same escaping to the path.
        EXPECT_EQ(CFileIoError::Text(ECause::FileNotFound, path), shown + " was not found.");
    }
    // Messages built from other templates with FileMessage escape the path as well.
    EXPECT_EQ(FileMessage(kTextUnexpectedFormatIn, "/p/a\nb.glim"),
        "Unexpected file format. /p/a\\nb.glim is not a Glimmerix picture or is damaged.");
}
