// The cell index beside the peg map.
#include "PegMap.h"

#include "Archive.h"

#include <algorithm>

namespace {

std::uint64_t CellOf(std::int32_t x, std::int32_t y)
{
    // x fills the high 32 bits and y the low ones. Each goes through uint32 first, so x = -1
    // becomes 0xFFFFFFFF and negative pairs stay distinct.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

} // namespace

CPeg* CPegMap::SetAt(std::string_view key, std::unique_ptr<CPeg> peg)
{
    // The old peg's record is found through the old peg's position, so it must go before the map
    // replaces the peg.
    if (m_bIndexBuilt)
        Unindex(key, Lookup(key)); // replacing a value never throws, so this cannot go out of step
    CPeg* const stored = static_cast<CPeg*>(m_map.SetAt(key, std::move(peg)));
    if (m_bIndexBuilt)
        Index(key, stored);
    return stored;
}

CPeg* CPegMap::SetAtBehind(
    std::string_view key, std::unique_ptr<CPeg> peg, std::optional<std::string_view> after)
{
    CPeg* const stored = static_cast<CPeg*>(m_map.SetAtBehind(key, std::move(peg), after));
    if (m_bIndexBuilt)
        Index(key, stored);
    return stored;
}

bool CPegMap::RemoveKey(std::string_view key)
{
    // Unindexing comes before removal because the record is found through the peg's position.
    if (m_bIndexBuilt)
        Unindex(key, Lookup(key));
    return m_map.RemoveKey(key);
}

void CPegMap::RemoveAll()
{
    m_map.RemoveAll();
    ClearIndex();
    // An empty index matches an empty map, so it counts as built.
    m_bIndexBuilt = true;
}

void CPegMap::Load(CArchive& ar)
{
    ClearIndex();
    // Loading indexes nothing. The first RecordsAt builds the index once, so a large picture pays
    // no per-peg cost while it loads.
    m_bIndexBuilt = false;
    m_map.Load(ar, RUNTIME_CLASS(CPeg));
}

void CPegMap::ClearIndex()
{
    for (CRecords& records : m_boardCells)
        records.clear();
    m_cells.clear();
}

void CPegMap::BuildIndex()
{
    // Only pegs off the board cells go into m_cells, so the peg count is an upper bound on its
    // size.
    m_cells.reserve(GetCount());
    m_map.ForEach([this](std::string_view key, CObject& value) { Index(key, &static_cast<CPeg&>(value)); });
    m_bIndexBuilt = true;
}

const CPegMap::CRecords* CPegMap::RecordsAt(std::int32_t x, std::int32_t y)
{
    if (!m_bIndexBuilt)
        BuildIndex();
    // Pixels that map to a board cell use the fixed array; any other pixel is looked up by its
    // exact coordinates.
    if (const std::optional<std::size_t> index = CellIndexAtPixel(x, y))
        return &m_boardCells[*index];
    const auto found = m_cells.find(CellOf(x, y));
    return found != m_cells.end() ? &found->second : nullptr;
}

void CPegMap::Index(std::string_view key, CPeg* peg)
{
    if (!peg)
        return;
    try {
        const std::optional<std::size_t> index = CellIndexAtPixel(peg->m_nX, peg->m_nY);
        // Creating an entry in m_cells can allocate and throw.
        CRecords& records = index ? m_boardCells[*index] : m_cells[CellOf(peg->m_nX, peg->m_nY)];
        records.push_back({ std::string(key), peg });
    } catch (...) {
        // The map has changed already: an index without this record would hide it from edits.
        ClearIndex();
        m_bIndexBuilt = false;
        throw;
    }
}

void CPegMap::Unindex(std::string_view key, const CPeg* peg)
{
    if (!peg)
        return;
    const auto remove = [key](CRecords& records) {
        const auto at
            = std::find_if(records.begin(), records.end(), [&](const CRecord& r) { return r.key == key; });
        if (at != records.end()) {
            *at = std::move(records.back());
            records.pop_back();
        }
    };
    if (const std::optional<std::size_t> index = CellIndexAtPixel(peg->m_nX, peg->m_nY)) {
        remove(m_boardCells[*index]);
        return;
    }
    const auto found = m_cells.find(CellOf(peg->m_nX, peg->m_nY));
    if (found == m_cells.end())
        return;
    remove(found->second);
    // Empty entries are erased so m_cells holds only pixels that have records.
    if (found->second.empty())
        m_cells.erase(found);
}
