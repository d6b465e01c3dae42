// tests/model/GlimmerixDocTest.cpp — the document's state after each event is what the user sees next:
// a wrong row loses a picture, keeps a stale title, or leaves a button enabled that must not be.
#include "GlimmerixDoc.h"

#include "PictureTestUtil.h"
#include "Resource.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class CFakeReporter : public IDocumentReporter {
public:
    void ReportFailure(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

class CRecordingUI : public CCmdUI {
public:
    using CCmdUI::CCmdUI;
    void Enable(bool bOn) override { enabled = bOn; }
    void SetRadio(bool bOn) override { radio = bOn; }
    void SetCheck(int nCheck) override { radio = nCheck != 0; }
    std::optional<bool> enabled, radio;
};

const std::vector<PegAt> kFilePegs { { "32,48", 0, 48, 32 }, { "5,10", 1, 160, 80 } };

class GlimmerixDocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("glim-doc-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "folder.glim");
        Write("good.glim", WriteToBytes(Picture(kFilePegs)));
        Write("prior.glim", WriteToBytes(Picture({ { "0,0", 3, 0, 0 } })));
        Write("empty.glim", "");
        Write("truncated.glim", WriteToBytes(Picture(kFilePegs)).substr(0, 40));
        Write(
            "otherclass.glim", Bytes({ 1, 0, 3, '0', ',', '0', 0xFF, 0xFF, 1, 0, 4, 0, 'C', 'P', 'e', 'x' }));
    }
    void TearDown() override { fs::remove_all(m_dir); }
    void Write(const char* name, const std::string& bytes)
    {
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
    }
    fs::path m_dir;
};

struct StateRow {
    const char* event;
    std::function<bool(CGlimmerixDoc&, const fs::path& dir)>
        run; // on a drawn document opened from prior.glim
    std::size_t pegs;
    int tool;
    const char* title;
    const char* path; // relative to the folder; "" for none
    bool modified;
    const char* message; // "" when nothing may be reported
    const char* subject = ""; // the file whose full path replaces %1 in message
};

} // namespace

TEST_F(GlimmerixDocTest, EachEventLeavesTheStateTheTableNames)
{
    const StateRow rows[] = {
        { "New", [](auto& d, auto&) { return d.DoFileNew(); }, 0, 0, "Untitled", "", false, "" },
        { "Open succeeds", [](auto& d, auto& dir) { return d.DoOpen(dir / "good.glim"); }, 2, 1, "good.glim",
            "good.glim", false, "" },
        { "Open a zero-byte file", [](auto& d, auto& dir) { return d.DoOpen(dir / "empty.glim"); }, 0, 1,
            "empty.glim", "empty.glim", false, "" },
        { "Open: file not found", [](auto& d, auto& dir) { return d.DoOpen(dir / "missing.glim"); }, 2, 1,
            "prior.glim", "prior.glim", true, "%1 was not found.", "missing.glim" },
        { "Open: a folder", [](auto& d, auto& dir) { return d.DoOpen(dir / "folder.glim"); }, 2, 1,
            "prior.glim", "prior.glim", true, "Access to %1 was denied.", "folder.glim" },
        { "Open: truncated file", [](auto& d, auto& dir) { return d.DoOpen(dir / "truncated.glim"); }, 2, 1,
            "prior.glim", "prior.glim", true, "Unexpected file format." },
        { "Open: class other than CPeg", [](auto& d, auto& dir) { return d.DoOpen(dir / "otherclass.glim"); },
            2, 1, "prior.glim", "prior.glim", true, "Unexpected file format." },
        { "a tool command",
            [](auto& d, auto&) {
                d.OnCmdMsg(ID_TOOL_DELETE, nullptr);
                return true;
            },
            2, 9, "prior.glim", "prior.glim", true, "" },
        { "Save As succeeds", [](auto& d, auto& dir) { return d.DoSave(dir / "saved.glim"); }, 2, 1,
            "saved.glim", "saved.glim", false, "" },
        { "Save As fails: no such folder",
            [](auto& d, auto& dir) { return d.DoSave(dir / "nowhere" / "x.glim"); }, 2, 1, "prior.glim",
            "prior.glim", true, "%1 contains an invalid path.", "nowhere/x.glim" },
        { "Save As fails: a folder is in the way",
            [](auto& d, auto& dir) { return d.DoSave(dir / "folder.glim"); }, 2, 1, "prior.glim",
            "prior.glim", true, "Access to %1 was denied.", "folder.glim" },
        { "program closes",
            [](auto& d, auto&) {
                d.OnCloseDocument();
                return true;
            },
            0, 1, "prior.glim", "prior.glim", true, "" },
    };
    for (const StateRow& r : rows) {
        SCOPED_TRACE(r.event);
        CGlimmerixDoc doc;
        CFakeReporter reporter;
        doc.SetReporter(&reporter);
        ASSERT_TRUE(doc.DoOpen(m_dir / "prior.glim"));
        doc.m_mapPegs.SetAt("2,3", std::make_unique<CPeg>(1, 48, 32)); // as mouse editing does
        doc.SetModifiedFlag();
        doc.OnCmdMsg(ID_PEG_BLUE, nullptr);

        const bool failed = !r.run(doc, m_dir);
        EXPECT_EQ(doc.m_mapPegs.GetCount(), r.pegs);
        EXPECT_EQ(doc.m_nTool, r.tool);
        EXPECT_EQ(doc.GetTitle(), r.title);
        EXPECT_EQ(doc.GetPathName(), *r.path ? m_dir / r.path : fs::path());
        EXPECT_EQ(doc.IsModified(), r.modified);
        EXPECT_EQ(failed, *r.message != '\0');
        if (*r.message) {
            std::string expected = r.message;
            if (const auto at = expected.find("%1"); at != std::string::npos)
                expected.replace(at, 2, (m_dir / r.subject).string());
            EXPECT_EQ(reporter.messages, std::vector<std::string> { expected }); // reported exactly once
        } else {
            EXPECT_TRUE(reporter.messages.empty());
        }
    }
}

// The recovery file goes whenever the flag is cleared, so a failed open must not clear it even for a
// moment, nor drop the undo steps of the picture it leaves in place.
TEST_F(GlimmerixDocTest, OpenClearsTheFlagOnlyOnceThePictureIsReplaced)
{
    CGlimmerixDoc doc;
    CFakeReporter reporter;
    doc.SetReporter(&reporter);
    ASSERT_TRUE(doc.DoOpen(m_dir / "prior.glim"));
    int cleared = 0;
    doc.m_onPictureClean = [&cleared] { ++cleared; };
    doc.EditCell(3, 3, EKeyForm::Click, 2);
    for (const char* bad : { "truncated.glim", "otherclass.glim", "missing.glim", "folder.glim" }) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(doc.DoOpen(m_dir / bad));
        EXPECT_EQ(cleared, 0);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_TRUE(doc.CanUndo());
    }
    ASSERT_TRUE(doc.DoOpen(m_dir / "good.glim"));
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(WriteToBytes(doc.m_mapPegs), WriteToBytes(Picture(kFilePegs)));
    EXPECT_FALSE(doc.CanUndo()); // the old picture's steps do not apply to this one
}

TEST_F(GlimmerixDocTest, StartsEmptyWithRedAndSavesTheSameBytesAsThePictureWriter)
{
    CGlimmerixDoc doc;
    EXPECT_TRUE(doc.DoFileNew());
    EXPECT_EQ(doc.GetTitle(), "Untitled");
    EXPECT_EQ(doc.m_nTool, 0);
    EXPECT_TRUE(doc.m_mapPegs.IsEmpty());
    EXPECT_FALSE(doc.IsModified());

    ASSERT_TRUE(doc.DoOpen(m_dir / "good.glim"));
    ASSERT_TRUE(doc.DoSave(m_dir / "copy.glim"));
    std::ifstream in(m_dir / "copy.glim", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(saved, WriteToBytes(doc.m_mapPegs));
    EXPECT_EQ(saved.size(), 49u);
}

struct CommandRow {
    unsigned id;
    bool handled;
    int tool; // after the command, from tool 3
};

TEST(GlimmerixDocCommands, EachToolCommandSetsItsToolAndNothingElse)
{
    const CommandRow rows[] = {
        { ID_PEG_RED, true, 0 },
        { ID_PEG_BLUE, true, 1 },
        { ID_PEG_GREEN, true, 2 },
        { ID_PEG_YELLOW, true, 3 },
        { ID_PEG_ORANGE, true, 4 },
        { ID_PEG_AQUA, true, 5 },
        { ID_PEG_PURPLE, true, 6 },
        { ID_PEG_CLEAR, true, 7 },
        { ID_TOOL_SELECT, true, 8 },
        { ID_TOOL_DELETE, true, 9 },
        { ID_VIEW_LIGHTS_ON, false, 3 }, // the view's command; the document only enables it
        { ID_FILE_SAVE_BITMAP, false, 3 },
        { ID_FILE_SAVE, false, 3 },
    };
    for (const CommandRow& r : rows) {
        SCOPED_TRACE(r.id);
        CGlimmerixDoc doc;
        doc.m_nTool = 3;
        EXPECT_EQ(doc.OnCmdMsg(r.id, nullptr), r.handled);
        EXPECT_EQ(doc.m_nTool, r.tool);
        EXPECT_FALSE(doc.IsModified()); // choosing a tool never asks to save
    }
}

struct UpdateRow {
    unsigned id;
    bool pegs;
    int tool;
    std::optional<bool> enabled; // nullopt: the document has no update handler
    std::optional<bool> radio; // nullopt: not set
};

TEST(GlimmerixDocCommands, UpdateHandlersEnableAndPressAsTheDocumentDecides)
{
    const UpdateRow rows[] = {
        { ID_PEG_RED, false, 0, true, true }, // start-up: Red pressed
        { ID_PEG_BLUE, false, 0, true, false },
        { ID_PEG_PURPLE, false, 6, true, true }, // kind 6 despite the higher command number
        { ID_PEG_CLEAR, true, 6, true, false },
        { ID_PEG_CLEAR, true, 7, true, true },
        { ID_TOOL_DELETE, false, 0, false, false },
        { ID_TOOL_DELETE, true, 0, true, false },
        { ID_TOOL_DELETE, false, 9, false, true }, // last peg gone: disabled but still pressed
        { ID_TOOL_SELECT, false, 8, false, true },
        { ID_TOOL_SELECT, true, 8, true, true },
        { ID_FILE_SAVE_BITMAP, false, 0, false, std::nullopt },
        { ID_FILE_SAVE_BITMAP, true, 0, true, std::nullopt },
        { ID_VIEW_LIGHTS_ON, false, 0, false, std::nullopt },
        { ID_VIEW_LIGHTS_ON, true, 9, true, std::nullopt },
        { ID_FILE_SAVE, true, 0, std::nullopt, std::nullopt },
    };
    for (const UpdateRow& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.id << " pegs " << r.pegs << " tool " << r.tool);
        CGlimmerixDoc doc;
        if (r.pegs)
            doc.m_mapPegs.SetAt("0,0", std::make_unique<CPeg>(0, 0, 0));
        doc.m_nTool = r.tool;
        CRecordingUI ui(r.id);
        EXPECT_EQ(doc.OnCmdMsg(r.id, &ui), r.enabled.has_value());
        EXPECT_EQ(ui.enabled, r.enabled);
        EXPECT_EQ(ui.radio, r.radio);
    }
}
