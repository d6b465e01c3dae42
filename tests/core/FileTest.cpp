// tests/core/FileTest.cpp — a pipe given as a picture hangs the program or fills its memory, and a disk
// error taken for the end of the file shows an empty picture as if all were well.
#include "File.h"

#include "Archive.h"
#include "FileErrors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using ECause = CFileIoError::ECause;

class FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = (fs::temp_directory_path() / "glim-file-XXXXXX").string();
        m_dir = ::mkdtemp(name.data());
    }
    void TearDown() override
    {
        if (m_socket >= 0)
            ::close(m_socket);
        fs::remove_all(m_dir);
    }
    // A listening socket's name in the folder; empty when the system refuses one.
    fs::path Socket()
    {
        const fs::path path = m_dir / "socket.glim";
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (path.string().size() >= sizeof address.sun_path)
            return {};
        std::strcpy(address.sun_path, path.c_str());
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return {};
        return path;
    }
    fs::path m_dir;
    int m_socket = -1;
};

ECause OpenCause(const fs::path& path)
{
    try {
        CFile file(path);
        return ECause::None;
    } catch (const CFileIoError& e) {
        EXPECT_EQ(e.FullPath(), path.string());
        return e.Cause();
    }
}

} // namespace

// Each is refused at once: no open that waits for a writer, no read of a stream without end.
TEST_F(FileTest, RefusesWhatIsNoFileBeforeReadingIt)
{
    ASSERT_EQ(::mkfifo((m_dir / "pipe.glim").c_str(), 0600), 0) << std::strerror(errno);
    fs::create_directory(m_dir / "folder.glim");
    std::ofstream(m_dir / "file") << "x";
    const struct {
        const char* what;
        fs::path path;
        ECause cause;
    } cases[] = {
        { "an empty name", fs::path(), ECause::EmptyName },
        { "a missing file", m_dir / "missing.glim", ECause::FileNotFound },
        { "a folder", m_dir / "folder.glim", ECause::IsAFolder },
        { "a pipe without a writer", m_dir / "pipe.glim", ECause::NotAFile },
        { "a character device", "/dev/zero", ECause::NotAFile },
        { "a name under a file", m_dir / "file" / "x.glim", ECause::BadPath },
        { "a name too long", m_dir / (std::string(300, 'n') + ".glim"), ECause::NameTooLong },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OpenCause(c.path), c.cause);
    }
    if (const fs::path socket = Socket(); !socket.empty()) {
        EXPECT_EQ(OpenCause(socket), ECause::NotAFile) << "a socket";
    } else {
        GTEST_SKIP() << "no socket could be made here, so that case did not run: " << std::strerror(errno);
    }
}

// A regular file that cannot be read (memory the process has not mapped, read at offset 0): the cause
// must come through every way the stream is read, as the document and the archive read it.
TEST_F(FileTest, AReadErrorThrowsItsCauseRatherThanEndingTheFile)
{
    const std::string path = "/proc/self/mem";
    for (const char* how : { "peek", "read", "archive" }) {
        SCOPED_TRACE(how);
        CFile file(path);
        std::istream& in = file.Stream();
        try {
            if (std::strcmp(how, "peek") == 0) {
                in.peek();
            } else if (std::strcmp(how, "read") == 0) {
                char bytes[16];
                in.read(bytes, sizeof bytes);
            } else {
                CArchive ar(in);
                ar.ReadByte();
            }
            ADD_FAILURE() << "read past an I/O error";
        } catch (const CFileIoError& e) {
            EXPECT_EQ(e.Cause(), ECause::HardIO);
            EXPECT_EQ(e.FullPath(), path);
        }
    }
}

// The archive sizes its reads by seeking to the end and back, after the document has peeked at the first
// byte: the file must give every byte once, in order, whatever the buffer size.
TEST_F(FileTest, ReadsEveryByteAfterAPeekAndTheArchiveSeeks)
{
    std::string bytes;
    for (int i = 0; i < 40000; ++i)
        bytes += static_cast<char>(i * 7 % 251);
    std::ofstream(m_dir / "bytes.glim", std::ios::binary) << bytes;
    for (const std::size_t bufferSize : { 1, 7, 4096, 65536 }) {
        SCOPED_TRACE(bufferSize);
        CFile file(m_dir / "bytes.glim");
        EXPECT_EQ(file.Stream().peek(), static_cast<unsigned char>(bytes[0]));
        CArchive ar(file.Stream(), bufferSize);
        ASSERT_EQ(ar.BytesLeft(), bytes.size());
        std::string back(bytes.size(), '\0');
        for (char& c : back)
            c = static_cast<char>(ar.ReadByte());
        EXPECT_EQ(back, bytes);
        EXPECT_THROW(ar.ReadByte(), CFileFormatError);
    }
}
