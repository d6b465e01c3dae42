// The string-keyed map: 17 ordered chains for the file's order, an open-addressing index for speed,
// entries carved from blocks.
#include "MapStringToOb.h"

#include "Archive.h"
#include "FileErrors.h"

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>

GLIM_IMPLEMENT_RUNTIME_CLASS(CMapStringToOb, CObject, CRuntimeClass::kNoSchema, nullptr)

namespace {

constexpr std::size_t kFirstBlock = 16;
constexpr std::size_t kLargestBlock = 1024;
constexpr std::size_t kMinIndex = 32;

// Per-process secrets: a file cannot be built in advance to make its keys share one probe run.
struct CIndexSeeds {
    std::uint64_t s0, s1;
};

const CIndexSeeds& IndexSeeds()
{
    static const CIndexSeeds seeds = [] {
        std::random_device rd;
        const auto draw = [&rd] { return (static_cast<std::uint64_t>(rd()) << 32) | rd(); };
        // Odd and non-zero, so neither factor of a multiply can be forced to zero without the secret.
        return CIndexSeeds { draw() | 1, draw() | 1 };
    }();
    return seeds;
}

// GCC and Clang both have it; the extension keyword keeps -Wpedantic quiet about it.
__extension__ using U128 = unsigned __int128;

// Folded 64x64->128 multiply: every input bit reaches the low bits that pick the slot.
std::uint64_t Mum(std::uint64_t a, std::uint64_t b)
{
    const U128 r = static_cast<U128>(a) * b;
    return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
}

std::uint64_t Load64(const char* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

std::uint64_t Load32(const char* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Short keys (every key editing makes) take two overlapping loads and one multiply; for a given length
// the loaded value is unique to the key, and the length goes in beside it.
std::uint32_t IndexHash(std::string_view key)
{
    const CIndexSeeds& seeds = IndexSeeds();
    const char* p = key.data();
    const std::size_t n = key.size();
    std::uint64_t h = n;
    std::uint64_t last;
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8)
            h = Mum(Load64(p + i) ^ seeds.s0, h ^ seeds.s1);
        last = Load64(p + n - 8);
    } else if (n >= 4) {
        last = (Load32(p) << 32) | Load32(p + n - 4);
    } else if (n > 0) {
        last = (static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) << 16)
            | (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8)
            | static_cast<unsigned char>(p[n - 1]);
    } else {
        last = 0;
    }
    return static_cast<std::uint32_t>(Mum(last ^ seeds.s0, h ^ seeds.s1));
}

} // namespace

// Entries are carved from blocks that grow up to kLargestBlock, each constructed only when first handed
// out, so a large load touches its memory once. Freed entries are kept, emptied, for reuse; the pool
// destroys every entry it ever constructed, and with them the values still held.
class CMapStringToOb::CAssocPool {
public:
    CAssocPool() = default;
    CAssocPool(const CAssocPool&) = delete;
    CAssocPool& operator=(const CAssocPool&) = delete;
    ~CAssocPool()
    {
        for (std::size_t b = 0; b < m_blocks.size(); ++b) {
            const std::size_t used = b + 1 == m_blocks.size() ? m_nUsedInLast : m_blocks[b].size;
            for (std::size_t i = 0; i < used; ++i)
                std::destroy_at(m_blocks[b].At(i));
        }
    }

    CAssoc* New()
    {
        if (CAssoc* p = m_pFree) {
            m_pFree = p->pNext;
            p->pNext = nullptr;
            return p;
        }
        if (m_blocks.empty() || m_nUsedInLast == m_blocks.back().size) {
            const std::size_t n
                = m_blocks.empty() ? kFirstBlock : std::min(m_blocks.back().size * 2, kLargestBlock);
            m_blocks.push_back({ std::make_unique_for_overwrite<Slot[]>(n), n });
            m_nUsedInLast = 0;
        }
        return std::construct_at(m_blocks.back().At(m_nUsedInLast++));
    }

    void Free(CAssoc* p) noexcept
    {
        p->value.reset();
        if (p->key.capacity() > 32)
            std::string().swap(p->key); // a freak long key should not pin its memory
        p->pPrev = nullptr;
        p->pNext = m_pFree;
        m_pFree = p;
    }

private:
    struct Slot {
        alignas(CAssoc) unsigned char bytes[sizeof(CAssoc)];
    };
    struct Block {
        std::unique_ptr<Slot[]> slots;
        std::size_t size;
        CAssoc* At(std::size_t i) const { return reinterpret_cast<CAssoc*>(slots[i].bytes); }
    };

    std::vector<Block> m_blocks;
    std::size_t m_nUsedInLast = 0;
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
    std::swap(m_tags, other.m_tags);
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

namespace {

// Top bits of the index hash, never 0: 0 marks a free slot.
std::uint8_t TagOf(std::uint32_t indexHash)
{
    return static_cast<std::uint8_t>(0x80 | (indexHash >> 25));
}

} // namespace

CMapStringToOb::CAssoc* CMapStringToOb::Find(
    std::string_view key, std::uint32_t indexHash, std::size_t& slot) const
{
    const std::uint8_t tag = TagOf(indexHash);
    std::size_t i = indexHash & m_nIndexMask;
    for (;;) {
        const std::uint8_t t = m_tags[i];
        if (t == 0) {
            slot = i;
            return nullptr;
        }
        if (t == tag) {
            CAssoc* p = m_index[i];
            if (p->nIndexHash == indexHash && p->key == key) {
                slot = i;
                return p;
            }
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
    // Only the tags need clearing; a slot's pointer is read only where its tag is set.
    auto index = std::make_unique_for_overwrite<CAssoc*[]>(capacity);
    auto tags = std::make_unique<std::uint8_t[]>(capacity);
    const std::size_t mask = capacity - 1;
    if (m_index) {
        for (std::size_t i = 0; i <= m_nIndexMask; ++i) {
            if (m_tags[i] == 0)
                continue;
            CAssoc* p = m_index[i];
            std::size_t j = p->nIndexHash & mask;
            while (tags[j] != 0)
                j = (j + 1) & mask;
            index[j] = p;
            tags[j] = m_tags[i];
        }
    }
    m_index = std::move(index);
    m_tags = std::move(tags);
    m_nIndexMask = mask;
}

void CMapStringToOb::EraseSlot(std::size_t slot)
{
    // Backward-shift deletion: no tombstones, so lookups stay short after many removals.
    std::size_t hole = slot;
    std::size_t j = slot;
    m_tags[hole] = 0;
    for (;;) {
        j = (j + 1) & m_nIndexMask;
        if (m_tags[j] == 0)
            return;
        CAssoc* p = m_index[j];
        const std::size_t home = p->nIndexHash & m_nIndexMask;
        const bool homeInRange = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (!homeInRange) {
            m_index[hole] = p;
            m_tags[hole] = m_tags[j];
            m_tags[j] = 0;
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

CMapStringToOb::CAssoc* CMapStringToOb::Link(CAssoc* p)
{
    if (!m_index)
        ReserveIndex(0);
    std::size_t slot;
    if (CAssoc* existing = Find(p->key, p->nIndexHash, slot)) {
        existing->value = std::move(p->value);
        m_pool->Free(p);
        return existing;
    }
    if ((m_nCount + 1) * 4 > (m_nIndexMask + 1) * 3) {
        GrowIndex((m_nIndexMask + 1) * 2);
        Find(p->key, p->nIndexHash, slot);
    }
    if (!m_pHashTable)
        m_pHashTable = std::make_unique<CAssoc*[]>(kHashTableSize);

    p->nHashValue = HashKey(p->key);
    CAssoc*& head = m_pHashTable[p->nHashValue % kHashTableSize];
    p->pPrev = nullptr;
    p->pNext = head;
    if (head)
        head->pPrev = p;
    head = p;
    m_index[slot] = p;
    m_tags[slot] = TagOf(p->nIndexHash);
    ++m_nCount;
    return p;
}

CObject* CMapStringToOb::SetAt(std::string_view key, std::unique_ptr<CObject> value)
{
    if (!m_pool)
        m_pool = std::make_unique<CAssocPool>();
    CAssoc* p = m_pool->New();
    try {
        p->key.assign(key.data(), key.size());
    } catch (...) {
        m_pool->Free(p);
        throw;
    }
    p->value = std::move(value);
    p->nIndexHash = IndexHash(p->key);
    return Link(p)->value.get();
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
    m_tags.reset();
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
    const auto write = [&ar](const CAssoc* p) {
        // A null would be written as a form the loader refuses: fail the save, not the next open.
        if (!p->value)
            throw std::logic_error("null value in a map being stored");
        ar.WriteString(p->key);
        ar.WriteObject(*p->value);
    };

    // A small map is in the cache anyway: walk the chains as they are.
    constexpr std::size_t kLargeMap = 16 * 1024;
    if (m_nCount < kLargeMap) {
        for (std::uint32_t b = 0; m_nCount > 0 && b < kHashTableSize; ++b) {
            for (const CAssoc* p = m_pHashTable[b]; p; p = p->pNext)
                write(p);
        }
        return;
    }

    // A large one is not, and one chain walked alone waits on memory at every link. Walking all 17
    // together keeps 17 fetches in flight; the entries, gathered in file order, can then be fetched
    // ahead of writing.
    std::array<std::vector<const CAssoc*>, kHashTableSize> chains;
    std::array<const CAssoc*, kHashTableSize> cursor {};
    for (std::uint32_t b = 0; b < kHashTableSize; ++b) {
        cursor[b] = m_pHashTable[b];
        chains[b].reserve(m_nCount / kHashTableSize * 2);
    }
    for (bool more = true; more;) {
        more = false;
        for (std::uint32_t b = 0; b < kHashTableSize; ++b) {
            if (const CAssoc* p = cursor[b]) {
                chains[b].push_back(p);
                cursor[b] = p->pNext;
                more = true;
            }
        }
    }
    constexpr std::size_t kAhead = 8;
    for (const std::vector<const CAssoc*>& chain : chains) {
        for (std::size_t i = 0; i < chain.size(); ++i) {
            if (i + 2 * kAhead < chain.size())
                __builtin_prefetch(chain[i + 2 * kAhead]);
            if (i + kAhead < chain.size())
                __builtin_prefetch(chain[i + kAhead]->value.get());
            write(chain[i]);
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
        // Sized for the count, but never beyond what entries of a typical size could fill: a hostile
        // count then costs at most about 1.5 index bytes per file byte, and an honest file of unusually
        // small entries only grows the index once.
        constexpr std::uint64_t kTypicalEntryBytes = 16;
        ReserveIndex(
            static_cast<std::size_t>(std::min<std::uint64_t>(count, ar.BytesLeft() / kTypicalEntryBytes)));
        m_pool = std::make_unique<CAssocPool>();
        // Entries are linked a few behind reading, in file order, while their index slots are fetched
        // into the cache; without this, a picture too large for the cache waits on memory per key.
        // Entries not linked yet when a read fails go with the pool in RemoveAll.
        constexpr std::size_t kAhead = 16;
        std::array<CAssoc*, kAhead> pending {};
        std::size_t next = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            CAssoc* p = m_pool->New(); // read straight into a fresh entry: the key is copied once
            ar.ReadString(p->key);
            p->value = ar.ReadObject(pRequired);
            p->nIndexHash = IndexHash(p->key);
            const std::size_t slot = p->nIndexHash & m_nIndexMask;
            __builtin_prefetch(&m_tags[slot]);
            __builtin_prefetch(&m_index[slot], 1);
            if (pending[next])
                Link(pending[next]);
            pending[next] = p;
            next = (next + 1) % kAhead;
        }
        for (std::size_t k = 0; k < kAhead; ++k) {
            if (CAssoc* p = pending[(next + k) % kAhead])
                Link(p);
        }
    } catch (...) {
        RemoveAll(); // never leave a half-read map behind
        throw;
    }
}
