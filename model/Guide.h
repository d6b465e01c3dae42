// A guide picture to follow: which colour of peg goes into which hole.
#pragma once

#include "BoardCell.h"
#include "PegKinds.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CMapStringToOb;

struct CGuideTarget {
    CCell cell;
    EPegKind kind = EPegKind::Red; // always a colour
    bool operator==(const CGuideTarget&) const = default;
};

class CGuide {
public:
    CGuide();
    // Targets off the board or of a kind that is no colour are dropped; of two targets for one cell the
    // later one counts.
    explicit CGuide(const std::vector<CGuideTarget>& targets);
    // The pegs of a picture as targets: each cell with the kind a redraw shows there (the record
    // enumerated last), pegs off the cell grid or of kinds without images left out.
    static CGuide FromPicture(const CMapStringToOb& pegs);

    // Row by row from the top left, one per cell.
    const std::vector<CGuideTarget>& Targets() const { return m_targets; }
    bool IsEmpty() const { return m_targets.empty(); }
    std::optional<EPegKind> KindAt(CCell cell) const; // none: no target there, or off the board
    bool operator==(const CGuide& other) const { return m_targets == other.m_targets; }

private:
    std::vector<CGuideTarget> m_targets;
    std::array<std::int8_t, kBoardCells> m_kindAt; // -1: no target
};
