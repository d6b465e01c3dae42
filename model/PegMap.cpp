// The cell index beside the peg map.
#include "PegMap.h"

#include "Archive.h"
#include "Peg.h"

#include <algorithm>

namespace {

const CPeg* AsPeg(const CObject* value)
{
    return static_cast<const CPeg*>(value);
}

} // namespace

CObject* CPegMap::SetAt(std::string_view key, std::unique_ptr<CObject> value)
{
    if (m_bIndexBuilt) {
        Unindex(key, Lookup(key));
        Index(key, value.get());
    }
    CObject* stored = CMapStringToOb::SetAt(key, std::move(value));
    m_nIndexedCount = GetCount();
    return stored;
}

bool CPegMap::RemoveKey(std::string_view key)
{
    if (m_bIndexBuilt)
        Unindex(key, Lookup(key));
    const bool removed = CMapStringToOb::RemoveKey(key);
    m_nIndexedCount = GetCount();
    return removed;
}

void CPegMap::RemoveAll()
{
    CMapStringToOb::RemoveAll();
    m_cells.clear();
    m_bIndexBuilt = true;
    m_nIndexedCount = 0;
}

void CPegMap::Load(CArchive& ar, const CRuntimeClass* pRequired)
{
    m_cells.clear();
    m_bIndexBuilt = false;
    CMapStringToOb::Load(ar, pRequired);
}

void CPegMap::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

std::vector<std::string> CPegMap::KeysAt(std::int32_t x, std::int32_t y)
{
    if (!m_bIndexBuilt || m_nIndexedCount != GetCount())
        Rebuild();
    const auto found = m_cells.find(CellOf(x, y));
    if (found == m_cells.end())
        return {};
    // A record replaced or removed behind this class's back no longer belongs here.
    std::vector<std::string>& keys = found->second;
    std::erase_if(keys, [&](const std::string& key) {
        const CPeg* peg = AsPeg(Lookup(key));
        return !peg || peg->m_nX != x || peg->m_nY != y;
    });
    std::vector<std::string> result = keys;
    if (keys.empty())
        m_cells.erase(found);
    return result;
}

void CPegMap::Index(std::string_view key, const CObject* value)
{
    if (!value)
        return;
    const CPeg* peg = AsPeg(value);
    m_cells[CellOf(peg->m_nX, peg->m_nY)].emplace_back(key);
}

void CPegMap::Unindex(std::string_view key, const CObject* value)
{
    if (!value)
        return;
    const CPeg* peg = AsPeg(value);
    const auto found = m_cells.find(CellOf(peg->m_nX, peg->m_nY));
    if (found == m_cells.end())
        return;
    std::vector<std::string>& keys = found->second;
    if (const auto at = std::find(keys.begin(), keys.end(), key); at != keys.end()) {
        *at = std::move(keys.back());
        keys.pop_back();
    }
    if (keys.empty())
        m_cells.erase(found);
}

void CPegMap::Rebuild()
{
    m_cells.clear();
    m_cells.reserve(GetCount());
    ForEach([this](std::string_view key, CObject& value) { Index(key, &value); });
    m_bIndexBuilt = true;
    m_nIndexedCount = GetCount();
}
