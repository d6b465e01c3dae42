// The peg-kind and tool tables; every identifier value comes from Resource.h.
#include "PegKinds.h"

#include "Resource.h"

#include <array>

namespace {

struct KindRow {
    std::string_view colour;
    unsigned command;
    unsigned unlitImage;
    unsigned litImage;
    unsigned cursor;
};

// Kind order, which is not command order: Purple (32790) comes before Clear (32789).
constexpr std::array<KindRow, kPegColourCount> kKinds { {
    { "Red", ID_PEG_RED, IDB_PEG_RED, IDB_LIT_RED, IDC_PEG_RED },
    { "Blue", ID_PEG_BLUE, IDB_PEG_BLUE, IDB_LIT_BLUE, IDC_PEG_BLUE },
    { "Green", ID_PEG_GREEN, IDB_PEG_GREEN, IDB_LIT_GREEN, IDC_PEG_GREEN },
    { "Yellow", ID_PEG_YELLOW, IDB_PEG_YELLOW, IDB_LIT_YELLOW, IDC_PEG_YELLOW },
    { "Orange", ID_PEG_ORANGE, IDB_PEG_ORANGE, IDB_LIT_ORANGE, IDC_PEG_ORANGE },
    { "Aqua", ID_PEG_AQUA, IDB_PEG_AQUA, IDB_LIT_AQUA, IDC_PEG_AQUA },
    { "Purple", ID_PEG_PURPLE, IDB_PEG_PURPLE, IDB_LIT_PURPLE, IDC_PEG_PURPLE },
    { "Clear", ID_PEG_CLEAR, IDB_PEG_CLEAR, IDB_LIT_CLEAR, IDC_PEG_CLEAR },
} };

bool IsColour(int n)
{
    return n >= 0 && n < kPegColourCount;
}

} // namespace

int ToolToKind(int tool)
{
    if (IsColour(tool))
        return tool;
    return tool == kToolDelete ? kKindHole : -1;
}

int ToolToCursorId(int tool)
{
    if (IsColour(tool))
        return static_cast<int>(kKinds[static_cast<std::size_t>(tool)].cursor);
    return tool == kToolDelete ? static_cast<int>(IDC_DELETE) : 0;
}

unsigned KindToUnlitImageId(int kind)
{
    if (IsColour(kind))
        return kKinds[static_cast<std::size_t>(kind)].unlitImage;
    return kind == kKindHole ? IDB_HOLE : 0;
}

unsigned KindToLitImageId(int kind)
{
    return IsColour(kind) ? kKinds[static_cast<std::size_t>(kind)].litImage : 0;
}

int CommandToTool(unsigned id)
{
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        if (kKinds[k].command == id)
            return static_cast<int>(k);
    }
    if (id == ID_TOOL_SELECT)
        return kToolSelect;
    return id == ID_TOOL_DELETE ? kToolDelete : -1;
}

unsigned ToolToCommand(int tool)
{
    if (IsColour(tool))
        return kKinds[static_cast<std::size_t>(tool)].command;
    if (tool == kToolSelect)
        return ID_TOOL_SELECT;
    return tool == kToolDelete ? ID_TOOL_DELETE : 0;
}

std::string_view KindColourWord(int kind)
{
    return IsColour(kind) ? kKinds[static_cast<std::size_t>(kind)].colour : std::string_view {};
}
