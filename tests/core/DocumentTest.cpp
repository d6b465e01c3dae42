// tests/core/DocumentTest.cpp — a wrong failure text misleads the user, and a bad Save As proposal offers a
// name the file system splits or rejects, or half of a translated title.
#include "Document.h"

#include "Archive.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

struct ProposalCase {
    const char* title;
    const char* path;
    const char* proposed;
};

TEST(DocumentSaveAsName, ProposesTheWholeTitleUpToAFolderSeparatorOrUsesThePath)
{
    const ProposalCase cases[] = {
        { "Untitled", "", "Untitled.glim" },
        { "My picture", "", "My picture.glim" }, // cut at the space, a translated title lost its half
        { "Sin título", "", "Sin título.glim" },
        { "a#b%c", "", "a#b%c.glim" },
        { "x;y", "", "x;y.glim" },
        { "dir/name", "", "dir.glim" },
        { "dir\\name", "", "dir.glim" },
        { "", "", ".glim" },
        { "ignored", "/pics/cat 1.glim", "/pics/cat 1.glim" },
    };
    for (const ProposalCase& c : cases) {
        SCOPED_TRACE(c.title);
        CDocument doc;
        if (*c.path)
            doc.SetPathName(c.path);
        doc.SetTitle(c.title);
        EXPECT_EQ(doc.ProposedSaveAsName(".glim"), c.proposed);
    }
}

namespace {

// Fails inside Serialize the way memory exhaustion, or a bug in a reader or writer, would.
// std::bad_alloc as the other errors are made, from a message.
struct CThrownBadAlloc : std::bad_alloc {
    explicit CThrownBadAlloc(const char*) { }
};

template <class TError> class CFailingDoc : public CDocument {
public:
    void Serialize(CArchive&) override { throw TError("thrown by Serialize"); }
    void DeleteContents() override { ++m_nEmptied; }
    int m_nEmptied = 0;
};

class CRecordingReporter : public IDocumentReporter {
public:
    void ReportFailure(const std::string& message) override { m_reported.push_back(message); }
    std::vector<std::string> m_reported;
};

struct CScratchFolder {
    const std::filesystem::path dir
        = std::filesystem::temp_directory_path() / ("glim-docfail-" + std::to_string(::getpid()));
    CScratchFolder()
    {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "some.glim", std::ios::binary) << "xx";
    }
    ~CScratchFolder() { std::filesystem::remove_all(dir); }
};

} // namespace

// A bug that read "Failed to open document." would send the user looking for a broken file, and would hide
// the bug from whoever could fix it: only memory exhaustion gets the generic text.
TEST(DocumentFailures, ABugInAReaderOrWriterIsNotReportedAsAFailedFile)
{
    const CScratchFolder scratch;
    CFailingDoc<std::logic_error> doc;
    CRecordingReporter reporter;
    doc.SetReporter(&reporter);

    EXPECT_THROW(doc.OnOpenDocument(scratch.dir / "some.glim"), std::logic_error);
    EXPECT_EQ(doc.m_nEmptied, 2); // no half-read picture stays behind, even on the way up

    EXPECT_THROW(doc.OnSaveDocument(scratch.dir / "other.glim"), std::logic_error);
    EXPECT_FALSE(std::filesystem::exists(scratch.dir / "other.glim"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.dir), {}), 1); // no temporary left
    EXPECT_TRUE(reporter.m_reported.empty());
}

TEST(DocumentFailures, FailuresBelowTheFormatGetTheFrameworksGenericTexts)
{
    const CScratchFolder scratch;
    const std::filesystem::path& dir = scratch.dir;

    CFailingDoc<CThrownBadAlloc> doc;
    doc.SetTitle("kept");
    EXPECT_FALSE(doc.OnOpenDocument(dir / "some.glim"));
    EXPECT_EQ(doc.LastError(), "Failed to open document.");
    EXPECT_EQ(doc.m_nEmptied, 2); // before reading, and again after the failure
    EXPECT_TRUE(doc.IsModified()); // so that the framework turns it into a new document

    EXPECT_FALSE(doc.OnSaveDocument(dir / "other.glim"));
    EXPECT_EQ(doc.LastError(), "Failed to save document.");
    EXPECT_FALSE(std::filesystem::exists(dir / "other.glim"));
}

namespace {

class CRecordingView : public IDocumentView {
public:
    std::vector<long> hints;
    void OnDocumentUpdate(CView*, long lHint, CObject*) override { hints.push_back(lHint); }
};

} // namespace

// A view left off the list shows a stale picture; one left on after it went is called when gone.
TEST(DocumentViews, UpdateAllViewsTellsEachRegisteredViewOnce)
{
    CDocument doc;
    CRecordingView first, second;
    doc.AddView(&first);
    doc.AddView(&second);
    doc.AddView(&first); // registering again must not tell it twice
    doc.UpdateAllViews(nullptr, 7);
    doc.RemoveView(&second);
    doc.UpdateAllViews(nullptr);
    EXPECT_EQ(first.hints, (std::vector<long> { 7, 0 }));
    EXPECT_EQ(second.hints, (std::vector<long> { 7 }));
}

namespace {

// Reads one DWORD, so that a two-byte file is a picture that ends too early.
class CDwordDoc : public CDocument {
public:
    void Serialize(CArchive& ar) override { ar.ReadDWord(); }
};

} // namespace

// Each way a file cannot become a picture, in the words that say which file and why; none of them may
// hang on a pipe or pass an unreadable file off as an empty picture.
TEST(DocumentFailures, AnOpenThatFailsNamesTheFileAndTheCause)
{
    const CScratchFolder scratch;
    const std::filesystem::path& dir = scratch.dir;
    ASSERT_EQ(::mkfifo((dir / "pipe.glim").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.glim");
    const std::string pipe = (dir / "pipe.glim").string();
    const std::string some = (dir / "some.glim").string();
    const std::string folder = (dir / "folder.glim").string();
    const struct {
        std::filesystem::path path;
        std::string message;
    } cases[] = {
        { dir / "some.glim",
            "Unexpected file format. " + some + " is not a Glimmerix picture or is damaged." },
        { "/proc/self/mem", "A hardware I/O error was reported while accessing /proc/self/mem." },
        { dir / "pipe.glim", pipe + " is a pipe, a device or a socket, not a picture." },
        { dir / "folder.glim", folder + " is a folder, not a picture." },
        { std::filesystem::path(), "The picture name is empty." },
        { dir / "a\nb.glim", (dir / "a\\nb.glim").string() + " was not found." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        CDwordDoc doc;
        CRecordingReporter reporter;
        doc.SetReporter(&reporter);
        EXPECT_FALSE(doc.OnOpenDocument(c.path));
        EXPECT_EQ(reporter.m_reported, std::vector<std::string> { c.message });
    }
}
