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

    // Entries are numbered; chains link them by number, in both directions so removal needs no walk.
    struct CAssoc {
        std::string key;
        std::unique_ptr<CObject> value;
        std::uint32_t nNext = kNone; // chain successor, or the next free entry
        std::uint32_t nPrev = kNone; // kNone at the chain's front
    };
    // Open addressing with linear probing; the key's index hash is kept beside the entry number, so a
    // probe visits an entry only when the hashes match, and growing never rehashes a key.
    struct CSlot {
        std::uint32_t nHash = 0;
        std::uint32_t nEntry = kNone; // kNone: free
    };

    CAssoc& At(std::uint32_t n) const;
    std::uint32_t NewEntry(); // a fresh or reused entry, in no chain
    void FreeEntry(std::uint32_t n) noexcept;
    // The slot that holds key, or the free slot where it would go.
    std::size_t FindSlot(std::string_view key, std::uint32_t hash) const;
    std::uint32_t Find(std::string_view key) const; // kNone: absent
    bool GrowIndexFor(std::size_t count); // true: the index was made anew, and slots moved
    void EraseSlot(std::size_t slot);
    // Every insertion: an existing key gets the value in place; a new one is chained behind entry after,
    // or at its chain's front for kNone. hash is the key's IndexKeyHash.
    CObject* Insert(
        std::string&& key, std::uint32_t hash, std::unique_ptr<CObject> value, std::uint32_t after);
    void Unlink(std::uint32_t n);

    std::array<std::uint32_t, kHashTableSize> m_chains;
    std::vector<CSlot> m_index; // empty, or a power of two in size and at most half full
    // Blocks never move, so key views and POSITIONs stay valid while the map grows.
    std::vector<std::unique_ptr<CAssoc[]>> m_blocks;
    std::uint32_t m_nUsed = 0; // entries handed out of the blocks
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
