// Reading a document's file through its descriptor, so that the kind of file is known before reading
// and the reason of a failed read is kept.
#include "File.h"

#include "FileErrors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using ECause = CFileIoError::ECause;

// What a file of this mode is, for reading a document from it; None: a regular file.
ECause Refusal(mode_t mode)
{
    if (S_ISDIR(mode))
        return ECause::IsAFolder;
    return S_ISREG(mode) ? ECause::None : ECause::NotAFile;
}

// A read error throws, so that istream turns it into badbit and, with badbit in its exception mask,
// passes it on: returning end-of-file would make a broken disk look like a short file.
class CFdInBuf : public std::streambuf {
public:
    CFdInBuf(int fd, std::string path)
        : m_fd(fd)
        , m_path(std::move(path))
        , m_buffer(std::size_t { 16 } * 1024)
    {
    }

protected:
    int_type underflow() override
    {
        if (gptr() == egptr()) {
            const std::size_t got = ReadSome(m_buffer.data(), m_buffer.size());
            setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + got);
            if (got == 0)
                return traits_type::eof();
        }
        return traits_type::to_int_type(*gptr());
    }

    // Large reads go straight into the caller's memory rather than through the buffer.
    std::streamsize xsgetn(char* s, std::streamsize n) override
    {
        std::streamsize done = std::min<std::streamsize>(n, egptr() - gptr());
        if (done > 0) { // before the first read there is no buffer to copy from, not even an empty one
            std::memcpy(s, gptr(), static_cast<std::size_t>(done));
            gbump(static_cast<int>(done));
        }
        while (done < n) {
            const std::size_t got = ReadSome(s + done, static_cast<std::size_t>(n - done));
            if (got == 0)
                break;
            done += static_cast<std::streamsize>(got);
        }
        return done;
    }

    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override
    {
        if (which & std::ios_base::out)
            return pos_type(off_type(-1));
        int whence = SEEK_SET;
        if (dir == std::ios_base::cur) {
            whence = SEEK_CUR;
            off -= egptr() - gptr(); // the descriptor stands past the bytes still buffered
        } else if (dir == std::ios_base::end) {
            whence = SEEK_END;
        }
        const off_t at = ::lseek(m_fd, static_cast<off_t>(off), whence);
        if (at < 0)
            return pos_type(off_type(-1));
        setg(m_buffer.data(), m_buffer.data(), m_buffer.data());
        return pos_type(off_type(at));
    }

    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override
    {
        return seekoff(off_type(pos), std::ios_base::beg, which);
    }

private:
    std::size_t ReadSome(char* to, std::size_t n)
    {
        for (;;) {
            const ssize_t got = ::read(m_fd, to, n);
            if (got >= 0)
                return static_cast<std::size_t>(got);
            if (errno != EINTR)
                throw CFileIoError(CFileIoError::FailureFromErrno(errno), m_path);
        }
    }

    int m_fd;
    std::string m_path;
    std::vector<char> m_buffer;
};

int OpenForReading(const fs::path& path)
{
    if (path.empty())
        throw CFileIoError(ECause::EmptyName);
    // Looked at before it is opened: opening a device can have effects of its own, and opening a pipe
    // waits for a writer.
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        throw CFileIoError(CFileIoError::FailureFromErrno(errno), path.string());
    if (const ECause refusal = Refusal(info.st_mode); refusal != ECause::None)
        throw CFileIoError(refusal, path.string());
    // And looked at again once open, in case another file took its name in between; O_NONBLOCK keeps
    // that other file from holding the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw CFileIoError(CFileIoError::FailureFromErrno(errno), path.string());
    ECause refusal = ECause::None;
    if (::fstat(fd, &info) != 0)
        refusal = CFileIoError::FailureFromErrno(errno);
    else
        refusal = Refusal(info.st_mode);
    if (refusal == ECause::None) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
            refusal = CFileIoError::FailureFromErrno(errno);
    }
    if (refusal != ECause::None) {
        ::close(fd);
        throw CFileIoError(refusal, path.string());
    }
    return fd;
}

} // namespace

CFile::CFile(const fs::path& path)
    : m_fd(OpenForReading(path))
    , m_buf(std::make_unique<CFdInBuf>(m_fd, path.string()))
    , m_stream(m_buf.get())
{
    m_stream.exceptions(std::ios_base::badbit);
}

CFile::~CFile()
{
    ::close(m_fd);
}
