// Atomic replacement of a file: temporary in the same folder, data synced, rename, folder synced.
#include "SafeSave.h"

#include "FileErrors.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <ostream>
#include <pthread.h>
#include <streambuf>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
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

using ECause = CFileIoError::ECause;

[[noreturn]] void ThrowErrno(int err, const fs::path& target)
{
    throw CFileIoError(CFileIoError::FailureFromErrno(err), target.string());
}

[[noreturn]] void Throw(ECause cause, const fs::path& target)
{
    throw CFileIoError(cause, target.string());
}

// For a call on the target's folder, where "no such file" means the folder is missing.
[[noreturn]] void ThrowFolderErrno(int err, const fs::path& target)
{
    if (err == ENOENT)
        Throw(ECause::FolderNotFound, target);
    ThrowErrno(err, target);
}

// Hands every byte write makes to fd, and throws with the reason the system gave when it cannot.
void WriteAll(
    CSaveSystemCalls& calls, int fd, const std::function<void(std::ostream&)>& write, const fs::path& target)
{
    CFdOutBuf buf(calls, fd);
    std::ostream out(&buf);
    try {
        write(out);
    } catch (const CFileIoError&) {
        // The archive only knows the stream failed; the buffer knows why.
        if (buf.Error() != 0)
            ThrowErrno(buf.Error(), target);
        Throw(ECause::Generic, target);
    }
    out.flush();
    if (!out)
        ThrowErrno(buf.Error() != 0 ? buf.Error() : EIO, target);
}

// target with each symbolic link at its end followed, so that the file it leads to is replaced and the
// link stays; the folders on the way are the system's to follow.
fs::path FollowLinks(const fs::path& target)
{
    constexpr int kMaxLinks = 40; // as many as the system follows before it gives up with ELOOP
    fs::path at = target;
    for (int links = 0;; ++links) {
        struct stat info { };
        if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return at;
        if (links == kMaxLinks)
            ThrowErrno(ELOOP, target);
        std::error_code error;
        const fs::path next = fs::read_symlink(at, error);
        if (error)
            ThrowErrno(error.value(), target);
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
}

// While it lives, a reader that goes away makes a write fail with EPIPE instead of ending the program
// with SIGPIPE; a SIGPIPE raised meanwhile is taken back before the old signal mask returns.
class CSigpipeBlocked {
public:
    CSigpipeBlocked()
    {
        ::sigemptyset(&m_pipe);
        ::sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        ::sigpending(&pending);
        m_bWasPending = ::sigismember(&pending, SIGPIPE) == 1;
        ::pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old);
    }
    ~CSigpipeBlocked()
    {
        sigset_t pending;
        if (!m_bWasPending && ::sigpending(&pending) == 0 && ::sigismember(&pending, SIGPIPE) == 1) {
            const timespec now {};
            while (::sigtimedwait(&m_pipe, nullptr, &now) < 0 && errno == EINTR) { }
        }
        ::pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    CSigpipeBlocked(const CSigpipeBlocked&) = delete;
    CSigpipeBlocked& operator=(const CSigpipeBlocked&) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_old;
    bool m_bWasPending = false;
};

// A pipe or a character device is written as it is: there is nothing to keep, and replacing it would
// take it from whoever reads it.
void WriteInto(const fs::path& target, bool pipe, const std::function<void(std::ostream&)>& write,
    CSaveSystemCalls& calls, EStreamTarget streams)
{
    int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    if (!pipe || streams != EStreamTarget::WaitToWriteInto)
        flags |= O_NONBLOCK;
    int fd = -1;
    do {
        fd = ::open(target.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && pipe && errno == ENXIO)
        Throw(ECause::NoReader, target);
    if (fd < 0)
        ThrowErrno(errno, target);
    try {
        // Still what was looked at: a regular file put there meanwhile would be written over in place.
        struct stat info { };
        if (::fstat(fd, &info) != 0)
            ThrowErrno(errno, target);
        if (!S_ISFIFO(info.st_mode) && !S_ISCHR(info.st_mode))
            Throw(ECause::Generic, target);
        // Blocking writes: a full pipe waits for its reader rather than failing.
        const int status = ::fcntl(fd, F_GETFL);
        if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
            ThrowErrno(errno, target);
        const CSigpipeBlocked sigpipeBlocked;
        WriteAll(calls, fd, write, target);
    } catch (...) {
        calls.Close(fd);
        throw;
    }
    if (calls.Close(fd) != 0)
        ThrowErrno(errno, target);
}

// The temporary's name: hidden, beside the target, and no longer than the longest name the folder takes
// even when the target's own name is that long.
std::string TemporaryName(const fs::path& folder, const fs::path& file)
{
    constexpr std::size_t kNameMax = 255;
    constexpr std::string_view kPrefix = ".";
    constexpr std::string_view kSuffix = ".XXXXXX";
    std::string name = file.filename().string();
    name.resize(std::min(name.size(), kNameMax - kPrefix.size() - kSuffix.size()));
    return (folder / (std::string(kPrefix) + name + std::string(kSuffix))).string();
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

void WriteFileAtomically(const fs::path& target, const std::function<void(std::ostream&)>& write,
    CSaveSystemCalls& calls, EStreamTarget streams)
{
    if (target.empty())
        Throw(ECause::EmptyName, target);
    struct stat targetStat { };
    const bool exists = ::stat(target.c_str(), &targetStat) == 0;
    if (!exists && errno != ENOENT)
        ThrowErrno(errno, target);
    if (exists && !S_ISREG(targetStat.st_mode)) {
        if (S_ISDIR(targetStat.st_mode))
            Throw(ECause::IsAFolder, target);
        // Opened by the name given: /dev/stdout leads to the pipe through a link only the system can
        // follow, whose text is no path.
        const bool pipe = S_ISFIFO(targetStat.st_mode);
        if ((pipe || S_ISCHR(targetStat.st_mode)) && streams != EStreamTarget::Refuse)
            return WriteInto(target, pipe, write, calls, streams);
        Throw(ECause::NotAFile, target);
    }

    const fs::path file = FollowLinks(target);
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (exists && ::access(file.c_str(), W_OK) != 0)
        ThrowErrno(errno, target);
    struct stat folderStat { };
    if (::stat(folder.c_str(), &folderStat) != 0)
        ThrowFolderErrno(errno, target);
    if (!S_ISDIR(folderStat.st_mode))
        Throw(ECause::BadPath, target);

    std::string tempName = TemporaryName(folder, file);
    const int fd = calls.CreateTemporary(tempName.data());
    if (fd < 0) // the folder may have gone since, as a working folder that was deleted has
        ThrowFolderErrno(errno, target);

    bool open = true;
    try {
        if (calls.SetMode(fd, exists ? (targetStat.st_mode & 07777) : NewFileMode()) != 0)
            ThrowErrno(errno, target);
        WriteAll(calls, fd, write, target);
        if (calls.SyncData(fd) != 0)
            ThrowErrno(errno, target);
        open = false;
        if (calls.Close(fd) != 0)
            ThrowErrno(errno, target);
        if (calls.Rename(tempName.c_str(), file.c_str()) != 0)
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
