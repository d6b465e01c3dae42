// String-keyed map that owns its objects; its hash, 17 buckets and chain order are what files depend on.
#pragma once

#include "Object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct CPositionTag;
using POSITION = CPositionTag*;

class CMapStringToOb : public CObject {
    GLIM_DECLARE_RUNTIME_CLASS(CMapStringToOb)
public:
    static constexpr std::uint32_t kHashTableSize = 17;

    CMapStringToOb();
    ~CMapStringToOb() override;
    CMapStringToOb(CMapStringToOb&& other) noexcept;
    CMapStringToOb& operator=(CMapStringToOb&& other) noexcept;

    std::size_t GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    CObject* Lookup(std::string_view key) const; // nullptr: absent (or stored null)
    // A new key goes to the front of its chain; an existing key keeps its place and its old value is
    // destroyed. Returns the stored value.
    CObject* SetAt(std::string_view key, std::unique_ptr<CObject> value);
    bool RemoveKey(std::string_view key); // false: the key was absent; others keep their order
    // The key in front of key in its chain; none at the chain's front or for an absent key. The view
    // stays valid until that entry is removed.
    std::optional<std::string_view> ChainPredecessor(std::string_view key) const;
    // Stores an absent key right behind after in its chain (at the front for none): puts a removed key
    // back where the file order had it. after must be present and in key's chain.
    CObject* SetAtBehind(
        std::string_view key, std::unique_ptr<CObject> value, std::optional<std::string_view> after);
    void RemoveAll(); // drops the table; the next insertion starts a fresh one

    // Bucket 0 to 16, each chain front to back. Do not insert or remove while iterating; a key view
    // stays valid until its entry is removed.
    POSITION GetStartPosition() const; // nullptr when empty
    void GetNextAssoc(POSITION& pos, std::string_view& key, CObject*& value) const;
    // visit(std::string_view key, CObject& value) in the same order; null values are skipped.
    template <class F> void ForEach(F&& visit) const;

    // Loading replaces the whole content; duplicate keys in the file keep the first place, last value.
    void Serialize(CArchive& ar) override;
    void Store(CArchive& ar) const;
    // Every loaded value must derive from pRequired (nullptr: any class registered for creation by name).
    // On any error the map is left empty.
    void Load(CArchive& ar, const CRuntimeClass* pRequired = nullptr);

    // h = h * 33 + signed byte over the key up to its first zero byte, unsigned 32-bit.
    static std::uint32_t HashKey(std::string_view key);
    static std::uint32_t BucketOf(std::string_view key) { return HashKey(key) % kHashTableSize; }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    // Keys that editing makes ("39,29", "464,624") have at most 7 bytes. Such a key lives in its entry,
    // padded with zeros to 7 bytes and its length in the eighth, so the 8 bytes stand for the whole key.
    // A longer key, which only a hand-made file holds, lives in m_longKeys.
    static constexpr std::size_t kShortKeyMax = 7;
    static constexpr unsigned char kLongKey = 0xFF; // as the length: the key is in m_longKeys
    struct CShortKey {
        char bytes[kShortKeyMax] = {};
        unsigned char length = 0;
    };

    // Entries are numbered; chains link them by number, in both directions so removal needs no walk.
    struct CAssoc {
        std::unique_ptr<CObject> value;
        std::uint32_t nNext = kNone; // chain successor, or the next free entry
        std::uint32_t nPrev = kNone; // kNone at the chain's front
        CShortKey key {};
    };
    // The index finds a key's entry. A key's hash picks a group of kGroupSlots slots, and the key lies in
    // the group's first slot or further on, with no free slot between (linear probing from the group's
    // start). The hash is kept beside the entry number, so a probe visits an entry only when the hashes
    // match, and laying the index out anew never hashes a key again. The index does not wrap around:
    // a few spare slots follow the last group, and a key that finds no room before the end has the index
    // laid out anew, larger.
    struct CSlot {
        std::uint32_t nHash = 0;
        std::uint32_t nEntry = kNone; // kNone: free
    };
    static constexpr std::size_t kGroupSlots = 8;

    // Entries come in blocks that never move, so key views and POSITIONs stay valid while the map grows.
    // Each chain takes its new entries from blocks of its own: walking a chain, as saving and drawing do,
    // then steps through memory in order instead of jumping between the other chains' entries.
    static constexpr std::uint32_t kBlockShift = 6; // 64 entries a block: 17 are little for a small picture
    static constexpr std::uint32_t kBlockSize = 1u << kBlockShift;

    static std::uint64_t WordOf(const CShortKey& key);
    static std::uint64_t WordOf(std::string_view shortKey); // the same word for the same key
    static std::uint32_t IndexHash(std::string_view key);

    // In the class: every load visits these once a key or more.
    CAssoc& At(std::uint32_t n) const { return m_blocks[n >> kBlockShift][n & (kBlockSize - 1)]; }
    static bool IsLong(const CAssoc& p) { return p.key.length == kLongKey; }
    std::string_view KeyOf(const CAssoc& p) const
    {
        if (IsLong(p))
            return LongKeyOf(p);
        return { p.key.bytes, p.key.length };
    }
    const std::string& LongKeyOf(const CAssoc& p) const;
    void SetKey(CAssoc& p, std::string_view key);
    void SetLongKey(CAssoc& p, std::string_view key);
    std::uint32_t IndexHashOf(const CAssoc& p) const;
    std::uint32_t NewEntry(std::uint32_t bucket); // a fresh or reused entry, in no chain
    std::uint32_t NewBlock(); // the first entry of a new block
    void FreeEntry(std::uint32_t n) noexcept;

    bool HoldsKey(std::uint32_t n, std::string_view key) const; // apart: only a matching hash needs it
    std::size_t HomeSlot(std::uint32_t hash) const; // the first slot of the hash's group
    // The slot that holds key, or the free slot where it would go; m_index.size(): neither before the end.
    std::size_t FindSlot(std::string_view key, std::uint32_t hash) const;
    std::uint32_t Find(std::string_view key) const; // kNone: absent
    bool IndexHasRoomFor(std::size_t count) const;
    // A new index with room for room keys, holding the keys that forEachKey passes to its visitor as
    // (hash, entry). Returns the slot after each group's last key.
    template <class F> std::vector<std::uint32_t> LayOutIndex(std::size_t room, F&& forEachKey);
    void LayOutIndexAgain(std::size_t room); // the index's own keys, in a new index
    void EraseSlot(std::size_t slot);
    void IndexLoadedEntries(); // repeated keys keep their first place and take the last value
    // true: some were, and the index must be laid out again. groupEnds: as LayOutIndex returns them.
    bool MergeRepeatedKeys(const std::vector<std::uint32_t>& groupEnds);

    // Every insertion: an existing key gets the value in place; a new one is chained behind entry after,
    // or at its chain's front for kNone.
    CObject* Insert(std::string_view key, std::unique_ptr<CObject> value, std::uint32_t after);
    // A new entry for key with no value, chained behind after (kNone: at its chain's front), not yet in
    // the index. Insertion and loading both make their entries here.
    std::uint32_t NewChainedEntry(std::string_view key, std::uint32_t after);
    void Unlink(std::uint32_t n);

    std::array<std::uint32_t, kHashTableSize> m_chains;
    std::vector<CSlot> m_index; // empty, or at most two thirds of its groups' slots full
    std::size_t m_nGroups = 0;
    std::vector<std::unique_ptr<CAssoc[]>> m_blocks;
    std::unordered_map<const CAssoc*, std::string> m_longKeys;
    // Per chain, the next fresh entry in its newest block; one at a block's start (0 among them): the
    // chain needs a new block.
    std::array<std::uint32_t, kHashTableSize> m_fresh {};
    std::uint32_t m_nFree = kNone; // removed entries, for reuse
    std::size_t m_nCount = 0;
};

template <class F> void CMapStringToOb::ForEach(F&& visit) const
{
    POSITION pos = GetStartPosition();
    while (pos) {
        std::string_view key;
        CObject* value = nullptr;
        GetNextAssoc(pos, key, value);
        if (value)
            visit(key, *value);
    }
}
