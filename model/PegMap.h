// The document's pegs by key, and beside them which keys hold a peg at each cell position, so an edit
// finds every record of a cell whatever form its key has.
#pragma once

#include "BoardCell.h"
#include "MapStringToOb.h"
#include "Peg.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CArchive;

// Every change of a record goes through this class, so the cell index is always in step: the map itself
// is reachable only read-only. A stored peg's m_nX and m_nY must not change; its kind may.
class CPegMap {
public:
    std::size_t GetCount() const { return m_map.GetCount(); }
    bool IsEmpty() const { return m_map.IsEmpty(); }
    // For drawing and saving, which read the pegs in file order.
    const CMapStringToOb& Map() const { return m_map; }
    operator const CMapStringToOb&() const { return m_map; } // NOLINT(google-explicit-constructor)

    CPeg* Lookup(std::string_view key) const { return static_cast<CPeg*>(m_map.Lookup(key)); }
    // The map's order rules: a new key goes to its chain's front, an existing one keeps its place.
    CPeg* SetAt(std::string_view key, std::unique_ptr<CPeg> peg);
    bool RemoveKey(std::string_view key); // false: nothing was there
    std::optional<std::string_view> ChainPredecessor(std::string_view key) const
    {
        return m_map.ChainPredecessor(key);
    }
    // Puts a removed key back right behind after in its chain (at the front for none).
    CPeg* SetAtBehind(std::string_view key, std::unique_ptr<CPeg> peg, std::optional<std::string_view> after);
    void RemoveAll();

    // Loading replaces every peg; on an error the map is left empty. Every value read is a CPeg.
    void Load(CArchive& ar);
    void Store(CArchive& ar) const { m_map.Store(ar); }

    // visit(std::string_view key, CObject& peg) in file order.
    template <class F> void ForEach(F&& visit) const { m_map.ForEach(std::forward<F>(visit)); }

    // Calls visit(key, peg) for each record whose peg has its top-left pixel at (x, y), in no particular
    // order; visit may change the peg's kind but must not add or remove records. The first call after a
    // load builds the index in one pass; afterwards each call is O(1) in the size of the picture.
    template <class F> void ForEachAt(std::int32_t x, std::int32_t y, F&& visit)
    {
        // A template, not a std::function: an edit's visitor holds more than fits without an allocation.
        if (const CRecords* records = RecordsAt(x, y)) {
            for (const CRecord& r : *records)
                visit(std::string_view(r.key), *r.peg);
        }
    }

    // The same for a cell of the board (IsOnBoard(cell)): a drag edits one at every step, and its table
    // entry is found without going through pixels.
    template <class F> void ForEachInCell(CCell cell, F&& visit)
    {
        assert(IsOnBoard(cell));
        if (!m_bIndexBuilt)
            BuildIndex();
        for (const CRecord& r : m_boardCells[CellIndexOf(cell)])
            visit(std::string_view(r.key), *r.peg);
    }

private:
    struct CRecord {
        std::string key;
        CPeg* peg;
    };
    using CRecords = std::vector<CRecord>;
    const CRecords* RecordsAt(std::int32_t x, std::int32_t y); // nullptr: none there
    void BuildIndex(); // in one pass over the map, the first time a cell is visited after a load
    void Index(std::string_view key, CPeg* peg);
    void Unindex(std::string_view key, const CPeg* peg);
    void ClearIndex();

    CMapStringToOb m_map;
    // The cell index, in two parts. The board's holes, by CellIndexOf: every edit and every repaint of a
    // cell looks there, and a table finds the records without hashing.
    std::array<CRecords, kBoardCells> m_boardCells;
    // Any other position, which only a file's peg stands at (beyond the board, between the holes).
    std::unordered_map<std::uint64_t, CRecords> m_cells;
    // Left unbuilt by a load, so opening a picture of a million pegs does not pay for it; the first
    // visit of a cell builds it.
    bool m_bIndexBuilt = true;
};
