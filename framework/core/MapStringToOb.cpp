// The string-keyed map: 17 ordered chains for the file's order, an open-addressing index for speed,
// entries carved from blocks.
#include "MapStringToOb.h"

#include "Archive.h"
#include "FileErrors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

GLIM_IMPLEMENT_RUNTIME_CLASS(CMapStringToOb, CObject, CRuntimeClass::kNoSchema, nullptr)

// What a load does per key is short; a call around each piece would cost as much as the piece.
#define GLIM_INLINE [[gnu::always_inline]] inline
#define GLIM_INLINE_LAMBDA __attribute__((always_inline))

namespace {

constexpr std::size_t kMinIndex = 32;
// Slots a load examines at once for a free one; see CMapStringToOb::Load.
constexpr std::uint32_t kGroup = 4;
// How far ahead of filling it a load fetches a key's index slots. A large index is beyond the caches:
// only a long run of fetches in flight keeps up with the memory.
constexpr std::uint32_t kIndexAhead = 96;
// Entry numbers and the index's capacity both fit the 32-bit slot, with at least one tag bit to spare.
constexpr std::size_t kMaxIndex = std::size_t { 1 } << 31;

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
GLIM_INLINE std::uint64_t Mum(std::uint64_t a, std::uint64_t b)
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

std::uint32_t Load32(const char* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Key bytes inline up to this length (every key editing makes fits), else in an allocation of their own.
constexpr std::uint32_t kInlineKey = 8;
// nPrev of an entry that is in no chain: on the free list, or read from a file and not linked yet.
constexpr std::uint32_t kDetached = 0xFFFFFFFE;

// The bytes of a key of up to eight bytes in one word, zero above its length: stored, hashed and
// compared in one operation each.
GLIM_INLINE std::uint64_t ShortWord(const char* p, std::size_t n)
{
    if (n >= 4)
        return Load32(p) | (static_cast<std::uint64_t>(Load32(p + n - 4)) << (8 * (n - 4)));
    if (n == 0)
        return 0;
    return static_cast<std::uint64_t>(static_cast<unsigned char>(p[0]))
        | (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << (8 * (n / 2)))
        | (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << (8 * (n - 1)));
}

// Byte j of x weighed by 33^(7 - j), summed mod 2^32, each byte taken as unsigned. Neighbouring bytes
// pair up in 16-bit lanes and those in 32-bit lanes: three multiplies instead of eight.
GLIM_INLINE std::uint32_t Weigh33(std::uint64_t x)
{
    constexpr std::uint64_t kBytes = 0x00FF00FF00FF00FFu;
    constexpr std::uint64_t kPairs = 0x0000FFFF0000FFFFu;
    // No lane carries into the next: 255 * 34 < 2^16, and 8670 * 1090 < 2^32.
    const std::uint64_t pairs = (x & kBytes) * 33 + ((x >> 8) & kBytes);
    const std::uint64_t quads = (pairs & kPairs) * (33 * 33) + ((pairs >> 16) & kPairs);
    return static_cast<std::uint32_t>(quads) * (33u * 33 * 33 * 33) + static_cast<std::uint32_t>(quads >> 32);
}

GLIM_INLINE std::uint32_t ShortFileHash(std::uint64_t word)
{
    // The first zero byte ends the key; the bytes above the length are zero, so it is always found.
    const std::uint64_t zeros = (word - 0x0101010101010101u) & ~word & 0x8080808080808080u;
    const unsigned m = zeros ? static_cast<unsigned>(std::countr_zero(zeros)) / 8 : 8;
    // The counted bytes moved to the top, so that byte j weighs 33^(7 - j) at every length; the bytes
    // from the first zero on fall out.
    const std::uint64_t x = m ? word << (64 - 8 * m) : 0;
    const std::uint64_t high = x & 0x8080808080808080u;
    if (high == 0) [[likely]]
        return Weigh33(x);
    // Bytes count signed: one from 0x80 up is 256 less.
    return Weigh33(x) - (Weigh33(high >> 7) << 8);
}

// A short key's word is unique to it for its length, and the length goes in beside it. A long key is
// folded eight bytes at a time.
GLIM_INLINE std::uint32_t ShortIndexHash(std::uint64_t word, std::size_t n, const CIndexSeeds& seeds)
{
    return static_cast<std::uint32_t>(Mum(word ^ seeds.s0, n ^ seeds.s1));
}

std::uint32_t LongIndexHash(std::string_view key, const CIndexSeeds& seeds)
{
    const char* p = key.data();
    const std::size_t n = key.size();
    std::uint64_t h = n;
    for (std::size_t i = 0; i + 8 < n; i += 8)
        h = Mum(Load64(p + i) ^ seeds.s0, h ^ seeds.s1);
    return static_cast<std::uint32_t>(Mum(Load64(p + n - 8) ^ seeds.s0, h ^ seeds.s1));
}

} // namespace

// Thirty-two bytes, two to a cache line: what a large load writes and a save reads per key.
struct CMapStringToOb::CAssoc {
    std::unique_ptr<CObject> value;
    std::uint32_t nNext = kNone; // chain successor, or the next free entry
    std::uint32_t nPrev = kDetached; // kNone at the chain front, so that removal needs no walk
    std::uint32_t nIndexHash = 0; // seeded hash for m_index; independent of the file's hash
    std::uint32_t nKeyLength = 0;
    union {
        char inlineKey[kInlineKey];
        char* pLongKey; // owned: allocated in SetKey, freed in DropKey
    };

    CAssoc() { }
    ~CAssoc() { DropKey(); }
    CAssoc(const CAssoc&) = delete;
    CAssoc& operator=(const CAssoc&) = delete;

    std::string_view Key() const { return { nKeyLength <= kInlineKey ? inlineKey : pLongKey, nKeyLength }; }
    std::uint64_t Word() const
    {
        std::uint64_t w;
        std::memcpy(&w, inlineKey, 8);
        return w;
    }

    void SetKey(const CProbe& probe);

    void DropKey() noexcept
    {
        if (nKeyLength > kInlineKey)
            std::unique_ptr<char[]> { pLongKey };
        nKeyLength = 0;
    }
};

// A key with what finding it takes, worked out once.
struct CMapStringToOb::CProbe {
    std::string_view key;
    std::uint64_t word = 0; // keys of up to kInlineKey bytes
    std::uint32_t nIndexHash = 0;

    GLIM_INLINE explicit CProbe(std::string_view k)
        : CProbe(k, IndexSeeds())
    {
    }
    GLIM_INLINE CProbe(std::string_view k, const CIndexSeeds& seeds)
        : key(k)
    {
        if (k.size() <= kInlineKey) {
            word = ShortWord(k.data(), k.size());
            nIndexHash = ShortIndexHash(word, k.size(), seeds);
        } else {
            nIndexHash = LongIndexHash(k, seeds);
        }
    }
    explicit CProbe(const CAssoc& p)
        : key(p.Key())
        , word(p.nKeyLength <= kInlineKey ? p.Word() : 0)
        , nIndexHash(p.nIndexHash)
    {
    }

    bool Matches(const CAssoc& p) const
    {
        if (p.nIndexHash != nIndexHash || p.nKeyLength != key.size())
            return false;
        return key.size() <= kInlineKey ? p.Word() == word
                                        : std::memcmp(p.pLongKey, key.data(), key.size()) == 0;
    }
    std::uint32_t FileHash() const
    {
        return key.size() <= kInlineKey ? ShortFileHash(word) : CMapStringToOb::HashKey(key);
    }
};

GLIM_INLINE void CMapStringToOb::CAssoc::SetKey(const CProbe& probe)
{
    const std::string_view key = probe.key;
    if (key.size() <= kInlineKey) {
        DropKey();
        std::memcpy(inlineKey, &probe.word, 8);
    } else {
        if (key.size() > 0xFFFFFFFFu)
            throw std::length_error("key too long for the map");
        auto bytes = std::make_unique_for_overwrite<char[]>(key.size());
        std::memcpy(bytes.get(), key.data(), key.size());
        DropKey();
        pLongKey = bytes.release();
    }
    nKeyLength = static_cast<std::uint32_t>(key.size());
    nIndexHash = probe.nIndexHash;
}

// Entries by number, in blocks that never move, so key views and POSITIONs stay valid while the map
// grows. Blocks double from 16 entries up to 4096 and stay at that size, so a small map costs little and
// a large one wastes at most one block. Each entry is constructed only when first handed out, so a large
// load touches its memory once. Freed entries are kept, emptied, for reuse; the pool destroys every entry
// it ever constructed, and with them the values still held.
class CMapStringToOb::CAssocPool {
public:
    CAssocPool() = default;
    CAssocPool(const CAssocPool&) = delete;
    CAssocPool& operator=(const CAssocPool&) = delete;
    ~CAssocPool()
    {
        for (std::uint32_t n = 0; n < m_nUsed; ++n)
            std::destroy_at(&At(n));
    }

    CAssoc& At(std::uint32_t n) const
    {
        std::uint32_t block;
        std::uint32_t offset;
        if (n >= kBigBlock) {
            block = kSmallBlocks + (n >> kBigShift) - 1;
            offset = n & (kBigBlock - 1);
        } else if (n >= kFirstBlock) {
            const auto width = static_cast<std::uint32_t>(std::bit_width(n));
            block = width - kFirstShift;
            offset = n - (1u << (width - 1));
        } else {
            block = 0;
            offset = n;
        }
        return *reinterpret_cast<CAssoc*>(m_blocks[block][offset].bytes);
    }

    // Nothing but this vector is sized from the count, and only by a handful of pointers per block.
    void Reserve(std::size_t count) { m_blocks.reserve(kSmallBlocks + count / kBigBlock + 1); }

    GLIM_INLINE std::uint32_t New(CAssoc*& p)
    {
        if (m_nFree != kNone) {
            const std::uint32_t n = m_nFree;
            p = &At(n);
            m_nFree = p->nNext;
            p->nNext = kNone;
            return n;
        }
        if (m_pFresh == m_pFreshEnd)
            AddBlock();
        p = std::construct_at(reinterpret_cast<CAssoc*>(m_pFresh++->bytes));
        return m_nUsed++;
    }

    void Free(std::uint32_t n) noexcept
    {
        CAssoc& p = At(n);
        p.value.reset();
        p.DropKey();
        p.nPrev = kDetached;
        p.nNext = m_nFree;
        m_nFree = n;
    }

    std::uint32_t Used() const { return m_nUsed; }

private:
    [[gnu::noinline]] void AddBlock()
    {
        if (m_nCapacity >= kMaxIndex / 2)
            throw std::length_error("too many entries for the map");
        const std::uint32_t size = m_nCapacity < kFirstBlock ? kFirstBlock
            : m_nCapacity < kBigBlock                        ? m_nCapacity
                                                             : kBigBlock;
        m_blocks.push_back(std::make_unique_for_overwrite<Slot[]>(size));
        m_nCapacity += size;
        m_pFresh = m_blocks.back().get();
        m_pFreshEnd = m_pFresh + size;
    }

    static constexpr std::uint32_t kFirstShift = 4;
    static constexpr std::uint32_t kFirstBlock = 1u << kFirstShift;
    static constexpr std::uint32_t kBigShift = 12;
    static constexpr std::uint32_t kBigBlock = 1u << kBigShift;
    // Blocks of 16, 16, 32, ... 2048 entries fill numbers below kBigBlock.
    static constexpr std::uint32_t kSmallBlocks = kBigShift - kFirstShift + 1;

    static_assert(sizeof(void*) != 8 || sizeof(CAssoc) == 32);
    struct Slot {
        alignas(CAssoc) unsigned char bytes[sizeof(CAssoc)];
    };
    std::vector<std::unique_ptr<Slot[]>> m_blocks;
    Slot* m_pFresh = nullptr; // the unused rest of the last block
    Slot* m_pFreshEnd = nullptr;
    std::uint32_t m_nUsed = 0;
    std::uint32_t m_nCapacity = 0;
    std::uint32_t m_nFree = kNone;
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
    if (key.size() <= kInlineKey)
        return ShortFileHash(ShortWord(key.data(), key.size()));
    std::uint32_t h = 0;
    for (const char c : key) {
        if (c == '\0')
            break;
        h = h * 33 + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
    }
    return h;
}

std::uint32_t CMapStringToOb::Find(const CProbe& key, std::uint32_t& slot) const
{
    const std::uint32_t mask = m_nIndexMask;
    const std::uint32_t tag = key.nIndexHash & ~mask;
    std::uint32_t i = key.nIndexHash & mask;
    for (;;) {
        const std::uint32_t s = m_index[i];
        if (s == 0) {
            slot = i;
            return kNone;
        }
        if ((s & ~mask) == tag) {
            const std::uint32_t n = (s & mask) - 1;
            if (key.Matches(m_pool->At(n))) {
                slot = i;
                return n;
            }
        }
        i = (i + 1) & mask;
    }
}

void CMapStringToOb::ReserveIndex(std::size_t count)
{
    const std::size_t wanted = IndexCapacity(count);
    if (!m_index || wanted > std::size_t { m_nIndexMask } + 1)
        GrowIndex(wanted);
}

void CMapStringToOb::GrowIndex(std::size_t capacity)
{
    if (capacity > kMaxIndex)
        throw std::length_error("too many entries for the map");
    // Past the end, kGroup - 1 slots that stay free, so that a group read at any slot stays inside.
    auto index = std::make_unique<std::uint32_t[]>(capacity + kGroup - 1);
    const auto mask = static_cast<std::uint32_t>(capacity - 1);
    // The entries, walked in number order, tell their hashes without a random visit each.
    if (m_pool) {
        const std::uint32_t used = m_pool->Used();
        for (std::uint32_t n = 0; n < used; ++n) {
            const CAssoc& p = m_pool->At(n);
            if (p.nPrev == kDetached)
                continue;
            std::uint32_t j = p.nIndexHash & mask;
            while (index[j] != 0)
                j = (j + 1) & mask;
            index[j] = (p.nIndexHash & ~mask) | (n + 1);
        }
    }
    m_index = std::move(index);
    m_nIndexMask = mask;
}

void CMapStringToOb::EraseSlot(std::uint32_t slot)
{
    // Backward-shift deletion: no tombstones, so lookups stay short after many removals.
    const std::uint32_t mask = m_nIndexMask;
    std::uint32_t hole = slot;
    std::uint32_t j = slot;
    m_index[hole] = 0;
    for (;;) {
        j = (j + 1) & mask;
        const std::uint32_t s = m_index[j];
        if (s == 0)
            return;
        const std::uint32_t home = m_pool->At((s & mask) - 1).nIndexHash & mask;
        const bool homeInRange = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (!homeInRange) {
            m_index[hole] = s;
            m_index[j] = 0;
            hole = j;
        }
    }
}

CObject* CMapStringToOb::Lookup(std::string_view key) const
{
    if (m_nCount == 0)
        return nullptr;
    std::uint32_t slot;
    const std::uint32_t n = Find(CProbe(key), slot);
    return n != kNone ? m_pool->At(n).value.get() : nullptr;
}

std::uint32_t CMapStringToOb::Link(std::uint32_t n, CAssoc& p)
{
    if (!m_index)
        ReserveIndex(0);
    const CProbe key(p);
    std::uint32_t slot;
    if (const std::uint32_t existing = Find(key, slot); existing != kNone) {
        m_pool->At(existing).value = std::move(p.value);
        m_pool->Free(n);
        return existing;
    }
    // The slot holds n + 1 below the mask: entries read ahead of linking can outnumber the count.
    if ((m_nCount + 1) * 4 > (std::size_t { m_nIndexMask } + 1) * 3 || n + 1 > m_nIndexMask) {
        std::size_t capacity = std::size_t { m_nIndexMask } + 1;
        do
            capacity *= 2;
        while (n + 1 > capacity - 1);
        GrowIndex(capacity);
        Find(key, slot);
    }
    if (!m_pHashTable) {
        m_pHashTable = std::make_unique_for_overwrite<std::uint32_t[]>(kHashTableSize);
        std::fill_n(m_pHashTable.get(), kHashTableSize, kNone);
    }

    std::uint32_t& head = m_pHashTable[key.FileHash() % kHashTableSize];
    p.nPrev = kNone;
    p.nNext = head;
    if (head != kNone)
        m_pool->At(head).nPrev = n;
    head = n;
    m_index[slot] = (p.nIndexHash & ~m_nIndexMask) | (n + 1);
    ++m_nCount;
    return n;
}

void CMapStringToOb::Unlink(const CAssoc& p)
{
    if (p.nPrev != kNone)
        m_pool->At(p.nPrev).nNext = p.nNext;
    else
        m_pHashTable[CProbe(p).FileHash() % kHashTableSize] = p.nNext;
    if (p.nNext != kNone)
        m_pool->At(p.nNext).nPrev = p.nPrev;
}

CObject* CMapStringToOb::SetAt(std::string_view key, std::unique_ptr<CObject> value)
{
    if (!m_pool)
        m_pool = std::make_unique<CAssocPool>();
    CAssoc* p = nullptr;
    const std::uint32_t n = m_pool->New(p);
    try {
        p->SetKey(CProbe(key));
        p->value = std::move(value);
        return m_pool->At(Link(n, *p)).value.get();
    } catch (...) {
        m_pool->Free(n);
        throw;
    }
}

bool CMapStringToOb::RemoveKey(std::string_view key)
{
    if (m_nCount == 0)
        return false;
    std::uint32_t slot;
    const std::uint32_t n = Find(CProbe(key), slot);
    if (n == kNone)
        return false;
    if (m_nCount == 1) {
        RemoveAll();
        return true;
    }
    EraseSlot(slot);
    Unlink(m_pool->At(n));
    --m_nCount;
    m_pool->Free(n);
    return true;
}

std::optional<std::string_view> CMapStringToOb::ChainPredecessor(std::string_view key) const
{
    if (m_nCount == 0)
        return std::nullopt;
    std::uint32_t slot;
    const std::uint32_t n = Find(CProbe(key), slot);
    if (n == kNone || m_pool->At(n).nPrev == kNone)
        return std::nullopt;
    return m_pool->At(m_pool->At(n).nPrev).Key();
}

CObject* CMapStringToOb::SetAtBehind(
    std::string_view key, std::unique_ptr<CObject> value, std::optional<std::string_view> after)
{
    assert(!Lookup(key));
    CObject* stored = SetAt(key, std::move(value));
    if (!after)
        return stored;
    std::uint32_t slot;
    const std::uint32_t a = Find(CProbe(*after), slot);
    const std::uint32_t n = Find(CProbe(key), slot);
    assert(a != kNone && n != kNone && HashKey(*after) % kHashTableSize == HashKey(key) % kHashTableSize);
    // SetAt linked n at the chain's front; move it behind a.
    CAssoc& p = m_pool->At(n);
    CAssoc& behind = m_pool->At(a);
    m_pHashTable[HashKey(key) % kHashTableSize] = p.nNext;
    m_pool->At(p.nNext).nPrev = kNone; // a is in the chain, so n was not alone
    p.nPrev = a;
    p.nNext = behind.nNext;
    if (behind.nNext != kNone)
        m_pool->At(behind.nNext).nPrev = n;
    behind.nNext = n;
    return stored;
}

void CMapStringToOb::RemoveAll()
{
    // The pool owns every entry and so every value.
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
        if (m_pHashTable[b] != kNone)
            return reinterpret_cast<POSITION>(&m_pool->At(m_pHashTable[b]));
    }
    return nullptr;
}

void CMapStringToOb::GetNextAssoc(POSITION& pos, std::string_view& key, CObject*& value) const
{
    const CAssoc* p = reinterpret_cast<const CAssoc*>(pos);
    key = p->Key();
    value = p->value.get();
    std::uint32_t next = p->nNext;
    for (std::uint32_t b = HashKey(key) % kHashTableSize + 1; next == kNone && b < kHashTableSize; ++b)
        next = m_pHashTable[b];
    pos = next != kNone ? reinterpret_cast<POSITION>(&m_pool->At(next)) : nullptr;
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
    const auto write = [&ar](const CAssoc& p) {
        // A null would be written as a form the loader refuses: fail the save, not the next open.
        if (!p.value)
            throw std::logic_error("null value in a map being stored");
        ar.WriteString(p.Key());
        ar.WriteObject(*p.value);
    };

    // A small map is in the cache anyway: walk the chains as they are.
    constexpr std::size_t kLargeMap = 16 * 1024;
    if (m_nCount < kLargeMap) {
        for (std::uint32_t b = 0; m_nCount > 0 && b < kHashTableSize; ++b) {
            for (std::uint32_t n = m_pHashTable[b]; n != kNone;) {
                const CAssoc& p = m_pool->At(n);
                write(p);
                n = p.nNext;
            }
        }
        return;
    }

    // A large one is not, and one chain walked alone waits on memory at every link. When every link
    // leads to a lower entry number, as after a load or insertions without removals, each chain is its
    // bucket's entries in falling number order, and one pass along the blocks finds the order. Else all
    // 17 chains are walked together, which keeps 17 fetches in flight. Either way the entries, listed in
    // file order, can then be fetched well ahead of writing.
    const CAssocPool& pool = *m_pool;
    const std::uint32_t used = pool.Used();
    constexpr std::uint8_t kNoBucket = 0xFF;
    std::vector<std::uint8_t> bucketOf(used);
    std::array<std::size_t, kHashTableSize> start {};
    bool falling = true;
    for (std::uint32_t n = 0; n < used; ++n) {
        const CAssoc& p = pool.At(n);
        if (p.nPrev == kDetached) {
            bucketOf[n] = kNoBucket;
            continue;
        }
        falling = falling && (p.nNext == kNone || p.nNext < n);
        const auto b = static_cast<std::uint8_t>(CProbe(p).FileHash() % kHashTableSize);
        bucketOf[n] = b;
        ++start[b];
    }
    std::vector<std::uint32_t> order(m_nCount);
    if (falling) {
        std::size_t offset = 0;
        for (std::size_t& b : start)
            offset += std::exchange(b, offset);
        for (std::uint32_t n = used; n-- > 0;) {
            if (bucketOf[n] != kNoBucket)
                order[start[bucketOf[n]]++] = n;
        }
    } else {
        std::array<std::uint32_t, kHashTableSize> cursor {};
        std::size_t offset = 0;
        for (std::uint32_t b = 0; b < kHashTableSize; ++b) {
            cursor[b] = m_pHashTable[b];
            offset += std::exchange(start[b], offset);
        }
        for (bool more = true; more;) {
            more = false;
            for (std::uint32_t b = 0; b < kHashTableSize; ++b) {
                if (cursor[b] != kNone) {
                    order[start[b]++] = cursor[b];
                    cursor[b] = pool.At(cursor[b]).nNext;
                    more = true;
                }
            }
        }
    }
    bucketOf = {};

    // What writing needs of each entry, gathered in file order: every fetch below has an address known
    // well ahead, none waits on another.
    struct CStaged {
        union {
            std::uint64_t word;
            const char* pLongKey;
        };
        CObject* value;
        std::uint32_t nKeyLength;
    };
    std::vector<CStaged> staged(order.size());
    constexpr std::size_t kAhead = 16;
    const std::size_t count = order.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count)
            __builtin_prefetch(&pool.At(order[i + kAhead]));
        const CAssoc& p = pool.At(order[i]);
        CStaged& st = staged[i];
        if (p.nKeyLength <= kInlineKey)
            st.word = p.Word();
        else
            st.pLongKey = p.pLongKey;
        st.value = p.value.get();
        st.nKeyLength = p.nKeyLength;
    }
    order = {};
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count)
            __builtin_prefetch(staged[i + kAhead].value);
        const CStaged& st = staged[i];
        if (!st.value)
            throw std::logic_error("null value in a map being stored");
        ar.WriteString(st.nKeyLength <= kInlineKey
                ? std::string_view(reinterpret_cast<const char*>(&st.word), st.nKeyLength)
                : std::string_view(st.pLongKey, st.nKeyLength));
        ar.WriteObject(*st.value);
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
        // What is reserved up front never exceeds what entries of a typical size could fill, so a
        // hostile count costs little; the rest grows as entries actually arrive.
        constexpr std::uint64_t kTypicalEntryBytes = 16;
        const auto expected
            = static_cast<std::size_t>(std::min<std::uint64_t>(count, ar.BytesLeft() / kTypicalEntryBytes));
        m_pool = std::make_unique<CAssocPool>();
        m_pool->Reserve(expected);
        CAssocPool& pool = *m_pool;

        // The index is only made once every entry is in: then the count is known to be true, and the
        // index is filled in one tight pass that fetches its slots well ahead, instead of a random slot
        // per key between reads. Meanwhile each entry's seeded hash waits here, by entry number.
        std::vector<std::uint32_t> hashes;
        hashes.reserve(expected);

        // Every key goes to the front of its chain as it is read; a key the file repeats is found and
        // put right when the index is made.
        std::array<std::uint32_t, kHashTableSize> heads;
        heads.fill(kNone);
        // Where the entry at each chain's front keeps its predecessor; sink while the chain is empty.
        std::uint32_t sink = 0;
        std::array<std::uint32_t*, kHashTableSize> frontPrev;
        frontPrev.fill(&sink);
        // A key's chain is known only some way into the key's work: entries join their chains a few
        // keys behind reading, so that nothing waits for it.
        constexpr std::uint32_t kBehind = 8;
        struct CUnlinked {
            CAssoc* p;
            std::uint32_t b;
        };
        std::array<CUnlinked, kBehind> unlinked;
        const auto link = [&](const CUnlinked& u, std::uint32_t n) GLIM_INLINE_LAMBDA {
            u.p->nPrev = kNone;
            u.p->nNext = heads[u.b];
            *frontPrev[u.b] = n;
            heads[u.b] = n;
            frontPrev[u.b] = &u.p->nPrev;
        };
        const CIndexSeeds seeds = IndexSeeds();
        std::string spill;
        for (std::uint32_t i = 0; i < count; ++i) {
            CAssoc* p = nullptr;
            [[maybe_unused]] const std::uint32_t n = pool.New(p);
            assert(n == i); // a fresh pool hands out 0, 1, 2, ...: the links below count on it
            const CProbe key(ar.ReadStringView(spill), seeds);
            p->SetKey(key);
            hashes.push_back(key.nIndexHash);
            CUnlinked& slot = unlinked[i % kBehind];
            if (i >= kBehind)
                link(slot, i - kBehind);
            slot = { p, key.FileHash() % kHashTableSize };
            p->value = ar.ReadObject(pRequired);
        }
        for (std::uint32_t i = count > kBehind ? count - kBehind : 0; i < count; ++i)
            link(unlinked[i % kBehind], i);
        m_pHashTable = std::make_unique_for_overwrite<std::uint32_t[]>(kHashTableSize);
        std::copy(heads.begin(), heads.end(), m_pHashTable.get());
        IndexLoaded(hashes);
    } catch (...) {
        RemoveAll(); // never leave a half-read map behind
        throw;
    }
}

std::size_t CMapStringToOb::IndexCapacity(std::size_t count)
{
    // Load factor at most 3/4 keeps probe runs short.
    const std::size_t capacity = std::bit_ceil(std::max(kMinIndex, count + count / 3 + 1));
    if (capacity > kMaxIndex)
        throw std::length_error("too many entries for the map");
    return capacity;
}

void CMapStringToOb::IndexLoaded(const std::vector<std::uint32_t>& hashes)
{
    const auto count = static_cast<std::uint32_t>(hashes.size());
    const std::size_t capacity = IndexCapacity(count);
    const auto mask = static_cast<std::uint32_t>(capacity - 1);
    // Past the end, kGroup - 1 slots that stay free, so that a group read at any slot stays inside.
    m_index = std::make_unique<std::uint32_t[]>(capacity + kGroup - 1);
    m_nIndexMask = mask;
    std::uint32_t* const index = m_index.get();
    CLoadedIndex state { index, mask, 0 };
    for (std::uint32_t n = 0; n < count; ++n) {
        if (n + kIndexAhead < count) {
            // The group of slots read below may reach into the next cache line.
            const std::uint32_t* home = &index[hashes[n + kIndexAhead] & mask];
            __builtin_prefetch(home, 1);
            __builtin_prefetch(home + kGroup - 1, 1);
        }
        const std::uint32_t h = hashes[n];
        const std::uint32_t tag = h & ~mask;
        const std::uint32_t i = h & mask;
#if defined(__SSE2__)
        // At half load, how many taken slots precede a free one is a coin toss: decided one slot at a
        // time it is a branch mispredicted per key. Four at once, the usual case is one branch that
        // holds: a free slot among them and no tag match before it.
        const __m128i group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&index[i]));
        const auto free = static_cast<unsigned>(
            _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(group, _mm_setzero_si128()))));
        const auto tagged = static_cast<unsigned>(_mm_movemask_ps(
            _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(group, _mm_set1_epi32(static_cast<int>(~mask))),
                _mm_set1_epi32(static_cast<int>(tag))))));
        const unsigned first = static_cast<unsigned>(std::countr_zero(free | 0x10u));
        if (first < kGroup && (tagged & ((1u << first) - 1)) == 0 && i + first <= mask) [[likely]] {
            index[i + first] = tag | (n + 1);
            ++state.nLinked;
            continue;
        }
#endif
        LinkLoadedSlow(state, n, h);
    }
    m_nCount = state.nLinked;
}

void CMapStringToOb::LinkLoadedSlow(CLoadedIndex& state, std::uint32_t n, std::uint32_t h)
{
    CAssocPool& pool = *m_pool;
    const std::uint32_t mask = state.nMask;
    const std::uint32_t tag = h & ~mask;
    std::uint32_t i = h & mask;
    for (;;) {
        const std::uint32_t s = state.pIndex[i];
        if (s == 0)
            break;
        if ((s & ~mask) == tag) {
            const std::uint32_t m = (s & mask) - 1;
            CAssoc& later = pool.At(n);
            if (CProbe(later).Matches(pool.At(m))) {
                // The first of the file's repeats keeps its place, the last one's value.
                pool.At(m).value = std::move(later.value);
                Unlink(later);
                pool.Free(n);
                return;
            }
        }
        i = (i + 1) & mask;
    }
    state.pIndex[i] = tag | (n + 1);
    ++state.nLinked;
}
