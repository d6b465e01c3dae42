// The string-keyed map through an archive: entries in chain order, each key followed by its object.
#include "MapStringToOb.h"

#include "Archive.h"
#include "FileErrors.h"

#include <stdexcept>
#include <string>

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
            ar.WriteString(KeyOf(p));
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
        // refused at once; nothing is sized from it, entries are made only as they are read.
        constexpr std::uint64_t kMinEntryBytes = 3;
        if (count > ar.BytesLeft() / kMinEntryBytes)
            throw CFileFormatError();
        if (count == 0)
            return;
        // Two steps: first every entry in file order, chained as SetAt would chain it; then the index,
        // laid out for all of them at once. Apart, each is a plain loop whose steps do not wait on one
        // another, where putting each key in the index as it is read would wait for its slot's fetch.
        std::string spill;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t n = NewChainedEntry(ar.ReadStringView(spill), kNone);
            At(n).value = ar.ReadObject(pRequired); // the key's view in the archive ends here
        }
        IndexLoadedEntries();
    } catch (...) {
        RemoveAll(); // never leave a half-read map behind
        throw;
    }
}
