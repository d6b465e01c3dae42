// tests/model/PegKindsTest.cpp — Purple and Clear swap command numbers; a table keyed by command order
// would paint the wrong colour, and a tool found by the wrong command picks the wrong peg.
#include "PegKinds.h"

#include "Resource.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

struct ToolCase {
    ETool tool;
    std::optional<EPegKind> kind;
    unsigned command;
    std::string_view art;
    std::string_view cursor;
    std::string_view colour;
};

} // namespace

TEST(PegKinds, EachToolPaintsItsKindWithItsCommandArtCursorAndColourWord)
{
    const ToolCase cases[] = {
        { ETool::Red, EPegKind::Red, 32783, "red", "peg_red", "Red" },
        { ETool::Blue, EPegKind::Blue, 32784, "blue", "peg_blue", "Blue" },
        { ETool::Green, EPegKind::Green, 32785, "green", "peg_green", "Green" },
        { ETool::Yellow, EPegKind::Yellow, 32786, "yellow", "peg_yellow", "Yellow" },
        { ETool::Orange, EPegKind::Orange, 32787, "orange", "peg_orange", "Orange" },
        { ETool::Aqua, EPegKind::Aqua, 32788, "aqua", "peg_aqua", "Aqua" },
        { ETool::Purple, EPegKind::Purple, 32790, "purple", "peg_purple", "Purple" },
        { ETool::Clear, EPegKind::Clear, 32789, "clear", "peg_clear", "Clear" },
        { ETool::Select, std::nullopt, 32782, "", "", "" }, // changes nothing, keeps the arrow
        { ETool::Delete, EPegKind::Hole, 32773, "", "delete", "" }, // paints the hole
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tool));
        const CToolRow* row = FindTool(c.tool);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, c.kind);
        EXPECT_EQ(row->command, c.command);
        EXPECT_EQ(row->art, c.art);
        EXPECT_EQ(row->cursor, c.cursor);
        EXPECT_EQ(row->colour, c.colour);
        EXPECT_EQ(FindToolForCommand(c.command), row);
        if (c.kind && IsColour(*c.kind))
            EXPECT_EQ(FindColour(*c.kind), row);
    }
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
    for (std::size_t i = 0; i < kColourCount; ++i)
        EXPECT_EQ(bar[i].tool, static_cast<ETool>(i)) << i;
    EXPECT_EQ(bar[8].tool, ETool::Delete);
}
