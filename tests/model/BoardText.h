// The board as text for the drawing-tool tests: one character per hole, '.' empty, "RBGYOAPC" the colours.
#pragma once

#include "GlimmerixDoc.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kColourLetters = "RBGYOAPC";

inline EPegKind KindOfLetter(char letter)
{
    return static_cast<EPegKind>(kColourLetters.find(letter));
}

// Draws rows from the top-left hole, as clicks outside the undo history: the picture a case starts from.
inline void Draw(CGlimmerixDoc& doc, const std::vector<std::string>& rows)
{
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t col = 0; col < rows[row].size(); ++col) {
            if (rows[row][col] != '.')
                doc.EditCell(static_cast<int>(col), static_cast<int>(row), EKeyForm::Click,
                    KindOfLetter(rows[row][col]));
        }
    }
    doc.ClearHistory();
    doc.SetModifiedFlag(false);
}

// The first width columns of the first height rows as a redraw shows them.
inline std::vector<std::string> Shown(CGlimmerixDoc& doc, int width = kBoardColumns, int height = kBoardRows)
{
    std::vector<std::string> rows;
    for (int row = 0; row < height; ++row) {
        std::string line;
        for (int col = 0; col < width; ++col) {
            const EPegKind kind = doc.ShownKindAt(col * kCellSize, row * kCellSize);
            line.push_back(IsColour(kind) ? kColourLetters[static_cast<std::size_t>(kind)] : '.');
        }
        rows.push_back(line);
    }
    return rows;
}

// The cells holding a peg.
inline std::set<CCell> PegCells(CGlimmerixDoc& doc)
{
    std::set<CCell> cells;
    for (int row = 0; row < kBoardRows; ++row) {
        for (int col = 0; col < kBoardColumns; ++col) {
            if (doc.ShownKindAt(col * kCellSize, row * kCellSize) != EPegKind::Hole)
                cells.insert({ col, row });
        }
    }
    return cells;
}

inline std::ostream& operator<<(std::ostream& os, const CCell& c)
{
    return os << '(' << c.col << ',' << c.row << ')';
}

// Tells which cells each kHintCells update named, in order.
class CCellsHintRecorder : public IDocumentView {
public:
    std::vector<std::vector<std::pair<int, int>>> cellUpdates;
    int wholeUpdates = 0;
    void OnDocumentUpdate(CView*, long lHint, CObject* pHint) override
    {
        if (lHint == kHintCells && pHint)
            cellUpdates.push_back(static_cast<CCellsHint*>(pHint)->m_cells);
        else
            ++wholeUpdates;
    }
};
