// The one way files are written: nothing replaces the target until every byte is on disk.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <sys/types.h>

// The system calls a save makes, one virtual each so that a test can make any of them fail; the base class
// makes the real calls. Each returns what its system call returns and leaves the reason in errno.
class CSaveSystemCalls {
public:
    virtual ~CSaveSystemCalls() = default;
    virtual int CreateTemporary(char* nameTemplate); // mkstemp: creates and opens, fills in the name
    virtual int SetMode(int fd, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int SyncData(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int OpenFolder(const char* path); // read-only descriptor, only for SyncFolder
    virtual int SyncFolder(int fd);

    static CSaveSystemCalls& Real();
};

// Writes through a temporary file in target's folder: write, flush, sync its data, rename over target, sync
// the folder. On any failure before the rename the temporary is removed and the old target stays
// byte-identical; stream and system failures throw CFileIoError with their cause, other exceptions from
// write pass through. A failed folder sync is not reported: the new content is already in place, and a
// crash before the folder reaches the disk leaves the old file or the new one, never neither.
// A read-only target is refused with AccessDenied rather than silently replaced.
void WriteFileAtomically(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write,
    CSaveSystemCalls& calls = CSaveSystemCalls::Real());
