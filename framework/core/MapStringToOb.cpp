// The string-keyed map: 17 ordered chains for the file's order, one index to find a key.
#include "MapStringToOb.h"

#include "KeyHash.h"

#include <bit>
#include <cassert>
#include <stdexcept>
#include <utility>

GLIM_IMPLEMENT_RUNTIME_CLASS(CMapStringToOb, CObject, CRuntimeClass::kNoSchema, nullptr)

namespace {

constexpr std::uint32_t kBlockShift = 8; // 256 entries a block: little for a small picture
constexpr std::uint32_t kBlockSize = 1u << kBlockShift;
constexpr std::size_t kMinIndex = 32;
// Entry numbers are 32-bit, with kNone kept out of reach.
constexpr std::size_t kMaxEntries = 0xFFFFFF00u;

} // namespace

CMapStringToOb::CMapStringToOb()
{
    m_chains.fill(kNone);
}

CMapStringToOb::~CMapStringToOb() = default;

CMapStringToOb::CMapStringToOb(CMapStringToOb&& other) noexcept
    : m_chains(other.m_chains)
    , m_index(std::move(other.m_index))
    , m_blocks(std::move(other.m_blocks))
    , m_nUsed(std::exchange(other.m_nUsed, 0))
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
        std::swap(m_blocks, taken.m_blocks);
        std::swap(m_nUsed, taken.m_nUsed);
        std::swap(m_nFree, taken.m_nFree);
        std::swap(m_nCount, taken.m_nCount);
    }
    return *this;
}

std::uint32_t CMapStringToOb::HashKey(std::string_view key)
{
    return FileKeyHash(key);
}

CMapStringToOb::CAssoc& CMapStringToOb::At(std::uint32_t n) const
{
    return m_blocks[n >> kBlockShift][n & (kBlockSize - 1)];
}

std::uint32_t CMapStringToOb::NewEntry()
{
    if (m_nFree != kNone) {
        const std::uint32_t n = m_nFree;
        m_nFree = At(n).nNext;
        At(n).nNext = kNone;
        return n;
    }
    if (m_nUsed >= kMaxEntries)
        throw std::length_error("too many entries for the map");
    if (m_nUsed == m_blocks.size() * kBlockSize)
        m_blocks.push_back(std::make_unique<CAssoc[]>(kBlockSize));
    return m_nUsed++;
}

void CMapStringToOb::FreeEntry(std::uint32_t n) noexcept
{
    CAssoc& p = At(n);
    p.value.reset();
    p.key = std::string();
    p.nPrev = kNone;
    p.nNext = m_nFree;
    m_nFree = n;
}

std::size_t CMapStringToOb::FindSlot(std::string_view key, std::uint32_t hash) const
{
    const std::size_t mask = m_index.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const CSlot& s = m_index[i];
        if (s.nEntry == kNone || (s.nHash == hash && At(s.nEntry).key == key))
            return i;
    }
}

std::uint32_t CMapStringToOb::Find(std::string_view key) const
{
    if (m_nCount == 0)
        return kNone;
    return m_index[FindSlot(key, IndexKeyHash(key))].nEntry;
}

bool CMapStringToOb::GrowIndexFor(std::size_t count)
{
    // At most half full: a key that is absent, which every new key of a load is, ends its probe run
    // after about two slots.
    if (count * 2 <= m_index.size())
        return false;
    const std::size_t capacity = std::bit_ceil(std::max(kMinIndex, count * 2));
    std::vector<CSlot> index(capacity);
    for (const CSlot& s : m_index) {
        if (s.nEntry == kNone)
            continue;
        std::size_t i = s.nHash & (capacity - 1);
        while (index[i].nEntry != kNone)
            i = (i + 1) & (capacity - 1);
        index[i] = s;
    }
    m_index = std::move(index);
    return true;
}

void CMapStringToOb::EraseSlot(std::size_t slot)
{
    // Backward-shift deletion: no tombstones, so lookups stay short after many removals.
    const std::size_t mask = m_index.size() - 1;
    std::size_t hole = slot;
    for (std::size_t j = (slot + 1) & mask; m_index[j].nEntry != kNone; j = (j + 1) & mask) {
        const std::size_t home = m_index[j].nHash & mask;
        // An entry may fill the hole unless its home lies cyclically in (hole, j].
        const bool homeInRange = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (!homeInRange) {
            m_index[hole] = m_index[j];
            hole = j;
        }
    }
    m_index[hole] = CSlot {};
}

CObject* CMapStringToOb::Insert(
    std::string&& key, std::uint32_t hash, std::unique_ptr<CObject> value, std::uint32_t after)
{
    std::size_t slot = 0;
    if (!m_index.empty()) {
        slot = FindSlot(key, hash);
        if (const std::uint32_t n = m_index[slot].nEntry; n != kNone) {
            At(n).value = std::move(value);
            return At(n).value.get();
        }
    }
    // Everything that can throw comes before the map changes.
    if ((m_nCount + 1) * 2 > m_index.size() && GrowIndexFor(m_nCount + 1))
        slot = FindSlot(key, hash);
    const std::uint32_t n = NewEntry();

    CAssoc& p = At(n);
    std::uint32_t& next = after == kNone ? m_chains[FileKeyHash(key) % kHashTableSize] : At(after).nNext;
    p.key = std::move(key);
    p.value = std::move(value);
    p.nPrev = after;
    p.nNext = next;
    if (next != kNone)
        At(next).nPrev = n;
    next = n;
    m_index[slot] = CSlot { hash, n };
    ++m_nCount;
    return p.value.get();
}

void CMapStringToOb::Unlink(std::uint32_t n)
{
    const CAssoc& p = At(n);
    if (p.nPrev != kNone)
        At(p.nPrev).nNext = p.nNext;
    else
        m_chains[FileKeyHash(p.key) % kHashTableSize] = p.nNext;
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
    return Insert(std::string(key), IndexKeyHash(key), std::move(value), kNone);
}

CObject* CMapStringToOb::SetAtBehind(
    std::string_view key, std::unique_ptr<CObject> value, std::optional<std::string_view> after)
{
    assert(!Lookup(key));
    const std::uint32_t a = after ? Find(*after) : kNone;
    assert(!after || (a != kNone && BucketOf(*after) == BucketOf(key)));
    return Insert(std::string(key), IndexKeyHash(key), std::move(value), a);
}

bool CMapStringToOb::RemoveKey(std::string_view key)
{
    if (m_nCount == 0)
        return false;
    const std::size_t slot = FindSlot(key, IndexKeyHash(key));
    const std::uint32_t n = m_index[slot].nEntry;
    if (n == kNone)
        return false;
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
    return At(At(n).nPrev).key;
}

void CMapStringToOb::RemoveAll()
{
    // The blocks own every entry and so every value.
    m_chains.fill(kNone);
    m_index = std::vector<CSlot>();
    m_blocks = std::vector<std::unique_ptr<CAssoc[]>>();
    m_nUsed = 0;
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
    key = p->key;
    value = p->value.get();
    std::uint32_t next = p->nNext;
    if (next == kNone) {
        for (std::uint32_t b = BucketOf(key) + 1; next == kNone && b < kHashTableSize; ++b)
            next = m_chains[b];
    }
    pos = next != kNone ? reinterpret_cast<POSITION>(&At(next)) : nullptr;
}
