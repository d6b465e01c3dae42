// String-keyed map that owns its objects; its hash, 17 buckets and chain order are what files depend on.
#pragma once

#include "Object.h"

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
    void Load(CArchive& ar, const CRuntimeClass* pRequired = nullptr);

    // h = h * 33 + signed byte over the key up to its first zero byte, unsigned 32-bit.
    static std::uint32_t HashKey(std::string_view key);
    static std::uint32_t BucketOf(std::string_view key) { return HashKey(key) % kHashTableSize; }

private:
    struct CAssoc;
    struct CProbe;
    class CAssocPool;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    std::uint32_t Find(const CProbe& key, std::uint32_t& slot) const;
    // Links entry n (key and value set) into its chain and the index; when the key is present already,
    // moves n's value there and frees n. Returns the entry that holds the value.
    std::uint32_t Link(std::uint32_t n, CAssoc& p);
    void ReserveIndex(std::size_t count);
    static std::size_t IndexCapacity(std::size_t count);
    // Makes the index over the entries a load has read and chained, from each one's seeded hash by entry
    // number: a key the file repeats keeps its first entry, which takes the last one's value.
    void IndexLoaded(const std::vector<std::uint32_t>& hashes);
    struct CLoadedIndex {
        std::uint32_t* pIndex;
        std::uint32_t nMask;
        std::size_t nLinked;
    };
    [[gnu::noinline]] void LinkLoadedSlow(CLoadedIndex& state, std::uint32_t n, std::uint32_t h);
    void Unlink(const CAssoc& p); // out of its chain; index and count are the caller's
    void GrowIndex(std::size_t capacity);
    void EraseSlot(std::uint32_t slot);
    void Swap(CMapStringToOb& other) noexcept;

    // The chains keep the order; the open-addressing index finds a key without walking them, so a file
    // of a million keys loads in linear time and colliding file hashes cannot slow it down. Entries are
    // numbered and live in blocks that never move; chains and index refer to them by number, so a slot
    // is four bytes: the entry number in the bits below the index mask, the seeded hash's own bits above
    // it as a tag that spares most probes a visit to the entry.
    std::unique_ptr<std::uint32_t[]> m_pHashTable; // kHashTableSize chain fronts, or null when empty
    std::unique_ptr<std::uint32_t[]> m_index; // 0: free slot
    std::uint32_t m_nIndexMask = 0;
    std::size_t m_nCount = 0;
    std::unique_ptr<CAssocPool> m_pool;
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
