// The string-keyed map: 17 ordered chains for the file's order, an open-addressing index for speed,
// entries carved from blocks.
#include "MapStringToOb.h"

#include "Archive.h"
#include "FileErrors.h"

#include <bit>
#include <cstring>
#include <random>
#include <stdexcept>

GLIM_IMPLEMENT_RUNTIME_CLASS(CMapStringToOb, CObject, CRuntimeClass::kNoSchema, nullptr)

namespace {

constexpr std::size_t kFirstBlock = 16;
constexpr std::size_t kLargestBlock = 1024;
constexpr std::size_t kMinIndex = 32;

// Per-process seed: a file cannot be built in advance to make every key land in one probe run.
std::uint64_t IndexSeed()
{
    static const std::uint64_t seed = [] {
        std::random_device rd;
        return (static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^ reinterpret_cast<std::uintptr_t>(&rd);
    }();
    return seed;
}

std::uint64_t Mix(std::uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

std::uint32_t IndexHash(std::string_view key)
{
    std::uint64_t h = IndexSeed() ^ (key.size() * 0x9E3779B97F4A7C15ULL);
    const char* p = key.data();
    std::size_t n = key.size();
    while (n >= 8) {
        std::uint64_t k;
        std::memcpy(&k, p, 8);
        h = std::rotl(h ^ (k * 0x87c37b91114253d5ULL), 31) * 0x4cf5ad432745937fULL;
        p += 8;
        n -= 8;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, p, n);
    h ^= tail * 0x87c37b91114253d5ULL;
    return static_cast<std::uint32_t>(Mix(h));
}

} // namespace

// Entries come from blocks that grow up to kLargestBlock; freed entries are kept for reuse.
class CMapStringToOb::CAssocPool {
public:
    CAssoc* New()
    {
        if (!m_pFree)
            Grow();
        CAssoc* p = m_pFree;
        m_pFree = p->pNext;
        p->pNext = p->pPrev = nullptr;
        return p;
    }

    void Free(CAssoc* p) noexcept
    {
        p->value.reset();
        if (p->key.capacity() > 32)
            std::string().swap(p->key); // a freak long key should not pin its memory
        p->pNext = m_pFree;
        m_pFree = p;
    }

private:
    void Grow()
    {
        const std::size_t n = m_blocks.empty() ? kFirstBlock : std::min(m_nLastBlock * 2, kLargestBlock);
        auto block = std::make_unique<CAssoc[]>(n);
        for (std::size_t i = n; i-- > 0;) {
            block[i].pNext = m_pFree;
            m_pFree = &block[i];
        }
        m_blocks.push_back(std::move(block));
        m_nLastBlock = n;
    }

    std::vector<std::unique_ptr<CAssoc[]>> m_blocks;
    std::size_t m_nLastBlock = 0;
    CAssoc* m_pFree = nullptr;
};

CMapStringToOb::CMapStringToOb() = default;

CMapStringToOb::~CMapStringToOb() = default;

CMapStringToOb::CMapStringToOb(CMapStringToOb&& other) noexcept
    : CObject()
{
    Swap(other);
}

CMapStringToOb& CMapStringToOb::operator=(CMapStringToOb&& other) noexcept
{
    if (this != &other) {
        CMapStringToOb old(std::move(other));
        Swap(old);
    }
    return *this;
}

void CMapStringToOb::Swap(CMapStringToOb& other) noexcept
{
    std::swap(m_pHashTable, other.m_pHashTable);
    std::swap(m_index, other.m_index);
    std::swap(m_nIndexMask, other.m_nIndexMask);
    std::swap(m_nCount, other.m_nCount);
    std::swap(m_pool, other.m_pool);
}

std::uint32_t CMapStringToOb::HashKey(std::string_view key)
{
    std::uint32_t h = 0;
    for (const char c : key) {
        if (c == '\0')
            break;
        h = h * 33 + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
    }
    return h;
}

CMapStringToOb::CAssoc* CMapStringToOb::Find(
    std::string_view key, std::uint32_t indexHash, std::size_t& slot) const
{
    std::size_t i = indexHash & m_nIndexMask;
    for (;;) {
        CAssoc* p = m_index[i];
        if (!p || (p->nIndexHash == indexHash && p->key == key)) {
            slot = i;
            return p;
        }
        i = (i + 1) & m_nIndexMask;
    }
}

void CMapStringToOb::ReserveIndex(std::size_t count)
{
    // Load factor at most 3/4 keeps probe runs short.
    const std::size_t wanted = std::bit_ceil(std::max(kMinIndex, count + count / 3 + 1));
    if (!m_index || wanted > m_nIndexMask + 1)
        GrowIndex(wanted);
}

void CMapStringToOb::GrowIndex(std::size_t capacity)
{
    auto index = std::make_unique<CAssoc*[]>(capacity);
    const std::size_t mask = capacity - 1;
    if (m_index) {
        for (std::size_t i = 0; i <= m_nIndexMask; ++i) {
            if (CAssoc* p = m_index[i]) {
                std::size_t j = p->nIndexHash & mask;
                while (index[j])
                    j = (j + 1) & mask;
                index[j] = p;
            }
        }
    }
    m_index = std::move(index);
    m_nIndexMask = mask;
}

void CMapStringToOb::EraseSlot(std::size_t slot)
{
    // Backward-shift deletion: no tombstones, so lookups stay short after many removals.
    std::size_t hole = slot;
    std::size_t j = slot;
    m_index[hole] = nullptr;
    for (;;) {
        j = (j + 1) & m_nIndexMask;
        CAssoc* p = m_index[j];
        if (!p)
            return;
        const std::size_t home = p->nIndexHash & m_nIndexMask;
        const bool homeInRange = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (!homeInRange) {
            m_index[hole] = p;
            m_index[j] = nullptr;
            hole = j;
        }
    }
}

CObject* CMapStringToOb::Lookup(std::string_view key) const
{
    if (m_nCount == 0)
        return nullptr;
    std::size_t slot;
    const CAssoc* p = Find(key, IndexHash(key), slot);
    return p ? p->value.get() : nullptr;
}

CMapStringToOb::CAssoc* CMapStringToOb::Insert(std::string_view key, std::unique_ptr<CObject> value)
{
    const std::uint32_t indexHash = IndexHash(key);
    if (!m_index)
        ReserveIndex(0);
    std::size_t slot;
    if (CAssoc* p = Find(key, indexHash, slot)) {
        p->value = std::move(value);
        return p;
    }
    if ((m_nCount + 1) * 4 > (m_nIndexMask + 1) * 3) {
        GrowIndex((m_nIndexMask + 1) * 2);
        Find(key, indexHash, slot);
    }
    if (!m_pool)
        m_pool = std::make_unique<CAssocPool>();
    if (!m_pHashTable)
        m_pHashTable = std::make_unique<CAssoc*[]>(kHashTableSize);

    CAssoc* p = m_pool->New();
    p->key.assign(key.data(), key.size());
    p->value = std::move(value);
    p->nHashValue = HashKey(key);
    p->nIndexHash = indexHash;
    CAssoc*& head = m_pHashTable[p->nHashValue % kHashTableSize];
    p->pNext = head;
    if (head)
        head->pPrev = p;
    head = p;
    m_index[slot] = p;
    ++m_nCount;
    return p;
}

CObject* CMapStringToOb::SetAt(std::string_view key, std::unique_ptr<CObject> value)
{
    return Insert(key, std::move(value))->value.get();
}

bool CMapStringToOb::RemoveKey(std::string_view key)
{
    if (m_nCount == 0)
        return false;
    std::size_t slot;
    CAssoc* p = Find(key, IndexHash(key), slot);
    if (!p)
        return false;
    if (m_nCount == 1) {
        RemoveAll();
        return true;
    }
    EraseSlot(slot);
    if (p->pPrev)
        p->pPrev->pNext = p->pNext;
    else
        m_pHashTable[p->nHashValue % kHashTableSize] = p->pNext;
    if (p->pNext)
        p->pNext->pPrev = p->pPrev;
    --m_nCount;
    m_pool->Free(p);
    return true;
}

void CMapStringToOb::RemoveAll()
{
    // The pool's blocks own every entry and so every value.
    m_pHashTable.reset();
    m_index.reset();
    m_nIndexMask = 0;
    m_nCount = 0;
    m_pool.reset();
}

POSITION CMapStringToOb::GetStartPosition() const
{
    if (m_nCount == 0)
        return nullptr;
    for (std::uint32_t b = 0; b < kHashTableSize; ++b) {
        if (m_pHashTable[b])
            return reinterpret_cast<POSITION>(m_pHashTable[b]);
    }
    return nullptr;
}

void CMapStringToOb::GetNextAssoc(POSITION& pos, std::string_view& key, CObject*& value) const
{
    const CAssoc* p = reinterpret_cast<const CAssoc*>(pos);
    key = p->key;
    value = p->value.get();
    const CAssoc* next = p->pNext;
    for (std::uint32_t b = p->nHashValue % kHashTableSize + 1; !next && b < kHashTableSize; ++b)
        next = m_pHashTable[b];
    pos = reinterpret_cast<POSITION>(const_cast<CAssoc*>(next));
}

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
    POSITION pos = GetStartPosition();
    while (pos) {
        std::string_view key;
        CObject* value = nullptr;
        GetNextAssoc(pos, key, value);
        // A null would be written as a form the loader refuses: fail the save, not the next open.
        if (!value)
            throw std::logic_error("null value in a map being stored");
        ar.WriteString(key);
        ar.WriteObject(*value);
    }
}

void CMapStringToOb::Load(CArchive& ar, const CRuntimeClass* pRequired)
{
    RemoveAll();
    try {
        const std::uint32_t count = ar.ReadCount();
        // Smallest entry: a one-byte key length and a two-byte tag. A count the file cannot hold is
        // refused before the index is sized from it.
        constexpr std::uint64_t kMinEntryBytes = 3;
        if (count > ar.BytesLeft() / kMinEntryBytes)
            throw CFileFormatError();
        if (count == 0)
            return;
        ReserveIndex(count);
        std::string key;
        for (std::uint32_t i = 0; i < count; ++i) {
            ar.ReadString(key);
            Insert(key, ar.ReadObject(pRequired));
        }
    } catch (...) {
        RemoveAll(); // never leave a half-read map behind
        throw;
    }
}
