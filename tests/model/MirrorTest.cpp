// tests/model/MirrorTest.cpp — a tool that edits cells past the mirror leaves half a picture; an image
// recorded as a step of its own needs two undos; an image the views are not told of is never painted.
#include "BoardText.h"
#include "LetterTyping.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Tool {
    const char* name;
    std::vector<std::string> before; // the picture the tool works on
    std::function<void(CGlimmerixDoc&)> use;
};

const std::vector<std::string> kFullBoard(kBoardRows, std::string(kBoardColumns, 'G'));
// Full, with a red wall around the top-left corner, so no centre line halves the area inside it.
const std::vector<std::string> kWalledBoard = [] {
    std::vector<std::string> rows = kFullBoard;
    for (int row = 0; row < 10; ++row)
        rows[row][5] = 'R';
    rows[10].replace(0, 6, "RRRRRR");
    return rows;
}();

const Tool kTools[] = {
    { "Click", {}, [](CGlimmerixDoc& d) { d.EditCell(3, 4, EKeyForm::Click, EPegKind::Red); } },
    { "DragLine", {},
        [](CGlimmerixDoc& d) {
            d.EditCell(2, 2, EKeyForm::Drag, EPegKind::Blue);
            d.EditLine(2, 2, 9, 6, EPegKind::Blue, [](int, int, const CPegEdit&) {});
            d.EndStroke();
        } },
    { "Fill", { "YYYYY", "Y...Y", "YYYYY" }, [](CGlimmerixDoc& d) { d.Fill(2, 1, EPegKind::Aqua); } },
    { "Ellipse", {},
        [](CGlimmerixDoc& d) {
            d.PlaceShape(EShape::Ellipse, { 1, 2 }, { 12, 9 }, false, EPegKind::Orange);
        } },
    { "Letters", {},
        [](CGlimmerixDoc& d) {
            CLetterTyping word(d, { 1, 1 }, EPegKind::Purple);
            word.Type("Hi!");
        } },
    { "RedXClick", kFullBoard, [](CGlimmerixDoc& d) { d.EditCell(5, 6, EKeyForm::Click, EPegKind::Hole); } },
    { "RedXFill", kWalledBoard, [](CGlimmerixDoc& d) { d.Fill(0, 0, EPegKind::Hole); } },
};

std::set<CCell> Differences(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::set<CCell> cells;
    for (int row = 0; row < kBoardRows; ++row) {
        for (int col = 0; col < kBoardColumns; ++col) {
            if (a[row][col] != b[row][col])
                cells.insert({ col, row });
        }
    }
    return cells;
}

} // namespace

class MirrorTest : public ::testing::TestWithParam<std::tuple<EMirror, int>> { };

namespace {

std::string CaseName(const ::testing::TestParamInfo<MirrorTest::ParamType>& info)
{
    static const char* const kModes[] = { "Off", "LeftRight", "TopBottom", "FourWays" };
    return std::string(kModes[static_cast<int>(std::get<0>(info.param))]) + "_"
        + kTools[std::get<1>(info.param)].name;
}

} // namespace

TEST_P(MirrorTest, EveryToolRepeatsItsEditAtTheImagesInTheSameStep)
{
    const auto [mode, toolIndex] = GetParam();
    const Tool& tool = kTools[toolIndex];
    CGlimmerixDoc doc;
    Draw(doc, tool.before);
    doc.m_nMirror = mode;
    const std::vector<std::string> before = Shown(doc);

    tool.use(doc);
    const std::set<CCell> changed = Differences(before, Shown(doc));
    ASSERT_FALSE(changed.empty());
    std::size_t withImageElsewhere = 0;
    for (const CCell& cell : changed) {
        std::array<CCell, 4> images;
        const std::size_t count = MirrorImages(mode, cell, images);
        for (std::size_t i = 1; i < count; ++i)
            EXPECT_TRUE(changed.count(images[i])) << cell << "'s image " << images[i] << " was left alone";
        std::array<CCell, 4> all;
        MirrorImages(EMirror::FourWays, cell, all);
        for (std::size_t i = 1; i < 4; ++i)
            withImageElsewhere += changed.count(all[i]);
    }
    if (mode == EMirror::Off) {
        EXPECT_EQ(withImageElsewhere, 0u) << "mirror off, yet the edit was repeated";
    }

    std::vector<std::pair<int, int>> touched;
    ASSERT_TRUE(doc.Undo(touched));
    EXPECT_EQ(Shown(doc), before) << "one undo takes back both halves";
    EXPECT_FALSE(doc.CanUndo());
}

INSTANTIATE_TEST_SUITE_P(ModesAndTools, MirrorTest,
    ::testing::Combine(
        ::testing::Values(EMirror::Off, EMirror::LeftRight, EMirror::TopBottom, EMirror::FourWays),
        ::testing::Range(0, static_cast<int>(std::size(kTools)))),
    CaseName);

TEST(MirrorImages, FollowTheBoardsCentreLines)
{
    std::array<CCell, 4> images;
    ASSERT_EQ(MirrorImages(EMirror::FourWays, { 0, 0 }, images), 4u);
    EXPECT_EQ(images, (std::array<CCell, 4> { { { 0, 0 }, { 39, 0 }, { 0, 29 }, { 39, 29 } } }));
    ASSERT_EQ(MirrorImages(EMirror::LeftRight, { 19, 7 }, images), 2u);
    EXPECT_EQ(images[1], (CCell { 20, 7 })) << "the two middle columns are each other's images";
    ASSERT_EQ(MirrorImages(EMirror::TopBottom, { 19, 14 }, images), 2u);
    EXPECT_EQ(images[1], (CCell { 19, 15 }));
    EXPECT_EQ(MirrorImages(EMirror::Off, { 5, 5 }, images), 1u);
}

// The view paints the cell it clicked; the images only the document knows of.
TEST(MirrorViews, AreToldOfTheImagesOfAClickButNotOfTheClickedCell)
{
    CGlimmerixDoc doc;
    doc.m_nMirror = EMirror::FourWays;
    CCellsHintRecorder view;
    doc.AddView(&view);
    const CPegEdit edit = doc.EditCell(3, 4, EKeyForm::Click, EPegKind::Red);
    EXPECT_TRUE(edit.changed);
    ASSERT_EQ(view.cellUpdates.size(), 1u);
    EXPECT_EQ(view.cellUpdates[0],
        (std::vector<std::pair<int, int>> {
            { 36 * 16, 4 * 16 }, { 3 * 16, 25 * 16 }, { 36 * 16, 25 * 16 } }));

    // A red X on an empty hole whose image holds a peg: the hole itself is unchanged, the image is not.
    doc.m_nMirror = EMirror::Off;
    doc.EditCell(3, 4, EKeyForm::Click, EPegKind::Hole);
    doc.EditCell(36, 25, EKeyForm::Click, EPegKind::Hole);
    doc.EditCell(3, 25, EKeyForm::Click, EPegKind::Hole);
    doc.m_nMirror = EMirror::LeftRight;
    view.cellUpdates.clear();
    ASSERT_EQ(doc.m_mapPegs.GetCount(), 1u);
    EXPECT_FALSE(doc.EditCell(3, 4, EKeyForm::Click, EPegKind::Hole).changed);
    EXPECT_EQ(view.cellUpdates, (std::vector<std::vector<std::pair<int, int>>> { { { 36 * 16, 4 * 16 } } }));
    EXPECT_TRUE(doc.m_mapPegs.IsEmpty());
    doc.RemoveView(&view);
}

// A line across the middle meets its own image: each cell once, or undo would hold it twice.
TEST(MirrorSymmetricShape, EditsEachCellOnce)
{
    CGlimmerixDoc doc;
    doc.m_nMirror = EMirror::LeftRight;
    EXPECT_EQ(doc.PlaceShape(EShape::Line, { 10, 3 }, { 29, 3 }, false, EPegKind::Red), 20u);
    std::vector<std::pair<int, int>> touched;
    ASSERT_TRUE(doc.Undo(touched));
    EXPECT_EQ(touched.size(), 20u) << "each of the 20 cells was recorded once";
}
