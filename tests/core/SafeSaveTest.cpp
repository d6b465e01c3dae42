// tests/core/SafeSaveTest.cpp — a save that fails half-way must not cost the user the picture on disk.
#include "SafeSave.h"

#include "FileErrors.h"
#include "UnprivilegedUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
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
        { "a folder", m_dir / "folder.glim", CFileIoError::ECause::AccessDenied },
        { "missing folder", m_dir / "nowhere" / "x.glim", CFileIoError::ECause::BadPath },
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
