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

CObject* CPegMap::SetAtBehind(
    std::string_view key, std::unique_ptr<CObject> value, std::optional<std::string_view> after)
{
    if (m_bIndexBuilt)
        Index(key, value.get());
    CObject* stored = CMapStringToOb::SetAtBehind(key, std::move(value), after);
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

const std::vector<CPegMap::CRecord>* CPegMap::RecordsAt(std::int32_t x, std::int32_t y)
{
    if (!m_bIndexBuilt || m_nIndexedCount != GetCount())
        Rebuild();
    auto found = m_cells.find(CellOf(x, y));
    if (found == m_cells.end())
        return nullptr;
    // A record replaced or removed behind this class's back means others may have come the same way,
    // unseen: only a fresh index can be trusted then.
    const auto stale = [&](const CRecord& r) {
        const CObject* value = Lookup(r.key);
        return value != r.value || AsPeg(value)->m_nX != x || AsPeg(value)->m_nY != y;
    };
    if (std::any_of(found->second.begin(), found->second.end(), stale)) {
        Rebuild();
        found = m_cells.find(CellOf(x, y));
        if (found == m_cells.end())
            return nullptr;
    }
    return &found->second;
}

void CPegMap::Index(std::string_view key, CObject* value)
{
    if (!value)
        return;
    const CPeg* peg = AsPeg(value);
    m_cells[CellOf(peg->m_nX, peg->m_nY)].push_back({ std::string(key), value });
}

void CPegMap::Unindex(std::string_view key, const CObject* value)
{
    if (!value)
        return;
    const CPeg* peg = AsPeg(value);
    const auto found = m_cells.find(CellOf(peg->m_nX, peg->m_nY));
    if (found == m_cells.end())
        return;
    std::vector<CRecord>& records = found->second;
    const auto at
        = std::find_if(records.begin(), records.end(), [&](const CRecord& r) { return r.key == key; });
    if (at != records.end()) {
        *at = std::move(records.back());
        records.pop_back();
    }
    if (records.empty())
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
