// tests/core/MapStringToObTest.cpp — the map's order is the file's order: a slip reorders saved pictures.
#include "MapStringToOb.h"

#include "Archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Counts live instances, so a lost or double-freed value shows.
class CTracked : public CObject {
public:
    explicit CTracked(int n)
        : m_n(n)
    {
        ++s_nLive;
    }
    ~CTracked() override { --s_nLive; }
    int m_n;
    static inline int s_nLive = 0;
};

std::unique_ptr<CObject> Value(int n)
{
    return std::make_unique<CTracked>(n);
}

// Entries of nine bytes: smaller than the loader expects when it sizes its index.
class CSmall : public CObject {
    GLIM_DECLARE_RUNTIME_CLASS(CSmall)
public:
    std::int32_t m_n = 0;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_n;
        else
            ar >> m_n;
    }
};
GLIM_IMPLEMENT_RUNTIME_CLASS(CSmall, CObject, 1, &CreateObjectOf<CSmall>)
const CClassRegistration s_registerSmall(CSmall::classCSmall);

std::vector<std::string> Keys(const CMapStringToOb& map)
{
    std::vector<std::string> keys;
    POSITION pos = map.GetStartPosition();
    while (pos) {
        std::string_view key;
        CObject* value = nullptr;
        map.GetNextAssoc(pos, key, value);
        keys.emplace_back(key);
    }
    return keys;
}

int ValueOf(const CMapStringToOb& map, std::string_view key)
{
    const CObject* value = map.Lookup(key);
    return value ? static_cast<const CTracked*>(value)->m_n : -1;
}

// What the chains must look like: 17 lists, new keys at the front, kept in place when replaced. Each key
// is also found by name, so that models of large maps stay quick.
class CReferenceMap {
public:
    void SetAt(const std::string& key, int n)
    {
        if (const auto it = m_where.find(key); it != m_where.end()) {
            it->second->second = n;
            return;
        }
        auto& chain = m_chains[CMapStringToOb::HashKey(key) % 17];
        chain.emplace_front(key, n);
        m_where.emplace(key, chain.begin());
    }
    bool RemoveKey(const std::string& key)
    {
        const auto it = m_where.find(key);
        if (it == m_where.end())
            return false;
        m_chains[CMapStringToOb::HashKey(key) % 17].erase(it->second);
        m_where.erase(it);
        return true;
    }
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const auto& chain : m_chains)
            for (const auto& entry : chain)
                keys.push_back(entry.first);
        return keys;
    }

private:
    using Chain = std::list<std::pair<std::string, int>>;
    std::array<Chain, 17> m_chains;
    std::unordered_map<std::string, Chain::iterator> m_where;
};

} // namespace

struct BucketCase {
    std::string key;
    std::uint32_t bucket;
};

TEST(MapStringToObHash, PutsKeysInTheBucketsFilesDependOn)
{
    const BucketCase cases[] = {
        { "5,10", 7 },
        { "32,48", 15 },
        { "2,3", 6 },
        { "3,2", 6 },
        { "", 0 },
        // Bytes above 0x7F count negative: 0xE9 is -23, so h = 2^32 - 23.
        { "\xE9", (0x100000000ull - 23) % 17 },
        // Hashing stops at the first zero byte.
        { std::string("5,10\0zz", 7), 7 },
    };
    for (const BucketCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(CMapStringToOb::BucketOf(c.key), c.bucket);
    }
    EXPECT_EQ(CMapStringToOb::HashKey("ab"), 97u * 33 + 98);

    // Against the plain loop, at every length around the short-key word, with high and zero bytes.
    std::mt19937 rng(99);
    for (int round = 0; round < 20000; ++round) {
        std::string key(rng() % 13, ' ');
        for (char& c : key) {
            const unsigned pick = rng() % 8;
            c = static_cast<char>(pick == 0 ? 0 : pick == 1 ? 0x80 + rng() % 0x80 : '0' + rng() % 10);
        }
        std::uint32_t h = 0;
        for (const char c : key) {
            if (c == '\0')
                break;
            h = h * 33 + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
        }
        ASSERT_EQ(CMapStringToOb::HashKey(key), h) << ::testing::PrintToString(key);
    }
}

TEST(MapStringToObOrder, NewKeysGoInFrontReplacedKeysStayRemovedKeysLeaveTheRestInOrder)
{
    CMapStringToOb map;
    map.SetAt("2,3", Value(1));
    map.SetAt("32,48", Value(2));
    map.SetAt("3,2", Value(3));
    map.SetAt("5,10", Value(4));
    EXPECT_EQ(Keys(map), (std::vector<std::string> { "3,2", "2,3", "5,10", "32,48" }));

    map.SetAt("2,3", Value(5));
    EXPECT_EQ(Keys(map), (std::vector<std::string> { "3,2", "2,3", "5,10", "32,48" }));
    EXPECT_EQ(ValueOf(map, "2,3"), 5);

    EXPECT_TRUE(map.RemoveKey("3,2"));
    EXPECT_FALSE(map.RemoveKey("3,2"));
    EXPECT_EQ(Keys(map), (std::vector<std::string> { "2,3", "5,10", "32,48" }));
    EXPECT_EQ(map.GetCount(), 3u);
    EXPECT_EQ(map.Lookup("3,2"), nullptr);
}

TEST(MapStringToObOrder, MatchesTheChainModelThroughManyRandomEdits)
{
    // Enough keys to grow the index several times and wrap probe runs around its end.
    std::mt19937 rng(12345);
    CMapStringToOb map;
    CReferenceMap reference;
    std::vector<int> values(3000, -1);
    for (int step = 0; step < 40000; ++step) {
        const int k = static_cast<int>(rng() % values.size());
        const std::string key = std::to_string(k % 40 * 16) + "," + std::to_string(k);
        if (rng() % 3 == 0) {
            EXPECT_EQ(map.RemoveKey(key), reference.RemoveKey(key));
            values[k] = -1;
        } else {
            const int n = static_cast<int>(rng() % 1000);
            map.SetAt(key, Value(n));
            reference.SetAt(key, n);
            values[k] = n;
        }
        if (step % 5000 == 0) {
            ASSERT_EQ(Keys(map), reference.Keys()) << "step " << step;
        }
    }
    ASSERT_EQ(Keys(map), reference.Keys());
    for (std::size_t k = 0; k < values.size(); ++k) {
        const std::string key = std::to_string(k % 40 * 16) + "," + std::to_string(k);
        ASSERT_EQ(ValueOf(map, key), values[k]) << key;
    }
    EXPECT_EQ(static_cast<std::size_t>(CTracked::s_nLive), map.GetCount());
}

TEST(MapStringToObOwnership, DestroysEachValueExactlyOnce)
{
    {
        CMapStringToOb map;
        map.SetAt("a", Value(1));
        map.SetAt("b", Value(2));
        map.SetAt("a", Value(3)); // the replaced value goes at once
        EXPECT_EQ(CTracked::s_nLive, 2);
        map.RemoveKey("b");
        EXPECT_EQ(CTracked::s_nLive, 1);
        map.RemoveAll();
        EXPECT_EQ(CTracked::s_nLive, 0);
        EXPECT_TRUE(map.IsEmpty());
        EXPECT_EQ(map.GetStartPosition(), nullptr);

        map.SetAt("c", Value(4)); // a fresh table after the last entry went
        map.SetAt("d", Value(5));
        CMapStringToOb moved(std::move(map));
        EXPECT_EQ(ValueOf(moved, "c"), 4);
        EXPECT_EQ(CTracked::s_nLive, 2);
        EXPECT_TRUE(map.IsEmpty()); // NOLINT(bugprone-use-after-move): a moved-from map is empty
    }
    EXPECT_EQ(CTracked::s_nLive, 0);
}

TEST(MapStringToObForEach, VisitsInEnumerationOrderAndKeysMayHoldZeroBytes)
{
    CMapStringToOb map;
    const std::string withZero("k\0x", 3);
    map.SetAt("k", Value(1));
    map.SetAt(withZero, Value(2)); // same bucket as "k", but a different key
    EXPECT_EQ(map.GetCount(), 2u);
    std::vector<std::pair<std::string, int>> seen;
    map.ForEach([&](std::string_view key, CObject& value) {
        seen.emplace_back(std::string(key), static_cast<CTracked&>(value).m_n);
    });
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>> { { withZero, 2 }, { "k", 1 } }));
}

TEST(MapStringToObSerialize, LoadsInFileOrderEvenWhenTheIndexMustGrowOnTheWay)
{
    CMapStringToOb map;
    for (int i = 0; i < 4000; ++i) {
        auto value = std::make_unique<CSmall>();
        value->m_n = i;
        map.SetAt(std::string { static_cast<char>('!' + i % 90), static_cast<char>('!' + i / 90) },
            std::move(value));
    }
    std::ostringstream out;
    {
        CArchive ar(out);
        map.Serialize(ar);
    }
    const std::string bytes = out.str();
    CMapStringToOb loaded;
    CArchive ar(bytes.data(), bytes.size());
    loaded.Serialize(ar);
    ASSERT_EQ(loaded.GetCount(), map.GetCount());
    // Loading puts each chain in reverse, so the chain model applied to the file order predicts it.
    std::vector<std::string> fileOrder = Keys(map);
    CReferenceMap reference;
    for (const std::string& key : fileOrder)
        reference.SetAt(key, 0);
    EXPECT_EQ(Keys(loaded), reference.Keys());
    for (const std::string& key : fileOrder)
        ASSERT_EQ(static_cast<CSmall*>(loaded.Lookup(key))->m_n, static_cast<CSmall*>(map.Lookup(key))->m_n)
            << key;
}

struct RepeatCase {
    const char* name;
    std::vector<std::string> fileKeys;
};

std::vector<std::string> Numbered(const std::string& prefix, int n)
{
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i)
        keys.push_back(prefix + std::to_string(i));
    return keys;
}

std::vector<RepeatCase> RepeatCases()
{
    std::vector<RepeatCase> cases;
    cases.push_back({ "a few keys, some repeated", { "a", "b", "a", "c", "b", "a" } });
    // The large cases hold more keys than wait between reading and insertion, and than the index first holds.
    {
        std::vector<std::string> keys = Numbered("", 110000);
        keys.insert(keys.end(), keys.rbegin(), keys.rend());
        cases.push_back({ "every key twice, the second time in reverse", keys });
    }
    {
        // One key throughout: each repeat meets the first entry in the index, as the last one must win.
        std::vector<std::string> keys;
        for (const std::string& key : Numbered("", 100000)) {
            keys.push_back(key);
            keys.push_back("same");
        }
        cases.push_back({ "one key throughout", keys });
    }
    {
        std::vector<std::string> keys = Numbered("a longer key ", 5000);
        const std::vector<std::string> once = keys;
        keys.insert(keys.end(), once.begin(), once.end());
        keys.insert(keys.end(), once.begin(), once.end());
        std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
        cases.push_back({ "long keys three times each, shuffled", keys });
    }
    return cases;
}

// A repeated key that took a second place, or kept its first value, reorders or changes a saved picture;
// a chain left with a stale link shows once the loaded map is edited.
TEST(MapStringToObSerialize, RepeatedKeysInAFileKeepTheFirstPlaceAndTheLastValue)
{
    for (const RepeatCase& c : RepeatCases()) {
        SCOPED_TRACE(c.name);
        std::ostringstream out;
        {
            CArchive ar(out);
            ar.WriteCount(static_cast<std::uint32_t>(c.fileKeys.size()));
            for (std::size_t i = 0; i < c.fileKeys.size(); ++i) {
                CSmall value;
                value.m_n = static_cast<std::int32_t>(i);
                ar.WriteString(c.fileKeys[i]);
                ar.WriteObject(value);
            }
        }
        const std::string bytes = out.str();
        CMapStringToOb loaded;
        CArchive ar(bytes.data(), bytes.size());
        loaded.Serialize(ar);

        CReferenceMap reference;
        std::map<std::string, int> last;
        for (std::size_t i = 0; i < c.fileKeys.size(); ++i) {
            reference.SetAt(c.fileKeys[i], 0);
            last[c.fileKeys[i]] = static_cast<int>(i);
        }
        ASSERT_EQ(loaded.GetCount(), last.size());
        ASSERT_EQ(Keys(loaded), reference.Keys());
        for (const auto& [key, n] : last)
            ASSERT_EQ(static_cast<CSmall*>(loaded.Lookup(key))->m_n, n) << key;

        int i = 0;
        for (const auto& [key, n] : last) {
            if (i++ % 3 == 0) {
                EXPECT_TRUE(loaded.RemoveKey(key));
                reference.RemoveKey(key);
            }
        }
        for (const std::string& key : Numbered("new ", 100)) {
            loaded.SetAt(key, std::make_unique<CSmall>());
            reference.SetAt(key, 0);
        }
        EXPECT_EQ(Keys(loaded), reference.Keys());
    }
}

TEST(MapStringToObSerialize, LargeMapsAreStoredInChainOrderWhetherOrNotEditsReusedEntries)
{
    // Removing keys and adding others reuses entries, so chains stop falling in entry number: storing
    // must follow the chains, not the entries' order; long keys are among them.
    for (const bool edited : { false, true }) {
        SCOPED_TRACE(edited ? "edited" : "inserted only");
        CMapStringToOb map;
        const auto keyOf
            = [](int i) { return i % 100 == 0 ? "a longer key " + std::to_string(i) : std::to_string(i); };
        for (int i = 0; i < 20000; ++i)
            map.SetAt(keyOf(i), std::make_unique<CSmall>());
        if (edited) {
            for (int i = 0; i < 20000; i += 7)
                map.RemoveKey(keyOf(i));
            for (int i = 20000; i < 22000; ++i)
                map.SetAt(keyOf(i), std::make_unique<CSmall>());
        }
        std::ostringstream out;
        {
            CArchive ar(out);
            map.Store(ar);
        }
        const std::string bytes = out.str();
        CArchive ar(bytes.data(), bytes.size());
        std::vector<std::string> fileOrder(ar.ReadCount());
        for (std::string& key : fileOrder) {
            key = ar.ReadString();
            ar.ReadObject(nullptr);
        }
        EXPECT_EQ(fileOrder, Keys(map));
    }
}

// Keys that fit in an entry and keys that do not, keys that differ only in length or in a zero byte, and
// bytes above 0x7F: a key kept in the wrong form, compared by the wrong length or hashed into the wrong
// chain is lost, confused with another or saved out of order.
TEST(MapStringToObKeys, EveryFormOfKeyIsKeptApartFoundStoredAndLoadedInChainOrder)
{
    const std::vector<std::string> keys = {
        "",
        "k",
        std::string("k\0", 2),
        std::string("k\0\0", 3),
        std::string("\0", 1),
        "0,0",
        "464,624", // the longest key that fits in an entry
        "1000,100", // the shortest that does not
        std::string("5,10\0zz", 7),
        std::string("5,10\0zzz", 8),
        "\xE9\xFF,\x80",
        "a longer key than any picture's",
    };
    CMapStringToOb map;
    CReferenceMap reference;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto value = std::make_unique<CSmall>();
        value->m_n = static_cast<std::int32_t>(i);
        map.SetAt(keys[i], std::move(value));
        reference.SetAt(keys[i], 0);
    }
    ASSERT_EQ(map.GetCount(), keys.size());
    EXPECT_EQ(Keys(map), reference.Keys());

    std::ostringstream out;
    {
        CArchive ar(out);
        map.Store(ar);
    }
    const std::string bytes = out.str();
    CMapStringToOb loaded;
    CArchive ar(bytes.data(), bytes.size());
    loaded.Load(ar);
    CReferenceMap reloaded;
    for (const std::string& key : Keys(map))
        reloaded.SetAt(key, 0);
    EXPECT_EQ(Keys(loaded), reloaded.Keys());

    for (CMapStringToOb* m : { &map, &loaded }) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            SCOPED_TRACE(::testing::PrintToString(keys[i]));
            const auto* value = static_cast<const CSmall*>(m->Lookup(keys[i]));
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->m_n, static_cast<std::int32_t>(i));
        }
        EXPECT_EQ(m->Lookup(std::string("k\0\0\0", 4)), nullptr);
        EXPECT_EQ(m->Lookup("1000,10"), nullptr);
    }

    // Removing every other key leaves the rest found, in order, in both maps.
    for (std::size_t i = 0; i < keys.size(); i += 2) {
        EXPECT_TRUE(map.RemoveKey(keys[i]));
        EXPECT_TRUE(loaded.RemoveKey(keys[i]));
        reference.RemoveKey(keys[i]);
        reloaded.RemoveKey(keys[i]);
    }
    EXPECT_EQ(Keys(map), reference.Keys());
    EXPECT_EQ(Keys(loaded), reloaded.Keys());
    for (std::size_t i = 1; i < keys.size(); i += 2) {
        EXPECT_NE(map.Lookup(keys[i]), nullptr) << ::testing::PrintToString(keys[i]);
        EXPECT_NE(loaded.Lookup(keys[i]), nullptr) << ::testing::PrintToString(keys[i]);
    }
}
