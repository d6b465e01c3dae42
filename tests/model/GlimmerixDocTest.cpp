// tests/model/GlimmerixDocTest.cpp — the document's state after each event is what the user sees next:
// a wrong row loses a picture, keeps a stale title, or leaves a button enabled that must not be.
#include "GlimmerixDoc.h"

#include "PictureTestUtil.h"
#include "Resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Stands in for the dialog that failures are reported through, keeping each message so a row can
// check that one failure gives exactly one message, with the file's full path in it.
class CFakeReporter : public IDocumentReporter {
public:
    void ReportFailure(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

// Records what an update handler does to a menu item or button. Each optional stays empty until
// the handler touches it, so a row can tell "not set" from "set to false". SetCheck lands in radio
// too, so a check mark and a pressed button read alike.
class CRecordingUI : public CCmdUI {
public:
    using CCmdUI::CCmdUI;
    void Enable(bool bOn) override { enabled = bOn; }
    void SetRadio(bool bOn) override { radio = bOn; }
    void SetCheck(int nCheck) override { radio = nCheck != 0; }
    std::optional<bool> enabled, radio;
};

// Written to good.glim and, cut short, to truncated.glim; a successful open must load exactly
// these two pegs.
const std::vector<PegAt> kFilePegs { { "32,48", 0, 48, 32 }, { "5,10", 1, 160, 80 } };

// Counts the clearings of the modified flag, as the recovery keeper hears them.
class CCleanCounter : public IDocumentView {
public:
    // Holds the caller's counter by reference, so the counter must outlive the view's
    // registration; the test removes the view before the counter goes out of scope.
    explicit CCleanCounter(int& count)
        : m_count(count)
    {
    }
    void OnDocumentUpdate(CView*, long, CObject*) override { }
    // Adds one only when the flag becomes false; setting it to true adds nothing.
    void OnDocumentModified(bool bModified) override { m_count += !bModified; }

private:
    int& m_count;
};

class GlimmerixDocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Named by process id so that two runs at once do not share or delete each other's files.
        m_dir = fs::temp_directory_path() / ("glim-doc-" + std::to_string(::getpid()));
        // Clears what a run that stopped before TearDown left behind, so every test starts from
        // the same files.
        fs::remove_all(m_dir);
        // A folder with a picture's name, so opening or saving at that path meets a directory
        // rather than a file.
        fs::create_directories(m_dir / "folder.glim");
        Write("good.glim", WriteToBytes(Picture(kFilePegs)));
        Write("prior.glim", WriteToBytes(Picture({ { "0,0", 3, 0, 0 } })));
        Write("empty.glim", "");
        // The first 40 bytes of a valid picture, so the reader runs out of data partway through
        // the pegs.
        Write("truncated.glim", WriteToBytes(Picture(kFilePegs)).substr(0, 40));
        // Built by hand for the row that expects a class other than CPeg to be rejected with the
        // same message as a damaged file.
        Write(
            "otherclass.glim", Bytes({ 1, 0, 3, '0', ',', '0', 0xFF, 0xFF, 1, 0, 4, 0, 'C', 'P', 'e', 'x' }));
    }
    void TearDown() override { fs::remove_all(m_dir); }
    void Write(const char* name, const std::string& bytes)
    {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before anything reads it.
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
    }
    fs::path m_dir;
};

// One event and what the document must show after it. The test counts a row as failed when run
// returns false, and a failed row must come with a non-empty message.
struct StateRow {
    const char* event;
    std::function<bool(CGlimmerixDoc&, const fs::path& dir)>
        run; // on a drawn document opened from prior.glim
    std::size_t pegs;
    ETool tool;
    const char* title;
    // An empty string stands for no path at all and is compared against a default fs::path.
    const char* path; // relative to the folder; "" for none
    bool modified;
    const char* message; // "" when nothing may be reported
    // Used only when message holds %1. For example, "%1 was not found." with subject
    // "missing.glim" becomes that file's full path under m_dir followed by " was not found.".
    const char* subject = ""; // the file whose full path replaces %1 in message
};

} // namespace

TEST_F(GlimmerixDocTest, EachEventLeavesTheStateTheTableNames)
{
    // Every row starts from the state the loop builds: prior.glim open, one more peg, the flag set
    // and Blue chosen. A failed row therefore expects 2 pegs, the prior title and path, modified
    // true and Blue, and a successful row expects whatever that event replaced.
    const StateRow rows[] = {
        { "New", [](auto& d, auto&) { return d.DoFileNew(); }, 0, ETool::Red, "Untitled", "", false, "" },
        { "Open succeeds", [](auto& d, auto& dir) { return d.DoOpen(dir / "good.glim"); }, 2, ETool::Blue,
            "good.glim", "good.glim", false, "" },
        { "Open a zero-byte file", [](auto& d, auto& dir) { return d.DoOpen(dir / "empty.glim"); }, 0,
            ETool::Blue, "empty.glim", "empty.glim", false, "" },
        { "Open: file not found", [](auto& d, auto& dir) { return d.DoOpen(dir / "missing.glim"); }, 2,
            ETool::Blue, "prior.glim", "prior.glim", true, "%1 was not found.", "missing.glim" },
        { "Open: a folder", [](auto& d, auto& dir) { return d.DoOpen(dir / "folder.glim"); }, 2, ETool::Blue,
            "prior.glim", "prior.glim", true, "%1 is a folder, not a picture.", "folder.glim" },
        { "Open: truncated file", [](auto& d, auto& dir) { return d.DoOpen(dir / "truncated.glim"); }, 2,
            ETool::Blue, "prior.glim", "prior.glim", true,
            "Unexpected file format. %1 is not a Glimmerix picture or is damaged.", "truncated.glim" },
        { "Open: class other than CPeg", [](auto& d, auto& dir) { return d.DoOpen(dir / "otherclass.glim"); },
            2, ETool::Blue, "prior.glim", "prior.glim", true,
            "Unexpected file format. %1 is not a Glimmerix picture or is damaged.", "otherclass.glim" },
        { "a tool command",
            [](auto& d, auto&) {
                // Choosing Delete through the command path changes only the tool: the picture
                // stays modified and nothing is reported.
                d.OnCmdMsg(ID_TOOL_DELETE, nullptr);
                return true;
            },
            2, ETool::Delete, "prior.glim", "prior.glim", true, "" },
        { "Save As succeeds", [](auto& d, auto& dir) { return d.DoSave(dir / "saved.glim"); }, 2, ETool::Blue,
            "saved.glim", "saved.glim", false, "" },
        { "Save As fails: no such folder",
            [](auto& d, auto& dir) { return d.DoSave(dir / "nowhere" / "x.glim"); }, 2, ETool::Blue,
            "prior.glim", "prior.glim", true, "The folder of %1 was not found.", "nowhere/x.glim" },
        { "Save As fails: a folder is in the way",
            [](auto& d, auto& dir) { return d.DoSave(dir / "folder.glim"); }, 2, ETool::Blue, "prior.glim",
            "prior.glim", true, "%1 is a folder, not a picture.", "folder.glim" },
        { "program closes",
            [](auto& d, auto&) {
                // Closing empties the peg map, yet the title, path, modified flag and Blue tool
                // stay as they were.
                d.OnCloseDocument();
                return true;
            },
            0, ETool::Blue, "prior.glim", "prior.glim", true, "" },
    };
    // Each row gets its own document and reporter, so no row sees another's pegs or messages.
    for (const StateRow& r : rows) {
        SCOPED_TRACE(r.event);
        CGlimmerixDoc doc;
        CFakeReporter reporter;
        doc.SetReporter(&reporter);
        // ASSERT ends the whole test, because every row's expectations assume that prior.glim
        // loaded.
        ASSERT_TRUE(doc.DoOpen(m_dir / "prior.glim"));
        // Together with prior.glim's single peg this gives the two pegs that every failed row
        // keeps.
        doc.m_mapPegs.SetAt("2,3", std::make_unique<CPeg>(1, 48, 32)); // as mouse editing does
        doc.SetModifiedFlag();
        // With no CCmdUI the command itself runs rather than its update handler; this is how the
        // Blue tool gets chosen.
        doc.OnCmdMsg(ID_PEG_BLUE, nullptr);

        const bool failed = !r.run(doc, m_dir);
        EXPECT_EQ(doc.m_mapPegs.GetCount(), r.pegs);
        EXPECT_EQ(doc.m_nTool, r.tool);
        EXPECT_EQ(doc.GetTitle(), r.title);
        // A relative path from the row is joined to m_dir before the comparison.
        EXPECT_EQ(doc.GetPathName(), *r.path ? m_dir / r.path : fs::path());
        EXPECT_EQ(doc.IsModified(), r.modified);
        // A success must report nothing and a failure must report something; the text is checked
        // below.
        EXPECT_EQ(failed, *r.message != '\0');
        if (*r.message) {
            std::string expected = r.message;
            // Only the first %1 is replaced; no message in the table has more than one.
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
    CCleanCounter counter(cleared);
    doc.AddView(&counter);
    // One click both marks the picture modified and leaves an undo step, the two things every
    // failed open below must keep.
    doc.EditCell(3, 3, EKeyForm::Click, EPegKind::Green);
    // A damaged file, a foreign class, a missing file and a folder, tried in turn on the same
    // document, so each failure must also leave the previous one's state untouched.
    for (const char* bad : { "truncated.glim", "otherclass.glim", "missing.glim", "folder.glim" }) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(doc.DoOpen(m_dir / bad));
        EXPECT_EQ(cleared, 0);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_TRUE(doc.CanUndo());
    }
    ASSERT_TRUE(doc.DoOpen(m_dir / "good.glim"));
    // The one successful open clears the flag exactly once, only after the old picture is gone.
    EXPECT_EQ(cleared, 1);
    // Compares serialized bytes, so the content and order of the loaded map must both match the
    // file.
    EXPECT_EQ(WriteToBytes(doc.m_mapPegs), WriteToBytes(Picture(kFilePegs)));
    EXPECT_FALSE(doc.CanUndo()); // the old picture's steps do not apply to this one
    doc.RemoveView(&counter);
}

TEST_F(GlimmerixDocTest, StartsEmptyWithRedAndSavesTheSameBytesAsThePictureWriter)
{
    CGlimmerixDoc doc;
    EXPECT_TRUE(doc.DoFileNew());
    EXPECT_EQ(doc.GetTitle(), "Untitled");
    EXPECT_EQ(doc.m_nTool, ETool::Red);
    EXPECT_TRUE(doc.m_mapPegs.IsEmpty());
    EXPECT_FALSE(doc.IsModified());

    ASSERT_TRUE(doc.DoOpen(m_dir / "good.glim"));
    ASSERT_TRUE(doc.DoSave(m_dir / "copy.glim"));
    std::ifstream in(m_dir / "copy.glim", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The document's own save must produce the same bytes as the test's writer for the same map.
    EXPECT_EQ(saved, WriteToBytes(doc.m_mapPegs));
    EXPECT_EQ(saved.size(), 49u);
}

struct CommandRow {
    unsigned id;
    bool handled;
    // Every row starts from Yellow, so a command the document does not take shows as Yellow
    // afterwards.
    ETool tool; // after the command, from Yellow
};

TEST(GlimmerixDocCommands, EachToolCommandSetsItsToolAndNothingElse)
{
    const CommandRow rows[] = {
        { ID_PEG_RED, true, ETool::Red },
        { ID_PEG_BLUE, true, ETool::Blue },
        { ID_PEG_GREEN, true, ETool::Green },
        { ID_PEG_YELLOW, true, ETool::Yellow },
        { ID_PEG_ORANGE, true, ETool::Orange },
        { ID_PEG_AQUA, true, ETool::Aqua },
        { ID_PEG_PURPLE, true, ETool::Purple },
        { ID_PEG_CLEAR, true, ETool::Clear },
        { ID_TOOL_SELECT, true, ETool::Select },
        { ID_TOOL_DELETE, true, ETool::Delete },
        { ID_VIEW_LIGHTS_ON, false, ETool::Yellow }, // the view's command; the document only enables it
        { ID_FILE_SAVE_BITMAP, false, ETool::Yellow },
        { ID_FILE_SAVE, false, ETool::Yellow },
    };
    for (const CommandRow& r : rows) {
        SCOPED_TRACE(r.id);
        CGlimmerixDoc doc;
        doc.m_nTool = ETool::Yellow;
        // With no CCmdUI the command itself runs. handled is false for commands the document does
        // not take, such as the view's lights command and the save commands.
        EXPECT_EQ(doc.OnCmdMsg(r.id, nullptr), r.handled);
        EXPECT_EQ(doc.m_nTool, r.tool);
        EXPECT_FALSE(doc.IsModified()); // choosing a tool never asks to save
    }
}

struct UpdateRow {
    unsigned id;
    bool pegs;
    ETool tool;
    // The test expects OnCmdMsg to return true exactly when the row gives this a value.
    std::optional<bool> enabled; // nullopt: the document has no update handler
    std::optional<bool> radio; // nullopt: not set
};

TEST(GlimmerixDocCommands, UpdateHandlersEnableAndPressAsTheDocumentDecides)
{
    // Colour tools are enabled and pressed only while chosen. Delete, Select, Save Bitmap and
    // Lights are enabled only while the board holds a peg. ID_FILE_SAVE has no handler in the
    // document, so its row leaves both states unset.
    const UpdateRow rows[] = {
        { ID_PEG_RED, false, ETool::Red, true, true }, // start-up: Red pressed
        { ID_PEG_BLUE, false, ETool::Red, true, false },
        { ID_PEG_PURPLE, false, ETool::Purple, true, true }, // kind 6 despite the higher command number
        { ID_PEG_CLEAR, true, ETool::Purple, true, false },
        { ID_PEG_CLEAR, true, ETool::Clear, true, true },
        { ID_TOOL_DELETE, false, ETool::Red, false, false },
        { ID_TOOL_DELETE, true, ETool::Red, true, false },
        { ID_TOOL_DELETE, false, ETool::Delete, false, true }, // last peg gone: disabled but still pressed
        { ID_TOOL_SELECT, false, ETool::Select, false, true },
        { ID_TOOL_SELECT, true, ETool::Select, true, true },
        { ID_FILE_SAVE_BITMAP, false, ETool::Red, false, std::nullopt },
        { ID_FILE_SAVE_BITMAP, true, ETool::Red, true, std::nullopt },
        { ID_VIEW_LIGHTS_ON, false, ETool::Red, false, std::nullopt },
        { ID_VIEW_LIGHTS_ON, true, ETool::Delete, true, std::nullopt },
        { ID_FILE_SAVE, true, ETool::Red, std::nullopt, std::nullopt },
    };
    for (const UpdateRow& r : rows) {
        SCOPED_TRACE(
            ::testing::Message() << r.id << " pegs " << r.pegs << " tool " << static_cast<int>(r.tool));
        CGlimmerixDoc doc;
        // One peg at "0,0" is enough to enable the commands that need a peg.
        if (r.pegs)
            doc.m_mapPegs.SetAt("0,0", std::make_unique<CPeg>(0, 0, 0));
        doc.m_nTool = r.tool;
        CRecordingUI ui(r.id);
        EXPECT_EQ(doc.OnCmdMsg(r.id, &ui), r.enabled.has_value());
        EXPECT_EQ(ui.enabled, r.enabled);
        EXPECT_EQ(ui.radio, r.radio);
    }
}

namespace {

// Keeps every update in order with its hint and cells; a null hint object gives an empty cell list
// rather than counting as a whole-board update.
class CHintRecorder : public IDocumentView {
public:
    struct Call {
        long hint;
        std::vector<std::pair<int, int>> cells;
    };
    std::vector<Call> calls;
    void OnDocumentUpdate(CView*, long lHint, CObject* pHint) override
    {
        // The cast treats any non-null hint object as a CCellsHint, whatever lHint says.
        calls.push_back(
            { lHint, pHint ? static_cast<CCellsHint*>(pHint)->m_cells : decltype(Call::cells) {} });
    }
};

// Runs only the update handler for id and returns what it set enabled to, or nullopt if it set
// nothing.
std::optional<bool> EnabledState(CGlimmerixDoc& doc, unsigned id)
{
    CRecordingUI ui(id);
    doc.OnCmdMsg(id, &ui);
    return ui.enabled;
}

} // namespace

// Undo and Redo live in the document; a view that is not told, or told to redraw the whole board,
// shows a stale picture or repaints far more than the step touched.
TEST(GlimmerixDocCommands, UndoAndRedoTellTheViewsTheCellsOfTheStep)
{
    CGlimmerixDoc doc;
    CHintRecorder view;
    doc.AddView(&view);
    EXPECT_EQ(EnabledState(doc, ID_EDIT_UNDO), false);
    doc.EditCell(2, 1, EKeyForm::Click, EPegKind::Red);
    doc.EditCell(3, 1, EKeyForm::Drag, EPegKind::Red);
    // Closing the stroke here makes the click and the drag one step, so a single Undo below
    // empties the board.
    doc.EndStroke();
    EXPECT_EQ(EnabledState(doc, ID_EDIT_UNDO), true);
    EXPECT_EQ(EnabledState(doc, ID_EDIT_REDO), false);
    // The view that made an edit draws it itself, so the document tells no one.
    EXPECT_TRUE(view.calls.empty()) << "an edit is shown by the view that made it";

    ASSERT_TRUE(doc.OnCmdMsg(ID_EDIT_UNDO, nullptr));
    EXPECT_TRUE(doc.m_mapPegs.IsEmpty());
    EXPECT_EQ(EnabledState(doc, ID_EDIT_REDO), true);
    ASSERT_TRUE(doc.OnCmdMsg(ID_EDIT_REDO, nullptr));
    EXPECT_EQ(doc.m_mapPegs.GetCount(), 2u);
    // With nothing left to redo the document tells no view, so the two calls checked below come
    // from one Undo and one Redo.
    doc.OnCmdMsg(ID_EDIT_REDO, nullptr); // nothing left to redo: no one is told

    ASSERT_EQ(view.calls.size(), 2u);
    for (const CHintRecorder::Call& call : view.calls) {
        EXPECT_EQ(call.hint, kHintCells);
        std::vector<std::pair<int, int>> cells = call.cells;
        std::sort(cells.begin(), cells.end());
        // The cells come as pixel positions, x before y: column 2 of row 1 gives (32,16) and
        // column 3 gives (48,16). They are sorted first because the step's order is not checked.
        EXPECT_EQ(cells, (std::vector<std::pair<int, int>> { { 32, 16 }, { 48, 16 } }));
    }
    doc.RemoveView(&view);
}
