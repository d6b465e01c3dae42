// Lookups into the tool table.
#include "PegKinds.h"

#include <algorithm>

// FindColour and the files' kind numbers rely on it.
static_assert([] {
    for (std::size_t k = 0; k < kColourCount; ++k)
        if (kToolTable[k].tool != static_cast<ETool>(k) || kToolTable[k].kind != static_cast<EPegKind>(k))
            return false;
    return true;
}());
// ColourBarTools relies on it: the colours, then Delete.
static_assert(kToolTable[kColourCount].tool == ETool::Delete);

const CToolRow* FindTool(ETool tool)
{
    const auto* row = std::find_if(
        kToolTable.begin(), kToolTable.end(), [tool](const CToolRow& r) { return r.tool == tool; });
    return row == kToolTable.end() ? nullptr : row;
}

const CToolRow* FindToolForCommand(unsigned nID)
{
    const auto* row = std::find_if(
        kToolTable.begin(), kToolTable.end(), [nID](const CToolRow& r) { return r.command == nID; });
    return row == kToolTable.end() ? nullptr : row;
}

std::string_view KindName(EPegKind kind)
{
    const CToolRow* row = IsColour(kind) ? FindColour(kind) : FindTool(ETool::Delete);
    return row->name;
}

const CToolRow* FindColour(EPegKind kind)
{
    // The colour rows stand first, in kind order.
    return IsColour(kind) ? &kToolTable[static_cast<std::size_t>(kind)] : nullptr;
}
