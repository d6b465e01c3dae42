// The archive's byte layer and object protocol. Loading never trusts a count or length it has not
// checked against the bytes that are actually left.
#include "Archive.h"

#include "FileErrors.h"
#include "Object.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace {

// This word follows a 0xFF length byte to mark a 16-bit string, so an 8-bit length of exactly this
// value must be written in the dword form.
constexpr std::uint16_t kWideMarker = 0xFFFE;

// Encodes one code point as 1 to 4 UTF-8 bytes: U+00E9 takes the second branch and gives C3 A9.
// Callers pass at most U+10FFFF.
void AppendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Unpaired surrogates become U+FFFD so that the key is always valid UTF-8.
std::string Utf16LeToUtf8(const unsigned char* p, std::size_t units)
{
    constexpr std::uint32_t kReplacement = 0xFFFD;
    std::string out;
    out.reserve(units);
    for (std::size_t i = 0; i < units; ++i) {
        const std::uint32_t u = p[2 * i] | (p[2 * i + 1] << 8);
        // A high surrogate joins only with a low one right after it: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = U+1F600.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const std::uint32_t low = p[2 * i + 2] | (p[2 * i + 3] << 8);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        // A lone surrogate, or a high one whose next unit is not low, becomes U+FFFD, and that
        // next unit is then read on its own.
        AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? kReplacement : u);
    }
    return out;
}

// A stream that could not read sets badbit; its end sets only eofbit and failbit. Taking the one for the
// other would report a disk error as a damaged picture.
void ThrowIfReadFailed(const std::istream& in)
{
    if (in.bad())
        throw CFileIoError(CFileIoError::ECause::HardIO);
}

} // namespace

CArchive::CArchive(std::istream& in, std::size_t bufferSize)
    : m_bLoading(true)
    , m_pIn(&in)
{
    // Seekable: the bytes from the current position to the end bound every later length check, and
    // the buffer is never larger than that; a stream with no bytes left gets an empty buffer.
    const std::istream::pos_type start = in.tellg();
    if (start != std::istream::pos_type(-1) && in.seekg(0, std::ios::end)) {
        const std::istream::pos_type end = in.tellg();
        in.seekg(start);
        if (end != std::istream::pos_type(-1) && end >= start && in) {
            m_nLeftInSource = static_cast<std::uint64_t>(end - start);
            m_buffer.resize(static_cast<std::size_t>(
                std::min<std::uint64_t>(std::max<std::size_t>(bufferSize, 1), m_nLeftInSource)));
            m_pCur = m_pEnd = m_buffer.data();
            return;
        }
    }
    // Not seekable: the size is only known once everything is read.
    in.clear();
    const std::size_t chunk = std::max<std::size_t>(bufferSize, 1);
    // The buffer grows one chunk at a time until a read comes up short: with a chunk of 16384 and
    // 20000 bytes, the second read gets 3616 and the buffer is cut to 20000.
    for (std::size_t have = 0;;) {
        m_buffer.resize(have + chunk);
        in.read(reinterpret_cast<char*>(m_buffer.data() + have), static_cast<std::streamsize>(chunk));
        have += static_cast<std::size_t>(in.gcount());
        ThrowIfReadFailed(in);
        if (!in) {
            m_buffer.resize(have);
            break;
        }
    }
    m_pCur = m_buffer.data();
    m_pEnd = m_pCur + m_buffer.size();
    // Everything is now in the buffer, so Refill has nothing to read and m_nLeftInSource stays 0.
    m_pIn = nullptr;
}

CArchive::CArchive(const void* data, std::size_t size)
    : m_bLoading(true)
    , m_pCur(static_cast<const unsigned char*>(data))
    , m_pEnd(static_cast<const unsigned char*>(data) + size)
{
}

CArchive::CArchive(std::ostream& out)
    : m_bLoading(false)
    , m_pOut(&out)
{
    m_buffer.resize(kDefaultBufferSize);
}

CArchive::~CArchive()
{
    if (IsStoring()) {
        try {
            Flush();
        } catch (const std::exception&) {
            // Destructors must not throw; callers that care flush first.
        }
    }
}

void CArchive::Flush()
{
    if (!m_pOut || m_nOut == 0)
        return;
    m_pOut->write(reinterpret_cast<const char*>(m_buffer.data()), static_cast<std::streamsize>(m_nOut));
    // The count is cleared before the check, so bytes the stream rejected are dropped rather than
    // written again by the next Flush.
    m_nOut = 0;
    if (!*m_pOut)
        throw CFileIoError(CFileIoError::ECause::Generic);
}

void CArchive::Refill()
{
    if (!m_pIn || m_nLeftInSource == 0)
        return;
    // Refill is only called once the buffer is used up, so reading over it from the start loses no
    // bytes; views ReadStringView handed out into the buffer end here.
    const std::size_t want
        = static_cast<std::size_t>(std::min<std::uint64_t>(m_buffer.size(), m_nLeftInSource));
    m_pIn->read(reinterpret_cast<char*>(m_buffer.data()), static_cast<std::streamsize>(want));
    ThrowIfReadFailed(*m_pIn);
    const auto got = static_cast<std::size_t>(m_pIn->gcount());
    // A file that shrank while being read ends here rather than at its first size.
    m_nLeftInSource = got < want ? 0 : m_nLeftInSource - got;
    m_pCur = m_buffer.data();
    m_pEnd = m_pCur + got;
}

void CArchive::NeedBytes(std::uint64_t n) const
{
    // Lets a length be refused before any memory is allocated for it: a claim of 4 GB with 10
    // bytes left throws here.
    if (BytesLeft() < n)
        throw CFileFormatError();
}

void CArchive::ReadBytes(void* dst, std::size_t n)
{
    auto* out = static_cast<unsigned char*>(dst);
    // Copies in pieces across refills; data that ends partway through the request throws
    // CFileFormatError.
    while (n > 0) {
        if (m_pCur == m_pEnd) {
            Refill();
            if (m_pCur == m_pEnd)
                throw CFileFormatError();
        }
        const std::size_t take = std::min<std::size_t>(n, static_cast<std::size_t>(m_pEnd - m_pCur));
        std::memcpy(out, m_pCur, take);
        m_pCur += take;
        out += take;
        n -= take;
    }
}

void CArchive::WriteBytes(const void* src, std::size_t n)
{
    if (!m_pOut)
        throw std::logic_error("writing to a loading archive");
    const auto* in = static_cast<const unsigned char*>(src);
    while (n > 0) {
        if (m_nOut == m_buffer.size())
            Flush();
        const std::size_t take = std::min(n, m_buffer.size() - m_nOut);
        std::memcpy(m_buffer.data() + m_nOut, in, take);
        m_nOut += take;
        in += take;
        n -= take;
    }
}

std::uint8_t CArchive::ReadByteSlow()
{
    std::uint8_t b;
    ReadBytes(&b, 1);
    return b;
}

std::uint16_t CArchive::ReadWordSlow()
{
    unsigned char b[2];
    ReadBytes(b, 2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t CArchive::ReadDWordSlow()
{
    unsigned char b[4];
    ReadBytes(b, 4);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8)
        | (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

void CArchive::ReadInt32sSlow(std::int32_t* const* out, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        *out[i] = ReadInt32();
}

std::uint32_t CArchive::ReadCount()
{
    const std::uint16_t w = ReadWord();
    // 0xFFFF escapes to a dword, so a count of exactly 0xFFFF is stored as FF FF FF FF 00 00, the
    // form WriteCount writes.
    return w != 0xFFFF ? w : ReadDWord();
}

void CArchive::WriteCount(std::uint32_t n)
{
    if (n < 0xFFFF) {
        WriteWord(static_cast<std::uint16_t>(n));
    } else {
        WriteWord(0xFFFF);
        WriteDWord(n);
    }
}

void CArchive::ReadString(std::string& out)
{
    bool wide = false;
    std::uint32_t len = ReadByte();
    // The length forms are one byte below 0xFF, then 0xFF and a word, then 0xFF, the word 0xFFFF
    // and a dword. A length of 300 is stored as FF 2C 01.
    if (len == 0xFF) {
        len = ReadWord();
        if (len == kWideMarker) {
            wide = true;
            // The length follows again in any form except the marker itself.
            len = ReadByte();
            if (len == 0xFF) {
                len = ReadWord();
                if (len == kWideMarker)
                    throw CFileFormatError();
                if (len == 0xFFFF)
                    len = ReadDWord();
            }
        } else if (len == 0xFFFF) {
            len = ReadDWord();
        }
    }
    if (!wide) {
        NeedBytes(len);
        // When the string lies whole in the buffer, it is copied straight from there without first
        // sizing out and going through ReadBytes.
        if (m_pEnd - m_pCur >= static_cast<std::ptrdiff_t>(len)) {
            out.assign(reinterpret_cast<const char*>(m_pCur), len);
            m_pCur += len;
        } else {
            out.resize(len);
            ReadBytes(out.data(), len);
        }
        return;
    }
    // Each 16-bit unit takes two bytes. The product is taken in 64 bits, so a dword length cannot
    // overflow before NeedBytes checks it.
    const std::uint64_t bytes = 2 * static_cast<std::uint64_t>(len);
    NeedBytes(bytes);
    std::vector<unsigned char> units(static_cast<std::size_t>(bytes));
    ReadBytes(units.data(), units.size());
    out = Utf16LeToUtf8(units.data(), len);
}

std::string CArchive::ReadString()
{
    std::string s;
    ReadString(s);
    return s;
}

void CArchive::WriteStringSlow(std::string_view s)
{
    if (s.size() > 0xFFFFFFFFu)
        throw std::length_error("string too long for the archive");
    const auto len = static_cast<std::uint32_t>(s.size());
    // A length of 0xFFFE is written as FF FF FF FE FF 00 00.
    if (len < 0xFF) {
        WriteByte(static_cast<std::uint8_t>(len));
    } else {
        WriteByte(0xFF);
        // 0xFFFE is the 16-bit marker, so a length of 0xFFFE needs the dword form.
        if (len < kWideMarker) {
            WriteWord(static_cast<std::uint16_t>(len));
        } else {
            WriteWord(0xFFFF);
            WriteDWord(len);
        }
    }
    WriteBytes(s.data(), s.size());
}

std::uint32_t CArchive::NextNumber()
{
    // Classes and objects share one counter, numbered in order of appearance. Past the limit, both
    // storing and loading throw CFileFormatError.
    if (m_nMapCount >= kMaxMapCount)
        throw CFileFormatError();
    return m_nMapCount++;
}

void CArchive::WriteObjectSlow(const CObject& obj)
{
    const CRuntimeClass* cls = obj.GetRuntimeClass();
    // Only classes with a schema can be written, and ReadClass checks that same schema against the
    // file.
    if (cls->m_wSchema == CRuntimeClass::kNoSchema)
        throw std::logic_error(std::string("class is not serialisable: ") + cls->m_lpszClassName);

    // A picture is one class throughout: its number is remembered rather than searched for.
    bool introduced = false;
    if (cls != m_pLastStored) {
        // The classes written so far are searched one by one. A class not yet in the file is
        // introduced with its schema and name and takes its number from the shared counter.
        const auto known = std::find_if(
            m_classes.begin(), m_classes.end(), [cls](const auto& entry) { return entry.second == cls; });
        if (known == m_classes.end()) {
            const std::size_t nameLen = std::strlen(cls->m_lpszClassName);
            WriteWord(kNewClassTag);
            WriteWord(static_cast<std::uint16_t>(cls->m_wSchema));
            WriteWord(static_cast<std::uint16_t>(nameLen));
            WriteBytes(cls->m_lpszClassName, nameLen);
            m_classes.emplace_back(NextNumber(), cls);
            introduced = true;
        }
        m_pLastStored = cls;
        m_nLastStored = introduced ? m_classes.back().first : known->first;
    }
    // An introduction stands in for the reference. With the first class, the class becomes 1 and
    // its first object 2. A later object of that class is written as tag 0x8001 and takes 3.
    if (!introduced) {
        const std::uint32_t n = m_nLastStored;
        // Numbers from 0x7FFF on use the big form, because 0x8000 | 0x7FFF would be 0xFFFF, the
        // new-class tag.
        if (n < kBigObjectTag) {
            WriteWord(static_cast<std::uint16_t>(kClassTag | n));
        } else {
            WriteWord(kBigObjectTag);
            WriteDWord(0x80000000u | n);
        }
    }
    // The object takes a number too, which keeps the counter in step with the one ReadObjectSlow
    // keeps.
    NextNumber();
    // Serialize is one member for both directions; a storing archive only reads the object.
    const_cast<CObject&>(obj).Serialize(*this);
}

const CRuntimeClass* CArchive::ReadClass()
{
    const std::uint16_t schema = ReadWord();
    const std::uint16_t nameLen = ReadWord();
    // The name is read into a fixed buffer of kMaxClassNameLength bytes, so a longer name is
    // refused before any of it is read.
    if (nameLen >= kMaxClassNameLength)
        throw CFileFormatError();
    char name[kMaxClassNameLength];
    ReadBytes(name, nameLen);
    const CRuntimeClass* cls = CRuntimeClass::FromName(std::string_view(name, nameLen));
    // The file is refused when the program registers no class by that name, when the schema
    // differs from the file's, or when the class has no creation function.
    if (!cls || cls->m_wSchema != schema || !cls->m_pfnCreateObject)
        throw CFileFormatError();
    m_classes.emplace_back(NextNumber(), cls);
    return cls;
}

std::unique_ptr<CObject> CArchive::ReadObjectSlow(const CRuntimeClass* pRequired)
{
    const std::uint16_t tag = ReadWord();
    const CRuntimeClass* cls = nullptr;
    // m_nLastTag is 0 before the first class reference and after a big one: the null tag must not
    // pass for it.
    if (tag == m_nLastTag && tag != 0 && pRequired == m_pLastRequired) {
        cls = m_pLastClass;
    } else {
        std::uint32_t number = 0;
        if (tag == kNewClassTag) {
            cls = ReadClass();
            number = m_classes.back().first;
        } else {
            // The short form moves its class bit to bit 31. Tag 0x8003 gives 0x80000003 and class
            // 3, while tag 0x0005 has no class bit and is refused.
            const std::uint32_t fullTag
                = tag == kBigObjectTag ? ReadDWord() : ((tag & 0x8000u) << 16) | (tag & 0x7FFFu);
            // A null or an earlier object would let two keys share a peg, or hold none.
            if (!(fullTag & 0x80000000u))
                throw CFileFormatError();
            number = fullTag & 0x7FFFFFFFu;
            // A binary search finds the class record. A number that belongs to an object, not a
            // class, is not in the list and throws.
            const auto it = std::lower_bound(m_classes.begin(), m_classes.end(), number,
                [](const auto& entry, std::uint32_t key) { return entry.first < key; });
            if (it == m_classes.end() || it->first != number)
                throw CFileFormatError();
            cls = it->second;
        }
        if (pRequired && !cls->IsDerivedFrom(pRequired))
            throw CFileFormatError();
        // Class numbers only grow, so the list is sorted; later objects of this class use this form.
        m_nLastTag = number < kBigObjectTag ? static_cast<std::uint16_t>(kClassTag | number) : 0;
        m_pLastClass = cls;
        m_pLastRequired = pRequired;
    }
    // Every class found here was checked for a creation function when it was read.
    std::unique_ptr<CObject> obj = cls->m_pfnCreateObject();
    // The object takes the next number, as WriteObjectSlow gives it one, before Serialize reads
    // any nested objects that take later numbers.
    NextNumber();
    obj->Serialize(*this);
    return obj;
}
