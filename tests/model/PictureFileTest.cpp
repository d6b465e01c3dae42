// tests/model/PictureFileTest.cpp — pictures must come back byte for byte, and bad files must never load.
#include "PictureTestUtil.h"

#include "Archive.h"
#include "FileErrors.h"

#include <gtest/gtest.h>

// One picture and the exact file it must give; `placed` is the order pegs go into the map, which
// for keys in different buckets does not change the bytes.
struct ExactFileCase {
    const char* name;
    std::vector<PegAt> placed; // in placing order
    std::string bytes;
};

TEST(PictureFileExact, WritesTheDocumentedBytesAndReadsThemBack)
{
    // Count 2, then the bucket-7 peg, which introduces the class with kIntro, then the bucket-15
    // peg, which refers back to it with kRef; Entry takes the kind as its last argument.
    const std::string twoPegs
        = Bytes({ 2, 0 }) + Entry("5,10", kIntro, 160, 80, 1) + Entry("32,48", kRef, 48, 32, 0);
    const ExactFileCase cases[] = {
        { "empty picture", {}, Bytes({ 0, 0 }) },
        { "one red peg", { { "0,0", 0, 0, 0 } },
            Bytes({ 1, 0, 3, '0', ',', '0' }) + kIntro + std::string(12, '\0') },
        // Bucket 7 before bucket 15 whatever the placing order.
        { "click then drag", { { "32,48", 0, 48, 32 }, { "5,10", 1, 160, 80 } }, twoPegs },
        { "drag then click", { { "5,10", 1, 160, 80 }, { "32,48", 0, 48, 32 } }, twoPegs },
    };
    // Each case is checked both ways: the writer must match the bytes exactly, and the reader must
    // rebuild the same contents in the same enumeration order.
    for (const ExactFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CMapStringToOb picture = Picture(c.placed);
        EXPECT_EQ(WriteToBytes(picture), c.bytes);
        CMapStringToOb read;
        ReadFromBytes(c.bytes, read);
        EXPECT_EQ(Contents(read), Contents(picture));
    }
    // Pins the two-peg file at 49 bytes, the 2-byte count plus the two entries, so the expected
    // buffer cannot grow or shrink unnoticed.
    EXPECT_EQ(twoPegs.size(), 49u);
}

TEST(PictureFileOrder, ReSavingReversesEachChainAndASecondReSaveRestoresIt)
{
    // 2,3 and 3,2 share bucket 6; 0,0 (bucket 1) and 32,48 (bucket 15) are alone in theirs.
    const CMapStringToOb picture
        = Picture({ { "2,3", 0, 48, 32 }, { "3,2", 1, 32, 48 }, { "32,48", 2, 48, 32 }, { "0,0", 3, 0, 0 } });
    // Within a bucket, keys enumerate newest first. `picture` holds 3,2 ahead of 2,3, and the file
    // lists them so. Reading inserts 3,2 then 2,3, which puts 2,3 ahead in `once`. A second round
    // flips them back, so `twice` writes the first bytes again.
    const std::string first = WriteToBytes(picture);
    CMapStringToOb once;
    ReadFromBytes(first, once);
    const std::string second = WriteToBytes(once);
    CMapStringToOb twice;
    ReadFromBytes(second, twice);

    // Keys in enumeration order, which is the order the writer lists them in the file.
    const auto order = [](const CMapStringToOb& map) {
        std::vector<std::string> keys;
        for (const PegAt& p : Contents(map))
            keys.push_back(p.key);
        return keys;
    };
    EXPECT_EQ(order(picture), (std::vector<std::string> { "0,0", "3,2", "2,3", "32,48" }));
    EXPECT_EQ(order(once), (std::vector<std::string> { "0,0", "2,3", "3,2", "32,48" }));
    EXPECT_EQ(WriteToBytes(twice), first);
}

TEST(PictureFileCount, UsesTheDwordFormFrom65535PegsAndReadsBothForms)
{
    // Keys come from i / 40 and i % 40, so all 65535 are distinct and the map keeps every one.
    // 65535 is the first count the 2-byte form cannot carry, since 0xFFFF itself marks the long
    // form.
    std::vector<PegAt> many;
    for (int i = 0; i < 65535; ++i)
        many.push_back(
            { std::to_string(i / 40) + "," + std::to_string(i % 40), i % 8, i % 40 * 16, i / 40 * 16 });
    const CMapStringToOb picture = Picture(many);
    const std::string bytes = WriteToBytes(picture);
    // 0xFFFF, then the count as four little-endian bytes, 0x0000FFFF.
    EXPECT_EQ(bytes.substr(0, 6), Bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0, 0 }));
    CMapStringToOb read;
    ReadFromBytes(bytes, read);
    EXPECT_EQ(read.GetCount(), 65535u);

    // A picture this large is written by another path than a small one: the file must still list the
    // keys in enumeration order.
    std::vector<std::string> fileOrder, enumerationOrder;
    // Walks the file by hand with the archive's own reads: the count, then for each entry a key
    // string and a CPeg object.
    CArchive ar(bytes.data(), bytes.size());
    for (std::uint32_t i = ar.ReadCount(); i > 0; --i) {
        fileOrder.push_back(ar.ReadString());
        ar.ReadObject(RUNTIME_CLASS(CPeg));
    }
    for (const PegAt& p : Contents(picture))
        enumerationOrder.push_back(p.key);
    EXPECT_TRUE(fileOrder == enumerationOrder);

    // A writer may use the long form for a small count too.
    ReadFromBytes(Bytes({ 0xFF, 0xFF, 1, 0, 0, 0 }) + Entry("1,1", kIntro, 16, 16, 2), read);
    // `read` still held the 65535 pegs before this read, so this also shows that a read replaces
    // the map's contents rather than adding to them.
    EXPECT_EQ(Contents(read), (std::vector<PegAt> { { "1,1", 2, 16, 16 } }));
}

// Bytes to read and the pegs expected after; the refusal test leaves `expected` empty and never
// looks at it.
struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<PegAt> expected; // enumeration order
};

TEST(PictureFileRead, AcceptsEveryFormTheFormatAllows)
{
    // 0xFF followed by 0xFEFF marks a 16-bit string; the length 3 follows, then three two-byte
    // units.
    const std::string wideKey = Bytes({ 0xFF, 0xFE, 0xFF, 3, '5', 0, ',', 0, 0xE9, 0 });
    // 300 characters need the 0xFF escape and a 2-byte length, 0x012C, as the word-length case
    // writes.
    const std::string longKey(300, '7');
    // In the duplicate case, 2,3 and 3,2 share a bucket, so 3,2 goes in ahead of 2,3; the third
    // entry replaces 2,3's peg where it stands, and 3,2 still enumerates first. The big-tag case
    // writes 0x7FFF, then the 32-bit tag 0x80000001: a class reference to index 1, the class entry
    // a introduced.
    const ReadCase cases[] = {
        { "zero bytes", "", {} },
        { "trailing bytes", Bytes({ 1, 0 }) + Entry("0,0", kIntro, 0, 0, 4) + "junk",
            { { "0,0", 4, 0, 0 } } },
        { "duplicate key keeps the first place and the last peg",
            Bytes({ 3, 0 }) + Entry("2,3", kIntro, 48, 32, 1) + Entry("3,2", kRef, 32, 48, 2)
                + Entry("2,3", kRef, 48, 32, 5),
            { { "3,2", 2, 32, 48 }, { "2,3", 5, 48, 32 } } },
        { "16-bit key becomes UTF-8", Bytes({ 1, 0 }) + wideKey + kIntro + Le32(0) + Le32(0) + Le32(1),
            { { "5,\xC3\xA9", 1, 0, 0 } } },
        { "word-length key",
            Bytes({ 1, 0, 0xFF, 0x2C, 0x01 }) + longKey + kIntro + Le32(1) + Le32(2) + Le32(3),
            { { longKey, 3, 1, 2 } } },
        { "kind and position kept as stored", Bytes({ 1, 0 }) + Entry("x", kIntro, -5, 9999, 99),
            { { "x", 99, -5, 9999 } } },
        { "big-tag class reference",
            Bytes({ 2, 0 }) + Entry("a", kIntro, 0, 0, 0)
                + Entry("b", Bytes({ 0xFF, 0x7F, 1, 0, 0, 0x80 }), 16, 0, 1),
            { { "a", 0, 0, 0 }, { "b", 1, 16, 0 } } },
    };
    // A fresh map for each case, so no earlier case's pegs can show up in Contents.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        CMapStringToOb read;
        ReadFromBytes(c.bytes, read);
        EXPECT_EQ(Contents(read), c.expected);
    }
}

TEST(PictureFileRead, RefusesEachMalformedFileAndLeavesThePictureEmpty)
{
    // A valid entry that introduces the class at index 1 and takes index 2 for its peg, giving
    // later entries something to refer to.
    const std::string first = Entry("0,0", kIntro, 0, 0, 0);
    // 30 bytes that claim 0xFFFFFFFF entries: refused at once, before anything is sized from the count.
    const std::string hostileCount = (Bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }) + first).substr(0, 30);
    // A new-class tag, then a schema word and a name; the cases vary the schema and the name to
    // hit each class check.
    const auto intro = [](int schema, const std::string& name) {
        return Bytes({ 0xFF, 0xFF, schema, 0, static_cast<int>(name.size()), 0 }) + name;
    };
    // Indexes count from 1: the class first introduced is 1 and the first peg 2. So 0x8002 points
    // a class reference at a peg, 0x8003 at nothing yet, and 0x0002 reuses a peg object.
    const ReadCase cases[] = {
        { "class other than CPeg", Bytes({ 1, 0 }) + Entry("0,0", intro(1, "CPex"), 0, 0, 0), {} },
        { "class name in another case", Bytes({ 1, 0 }) + Entry("0,0", intro(1, "cpeg"), 0, 0, 0), {} },
        { "document class", Bytes({ 1, 0 }) + Entry("0,0", intro(0xFF, "CGlimmerixDoc"), 0, 0, 0), {} },
        { "schema 2", Bytes({ 1, 0 }) + Entry("0,0", intro(2, "CPeg"), 0, 0, 0), {} },
        { "name length 64", Bytes({ 1, 0, 3, '0', ',', '0' }) + intro(1, std::string(64, 'C')), {} },
        { "class reference to 0", Bytes({ 1, 0 }) + Entry("0,0", Bytes({ 0x00, 0x80 }), 0, 0, 0), {} },
        { "class reference not yet given",
            Bytes({ 2, 0 }) + first + Entry("1,1", Bytes({ 0x03, 0x80 }), 0, 0, 0), {} },
        { "class reference to a peg", Bytes({ 2, 0 }) + first + Entry("1,1", Bytes({ 0x02, 0x80 }), 0, 0, 0),
            {} },
        { "null tag", Bytes({ 1, 0 }) + Entry("0,0", Bytes({ 0, 0 }), 0, 0, 0), {} },
        { "reference to an earlier peg",
            Bytes({ 2, 0 }) + first + Entry("1,1", Bytes({ 0x02, 0x00 }), 0, 0, 0), {} },
        { "16-bit marker repeated", Bytes({ 1, 0, 0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF }) + kIntro, {} },
        { "hostile count", hostileCount, {} },
        { "count one above the entries", Bytes({ 2, 0 }) + first, {} },
        { "hostile key length", Bytes({ 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F }) + first, {} },
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a non-empty picture, so IsEmpty shows that a refused read clears what was
        // there instead of keeping it or keeping a partial load.
        CMapStringToOb read = Picture({ { "9,9", 1, 144, 144 } });
        EXPECT_THROW(ReadFromBytes(c.bytes, read), CFileFormatError);
        EXPECT_TRUE(read.IsEmpty());
    }
    // Pins the hostile file at 30 bytes, far too short for the entries its count claims.
    EXPECT_EQ(hostileCount.size(), 30u);
}

TEST(PictureFileRead, RejectsEveryTruncationOfAValidFile)
{
    const std::string good = WriteToBytes(Picture({ { "32,48", 0, 48, 32 }, { "5,10", 1, 160, 80 } }));
    // Length 0 is left out because zero bytes is a valid empty picture; every other proper prefix,
    // cut through the count, a key or a peg, must throw.
    for (std::size_t len = 1; len < good.size(); ++len) {
        SCOPED_TRACE(::testing::Message() << "first " << len << " bytes");
        CMapStringToOb read;
        EXPECT_THROW(ReadFromBytes(good.substr(0, len), read), CFileFormatError);
    }
}
