// tests/core/SafeSaveTest.cpp — a save that fails half-way must not cost the user the picture on disk.
#include "SafeSave.h"

#include "FileErrors.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (::geteuid() == 0 && c.target == m_target)
            continue; // root may write anything; the check has nothing to refuse
        try {
            WriteFileAtomically(c.target, [](std::ostream& out) { out << "new"; });
            ADD_FAILURE() << "saved";
        } catch (const CFileIoError& e) {
            EXPECT_EQ(e.Cause(), c.cause);
        }
    }
    EXPECT_EQ(ReadAll(m_target), "keep");
    EXPECT_EQ(Names(), (std::vector<std::string> { "folder.glim", "picture.glim" }));
}
