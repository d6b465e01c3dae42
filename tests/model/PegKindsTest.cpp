// tests/model/PegKindsTest.cpp — Purple and Clear swap command numbers; a table keyed by command order
// would paint the wrong colour.
#include "PegKinds.h"

#include "Resource.h"

#include <gtest/gtest.h>

struct ToolRow {
    int tool;
    int kind;
    int cursor;
    unsigned command;
    unsigned unlitImage; // of the kind the tool paints
    unsigned litImage;
    const char* colour;
};

TEST(PegKinds, EachToolPaintsItsKindWithItsCommandImagesAndCursor)
{
    const ToolRow rows[] = {
        { 0, 0, 152, 32783, 144, 145, "Red" },
        { 1, 1, 153, 32784, 133, 134, "Blue" },
        { 2, 2, 154, 32785, 137, 138, "Green" },
        { 3, 3, 155, 32786, 146, 147, "Yellow" },
        { 4, 4, 156, 32787, 140, 141, "Orange" },
        { 5, 5, 157, 32788, 130, 131, "Aqua" },
        { 6, 6, 158, 32790, 142, 143, "Purple" },
        { 7, 7, 159, 32789, 135, 136, "Clear" },
        { kToolSelect, -1, 0, 32782, 0, 0, "" },
        { kToolDelete, 8, 160, 32773, 139, 0, "" }, // paints the hole
        { 10, -1, 0, 0, 0, 0, "" },
        { -1, -1, 0, 0, 0, 0, "" },
    };
    for (const ToolRow& r : rows) {
        SCOPED_TRACE(r.tool);
        EXPECT_EQ(ToolToKind(r.tool), r.kind);
        EXPECT_EQ(ToolToCursorId(r.tool), r.cursor);
        EXPECT_EQ(ToolToCommand(r.tool), r.command);
        if (r.command != 0) {
            EXPECT_EQ(CommandToTool(r.command), r.tool);
        }
        if (r.kind >= 0) {
            EXPECT_EQ(KindToUnlitImageId(r.kind), r.unlitImage);
            EXPECT_EQ(KindToLitImageId(r.kind), r.litImage);
            EXPECT_EQ(KindColourWord(r.kind), r.colour);
        }
    }
    EXPECT_EQ(CommandToTool(ID_VIEW_LIGHTS_ON), -1);
    EXPECT_EQ(KindToUnlitImageId(9), 0u);
    EXPECT_EQ(KindToUnlitImageId(-1), 0u);
}
