// Atomic replacement of a file: temporary in the same folder, data synced, rename, folder synced.
#include "SafeSave.h"

#include "FileErrors.h"

#include <cerrno>
#include <fcntl.h>
#include <ostream>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Output buffer over a descriptor that remembers why a write failed, so a full disk reads as one.
class CFdOutBuf : public std::streambuf {
public:
    CFdOutBuf(CSaveSystemCalls& calls, int fd)
        : m_calls(calls)
        , m_fd(fd)
        , m_buffer(std::size_t { 64 } * 1024)
    {
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    }

    int Error() const { return m_nError; }

protected:
    int_type overflow(int_type ch) override
    {
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }

    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain()
    {
        const char* p = pbase();
        std::size_t n = static_cast<std::size_t>(pptr() - pbase());
        while (n > 0) {
            const ssize_t done = m_calls.Write(m_fd, p, n);
            if (done < 0) {
                if (errno == EINTR)
                    continue;
                m_nError = errno;
                return false;
            }
            p += done;
            n -= static_cast<std::size_t>(done);
        }
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
        return true;
    }

    CSaveSystemCalls& m_calls;
    int m_fd;
    std::vector<char> m_buffer;
    int m_nError = 0;
};

[[noreturn]] void ThrowErrno(int err, const fs::path& target)
{
    CFileIoError::ECause cause = CFileIoError::CauseFromErrno(err);
    if (cause == CFileIoError::ECause::None)
        cause = CFileIoError::ECause::Generic;
    throw CFileIoError(cause, target.string());
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

int CSaveSystemCalls::CreateTemporary(char* nameTemplate)
{
    return ::mkstemp(nameTemplate);
}

int CSaveSystemCalls::SetMode(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

ssize_t CSaveSystemCalls::Write(int fd, const void* data, std::size_t size)
{
    return ::write(fd, data, size);
}

// What the rename needs on disk first is the content and what finds it (size, blocks). A full fsync
// also waits for the inode's times, and costs a save about a third more on a journalling file system.
int CSaveSystemCalls::SyncData(int fd)
{
#if defined(__linux__)
    return ::fdatasync(fd);
#else
    return ::fsync(fd);
#endif
}

int CSaveSystemCalls::Close(int fd)
{
    return ::close(fd);
}

int CSaveSystemCalls::Rename(const char* from, const char* to)
{
    return ::rename(from, to);
}

int CSaveSystemCalls::OpenFolder(const char* path)
{
    return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int CSaveSystemCalls::SyncFolder(int fd)
{
    return ::fsync(fd);
}

CSaveSystemCalls& CSaveSystemCalls::Real()
{
    static CSaveSystemCalls real;
    return real;
}

void WriteFileAtomically(
    const fs::path& target, const std::function<void(std::ostream&)>& write, CSaveSystemCalls& calls)
{
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();

    struct stat targetStat { };
    const bool exists = ::stat(target.c_str(), &targetStat) == 0;
    if (exists && (S_ISDIR(targetStat.st_mode) || ::access(target.c_str(), W_OK) != 0))
        throw CFileIoError(CFileIoError::ECause::AccessDenied, target.string());
    struct stat folderStat { };
    if (::stat(folder.c_str(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode))
        throw CFileIoError(CFileIoError::ECause::BadPath, target.string());

    std::string tempName = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = calls.CreateTemporary(tempName.data());
    if (fd < 0)
        ThrowErrno(errno, target);

    bool open = true;
    try {
        if (calls.SetMode(fd, exists ? (targetStat.st_mode & 07777) : NewFileMode()) != 0)
            ThrowErrno(errno, target);
        CFdOutBuf buf(calls, fd);
        std::ostream out(&buf);
        try {
            write(out);
        } catch (const CFileIoError&) {
            // The archive only knows the stream failed; the buffer knows why.
            if (buf.Error() != 0)
                ThrowErrno(buf.Error(), target);
            throw CFileIoError(CFileIoError::ECause::Generic, target.string());
        }
        out.flush();
        if (!out)
            ThrowErrno(buf.Error() != 0 ? buf.Error() : EIO, target);
        if (calls.SyncData(fd) != 0)
            ThrowErrno(errno, target);
        open = false;
        if (calls.Close(fd) != 0)
            ThrowErrno(errno, target);
        if (calls.Rename(tempName.c_str(), target.c_str()) != 0)
            ThrowErrno(errno, target);
    } catch (...) {
        if (open)
            calls.Close(fd);
        ::unlink(tempName.c_str());
        throw;
    }

    // The rename is durable only once the folder is; the new content is already safe either way.
    const int dirFd = calls.OpenFolder(folder.c_str());
    if (dirFd >= 0) {
        calls.SyncFolder(dirFd);
        calls.Close(dirFd);
    }
}
