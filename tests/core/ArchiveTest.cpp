// tests/core/ArchiveTest.cpp — a wrong length form or a trusted hostile length corrupts or crashes loading.
#include "Archive.h"
#include "FileErrors.h"
#include "Object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ios>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// A serialisable class of the test's own, so the object protocol is checked apart from pegs.
class CItem : public CObject {
    // The macro gives CItem the class descriptor that the rest of the file reaches as
    // CItem::classCItem and RUNTIME_CLASS(CItem).
    GLIM_DECLARE_RUNTIME_CLASS(CItem)
public:
    std::int32_t m_nValue = 0;
    // One method serves both directions, so each field must be read in the order it was written;
    // m_nValue appears in the stream as four little-endian bytes right after the class tag.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_nValue;
        else
            ar >> m_nValue;
    }
};
// Schema 3 is written as the word 3, 0 after a new-class tag, followed by the name length 5 and
// "CItem"; the "other schema" case shows that a stored 2 is refused rather than read.
GLIM_IMPLEMENT_RUNTIME_CLASS(CItem, CObject, 3, &CreateObjectOf<CItem>)
const CClassRegistration s_registerItem(CItem::classCItem);
// The descriptor derives from CObject but is not a base of CItem, so asking ReadObject for it must
// refuse a CItem.
const CRuntimeClass kUnrelated { "CUnrelated", 1, nullptr, &CObject::classCObject };

// The archive is flushed and then leaves its scope before out.str() is taken, so every byte the
// lambda wrote is in the returned string.
template <class F> std::string Store(F&& write)
{
    std::ostringstream out;
    {
        CArchive ar(out);
        write(ar);
        ar.Flush();
    }
    return out.str();
}

// Each int is cast to char, so 0x80 to 0xFF keep their bit pattern, and zeros stay in the string
// because push_back does not stop at NUL.
std::string Bytes(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s.push_back(static_cast<char>(b));
    return s;
}

} // namespace

TEST(ArchiveIntegers, AreLittleEndianAndRoundTrip)
{
    const std::string bytes = Store([](CArchive& ar) {
        ar << std::uint8_t { 0xAB } << std::uint16_t { 0x1234 } << std::uint32_t { 0xDEADBEEF }
           << std::int32_t { -2 };
    });
    // Low byte first: 0x1234 becomes 34 12, and -2 as a two's-complement int32 becomes FE FF FF
    // FF.
    EXPECT_EQ(bytes, Bytes({ 0xAB, 0x34, 0x12, 0xEF, 0xBE, 0xAD, 0xDE, 0xFE, 0xFF, 0xFF, 0xFF }));
    CArchive ar(bytes.data(), bytes.size());
    EXPECT_EQ(ar.ReadByte(), 0xAB);
    EXPECT_EQ(ar.ReadWord(), 0x1234);
    EXPECT_EQ(ar.ReadDWord(), 0xDEADBEEFu);
    EXPECT_EQ(ar.ReadInt32(), -2);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    // Reading past the end throws a format error instead of yielding zero.
    EXPECT_THROW(ar.ReadByte(), CFileFormatError);
}

struct CountCase {
    std::uint32_t n;
    std::string bytes;
};

TEST(ArchiveCount, UsesTheWordFormBelow65535AndTheDwordFormFromThere)
{
    // A count below 65535 is one word. From 65535 on, the writer puts the marker FF FF and then a
    // dword, so 65535 becomes FF FF, FF FF 00 00.
    const CountCase cases[] = {
        { 0, Bytes({ 0, 0 }) },
        { 65534, Bytes({ 0xFE, 0xFF }) },
        { 65535, Bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0, 0 }) },
        { 0xFFFFFFFF, Bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }) },
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.n);
        const std::string bytes = Store([&](CArchive& ar) { ar.WriteCount(c.n); });
        EXPECT_EQ(bytes, c.bytes);
        CArchive ar(bytes.data(), bytes.size());
        EXPECT_EQ(ar.ReadCount(), c.n);
    }
}

struct StringFormCase {
    std::size_t length;
    std::string prefix;
};

TEST(ArchiveString, PicksTheLengthFormByLengthAndReadsItBack)
{
    // Lengths below 255 take one byte. Otherwise the byte FF is followed by a word: 255 gives FF,
    // FF 00. If the word would be FFFF or more, FF FF is followed by a dword: 70000 = 0x11170
    // gives FF, FF FF, 70 11 01 00.
    const StringFormCase cases[] = {
        { 0, Bytes({ 0 }) },
        { 254, Bytes({ 0xFE }) },
        { 255, Bytes({ 0xFF, 0xFF, 0x00 }) },
        { 65533, Bytes({ 0xFF, 0xFD, 0xFF }) },
        // 65534 is the 16-bit marker as a word, so it needs the dword form.
        { 65534, Bytes({ 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0 }) },
        { 70000, Bytes({ 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00 }) },
    };
    for (const StringFormCase& c : cases) {
        SCOPED_TRACE(c.length);
        // The last character differs, so a read that drops, repeats or shifts the final byte fails
        // where a length check alone would pass.
        std::string text(c.length, 'k');
        if (!text.empty())
            text.back() = '!';
        const std::string bytes = Store([&](CArchive& ar) { ar.WriteString(text); });
        // The text follows the prefix one byte per character, with no terminator.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_EQ(bytes.substr(0, c.prefix.size()), c.prefix);
        std::istringstream in(bytes);
        CArchive ar(in);
        EXPECT_EQ(ar.ReadString(), text);
    }
}

struct WideCase {
    const char* name;
    std::string bytes;
    std::string utf8;
};

TEST(ArchiveString, ConvertsSixteenBitTextToUtf8)
{
    // The prefix FF FE FF marks 16-bit text. Its length counts characters, not bytes, and uses the
    // same byte, word or dword forms. Worked examples: 0x00E9 becomes C3 A9; 0x20AC becomes E2 82
    // AC; the pair D83D DE00 is U+1F600, which becomes F0 9F 98 80; a high surrogate with no
    // partner becomes the replacement character EF BF BD.
    const WideCase cases[] = {
        { "ascii, byte length", Bytes({ 0xFF, 0xFE, 0xFF, 3, '5', 0, ',', 0, '9', 0 }), "5,9" },
        { "word length", Bytes({ 0xFF, 0xFE, 0xFF, 0xFF, 1, 0, 0xE9, 0 }), "\xC3\xA9" },
        { "dword length", Bytes({ 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0xAC, 0x20 }),
            "\xE2\x82\xAC" },
        { "surrogate pair", Bytes({ 0xFF, 0xFE, 0xFF, 2, 0x3D, 0xD8, 0x00, 0xDE }), "\xF0\x9F\x98\x80" },
        { "lone surrogate", Bytes({ 0xFF, 0xFE, 0xFF, 1, 0x3D, 0xD8 }), "\xEF\xBF\xBD" },
        { "empty", Bytes({ 0xFF, 0xFE, 0xFF, 0 }), "" },
    };
    for (const WideCase& c : cases) {
        SCOPED_TRACE(c.name);
        CArchive ar(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(ar.ReadString(), c.utf8);
        // Zero bytes left shows that exactly two bytes were consumed for each counted character.
        EXPECT_EQ(ar.BytesLeft(), 0u);
    }
}

TEST(ArchiveString, RefusesMalformedOrHostileLengthsBeforeAllocating)
{
    // Each length either repeats the FFFE marker or asks for more bytes than remain. For example,
    // a dword of FFFFFFFF is followed by a single 'a', and one wide character has only one of its
    // two bytes.
    const WideCase cases[] = {
        { "marker repeated as the length", Bytes({ 0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF }), "" },
        { "dword length past the end", Bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a' }), "" },
        { "wide dword length past the end", Bytes({ 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F }),
            "" },
        { "odd byte of a wide character", Bytes({ 0xFF, 0xFE, 0xFF, 1, 'a' }), "" },
        { "byte length past the end", Bytes({ 5, 'a', 'b' }), "" },
    };
    for (const WideCase& c : cases) {
        SCOPED_TRACE(c.name);
        CArchive ar(c.bytes.data(), c.bytes.size());
        EXPECT_THROW(ar.ReadString(), CFileFormatError);
    }
}

TEST(ArchiveString, EveryTruncationFailsWhetherReadFromMemoryOrStream)
{
    const std::string good = Store([](CArchive& ar) {
        ar.WriteString(std::string(300, 'x'));
        ar.WriteCount(70000);
    });
    // The stream is 3 + 300 + 6 = 309 bytes. Every cut inside the first and last eight bytes is
    // tried, so each byte of both length prefixes is cut; in between, the loop steps by 37.
    for (std::size_t len = 0; len < good.size(); len += (len < 8 || len > good.size() - 8) ? 1 : 37) {
        SCOPED_TRACE(len);
        CArchive fromMemory(good.data(), len);
        // The comma runs ReadString and then ReadCount; a cut past the string must still fail in
        // the count.
        EXPECT_THROW((fromMemory.ReadString(), fromMemory.ReadCount()), CFileFormatError);
        std::istringstream in(good.substr(0, len));
        CArchive fromStream(in);
        EXPECT_THROW((fromStream.ReadString(), fromStream.ReadCount()), CFileFormatError);
    }
}

TEST(ArchiveObjects, IntroducesAClassOnceThenRefersToItsNumber)
{
    CItem a, b;
    a.m_nValue = 7;
    b.m_nValue = -1;
    const std::string bytes = Store([&](CArchive& ar) {
        ar.WriteObject(a);
        ar.WriteObject(b);
    });
    // The first object is FF FF, schema 3, name length 5, "CItem", then 7. The second is tag
    // 0x8001, a reference to class number 1 (high bit set), then -1. Classes and objects share one
    // numbering, so the first object itself is number 2.
    EXPECT_EQ(bytes,
        Bytes({ 0xFF, 0xFF, 3, 0, 5, 0, 'C', 'I', 't', 'e', 'm', 7, 0, 0, 0, 0x01, 0x80, 0xFF, 0xFF, 0xFF,
            0xFF }));
    CArchive ar(bytes.data(), bytes.size());
    for (int expected : { 7, -1 }) {
        const std::unique_ptr<CObject> obj = ar.ReadObject(RUNTIME_CLASS(CItem));
        ASSERT_TRUE(obj && obj->IsKindOf(RUNTIME_CLASS(CItem)));
        EXPECT_EQ(static_cast<CItem&>(*obj).m_nValue, expected);
    }
}

TEST(ArchiveObjects, RefusesTagsThatDoNotMakeAFreshObjectOfTheRequiredClass)
{
    const std::string intro = Bytes({ 0xFF, 0xFF, 3, 0, 5, 0, 'C', 'I', 't', 'e', 'm', 7, 0, 0, 0 });
    // The intro registers class 1 and object 2. Big tags are FF 7F followed by a dword; a dword
    // with its top bit set, such as 2, 0, 0, 0x80, is a class reference.
    const WideCase cases[] = {
        { "null tag", Bytes({ 0, 0 }), "" },
        { "reference to an earlier object", intro + Bytes({ 2, 0 }), "" },
        { "big tag naming an object", intro + Bytes({ 0xFF, 0x7F, 2, 0, 0, 0 }), "" },
        { "class reference to 0", Bytes({ 0x00, 0x80 }), "" },
        { "class reference not yet given", intro + Bytes({ 0x03, 0x80 }), "" },
        { "class reference to an object's number", intro + Bytes({ 0x02, 0x80 }), "" },
        { "big class reference to an object", intro + Bytes({ 0xFF, 0x7F, 2, 0, 0, 0x80 }), "" },
        { "unknown class", Bytes({ 0xFF, 0xFF, 3, 0, 5, 0, 'C', 'I', 't', 'e', 'x' }), "" },
        { "class not registered for creation", Bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 7, 0 }) + "CObject", "" },
        { "other schema", Bytes({ 0xFF, 0xFF, 2, 0, 5, 0, 'C', 'I', 't', 'e', 'm', 7, 0, 0, 0 }), "" },
        { "name length 64", Bytes({ 0xFF, 0xFF, 3, 0, 64, 0 }) + std::string(64, 'C'), "" },
        { "name cut short", Bytes({ 0xFF, 0xFF, 3, 0, 5, 0, 'C', 'I' }), "" },
    };
    // Without a required class, the archive's memory of the last class must not pass a null tag for it.
    for (const CRuntimeClass* required :
        { RUNTIME_CLASS(CItem), static_cast<const CRuntimeClass*>(nullptr) }) {
        // Each case is read twice, so cases that begin with a valid intro succeed once and must
        // then fail on the tag that follows.
        for (const WideCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.name << (required ? "" : ", any class"));
            CArchive ar(c.bytes.data(), c.bytes.size());
            EXPECT_THROW(
                {
                    ar.ReadObject(required);
                    ar.ReadObject(required);
                },
                CFileFormatError);
        }
    }
}

TEST(ArchiveObjects, BigClassReferenceIsReadAndWrongBaseClassIsRefused)
{
    // After the intro (value 1), FF 7F and the dword 0x80000001 refer to class 1 in the long form,
    // followed by the value 2.
    const std::string bytes = Bytes({ 0xFF, 0xFF, 3, 0, 5, 0, 'C', 'I', 't', 'e', 'm', 1, 0, 0, 0, 0xFF, 0x7F,
        1, 0, 0, 0x80, 2, 0, 0, 0 });
    CArchive ar(bytes.data(), bytes.size());
    EXPECT_NE(ar.ReadObject(RUNTIME_CLASS(CItem)), nullptr);
    // A null required class accepts any registered class.
    EXPECT_EQ(static_cast<CItem&>(*ar.ReadObject(nullptr)).m_nValue, 2);

    CArchive again(bytes.data(), bytes.size());
    EXPECT_THROW(again.ReadObject(&kUnrelated), CFileFormatError);
}

TEST(ArchiveBuffer, ReadsTheSameThroughAnyBufferSize)
{
    // Small buffers make every value straddle a refill somewhere.
    CItem item;
    item.m_nValue = 0x01020304;
    const std::string bytes = Store([&](CArchive& ar) {
        ar.WriteString(std::string(300, 'x'));
        ar.WriteCount(70000);
        ar.WriteObject(item);
        // Both reads below go through ReadObject for CItem, which refuses references to earlier
        // objects, so the second write of the same item must produce a readable, fresh object.
        ar.WriteObject(item);
        ar << std::int32_t { -1 } << std::int32_t { 0x7FFFFFFF } << std::int32_t { 5 };
        ar.WriteString("end");
    }) + Bytes({ 0xFF, 0xFE, 0xFF, 2, 0x3D, 0xD8, 0x00, 0xDE });
    for (std::size_t bufferSize : { 1, 2, 3, 5, 7, 64, 4096 }) {
        SCOPED_TRACE(bufferSize);
        std::istringstream in(bytes);
        CArchive ar(in, bufferSize);
        // The count of bytes left starts at the full stream length before any read, whatever the
        // buffer size.
        EXPECT_EQ(ar.BytesLeft(), bytes.size());
        EXPECT_EQ(ar.ReadString(), std::string(300, 'x'));
        EXPECT_EQ(ar.ReadCount(), 70000u);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(static_cast<CItem&>(*ar.ReadObject(RUNTIME_CLASS(CItem))).m_nValue, 0x01020304);
        std::int32_t a = 0, b = 0, c = 0;
        ar.ReadInt32s(a, b, c);
        EXPECT_EQ(std::vector<std::int32_t>({ a, b, c }), (std::vector<std::int32_t> { -1, 0x7FFFFFFF, 5 }));
        // The 12 bytes are "end" with its length byte (4) plus the 8-byte wide string appended
        // after Store.
        EXPECT_EQ(ar.BytesLeft(), 12u);
        EXPECT_EQ(ar.ReadString(), "end");
        EXPECT_EQ(ar.ReadString(), "\xF0\x9F\x98\x80");
        EXPECT_EQ(ar.BytesLeft(), 0u);
    }
}

namespace {

// Hands out the first failAt bytes, then fails as a file's buffer does when the disk reports an error: it
// throws from underflow, which the stream turns into badbit. Seekable over all its bytes, as a file is,
// or not at all, as a pipe.
class CFailingBuf : public std::streambuf {
public:
    CFailingBuf(std::string bytes, std::size_t failAt, bool seekable)
        : m_bytes(std::move(bytes))
        , m_failAt(failAt)
        , m_bSeekable(seekable)
    {
        // Only the first failAt bytes are in the get area; the next read calls underflow, which
        // throws.
        setg(m_bytes.data(), m_bytes.data(), m_bytes.data() + m_failAt);
    }

protected:
    int_type underflow() override { throw std::ios_base::failure("the disk reported an error"); }
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override
    {
        if (!m_bSeekable)
            return pos_type(off_type(-1));
        // The end position is the full byte count, so a seekable stream reports the whole length
        // even though reads stop at failAt.
        const off_type from = dir == std::ios_base::beg ? 0
            : dir == std::ios_base::cur ? (m_nPastFailure > 0 ? m_nPastFailure : gptr() - eback())
                                        : static_cast<off_type>(m_bytes.size());
        return Seek(from + off);
    }
    pos_type seekpos(pos_type at, std::ios_base::openmode) override
    {
        return m_bSeekable ? Seek(off_type(at)) : pos_type(off_type(-1));
    }

private:
    // Past the failure only the position is known; reading from there fails as before.
    pos_type Seek(off_type at)
    {
        const auto failAt = static_cast<off_type>(m_failAt);
        // A seek beyond failAt keeps its position in m_nPastFailure, so a later tell reports it,
        // while the get pointer is clamped to failAt and the next read still fails.
        m_nPastFailure = at > failAt ? at : 0;
        setg(eback(), eback() + std::min(at, failAt), egptr());
        return pos_type(at);
    }
    std::string m_bytes;
    std::size_t m_failAt;
    bool m_bSeekable;
    off_type m_nPastFailure = 0; // the position once it is beyond the bytes handed out
};

} // namespace

// A read that fails half-way is the disk's fault: taken for the end of the data it would be reported as a
// damaged picture, and the user would throw away a good file.
TEST(ArchiveRead, AFailedReadIsAnIoErrorNotTheEndOfTheData)
{
    const std::string bytes = Store([](CArchive& ar) {
        ar.WriteString(std::string(300, 'x'));
        ar.WriteCount(70000);
    });
    struct FailCase {
        bool seekable;
        std::size_t failAt;
    };
    for (const FailCase c :
        { FailCase { true, 0 }, FailCase { true, 100 }, FailCase { false, 0 }, FailCase { false, 100 } }) {
        SCOPED_TRACE(
            ::testing::Message() << (c.seekable ? "seekable" : "a pipe") << ", fails at " << c.failAt);
        CFailingBuf buf(bytes, c.failAt, c.seekable);
        std::istream in(&buf);
        try {
            // The archive is built inside the try, so an exception from its construction is judged
            // by the same catches as the reads.
            CArchive ar(in, 64);
            ar.ReadString();
            ar.ReadCount();
            ADD_FAILURE() << "read what the stream never gave";
        } catch (const CFileIoError& e) {
            // Both the seekable stream and the pipe must report HardIO, whether the failure comes
            // at byte 0 or byte 100.
            EXPECT_EQ(e.Cause(), CFileIoError::ECause::HardIO);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not an I/O error: " << e.what();
        }
    }
}
