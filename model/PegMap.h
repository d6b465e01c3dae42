// The document's pegs by key, and beside them which keys hold a peg at each cell position, so an edit
// finds every record of a cell whatever form its key has.
#pragma once

#include "MapStringToOb.h"
#include "Peg.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CPegMap : public CMapStringToOb {
public:
    CPegMap() = default;
    ~CPegMap() override = default;
    CPegMap(CPegMap&&) noexcept = default;
    CPegMap& operator=(CPegMap&&) noexcept = default;

    // These hide the base's changes so that each one keeps the cell index in step. Values must be CPeg.
    // A change made through a CMapStringToOb& is noticed when it alters the count or replaces or removes
    // a record of the cell asked for; the index is then rebuilt. Others stay unseen: use this type.
    CObject* SetAt(std::string_view key, std::unique_ptr<CObject> value);
    bool RemoveKey(std::string_view key);
    CObject* SetAtBehind(
        std::string_view key, std::unique_ptr<CObject> value, std::optional<std::string_view> after);
    void RemoveAll();
    void Load(CArchive& ar, const CRuntimeClass* pRequired = nullptr);
    void Serialize(CArchive& ar) override;

    // Calls visit(key, peg) for each record whose peg has its top-left pixel at (x, y), in no particular
    // order; visit may change the peg's kind but must not add or remove records. The first call after a
    // load builds the index in one pass; afterwards each call is O(1) in the size of the picture.
    template <class F> void ForEachAt(std::int32_t x, std::int32_t y, F&& visit)
    {
        // A template, not a std::function: an edit's visitor holds more than fits without an allocation.
        if (const std::vector<CRecord>* records = RecordsAt(x, y)) {
            for (const CRecord& r : *records)
                visit(std::string_view(r.key), static_cast<CPeg&>(*r.value));
        }
    }

private:
    static std::uint64_t CellOf(std::int32_t x, std::int32_t y)
    {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32)
            | static_cast<std::uint32_t>(y);
    }
    struct CRecord;
    const std::vector<CRecord>* RecordsAt(std::int32_t x, std::int32_t y); // nullptr: none there
    void Index(std::string_view key, CObject* value);
    void Unindex(std::string_view key, const CObject* value);
    void Rebuild();

    // Left unbuilt by a load, so opening a picture of a million pegs does not pay for it; the first edit
    // builds it.
    struct CRecord {
        std::string key;
        CObject* value; // what the map held under key when indexed; a mismatch means it changed
    };
    std::unordered_map<std::uint64_t, std::vector<CRecord>> m_cells;
    bool m_bIndexBuilt = true;
    std::size_t m_nIndexedCount = 0; // GetCount() as the index last saw it
};
