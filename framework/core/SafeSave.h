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

// What a save does with a target that exists and is a pipe or a character device (a terminal, /dev/null,
// /dev/stdout): such a file cannot be replaced by a regular one without harm, even where the rights allow
// it. A block device or a socket is refused whatever this says.
enum class EStreamTarget {
    Refuse, // a document: it could never be opened from there again
    WriteInto, // written as it is; a pipe no program reads is refused at once, never waited for
    WaitToWriteInto, // the same, but a pipe waits for its reader, as any command that writes to one does
};

// Writes through a temporary file in target's folder: write, flush, sync its data, rename over target, sync
// the folder. On any failure before the rename the temporary is removed and the old target stays
// byte-identical; stream and system failures throw CFileIoError with their cause, other exceptions from
// write pass through. A failed folder sync is not reported: the new content is already in place, and a
// crash before the folder reaches the disk leaves the old file or the new one, never neither.
// A symbolic link is followed: the file it leads to is replaced and the link stays. A read-only target is
// refused with AccessDenied, a folder with IsAFolder, an empty name with EmptyName. A pipe or a character
// device is written into or refused as streams says.
void WriteFileAtomically(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write,
    CSaveSystemCalls& calls = CSaveSystemCalls::Real(), EStreamTarget streams = EStreamTarget::Refuse);
