// The string-keyed map through an archive: entries in chain order, each key followed by its object.
#include "MapStringToOb.h"

#include "Archive.h"
#include "FileErrors.h"
#include "KeyHash.h"

#include <algorithm>
#include <array>
#include <stdexcept>

void CMapStringToOb::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

void CMapStringToOb::Store(CArchive& ar) const
{
    if (m_nCount > 0xFFFFFFFFu)
        throw std::length_error("too many entries for the archive");
    ar.WriteCount(static_cast<std::uint32_t>(m_nCount));
    for (const std::uint32_t front : m_chains) {
        for (std::uint32_t n = front; n != kNone; n = At(n).nNext) {
            const CAssoc& p = At(n);
            // A null would be written as a form the loader refuses: fail the save, not the next open.
            if (!p.value)
                throw std::logic_error("null value in a map being stored");
            ar.WriteString(p.key);
            ar.WriteObject(*p.value);
        }
    }
}

void CMapStringToOb::Load(CArchive& ar, const CRuntimeClass* pRequired)
{
    RemoveAll();
    try {
        const std::uint32_t count = ar.ReadCount();
        // Smallest entry: a one-byte key length and a two-byte tag. A count the file cannot hold is
        // refused before anything is sized from it.
        constexpr std::uint64_t kMinEntryBytes = 3;
        if (count > ar.BytesLeft() / kMinEntryBytes)
            throw CFileFormatError();
        if (count == 0)
            return;
        // Sized for what the file can hold, so that the index is not made anew while it fills; a count
        // a short file cannot fill reserves no more than entries of a typical size would use.
        constexpr std::uint64_t kTypicalEntryBytes = 16;
        GrowIndexFor(static_cast<std::size_t>(
            std::clamp<std::uint64_t>(ar.BytesLeft() / kTypicalEntryBytes, 1, count)));

        // Each key goes in a few keys behind reading, and its index slot is fetched when it is read: a
        // large index is beyond the caches, and this takes a million-key load from about 17 times the
        // bare walk over the file to about 7 (100,000 keys: 21 to 15).
        constexpr std::uint32_t kBehind = 16;
        struct CPending {
            std::string key;
            std::uint32_t hash = 0;
            std::unique_ptr<CObject> value;
        };
        std::array<CPending, kBehind> pending;
        const auto insert
            = [this](CPending& p) { Insert(std::move(p.key), p.hash, std::move(p.value), kNone); };
        std::string spill;
        for (std::uint32_t i = 0; i < count; ++i) {
            CPending& p = pending[i % kBehind];
            if (i >= kBehind)
                insert(p);
            p.key.assign(ar.ReadStringView(spill)); // the view lasts only until the object is read
            p.hash = IndexKeyHash(p.key);
            __builtin_prefetch(&m_index[p.hash & (m_index.size() - 1)]);
            p.value = ar.ReadObject(pRequired);
        }
        for (std::uint32_t i = count > kBehind ? count - kBehind : 0; i < count; ++i)
            insert(pending[i % kBehind]);
    } catch (...) {
        RemoveAll(); // never leave a half-read map behind
        throw;
    }
}
