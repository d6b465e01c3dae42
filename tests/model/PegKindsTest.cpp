// tests/model/PegKindsTest.cpp — Purple and Clear swap command numbers; a table keyed by command order
// would paint the wrong colour, and a tool found by the wrong command picks the wrong peg.
#include "PegKinds.h"

#include "Resource.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>

namespace {

// What each command does, by the identifiers the menus and keys send.
struct CommandCase {
    unsigned command;
    ETool tool;
    std::optional<EPegKind> kind;
};

} // namespace

TEST(PegKinds, EachCommandPicksItsToolAndThatToolPaintsItsKind)
{
    const CommandCase cases[] = {
        { ID_PEG_RED, ETool::Red, EPegKind::Red }, { ID_PEG_BLUE, ETool::Blue, EPegKind::Blue },
        { ID_PEG_GREEN, ETool::Green, EPegKind::Green }, { ID_PEG_YELLOW, ETool::Yellow, EPegKind::Yellow },
        { ID_PEG_ORANGE, ETool::Orange, EPegKind::Orange }, { ID_PEG_AQUA, ETool::Aqua, EPegKind::Aqua },
        { ID_PEG_PURPLE, ETool::Purple, EPegKind::Purple }, // the higher number of the two
        { ID_PEG_CLEAR, ETool::Clear, EPegKind::Clear },
        { ID_TOOL_SELECT, ETool::Select, std::nullopt }, // changes nothing
        { ID_TOOL_DELETE, ETool::Delete, EPegKind::Hole }, // paints the hole
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.command);
        const CToolRow* row = FindToolForCommand(c.command);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->tool, c.tool);
        EXPECT_EQ(row->kind, c.kind);
        EXPECT_EQ(FindTool(c.tool), row);
        // The colour a drawn cell is looked up by leads back to the same tool.
        if (c.kind && IsColour(*c.kind)) {
            EXPECT_EQ(FindColour(*c.kind), row);
        }
    }
}

TEST(PegKinds, ColoursKeepTheNumbersFilesHoldAndEachHasItsOwnArtCursorAndName)
{
    std::set<std::string_view> art, cursors, names;
    for (std::size_t k = 0; k < kColourCount; ++k) {
        SCOPED_TRACE(k);
        const EPegKind kind = static_cast<EPegKind>(k);
        ASSERT_TRUE(IsColour(kind));
        const CToolRow* row = FindColour(kind);
        ASSERT_NE(row, nullptr);
        // A file stores the kind's number; the tool of the same number must paint it.
        EXPECT_EQ(static_cast<std::size_t>(row->tool), k);
        EXPECT_TRUE(art.insert(row->art).second) << row->art;
        EXPECT_TRUE(cursors.insert(row->cursor).second) << row->cursor;
        EXPECT_TRUE(names.insert(KindName(kind)).second) << KindName(kind);
        EXPECT_FALSE(row->art.empty());
        EXPECT_FALSE(KindName(kind).empty());
    }
    // Delete has a cursor and a button but no peg image; Select keeps the arrow and has no button.
    EXPECT_TRUE(FindTool(ETool::Delete)->art.empty());
    EXPECT_TRUE(cursors.insert(FindTool(ETool::Delete)->cursor).second);
    EXPECT_TRUE(FindTool(ETool::Select)->cursor.empty());
}

TEST(PegKinds, TheHoleAndKindsWithoutImagesAreNamedAsTheHole)
{
    const std::string_view hole = KindName(EPegKind::Hole);
    EXPECT_FALSE(hole.empty());
    for (std::size_t k = 0; k < kColourCount; ++k)
        EXPECT_NE(KindName(static_cast<EPegKind>(k)), hole) << k;
    for (int kind : { -1, 9, 1000 })
        EXPECT_EQ(KindName(static_cast<EPegKind>(kind)), hole) << kind;
}

TEST(PegKinds, ValuesOutsideTheTableFindNothing)
{
    for (unsigned id : { ID_VIEW_LIGHTS_ON, ID_FILE_SAVE, 0u })
        EXPECT_EQ(FindToolForCommand(id), nullptr) << id;
    for (int tool : { -1, 10 })
        EXPECT_EQ(FindTool(static_cast<ETool>(tool)), nullptr) << tool;
    // A file may hold any number as a kind; the hole and such numbers have no colour row.
    for (int kind : { -1, 8, 9, 1000 }) {
        EXPECT_FALSE(IsColour(static_cast<EPegKind>(kind))) << kind;
        EXPECT_EQ(FindColour(static_cast<EPegKind>(kind)), nullptr) << kind;
    }
}

TEST(PegKinds, TheColourBarIsTheColoursInKindOrderThenDelete)
{
    const auto bar = ColourBarTools();
    ASSERT_EQ(bar.size(), 9u);
    ASSERT_EQ(bar.size(), kColourBarToolCount);
    for (std::size_t i = 0; i < kColourCount; ++i)
        EXPECT_EQ(bar[i].tool, static_cast<ETool>(i)) << i;
    EXPECT_EQ(bar[8].tool, ETool::Delete);
}
