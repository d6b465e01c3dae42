// tests/core/SafeSaveTest.cpp — a save that fails half-way must not cost the user the picture on disk.
#include "SafeSave.h"

#include "FileErrors.h"
#include "UnprivilegedUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const fs::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

class SafeSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("glim-safesave-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_target = m_dir / "picture.glim";
    }
    void TearDown() override
    {
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path m_dir;
    fs::path m_target;
};

// Makes writes beyond a size fail with EFBIG, the nearest thing to a full disk a test can arrange.
class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~CFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int);
};

// The system calls a save makes, in the order it makes them.
enum class EStep { CreateTemporary, SetMode, Write, SyncData, Close, Rename, OpenFolder, SyncFolder };

const char* Name(EStep step)
{
    constexpr const char* kNames[] = { "create temporary", "set mode", "write", "sync data", "close",
        "rename", "open folder", "sync folder" };
    return kNames[static_cast<int>(step)];
}

// The real calls, except that the first call of one step fails with one errno. Writes fail only on their
// second call, so the temporary already holds part of the picture when the disk gives out.
class CFailingCalls : public CSaveSystemCalls {
public:
    CFailingCalls(EStep step, int err)
        : m_step(step)
        , m_err(err)
    {
    }
    bool Failed() const { return m_failed; }

    int CreateTemporary(char* name) override
    {
        return Fails(EStep::CreateTemporary) ? -1 : CSaveSystemCalls::CreateTemporary(name);
    }
    int SetMode(int fd, mode_t mode) override
    {
        return Fails(EStep::SetMode) ? -1 : CSaveSystemCalls::SetMode(fd, mode);
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override
    {
        return ++m_writes > 1 && Fails(EStep::Write) ? -1 : CSaveSystemCalls::Write(fd, data, size);
    }
    int SyncData(int fd) override { return Fails(EStep::SyncData) ? -1 : CSaveSystemCalls::SyncData(fd); }
    // Linux frees the descriptor even when close reports an error; so does this.
    int Close(int fd) override
    {
        const int result = CSaveSystemCalls::Close(fd);
        return Fails(EStep::Close) ? -1 : result;
    }
    int Rename(const char* from, const char* to) override
    {
        return Fails(EStep::Rename) ? -1 : CSaveSystemCalls::Rename(from, to);
    }
    int OpenFolder(const char* path) override
    {
        return Fails(EStep::OpenFolder) ? -1 : CSaveSystemCalls::OpenFolder(path);
    }
    int SyncFolder(int fd) override
    {
        return Fails(EStep::SyncFolder) ? -1 : CSaveSystemCalls::SyncFolder(fd);
    }

private:
    bool Fails(EStep step)
    {
        if (step != m_step || m_failed)
            return false;
        m_failed = true;
        errno = m_err;
        return true;
    }
    EStep m_step;
    int m_err;
    int m_writes = 0;
    bool m_failed = false;
};

// Every write cut short and every other one interrupted by a signal, as on a slow or network file system.
class CShortWriteCalls : public CSaveSystemCalls {
public:
    ssize_t Write(int fd, const void* data, std::size_t size) override
    {
        if (++m_writes % 2 == 0) {
            errno = EINTR;
            return -1;
        }
        return CSaveSystemCalls::Write(fd, data, std::min<std::size_t>(size, 1000));
    }

private:
    int m_writes = 0;
};

std::size_t OpenDescriptors()
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

} // namespace

TEST_F(SafeSaveTest, ReplacesTheTargetKeepingItsPermissions)
{
    WriteAll(m_target, "old content");
    fs::permissions(m_target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteFileAtomically(m_target, [](std::ostream& out) { out << "new"; });
    EXPECT_EQ(ReadAll(m_target), "new");
    EXPECT_EQ(fs::status(m_target).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), std::vector<std::string> { "picture.glim" });

    const fs::path fresh = m_dir / "fresh.glim";
    WriteFileAtomically(fresh, [](std::ostream& out) { out << "made"; });
    EXPECT_EQ(ReadAll(fresh), "made");
}

TEST_F(SafeSaveTest, AFailedSaveLeavesTheOldFileAndNoTemporary)
{
    const std::string old(100000, 'o');
    const std::string big(1 << 20, 'n');
    struct FailureCase {
        const char* name;
        std::function<void()> save;
        CFileIoError::ECause cause; // None: the writer's own exception passes through
    };
    const FailureCase cases[] = {
        { "writer throws",
            [&] { WriteFileAtomically(m_target, [](std::ostream&) { throw std::runtime_error("x"); }); },
            CFileIoError::ECause::None },
        { "disk full",
            [&] {
                CFileSizeLimit limit(4096);
                WriteFileAtomically(m_target, [&](std::ostream& out) { out << big; });
            },
            CFileIoError::ECause::DiskFull },
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(m_target, old);
        if (c.cause == CFileIoError::ECause::None) {
            EXPECT_THROW(c.save(), std::runtime_error);
        } else {
            try {
                c.save();
                ADD_FAILURE() << "saved";
            } catch (const CFileIoError& e) {
                EXPECT_EQ(e.Cause(), c.cause);
                EXPECT_EQ(e.FullPath(), m_target.string());
            }
        }
        EXPECT_EQ(ReadAll(m_target), old);
        EXPECT_EQ(Names(), std::vector<std::string> { "picture.glim" });
    }
}

TEST_F(SafeSaveTest, EachFailingSystemCallKeepsTheOldFileAndNamesTheCause)
{
    const std::string old = "the picture saved before";
    const std::string picture(200000, 'n'); // several buffers, so a write fails part-way
    struct ErrnoCase {
        int err;
        CFileIoError::ECause cause;
    };
    const ErrnoCase errnos[] = {
        { ENOSPC, CFileIoError::ECause::DiskFull },
        { EIO, CFileIoError::ECause::HardIO },
        { EACCES, CFileIoError::ECause::AccessDenied },
        { EROFS, CFileIoError::ECause::ReadOnlyFileSystem },
    };
    for (const EStep step : { EStep::CreateTemporary, EStep::SetMode, EStep::Write, EStep::SyncData,
             EStep::Close, EStep::Rename }) {
        for (const ErrnoCase& e : errnos) {
            for (const bool existed : { true, false }) {
                SCOPED_TRACE(::testing::Message() << Name(step) << " fails with " << std::strerror(e.err)
                                                  << (existed ? ", over an old file" : ", new file"));
                fs::remove(m_target);
                if (existed)
                    WriteAll(m_target, old);
                const std::size_t descriptors = OpenDescriptors();
                CFailingCalls calls(step, e.err);
                try {
                    WriteFileAtomically(
                        m_target, [&](std::ostream& out) { out << picture; }, calls);
                    ADD_FAILURE() << "saved";
                } catch (const CFileIoError& error) {
                    EXPECT_EQ(error.Cause(), e.cause);
                    EXPECT_EQ(error.FullPath(), m_target.string());
                    EXPECT_EQ(error.what(), CFileIoError::Text(e.cause, m_target.string()));
                }
                EXPECT_TRUE(calls.Failed()) << "the save never reached this step";
                if (existed) {
                    EXPECT_EQ(ReadAll(m_target), old);
                    EXPECT_EQ(Names(), std::vector<std::string> { "picture.glim" });
                } else {
                    EXPECT_EQ(Names(), std::vector<std::string> {});
                }
                EXPECT_EQ(OpenDescriptors(), descriptors) << "a descriptor was left open";
            }
        }
    }
}

// Once the rename is done the new picture is in place; a folder that cannot be synced must not make the
// user believe the save failed, nor leave a descriptor open.
TEST_F(SafeSaveTest, AFailedFolderSyncStillCompletesTheSave)
{
    for (const EStep step : { EStep::OpenFolder, EStep::SyncFolder }) {
        for (const int err : { ENOSPC, EIO, EACCES, EROFS }) {
            SCOPED_TRACE(::testing::Message() << Name(step) << " fails with " << std::strerror(err));
            WriteAll(m_target, "old");
            const std::size_t descriptors = OpenDescriptors();
            CFailingCalls calls(step, err);
            WriteFileAtomically(
                m_target, [](std::ostream& out) { out << "new"; }, calls);
            EXPECT_TRUE(calls.Failed()) << "the save never reached this step";
            EXPECT_EQ(ReadAll(m_target), "new");
            EXPECT_EQ(Names(), std::vector<std::string> { "picture.glim" });
            EXPECT_EQ(OpenDescriptors(), descriptors) << "a descriptor was left open";
        }
    }
}

TEST_F(SafeSaveTest, ShortAndInterruptedWritesStillWriteEveryByte)
{
    std::string picture(150000, '\0');
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<char>(i * 7 % 251); // no two neighbouring chunks alike
    WriteAll(m_target, "old");
    CShortWriteCalls calls;
    WriteFileAtomically(
        m_target, [&](std::ostream& out) { out << picture; }, calls);
    EXPECT_EQ(ReadAll(m_target), picture);
}

TEST_F(SafeSaveTest, RefusesWhatCannotBeReplaced)
{
    WriteAll(m_target, "keep");
    struct RefusalCase {
        const char* name;
        fs::path target;
        CFileIoError::ECause cause;
    };
    fs::permissions(m_target, fs::perms::owner_read);
    fs::create_directory(m_dir / "folder.glim");
    const RefusalCase cases[] = {
        { "read-only file", m_target, CFileIoError::ECause::AccessDenied },
        { "a folder", m_dir / "folder.glim", CFileIoError::ECause::IsAFolder },
        { "missing folder", m_dir / "nowhere" / "x.glim", CFileIoError::ECause::FolderNotFound },
        { "a name under a file", m_target / "x.glim", CFileIoError::ECause::BadPath },
        { "a name too long", m_dir / std::string(256, 'n'), CFileIoError::ECause::NameTooLong },
        { "an empty name", fs::path(), CFileIoError::ECause::EmptyName },
    };
    const auto save = [](const fs::path& target) {
        try {
            WriteFileAtomically(target, [](std::ostream& out) { out << "new"; });
            return std::string("saved");
        } catch (const CFileIoError& e) {
            return std::to_string(static_cast<int>(e.Cause()));
        }
    };
    std::string skipped;
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::string> result;
        if (::geteuid() == 0 && c.target == m_target) {
            // Root may write anything: the case runs as a user the refusal applies to.
            std::string why;
            if (const auto user = test_support::FindUnprivilegedUser(why)) {
                user->Own(m_dir);
                result = user->Run([&] { return save(c.target); }, why);
            }
            if (!result) {
                skipped += std::string(c.name) + " (running as root and " + why + ") ";
                continue;
            }
        } else {
            result = save(c.target);
        }
        EXPECT_EQ(*result, std::to_string(static_cast<int>(c.cause)));
    }
    EXPECT_EQ(ReadAll(m_target), "keep");
    EXPECT_EQ(Names(), (std::vector<std::string> { "folder.glim", "picture.glim" }));
    if (!skipped.empty())
        GTEST_SKIP() << "not run: " << skipped;
}

// A link is how a user keeps one file under two names: a save through it must reach the file it leads to
// and leave the link a link, keeping the file's permissions.
TEST_F(SafeSaveTest, FollowsSymbolicLinksToTheFileTheyLeadTo)
{
    fs::create_directory(m_dir / "elsewhere");
    const fs::path file = m_dir / "elsewhere" / "real.glim";
    struct LinkCase {
        const char* what;
        fs::path link;
        fs::path to; // as the link spells it
        bool fileExists;
    };
    const LinkCase cases[] = {
        { "absolute link", m_dir / "abs.glim", file, true },
        { "relative link", m_dir / "rel.glim", fs::path("elsewhere") / "real.glim", true },
        { "link to a link", m_dir / "chain.glim", "abs.glim", true },
        { "link to a file not there yet", m_dir / "new.glim", fs::path("elsewhere") / "real.glim", false },
    };
    fs::create_symlink(file, m_dir / "abs.glim");
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        if (c.fileExists) {
            WriteAll(file, "old");
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
        }
        if (!fs::is_symlink(c.link))
            fs::create_symlink(c.to, c.link);
        WriteFileAtomically(c.link, [](std::ostream& out) { out << "new"; });
        EXPECT_TRUE(fs::is_symlink(c.link)) << "the link was replaced by a file";
        EXPECT_EQ(fs::read_symlink(c.link), c.to);
        EXPECT_EQ(ReadAll(file), "new");
        if (c.fileExists) {
            EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "elsewhere"), {}), 1)
            << "a temporary was left";
    }
}

namespace {

// The read end of a pipe for a save to write into. It is open before the save starts, as a program at the
// other end of a pipe is; its thread reads once the save has opened the write end.
class CPipeReader {
public:
    explicit CPipeReader(const fs::path& pipe)
        : m_pipe(pipe)
        , m_holder(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK))
    {
    }
    ~CPipeReader()
    {
        if (m_thread.joinable())
            m_thread.join();
        if (m_holder >= 0)
            ::close(m_holder);
    }
    bool IsOpen() const { return m_holder >= 0; }
    // Reads up to limit bytes, or to the end, then closes the read end.
    void Start(std::size_t limit = std::string::npos)
    {
        m_thread = std::thread([this, limit] {
            // Waits for the writer; from then on this descriptor is the only reader.
            const int fd = ::open(m_pipe.c_str(), O_RDONLY);
            ::close(m_holder);
            m_holder = -1;
            char chunk[4096];
            while (fd >= 0 && m_read.size() < limit) {
                const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, limit - m_read.size()));
                if (n <= 0)
                    break;
                m_read.append(chunk, static_cast<std::size_t>(n));
            }
            if (fd >= 0)
                ::close(fd);
        });
    }
    const std::string& Finish()
    {
        m_thread.join();
        return m_read;
    }

private:
    fs::path m_pipe;
    int m_holder;
    std::thread m_thread;
    std::string m_read;
};

std::optional<CFileIoError::ECause> SaveInto(
    const fs::path& target, const std::string& bytes, EStreamTarget streams)
{
    try {
        WriteFileAtomically(
            target, [&](std::ostream& out) { out << bytes; }, CSaveSystemCalls::Real(), streams);
        return std::nullopt;
    } catch (const CFileIoError& e) {
        return e.Cause();
    }
}

bool IsPipe(const fs::path& path)
{
    return fs::is_fifo(fs::symlink_status(path));
}

} // namespace

// An export to a pipe feeds the program reading it; replacing the pipe with a file would leave that
// program waiting for ever. A picture, which could never be opened from a pipe, is refused instead.
TEST_F(SafeSaveTest, WritesIntoAPipeAsItIsOrRefusesIt)
{
    const fs::path pipe = m_dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    const std::string picture(300000, 'p'); // more than a pipe holds: the save must wait for its reader

    {
        CPipeReader reader(pipe);
        ASSERT_TRUE(reader.IsOpen());
        reader.Start();
        EXPECT_EQ(SaveInto(pipe, picture, EStreamTarget::WriteInto), std::nullopt);
        EXPECT_EQ(reader.Finish(), picture);
    }
    EXPECT_TRUE(IsPipe(pipe));

    // No program reads it: refused at once rather than waited for.
    EXPECT_EQ(SaveInto(pipe, picture, EStreamTarget::WriteInto), CFileIoError::ECause::NoReader);
    EXPECT_EQ(SaveInto(pipe, picture, EStreamTarget::Refuse), CFileIoError::ECause::NotAFile);
    EXPECT_TRUE(IsPipe(pipe));
    EXPECT_EQ(Names(), (std::vector<std::string> { "pipe" })) << "a temporary was left";
}

// A reader that stops early must end the save with an error, not end the program with SIGPIPE.
TEST_F(SafeSaveTest, AReaderThatLeavesEndsTheSaveNotTheProgram)
{
    const fs::path pipe = m_dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, nullptr, &before);
    {
        CPipeReader reader(pipe);
        ASSERT_TRUE(reader.IsOpen());
        reader.Start(10);
        EXPECT_EQ(SaveInto(pipe, std::string(1 << 20, 'p'), EStreamTarget::WriteInto),
            CFileIoError::ECause::NoReader);
        EXPECT_EQ(reader.Finish().size(), 10u);
    }
    sigset_t after;
    ::pthread_sigmask(SIG_BLOCK, nullptr, &after);
    EXPECT_EQ(::sigismember(&after, SIGPIPE), ::sigismember(&before, SIGPIPE))
        << "the signal mask was changed";
    sigset_t pending;
    ::sigpending(&pending);
    EXPECT_EQ(::sigismember(&pending, SIGPIPE), 0) << "a SIGPIPE was left for the program";
}

// /dev/null or a terminal replaced by a regular file breaks the system for everyone; root may do it, so
// the node is one of the test's own there. Elsewhere /dev/null itself, which the save cannot replace.
TEST_F(SafeSaveTest, WritesIntoACharacterDeviceAndNeverReplacesIt)
{
    fs::path device = "/dev/null";
    if (::geteuid() == 0) {
        device = m_dir / "null";
        if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
            GTEST_SKIP() << "running as root and no device node can be made here: " << std::strerror(errno);
    }
    struct stat before { };
    ASSERT_EQ(::stat(device.c_str(), &before), 0);
    EXPECT_EQ(SaveInto(device, "a bitmap", EStreamTarget::WriteInto), std::nullopt);
    EXPECT_EQ(SaveInto(device, "a picture", EStreamTarget::Refuse), CFileIoError::ECause::NotAFile);
    struct stat after { };
    ASSERT_EQ(::stat(device.c_str(), &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode)) << device << " is no device any more";
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

// The temporary's name is longer than the target's: a target name near the longest allowed must still
// save, and nothing may be left of a save that could not.
TEST_F(SafeSaveTest, ANameNearTheLongestAllowedSaves)
{
    for (const std::size_t length : { std::size_t { 248 }, std::size_t { 255 } }) {
        SCOPED_TRACE(length);
        const fs::path target = m_dir / std::string(length, 'n');
        WriteFileAtomically(target, [](std::ostream& out) { out << "saved"; });
        EXPECT_EQ(ReadAll(target), "saved");
        fs::remove(target);
        EXPECT_EQ(Names(), std::vector<std::string> {}) << "a temporary was left";
    }
}

// A relative name in a working folder that was deleted: the user's one-line error, not a crash.
TEST_F(SafeSaveTest, AWorkingFolderThatIsGoneIsAMissingFolder)
{
    const fs::path gone = m_dir / "gone";
    fs::create_directory(gone);
    const fs::path back = fs::current_path();
    ASSERT_EQ(::chdir(gone.c_str()), 0);
    fs::remove(gone);
    const std::optional<CFileIoError::ECause> cause = SaveInto("out.glim", "picture", EStreamTarget::Refuse);
    ASSERT_EQ(::chdir(back.c_str()), 0);
    EXPECT_EQ(cause, CFileIoError::ECause::FolderNotFound);
}
