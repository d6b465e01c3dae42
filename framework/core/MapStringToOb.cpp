// The string-keyed map: 17 ordered chains for the file's order, one index to find a key.
#include "MapStringToOb.h"

#include "KeyHash.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <stdexcept>
#include <utility>

GLIM_IMPLEMENT_RUNTIME_CLASS(CMapStringToOb, CObject, CRuntimeClass::kNoSchema, nullptr)

namespace {

constexpr std::size_t kMinGroups = 4;
// Entry numbers and slot numbers are 32-bit, with kNone and kMerged kept out of reach.
constexpr std::size_t kMaxEntries = 0x80000000u;
// In a slot while repeated keys are merged: the entry has given its value to the key's first entry.
constexpr std::uint32_t kMerged = 0xFFFFFFFE;

// The hash scaled to the number of groups, which need not be a power of two.
std::size_t GroupOf(std::uint32_t hash, std::size_t groups)
{
    return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * groups) >> 32);
}

} // namespace

// A short key as one word: byte i in bits 8i to 8i+7, the length in the top byte. An entry holds its key in
// that order, so on a little-endian machine the word is read from the entry in one load.
std::uint64_t CMapStringToOb::WordOf(const CShortKey& key)
{
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        static_assert(sizeof(CShortKey) == sizeof word);
        std::memcpy(&word, &key, sizeof word);
    } else {
        word = static_cast<std::uint64_t>(key.length) << (8 * kShortKeyMax);
        for (std::size_t i = 0; i < kShortKeyMax; ++i)
            word |= static_cast<std::uint64_t>(static_cast<unsigned char>(key.bytes[i])) << (8 * i);
    }
    return word;
}

// Built in a register: copying the key into a CShortKey and reading the word back would make the
// processor wait for the copied bytes to land. Every load and lookup builds one, so on a little-endian
// machine the bytes come in two loads that overlap rather than one by one: a key of 4 to 7 bytes is its
// first four and its last four, a shorter one its first, middle and last byte.
inline std::uint64_t CMapStringToOb::WordOf(std::string_view shortKey)
{
    const std::size_t n = shortKey.size();
    const char* p = shortKey.data();
    std::uint64_t word = static_cast<std::uint64_t>(n) << (8 * kShortKeyMax);
    if constexpr (std::endian::native == std::endian::little) {
        if (n >= 4) {
            std::uint32_t first = 0;
            std::uint32_t last = 0;
            std::memcpy(&first, p, 4);
            std::memcpy(&last, p + n - 4, 4);
            return word | first | (static_cast<std::uint64_t>(last) << (8 * (n - 4)));
        }
        if (n == 0)
            return word;
        return word | static_cast<unsigned char>(p[0])
            | (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << (8 * (n / 2)))
            | (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << (8 * (n - 1)));
    }
    for (std::size_t i = 0; i < n; ++i)
        word |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return word;
}

CMapStringToOb::CMapStringToOb()
{
    m_chains.fill(kNone);
}

CMapStringToOb::~CMapStringToOb() = default;

CMapStringToOb::CMapStringToOb(CMapStringToOb&& other) noexcept
    : m_chains(other.m_chains)
    , m_index(std::move(other.m_index))
    , m_nGroups(std::exchange(other.m_nGroups, 0))
    , m_blocks(std::move(other.m_blocks))
    , m_longKeys(std::move(other.m_longKeys))
    , m_fresh(std::exchange(other.m_fresh, {}))
    , m_nFree(std::exchange(other.m_nFree, kNone))
    , m_nCount(std::exchange(other.m_nCount, 0))
{
    other.RemoveAll();
}

CMapStringToOb& CMapStringToOb::operator=(CMapStringToOb&& other) noexcept
{
    if (this != &other) {
        CMapStringToOb taken(std::move(other));
        std::swap(m_chains, taken.m_chains);
        std::swap(m_index, taken.m_index);
        std::swap(m_nGroups, taken.m_nGroups);
        std::swap(m_blocks, taken.m_blocks);
        std::swap(m_longKeys, taken.m_longKeys);
        std::swap(m_fresh, taken.m_fresh);
        std::swap(m_nFree, taken.m_nFree);
        std::swap(m_nCount, taken.m_nCount);
    }
    return *this;
}

std::uint32_t CMapStringToOb::HashKey(std::string_view key)
{
    return FileKeyHash(key);
}

std::uint32_t CMapStringToOb::IndexHash(std::string_view key)
{
    if (key.size() > kShortKeyMax)
        return LongKeyIndexHash(key);
    return ShortKeyIndexHash(WordOf(key));
}

const std::string& CMapStringToOb::LongKeyOf(const CAssoc& p) const
{
    return m_longKeys.at(&p);
}

// The functions marked inline are used only in this file: inline lets the loading loops take them in.
inline void CMapStringToOb::SetKey(CAssoc& p, std::string_view key)
{
    if (key.size() > kShortKeyMax) {
        SetLongKey(p, key);
        return;
    }
    // The word is built in a register and stored whole: a copy of the bytes of unknown length is a call,
    // and reading the word back from bytes stored one by one makes the processor wait for them to land.
    const std::uint64_t word = WordOf(key);
    if constexpr (std::endian::native == std::endian::little) {
        p.key = std::bit_cast<CShortKey>(word);
    } else {
        for (std::size_t i = 0; i < kShortKeyMax; ++i)
            p.key.bytes[i] = static_cast<char>(word >> (8 * i));
        p.key.length = static_cast<unsigned char>(key.size());
    }
}

void CMapStringToOb::SetLongKey(CAssoc& p, std::string_view key)
{
    m_longKeys.insert_or_assign(&p, std::string(key)); // first: it may throw
    p.key = {};
    p.key.length = kLongKey;
}

inline std::uint32_t CMapStringToOb::IndexHashOf(const CAssoc& p) const
{
    if (IsLong(p))
        return LongKeyIndexHash(LongKeyOf(p));
    return ShortKeyIndexHash(WordOf(p.key));
}

inline std::uint32_t CMapStringToOb::NewEntry(std::uint32_t bucket)
{
    if (m_nFree != kNone) {
        const std::uint32_t n = m_nFree;
        m_nFree = At(n).nNext;
        At(n).nNext = kNone;
        return n;
    }
    std::uint32_t& fresh = m_fresh[bucket];
    if ((fresh & (kBlockSize - 1)) == 0)
        fresh = NewBlock();
    return fresh++;
}

std::uint32_t CMapStringToOb::NewBlock()
{
    if (m_blocks.size() >= kMaxEntries / kBlockSize)
        throw std::length_error("too many entries for the map");
    m_blocks.push_back(std::make_unique<CAssoc[]>(kBlockSize));
    return static_cast<std::uint32_t>(m_blocks.size() - 1) << kBlockShift;
}

void CMapStringToOb::FreeEntry(std::uint32_t n) noexcept
{
    CAssoc& p = At(n);
    p.value.reset();
    if (IsLong(p))
        m_longKeys.erase(&p);
    p.key = {};
    p.nPrev = kNone;
    p.nNext = m_nFree;
    m_nFree = n;
}

inline std::size_t CMapStringToOb::HomeSlot(std::uint32_t hash) const
{
    return GroupOf(hash, m_nGroups) * kGroupSlots;
}

bool CMapStringToOb::HoldsKey(std::uint32_t n, std::string_view key) const
{
    const CAssoc& p = At(n);
    if (IsLong(p))
        return LongKeyOf(p) == key;
    return key.size() <= kShortKeyMax && WordOf(p.key) == WordOf(key);
}

inline std::size_t CMapStringToOb::FindSlot(std::string_view key, std::uint32_t hash) const
{
    std::size_t i = HomeSlot(hash);
    while (i < m_index.size() && m_index[i].nEntry != kNone
        && !(m_index[i].nHash == hash && HoldsKey(m_index[i].nEntry, key)))
        ++i;
    return i;
}

std::uint32_t CMapStringToOb::Find(std::string_view key) const
{
    if (m_nCount == 0)
        return kNone;
    const std::size_t slot = FindSlot(key, IndexHash(key));
    return slot < m_index.size() ? m_index[slot].nEntry : kNone;
}

bool CMapStringToOb::IndexHasRoomFor(std::size_t count) const
{
    // At most two thirds full: a key that is absent, which every new key is, ends its probe run in its
    // own group or just after it, and the index of a loaded picture costs 12 bytes a key.
    return count * 3 <= m_nGroups * kGroupSlots * 2;
}

// Lays the keys out as a counting sort: count each group's keys, put the groups one after another (a
// group with more keys than slots pushes the next one on), then drop each key into its group's next
// place. No step reads a slot before writing it, so a large index fills at the pace of its writes rather
// than of fetching each slot in turn, as inserting the keys one by one would. Returns where each group's
// keys end; they start where the group before ends, or at the group's home slot if that is further on.
template <class F> std::vector<std::uint32_t> CMapStringToOb::LayOutIndex(std::size_t room, F&& forEachKey)
{
    const std::size_t groups = std::max(kMinGroups, (room + room / 2) / kGroupSlots + 1);
    // First the number of keys in each group, then the slot that its next key takes.
    std::vector<std::uint32_t> next(groups, 0);
    forEachKey([&](std::uint32_t hash, std::uint32_t) { ++next[GroupOf(hash, groups)]; });
    std::size_t end = 0;
    for (std::size_t g = 0; g < groups; ++g) {
        const std::size_t start = std::max(end, g * kGroupSlots);
        end = start + next[g];
        next[g] = static_cast<std::uint32_t>(start);
    }
    std::vector<CSlot> index(std::max(end, groups * kGroupSlots) + kGroupSlots);
    forEachKey([&](std::uint32_t hash, std::uint32_t n) {
        index[next[GroupOf(hash, groups)]++] = { hash, n };
    });
    m_index = std::move(index);
    m_nGroups = groups;
    return next;
}

void CMapStringToOb::LayOutIndexAgain(std::size_t room)
{
    LayOutIndex(room, [this](auto&& visit) {
        for (const CSlot& s : m_index) {
            if (s.nEntry != kNone && s.nEntry != kMerged)
                visit(s.nHash, s.nEntry);
        }
    });
}

void CMapStringToOb::IndexLoadedEntries()
{
    // Room for a sixteenth more keys: a picture just opened is often added to at once, and the first new
    // peg should not lay the whole index out again.
    const std::vector<std::uint32_t> groupEnds = LayOutIndex(m_nCount + m_nCount / 16, [this](auto&& visit) {
        // Every loaded entry holds a value; the rest of each chain's newest block is not in use.
        const auto entries = static_cast<std::uint32_t>(m_blocks.size() << kBlockShift);
        for (std::uint32_t n = 0; n < entries; ++n) {
            if (At(n).value)
                visit(IndexHashOf(At(n)), n);
        }
    });
    // Only a hand-made file repeats a key.
    if (MergeRepeatedKeys(groupEnds))
        LayOutIndexAgain(m_nCount);
}

bool CMapStringToOb::MergeRepeatedKeys(const std::vector<std::uint32_t>& groupEnds)
{
    // A group's keys lie together in entry order, which for the keys of one chain is file order, and a
    // repeated key is in the chain of the first: each key is compared with the keys before it in its
    // group, and hands its value to the first with the same key.
    bool merged = false;
    std::size_t end = 0;
    for (std::size_t g = 0; g < groupEnds.size(); ++g) {
        const std::size_t start = std::max<std::size_t>(end, g * kGroupSlots);
        end = groupEnds[g];
        for (std::size_t j = start + 1; j < end; ++j) {
            CSlot& later = m_index[j];
            for (std::size_t i = start; i < j; ++i) {
                const CSlot& first = m_index[i];
                if (first.nHash != later.nHash || first.nEntry == kMerged
                    || !HoldsKey(first.nEntry, KeyOf(At(later.nEntry))))
                    continue;
                At(first.nEntry).value = std::move(At(later.nEntry).value);
                Unlink(later.nEntry);
                FreeEntry(later.nEntry);
                --m_nCount;
                later.nEntry = kMerged;
                merged = true;
                break;
            }
        }
    }
    return merged;
}

void CMapStringToOb::EraseSlot(std::size_t slot)
{
    // Backward-shift deletion: no tombstones, so lookups stay short after many removals. A key further
    // on moves into the hole unless its group starts after the hole.
    std::size_t hole = slot;
    for (std::size_t j = slot + 1; j < m_index.size() && m_index[j].nEntry != kNone; ++j) {
        if (HomeSlot(m_index[j].nHash) <= hole) {
            m_index[hole] = m_index[j];
            hole = j;
        }
    }
    m_index[hole] = CSlot {};
}

CObject* CMapStringToOb::Insert(std::string_view key, std::unique_ptr<CObject> value, std::uint32_t after)
{
    const std::uint32_t hash = IndexHash(key);
    std::size_t slot = FindSlot(key, hash);
    if (slot < m_index.size() && m_index[slot].nEntry != kNone) {
        CAssoc& p = At(m_index[slot].nEntry);
        p.value = std::move(value);
        return p.value.get();
    }
    // Everything that can throw comes before the map changes.
    if (slot == m_index.size() || !IndexHasRoomFor(m_nCount + 1)) {
        LayOutIndexAgain(2 * (m_nCount + 1));
        slot = FindSlot(key, hash); // a free slot: the spare ones at the end are
    }
    const std::uint32_t n = NewChainedEntry(key, after);
    At(n).value = std::move(value);
    m_index[slot] = CSlot { hash, n };
    return At(n).value.get();
}

std::uint32_t CMapStringToOb::NewChainedEntry(std::string_view key, std::uint32_t after)
{
    const std::uint32_t bucket = BucketOf(key);
    const std::uint32_t n = NewEntry(bucket);
    CAssoc& p = At(n);
    try {
        SetKey(p, key);
    } catch (...) {
        FreeEntry(n);
        throw;
    }
    std::uint32_t& next = after == kNone ? m_chains[bucket] : At(after).nNext;
    p.nPrev = after;
    p.nNext = next;
    if (next != kNone)
        At(next).nPrev = n;
    next = n;
    ++m_nCount;
    return n;
}

void CMapStringToOb::Unlink(std::uint32_t n)
{
    const CAssoc& p = At(n);
    if (p.nPrev != kNone)
        At(p.nPrev).nNext = p.nNext;
    else
        m_chains[BucketOf(KeyOf(p))] = p.nNext;
    if (p.nNext != kNone)
        At(p.nNext).nPrev = p.nPrev;
}

CObject* CMapStringToOb::Lookup(std::string_view key) const
{
    const std::uint32_t n = Find(key);
    return n != kNone ? At(n).value.get() : nullptr;
}

CObject* CMapStringToOb::SetAt(std::string_view key, std::unique_ptr<CObject> value)
{
    return Insert(key, std::move(value), kNone);
}

CObject* CMapStringToOb::SetAtBehind(
    std::string_view key, std::unique_ptr<CObject> value, std::optional<std::string_view> after)
{
    assert(!Lookup(key));
    const std::uint32_t a = after ? Find(*after) : kNone;
    assert(!after || (a != kNone && BucketOf(*after) == BucketOf(key)));
    return Insert(key, std::move(value), a);
}

bool CMapStringToOb::RemoveKey(std::string_view key)
{
    if (m_nCount == 0)
        return false;
    const std::size_t slot = FindSlot(key, IndexHash(key));
    if (slot == m_index.size() || m_index[slot].nEntry == kNone)
        return false;
    const std::uint32_t n = m_index[slot].nEntry;
    if (m_nCount == 1) {
        RemoveAll();
        return true;
    }
    EraseSlot(slot);
    Unlink(n);
    FreeEntry(n);
    --m_nCount;
    return true;
}

std::optional<std::string_view> CMapStringToOb::ChainPredecessor(std::string_view key) const
{
    const std::uint32_t n = Find(key);
    if (n == kNone || At(n).nPrev == kNone)
        return std::nullopt;
    return KeyOf(At(At(n).nPrev));
}

void CMapStringToOb::RemoveAll()
{
    // The blocks own every entry and so every value.
    m_chains.fill(kNone);
    m_index = std::vector<CSlot>();
    m_nGroups = 0;
    m_blocks = std::vector<std::unique_ptr<CAssoc[]>>();
    m_longKeys = std::unordered_map<const CAssoc*, std::string>();
    m_fresh.fill(0);
    m_nFree = kNone;
    m_nCount = 0;
}

POSITION CMapStringToOb::GetStartPosition() const
{
    for (const std::uint32_t front : m_chains) {
        if (front != kNone)
            return reinterpret_cast<POSITION>(&At(front));
    }
    return nullptr;
}

void CMapStringToOb::GetNextAssoc(POSITION& pos, std::string_view& key, CObject*& value) const
{
    const CAssoc* p = reinterpret_cast<const CAssoc*>(pos);
    key = KeyOf(*p);
    value = p->value.get();
    std::uint32_t next = p->nNext;
    if (next == kNone) {
        for (std::uint32_t b = BucketOf(key) + 1; next == kNone && b < kHashTableSize; ++b)
            next = m_chains[b];
    }
    pos = next != kNone ? reinterpret_cast<POSITION>(&At(next)) : nullptr;
}
