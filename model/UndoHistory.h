// Strokes of peg edits that can be taken back and done again; each keeps only the records it changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CPegMap;

struct CPegState {
    std::int32_t nType = 0;
    std::int32_t nX = 0;
    std::int32_t nY = 0;
    bool operator==(const CPegState&) const = default;
};

// What stood under one key before and after a change.
struct CRecordChange {
    std::string key;
    std::optional<CPegState> before; // none: the key was absent
    std::optional<CPegState> after; // none: the key was removed
    // For a removal only: the key in front of it in its chain, none when it was the chain's front. Saved
    // files follow the chains, so undo must put the key back there, not at the front. A recolour keeps
    // its place, and a new key always goes to the front, so redo needs nothing more.
    std::optional<std::string> prevInChain;
};

class CUndoHistory {
public:
    // Adds to the open stroke, opening one (and dropping what could be redone) when none is open.
    void Record(CRecordChange change);
    void EndStroke(); // an empty stroke leaves no step
    bool IsStrokeOpen() const { return m_bStrokeOpen; }

    bool CanUndo() const { return m_nApplied > 0 || (m_bStrokeOpen && !m_strokes.back().empty()); }
    bool CanRedo() const { return !m_bStrokeOpen && m_nApplied < m_strokes.size(); }

    // Each ends the open stroke first, then puts pegs back as they were before (after) the step and
    // adds the top-left pixels of the cells whose records changed to touched. False: nothing to do.
    bool Undo(CPegMap& pegs, std::vector<std::pair<int, int>>& touched);
    bool Redo(CPegMap& pegs, std::vector<std::pair<int, int>>& touched);

    void Clear(); // also forgets where the saved picture was
    // The picture as it stands now is the one on disk.
    void MarkSaved() { m_nSaved = static_cast<std::ptrdiff_t>(m_nApplied); }
    // True when the steps applied lead exactly to the saved picture.
    bool IsAtSaved() const { return !m_bStrokeOpen && m_nSaved == static_cast<std::ptrdiff_t>(m_nApplied); }

private:
    using CStroke = std::vector<CRecordChange>;
    std::vector<CStroke> m_strokes; // [0, m_nApplied) done, the rest undone and waiting for redo
    std::size_t m_nApplied = 0;
    bool m_bStrokeOpen = false; // then m_strokes.back() is the open stroke and counts in m_nApplied
    std::ptrdiff_t m_nSaved = -1; // steps applied in the saved picture; -1: none reachable
};
