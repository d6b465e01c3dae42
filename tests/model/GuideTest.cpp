// tests/model/GuideTest.cpp — a ring that stays after the right peg went in, or goes for a wrong one, a
// celebration that comes twice or never, a guide lost on saving, and a file today's release or the one
// before cannot open because the guide rode along.
#include "GuideFile.h"

#include "BoardText.h"
#include "PictureTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A red heart's top, a blue stem, a green leaf.
const CGuide kGuide({ { { 2, 1 }, EPegKind::Red }, { { 3, 1 }, EPegKind::Red }, { { 3, 2 }, EPegKind::Blue },
    { { 4, 2 }, EPegKind::Green } });

// Scans row by row, so the list is in row-major order, the order the expected vectors are written
// in.
std::vector<CCell> Rings(const CGlimmerixDoc& doc)
{
    std::vector<CCell> rings;
    for (int row = 0; row < kBoardRows; ++row) {
        for (int col = 0; col < kBoardColumns; ++col) {
            if (doc.RingAt({ col, row }))
                rings.push_back({ col, row });
        }
    }
    return rings;
}

class GuideFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("glim-guide-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
        return { std::istreambuf_iterator<char>(in), {} };
    }
    void Write(const fs::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    fs::path m_dir;
};

} // namespace

TEST(GuideRings, ShowWhereThePegOfTheirColourIsMissing)
{
    CGlimmerixDoc doc;
    // Green is the colour the guide asks for at (4,2), so that target starts satisfied and only
    // three rings show.
    doc.EditCell(4, 2, EKeyForm::Click, EPegKind::Green); // drawn before the guide came
    doc.SetGuide(kGuide);
    EXPECT_EQ(Rings(doc), (std::vector<CCell> { { 2, 1 }, { 3, 1 }, { 3, 2 } }));
    // RingAt gives the colour that the missing peg should have.
    EXPECT_EQ(doc.RingAt({ 3, 2 }), EPegKind::Blue);
    EXPECT_EQ(doc.RingCount(), 3u);

    struct Step {
        const char* name;
        CCell cell;
        EPegKind kind;
        std::size_t ringsLeft;
    };
    const Step steps[] = {
        { "the right colour fills a ring", { 2, 1 }, EPegKind::Red, 2 },
        { "a wrong colour leaves the ring around the peg", { 3, 1 }, EPegKind::Blue, 2 },
        { "a peg outside the guide changes no ring", { 20, 20 }, EPegKind::Red, 2 },
        { "the right colour over the wrong one", { 3, 1 }, EPegKind::Red, 1 },
        { "pulling a right peg out brings its ring back", { 2, 1 }, EPegKind::Hole, 2 },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Every step is a drag, so the ring count is checked as each peg goes in rather than after
        // a stroke ends.
        doc.EditCell(s.cell.col, s.cell.row, EKeyForm::Drag, s.kind);
        EXPECT_EQ(doc.RingCount(), s.ringsLeft);
        // The count the document keeps must agree with a full scan of the board after every step,
        // so it cannot drift away from what is drawn.
        EXPECT_EQ(doc.RingCount(), Rings(doc).size());
    }
    // The last step emptied (2,1), so its red ring is back; (3,1) now holds the right red peg and
    // shows none.
    EXPECT_EQ(doc.RingAt({ 2, 1 }), EPegKind::Red);
    EXPECT_FALSE(doc.RingAt({ 3, 1 }));
}

TEST(GuideRings, CompletionIsToldExactlyOnceWhateverTheToolAndHistory)
{
    CGlimmerixDoc doc;
    int told = 0;
    doc.m_onGuideComplete = [&] { ++told; };
    doc.SetGuide(kGuide);
    // The pegs come from a mirrored shape and a fill rather than from clicks, so completion must
    // be noticed whichever tool put the last right peg in.
    doc.m_nMirror = EMirror::LeftRight;
    doc.PlaceShape(EShape::Line, { 2, 1 }, { 3, 1 }, false, EPegKind::Red);
    doc.Fill(3, 2, EPegKind::Blue); // the whole empty board turns blue, the green ring stays
    EXPECT_EQ(told, 0);
    // The line covered both red targets and the fill covered the blue one, leaving only the green
    // ring.
    EXPECT_EQ(Rings(doc), (std::vector<CCell> { { 4, 2 } }));
    doc.EditCell(4, 2, EKeyForm::Click, EPegKind::Green);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(doc.IsGuideComplete());

    std::vector<std::pair<int, int>> touched;
    ASSERT_TRUE(doc.Undo(touched));
    EXPECT_EQ(Rings(doc), (std::vector<CCell> { { 4, 2 } })) << "undo brings the ring back";
    // Neither Redo nor pulling out and putting back the last peg may tell the guide's completion a
    // second time.
    ASSERT_TRUE(doc.Redo(touched));
    doc.EditCell(4, 2, EKeyForm::Click, EPegKind::Hole);
    doc.EditCell(4, 2, EKeyForm::Click, EPegKind::Green);
    EXPECT_EQ(told, 1) << "a guide is celebrated once";

    // A fresh guide starts its own single completion, so the count goes to 2 when it is met.
    doc.SetGuide(CGuide({ { { 0, 0 }, EPegKind::Aqua } }));
    EXPECT_EQ(doc.RingCount(), 1u);
    doc.EditCell(0, 0, EKeyForm::Click, EPegKind::Aqua);
    EXPECT_EQ(told, 2) << "a new guide is celebrated again";
}

TEST(GuideRemove, IsOneUndoStepThatMarksThePictureChanged)
{
    CGlimmerixDoc doc;
    doc.SetGuide(kGuide);
    EXPECT_FALSE(doc.IsModified()) << "starting from a guide is not a change";
    CCellsHintRecorder view;
    doc.AddView(&view);
    // Returns true because there was a guide; the second call below returns false because none is
    // left.
    ASSERT_TRUE(doc.RemoveGuide());
    EXPECT_FALSE(doc.GetGuide());
    EXPECT_EQ(doc.RingCount(), 0u);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(view.cellUpdates.size(), 1u);
    EXPECT_EQ(view.cellUpdates[0].size(), kGuide.Targets().size())
        << "the cells whose rings went are repainted";
    EXPECT_FALSE(doc.RemoveGuide());

    std::vector<std::pair<int, int>> touched;
    ASSERT_TRUE(doc.Undo(touched));
    ASSERT_TRUE(doc.GetGuide());
    EXPECT_EQ(*doc.GetGuide(), kGuide);
    EXPECT_EQ(doc.RingCount(), 4u);
    EXPECT_FALSE(doc.IsModified()) << "back to the picture as it was opened";
    // Undo reports the four target cells, whose rings came back.
    EXPECT_EQ(touched.size(), kGuide.Targets().size());
    ASSERT_TRUE(doc.Redo(touched));
    EXPECT_FALSE(doc.GetGuide());
    doc.RemoveView(&view);
}

TEST(GuideFromPicture, TakesTheColourEachHoleShows)
{
    // Pegs keyed "odd", "far" and "nokind" must give no target; only the cells (0,0) and (1,0)
    // come out.
    const CMapStringToOb picture = Picture({ { "0,0", 1, 0, 0 }, { "0,1", 2, 16, 0 }, { "0,16", 3, 16, 0 },
        { "odd", 4, 5, 5 }, { "far", 5, 640, 0 }, { "nokind", 42, 32, 0 } });
    // 0,1 and 0,16 stand in one hole; the one enumerated last is the one a redraw shows.
    const std::vector<PegAt> order = Contents(picture);
    // Searches the enumeration from its end for a peg at x 16, y 0, so the last one listed for
    // that hole gives the colour expected at cell (1,0).
    const std::int32_t shown = std::find_if(order.rbegin(), order.rend(), [](const PegAt& p) {
        return p.x == 16 && p.y == 0;
    })->type;
    EXPECT_EQ(CGuide::FromPicture(picture).Targets(),
        (std::vector<CGuideTarget> {
            { { 0, 0 }, EPegKind::Blue }, { { 1, 0 }, static_cast<EPegKind>(shown) } }));
}

TEST_F(GuideFileTest, SavingAndOpeningKeepsTheGuideAndItsRemainingRings)
{
    CGlimmerixDoc doc;
    doc.SetGuide(kGuide);
    doc.EditCell(2, 1, EKeyForm::Click, EPegKind::Red);
    // Red is right at (2,1), while green at (3,1) is wrong, so (3,1) keeps its ring alongside
    // (3,2) and (4,2).
    doc.EditCell(3, 1, EKeyForm::Drag, EPegKind::Green);
    // On failure the document's last error is printed next to the assertion.
    ASSERT_TRUE(doc.DoSave(m_dir / "half.glim")) << doc.LastError();

    CGlimmerixDoc opened;
    ASSERT_TRUE(opened.DoOpen(m_dir / "half.glim")) << opened.LastError();
    ASSERT_TRUE(opened.GetGuide());
    EXPECT_EQ(*opened.GetGuide(), kGuide);
    EXPECT_EQ(Rings(opened), (std::vector<CCell> { { 3, 1 }, { 3, 2 }, { 4, 2 } }));
    EXPECT_EQ(Contents(opened.m_mapPegs), Contents(doc.m_mapPegs));
    EXPECT_FALSE(opened.IsModified());

    // The pegs come first, byte for byte as a picture without a guide; the trailer follows.
    const std::string bytes = Read(m_dir / "half.glim");
    const std::string pegs = WriteToBytes(doc.m_mapPegs);
    // The trailer must add bytes after the pegs; the checks below split the file at exactly that
    // point.
    ASSERT_GT(bytes.size(), pegs.size());
    EXPECT_EQ(bytes.substr(0, pegs.size()), pegs);
    EXPECT_EQ(bytes.substr(pegs.size()),
        std::string("GLGD") + Bytes({ 1, 0, 4, 0, 0, 0, 2, 1, 0, 3, 1, 0, 3, 2, 1, 4, 2, 2 }));

    // Without a guide nothing follows the pegs, and none comes back.
    opened.RemoveGuide();
    ASSERT_TRUE(opened.DoSave(m_dir / "plain.glim"));
    EXPECT_EQ(Read(m_dir / "plain.glim"), pegs);
    CGlimmerixDoc plain;
    ASSERT_TRUE(plain.DoOpen(m_dir / "plain.glim"));
    EXPECT_FALSE(plain.GetGuide());
}

TEST_F(GuideFileTest, BytesAfterThePegsThatAreNoGuideCostNothing)
{
    // The same two pegs as the document tests' good.glim, so every case below expects a count of
    // 2.
    const std::string pegs = WriteToBytes(Picture({ { "32,48", 0, 48, 32 }, { "5,10", 1, 160, 80 } }));
    // A trailer header that later cases extend with their own targets.
    const std::string header = std::string("GLGD") + Bytes({ 1, 0, 1, 0, 0, 0 });
    struct Case {
        const char* name;
        std::string after;
    };
    const Case cases[] = {
        { "stray bytes", "hello, world" },
        { "a cut-off header", "GLG" },
        { "a later version", std::string("GLGD") + Bytes({ 2, 0, 1, 0, 0, 0, 1, 1, 1 }) },
        { "a target count past the end", header },
        { "a target off the board", header + Bytes({ 40, 0, 1 }) },
        { "a target of no colour", header + Bytes({ 0, 0, 8 }) },
        { "a count larger than the board",
            std::string("GLGD") + Bytes({ 1, 0, 0xB1, 4, 0, 0 }) + std::string(3 * 1201, '\0') },
    };
    // Each malformed trailer is written after the same pegs; the open must still succeed with both
    // pegs and simply leave out the guide.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(m_dir / "odd.glim", pegs + c.after);
        CGlimmerixDoc doc;
        ASSERT_TRUE(doc.DoOpen(m_dir / "odd.glim")) << doc.LastError();
        EXPECT_EQ(doc.m_mapPegs.GetCount(), 2u);
        EXPECT_FALSE(doc.GetGuide());
    }
    // A guide over an empty picture: the two bytes of the count, then the trailer.
    Write(m_dir / "empty.glim", Bytes({ 0, 0 }) + header + Bytes({ 7, 8, 3 }));
    CGlimmerixDoc doc;
    ASSERT_TRUE(doc.DoOpen(m_dir / "empty.glim")) << doc.LastError();
    ASSERT_TRUE(doc.GetGuide());
    EXPECT_EQ(doc.GetGuide()->Targets(), (std::vector<CGuideTarget> { { { 7, 8 }, EPegKind::Yellow } }));
}

// The release before guides must open a picture saved with one, and see exactly its pegs: a child's
// drawing from a guide must still open on a computer that was not updated.
TEST_F(GuideFileTest, ThePreviousReleasesReaderSeesExactlyThePegs)
{
    // Skipped when the build gave no path to the previous release's reader;
    // PREVIOUS_READER_MISSING is printed to say why.
    if (std::string(PREVIOUS_READER).empty())
        GTEST_SKIP() << "the previous release's reader was not built: " << PREVIOUS_READER_MISSING;
    CGlimmerixDoc doc;
    CGuide full;
    {
        std::vector<CGuideTarget> targets;
        // Every seventh cell, with colours cycling through n % 8, spreads a large guide across the
        // whole board.
        for (int n = 0; n < static_cast<int>(kBoardCells); n += 7)
            targets.push_back({ { n % kBoardColumns, n / kBoardColumns }, static_cast<EPegKind>(n % 8) });
        full = CGuide(targets);
    }
    doc.SetGuide(full);
    // A hundred edits, one on every third cell of the first 300; odd cells are clicked and even
    // cells dragged.
    for (int n = 0; n < 300; n += 3)
        doc.EditCell(n % kBoardColumns, n / kBoardColumns, n % 2 ? EKeyForm::Click : EKeyForm::Drag,
            static_cast<EPegKind>(n % 8));
    const fs::path path = m_dir / "guided.glim";
    ASSERT_TRUE(doc.DoSave(path));
    // A file longer than the bare pegs shows that a trailer was written for the old reader to
    // skip.
    ASSERT_GT(fs::file_size(path), WriteToBytes(doc.m_mapPegs).size()) << "the guide was saved";

    // Reading puts each chain in reverse, so the listing follows the file as today's plain reader reads
    // it; the pegs themselves are the document's.
    CMapStringToOb today;
    ReadFromBytes(Read(path), today);
    std::vector<PegAt> saved = Contents(doc.m_mapPegs);
    std::vector<PegAt> read = Contents(today);
    // Chain order differs between the document and a reread map, so both lists are sorted by key
    // before they are compared.
    const auto byKey = [](const PegAt& a, const PegAt& b) { return a.key < b.key; };
    std::sort(saved.begin(), saved.end(), byKey);
    std::sort(read.begin(), read.end(), byKey);
    ASSERT_EQ(read, saved);
    std::ostringstream expected;
    for (const PegAt& p : Contents(today))
        expected << p.key << ' ' << p.type << ' ' << p.x << ' ' << p.y << '\n';
    // Single quotes keep a temporary path that contains spaces in one shell argument.
    const std::string command = std::string(PREVIOUS_READER) + " '" + path.string() + "'";
    // The deleter closes the pipe even when an assertion below returns early.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    ASSERT_TRUE(pipe);
    std::string listed;
    std::array<char, 4096> buffer;
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        listed.append(buffer.data(), n);
    // release hands the pipe to this explicit pclose so it is not closed twice; the old reader
    // must exit with status 0, and its output is shown if it does not.
    EXPECT_EQ(::pclose(pipe.release()), 0) << listed;
    // The old reader's listing must match today's reading of the same file line for line, in the
    // same order.
    EXPECT_EQ(listed, expected.str());
}
