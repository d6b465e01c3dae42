// Guide targets, kept both as a list (for saving and drawing) and by cell (for the rings after each edit).
#include "Guide.h"

#include "MapStringToOb.h"
#include "Peg.h"

#include <algorithm>

CGuide::CGuide()
{
    // -1 marks a cell with no target, since kinds are kept as small integers and every colour is 0
    // or more.
    m_kindAt.fill(-1);
}

CGuide::CGuide(const std::vector<CGuideTarget>& targets)
    : CGuide()
{
    // A later target for the same cell overwrites the earlier one, so the last one counts.
    for (const CGuideTarget& t : targets) {
        if (IsOnBoard(t.cell) && IsColour(t.kind))
            m_kindAt[CellIndexOf(t.cell)] = static_cast<std::int8_t>(t.kind);
    }
    // The list is rebuilt from the cell array rather than copied from the input. Duplicates
    // therefore collapse to one target, and the order is always row by row, which is what lets
    // operator== compare lists.
    for (int row = 0; row < kBoardRows; ++row) {
        for (int col = 0; col < kBoardColumns; ++col) {
            if (const std::optional<EPegKind> kind = KindAt({ col, row }))
                m_targets.push_back({ { col, row }, *kind });
        }
    }
}

CGuide CGuide::FromPicture(const CMapStringToOb& pegs)
{
    std::vector<CGuideTarget> targets;
    pegs.ForEach([&](std::string_view, CObject& value) {
        const auto& peg = static_cast<const CPeg&>(value);
        // Pegs not on a cell corner are skipped. A peg at x = 3 * kCellSize becomes column 3.
        // Kinds without images are dropped by the constructor.
        if (peg.m_nX % kCellSize == 0 && peg.m_nY % kCellSize == 0)
            targets.push_back({ { peg.m_nX / kCellSize, peg.m_nY / kCellSize }, peg.GetKind() });
    });
    return CGuide(targets);
}

std::optional<EPegKind> CGuide::KindAt(CCell cell) const
{
    // Checking the board first keeps CellIndexOf from indexing outside m_kindAt.
    if (!IsOnBoard(cell) || m_kindAt[CellIndexOf(cell)] < 0)
        return std::nullopt;
    return static_cast<EPegKind>(m_kindAt[CellIndexOf(cell)]);
}
