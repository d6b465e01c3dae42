// Strokes of peg edits that can be taken back and done again; each keeps only the records it changed.
#pragma once

#include "Guide.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CPegMap;

struct CPegState {
    std::int32_t nType = 0;
    std::int32_t nX = 0;
    std::int32_t nY = 0;
    bool operator==(const CPegState&) const = default;
};

// What stood under one key before and after a change, in 32 bytes: a drag records one at every cell. The
// keys are kept in their stroke's text, so a change holds no string of its own and a stroke of them grows
// by a plain copy.
struct CRecordChange {
    std::uint32_t keyAt = 0; // where the key starts in the stroke's text
    std::uint32_t keyLength = 0;
    // For a removal only: the key in front of it in its chain, right after the key in the text. Saved
    // files follow the chains, so undo must put the key back there, not at the front. A recolour keeps
    // its place, and a new key always goes to the front, so redo needs nothing more.
    std::uint32_t prevLength = 0;
    std::int32_t nX = 0, nY = 0; // the record's place, before and after alike
    std::int32_t nTypeBefore = 0, nTypeAfter = 0;
    bool hasBefore = false; // false: the key was absent
    bool hasAfter = false; // false: the key was removed
    bool hasPrev = false; // false: no key in front (the chain's front, or no removal)
    std::optional<CPegState> Before() const;
    std::optional<CPegState> After() const;
};

// The guide a step took away or put in place.
struct CGuideChange {
    std::optional<CGuide> before;
    std::optional<CGuide> after;
};

class CUndoHistory {
public:
    // A point inside the open stroke (or where the next one will begin) that its later changes can be
    // taken back to without ending it.
    struct CMark {
        std::uint64_t stroke = 0; // which stroke: strokes are counted as they open
        std::size_t changes = 0; // how many of its record changes come before the point
        bool operator==(const CMark&) const = default;
    };

    // Adds a change of key to the open stroke, opening one (and dropping what could be redone) when none
    // is open. before and after, when both are given, stand at the same place: a change recolours, adds
    // or removes a record, never moves one. prevInChain: for a removal, as CRecordChange says.
    void Record(std::string_view key, std::optional<CPegState> before, std::optional<CPegState> after,
        std::optional<std::string_view> prevInChain = std::nullopt);
    // A change of the guide, into the open stroke likewise. One per stroke: a second replaces the after.
    void RecordGuide(std::optional<CGuide> before, std::optional<CGuide> after);
    void EndStroke(); // an empty stroke leaves no step
    bool IsStrokeOpen() const { return m_bStrokeOpen; }

    bool CanUndo() const
    {
        return m_nApplied > 0 && !(m_bStrokeOpen && m_nApplied == 1 && m_strokes.back().IsEmpty());
    }
    bool CanRedo() const { return !m_bStrokeOpen && m_nApplied < m_strokes.size(); }

    // Each ends the open stroke first, then puts pegs (and, given guide, the guide) back as they were
    // before (after) the step and adds the top-left pixels of the cells whose records changed to touched,
    // and those of every target of both guides when the step changed the guide. False: nothing to do.
    bool Undo(
        CPegMap& pegs, std::vector<std::pair<int, int>>& touched, std::optional<CGuide>* guide = nullptr);
    bool Redo(
        CPegMap& pegs, std::vector<std::pair<int, int>>& touched, std::optional<CGuide>* guide = nullptr);

    CMark Mark() const;
    // Undoes the open stroke's record changes made since mark and forgets them; the stroke stays open.
    // Adds the cells changed to touched as Undo does. False, with nothing changed, when mark is not in the
    // open stroke (that stroke was ended since, or mark is from another) or lies past its end.
    bool RollBack(const CMark& mark, CPegMap& pegs, std::vector<std::pair<int, int>>& touched);

    void Clear(); // also forgets where the saved picture was
    // The picture as it stands now is the one on disk.
    void MarkSaved() { m_nSaved = static_cast<std::ptrdiff_t>(m_nApplied); }
    // True when the steps applied lead exactly to the saved picture; an open stroke that holds nothing
    // (yet, or any more) is no step.
    bool IsAtSaved() const;

private:
    struct CStroke {
        std::vector<CRecordChange> changes;
        std::string keys; // every change's keys, one after another
        std::optional<CGuideChange> guide;
        bool IsEmpty() const { return changes.empty() && !guide; }
        std::string_view Key(const CRecordChange& change) const;
        std::optional<std::string_view> PrevInChain(const CRecordChange& change) const;
    };
    CStroke& OpenStroke(); // the open stroke, opening one when none is
    std::vector<CStroke> m_strokes; // [0, m_nApplied) done, the rest undone and waiting for redo
    std::size_t m_nApplied = 0;
    bool m_bStrokeOpen = false; // then m_strokes.back() is the open stroke and counts in m_nApplied
    std::ptrdiff_t m_nSaved = -1; // steps applied in the saved picture; -1: none reachable
    std::uint64_t m_nOpened = 0; // strokes opened so far: the open one's number in a CMark
};
