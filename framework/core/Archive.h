// Binary archive: little-endian integers, counted strings and the object protocol of picture files.
#pragma once

#include "Object.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class CArchive {
public:
    static constexpr std::size_t kDefaultBufferSize = 16 * 1024;

    // Loading; reads ahead up to bufferSize bytes, so bytes after the data may be consumed. A read the
    // stream fails (badbit) throws CFileIoError, HardIO, rather than ending the data there.
    explicit CArchive(std::istream& in, std::size_t bufferSize = kDefaultBufferSize);
    CArchive(const void* data, std::size_t size); // loading from memory that outlives the archive
    explicit CArchive(std::ostream& out); // storing
    ~CArchive(); // storing: flushes, swallowing errors; call Flush() first to see them
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_bLoading; }
    bool IsStoring() const { return !m_bLoading; }

    // Loading: bytes not yet consumed. Every count and length is checked against it before allocating.
    std::uint64_t BytesLeft() const { return m_nLeftInSource + static_cast<std::uint64_t>(m_pEnd - m_pCur); }

    // Storing: hands buffered bytes to the stream; throws CFileIoError when the stream fails.
    void Flush();

    // Integers; a read past the end throws CFileFormatError.
    std::uint8_t ReadByte() { return m_pCur != m_pEnd ? *m_pCur++ : ReadByteSlow(); }
    std::uint16_t ReadWord()
    {
        if (m_pEnd - m_pCur < 2)
            return ReadWordSlow();
        const auto v = static_cast<std::uint16_t>(m_pCur[0] | (m_pCur[1] << 8));
        m_pCur += 2;
        return v;
    }
    std::uint32_t ReadDWord()
    {
        if (m_pEnd - m_pCur < 4)
            return ReadDWordSlow();
        const std::uint32_t v = static_cast<std::uint32_t>(m_pCur[0])
            | (static_cast<std::uint32_t>(m_pCur[1]) << 8) | (static_cast<std::uint32_t>(m_pCur[2]) << 16)
            | (static_cast<std::uint32_t>(m_pCur[3]) << 24);
        m_pCur += 4;
        return v;
    }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadDWord()); }
    // Several integers in a row, read as that many ReadInt32 calls would read them.
    template <class... T> void ReadInt32s(T&... v)
    {
        static_assert((std::is_same_v<T, std::int32_t> && ...));
        constexpr auto kBytes = static_cast<std::ptrdiff_t>(4 * sizeof...(T));
        if (m_pEnd - m_pCur >= kBytes) {
            // A record of a few integers is mostly whole in the buffer: one check for all of them.
            const unsigned char* p = m_pCur;
            ((v = LoadInt32(p), p += 4), ...);
            m_pCur = p;
        } else {
            std::int32_t* const out[] = { &v... };
            ReadInt32sSlow(out, sizeof...(T));
        }
    }
    void WriteByte(std::uint8_t v)
    {
        if (m_nOut < m_buffer.size() && m_pOut)
            m_buffer[m_nOut++] = v;
        else
            WriteBytes(&v, 1);
    }
    void WriteWord(std::uint16_t v)
    {
        const unsigned char b[2] = { static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8) };
        WriteSmall(b);
    }
    void WriteDWord(std::uint32_t v)
    {
        const unsigned char b[4] = { static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
            static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24) };
        WriteSmall(b);
    }
    void WriteInt32(std::int32_t v) { WriteDWord(static_cast<std::uint32_t>(v)); }
    // Several integers in a row, written as that many WriteInt32 calls would write them.
    template <class... T> void WriteInt32s(const T&... v)
    {
        static_assert((std::is_same_v<T, std::int32_t> && ...));
        constexpr std::size_t kBytes = 4 * sizeof...(T);
        if (m_buffer.size() - m_nOut >= kBytes && m_pOut) {
            // A record of a few integers: one check for all of them, as reading does.
            unsigned char* p = m_buffer.data() + m_nOut;
            ((StoreInt32(p, v), p += 4), ...);
            m_nOut += kBytes;
        } else {
            (WriteInt32(v), ...);
        }
    }

    CArchive& operator<<(std::uint8_t v) { return WriteByte(v), *this; }
    CArchive& operator<<(std::uint16_t v) { return WriteWord(v), *this; }
    CArchive& operator<<(std::uint32_t v) { return WriteDWord(v), *this; }
    CArchive& operator<<(std::int32_t v) { return WriteInt32(v), *this; }
    CArchive& operator>>(std::uint8_t& v) { return v = ReadByte(), *this; }
    CArchive& operator>>(std::uint16_t& v) { return v = ReadWord(), *this; }
    CArchive& operator>>(std::uint32_t& v) { return v = ReadDWord(), *this; }
    CArchive& operator>>(std::int32_t& v) { return v = ReadInt32(), *this; }

    // Count form: WORD below 0xFFFF, else WORD 0xFFFF and a DWORD.
    std::uint32_t ReadCount();
    void WriteCount(std::uint32_t n);

    // Strings: 8-bit text in the byte, word or dword length form; a 16-bit key (marker 0xFFFE) is read
    // and converted to UTF-8. ReadString reuses out's storage.
    void ReadString(std::string& out);
    std::string ReadString();
    // The same string without a copy where it lies whole in the buffer, else read into spill. Valid until
    // the next read from the archive.
    std::string_view ReadStringView(std::string& spill)
    {
        if (m_pCur != m_pEnd) {
            const std::size_t len = *m_pCur;
            if (len < 0xFF && static_cast<std::size_t>(m_pEnd - m_pCur) > len) {
                const std::string_view s(reinterpret_cast<const char*>(m_pCur) + 1, len);
                m_pCur += len + 1;
                return s;
            }
        }
        ReadString(spill);
        return spill;
    }
    void WriteString(std::string_view s)
    {
        // Keys of a picture are short: length and bytes straight into the buffer.
        if (s.size() < 0xFF && m_buffer.size() - m_nOut > s.size() && m_pOut) {
            m_buffer[m_nOut] = static_cast<unsigned char>(s.size());
            std::memcpy(m_buffer.data() + m_nOut + 1, s.data(), s.size());
            m_nOut += s.size() + 1;
        } else {
            WriteStringSlow(s);
        }
    }

    // Object protocol. Storing writes the class introduction the first time a class appears, else a class
    // reference, then calls Serialize. Loading creates the named class (it must be registered for creation
    // by name, carry the file's schema and derive from pRequired) and calls its Serialize. The null tag and
    // references to earlier objects are refused: every loaded value is a fresh, owned object.
    void WriteObject(const CObject& obj)
    {
        // A picture repeats one class: after its first object, each one is a class reference and its
        // fields, written here without a call.
        if (obj.GetRuntimeClass() == m_pLastStored && m_nLastStored < kBigObjectTag
            && m_nMapCount < kMaxMapCount) {
            WriteWord(static_cast<std::uint16_t>(kClassTag | m_nLastStored));
            ++m_nMapCount;
            // Serialize is one member for both directions; a storing archive only reads the object.
            const_cast<CObject&>(obj).Serialize(*this);
            return;
        }
        WriteObjectSlow(obj);
    }
    std::unique_ptr<CObject> ReadObject(const CRuntimeClass* pRequired)
    {
        // A picture repeats one class reference: that one is recognised here, inline. m_nLastTag is 0
        // while none is remembered, and the null tag must not pass for that.
        if (m_pEnd - m_pCur >= 2 && m_pCur[0] == static_cast<std::uint8_t>(m_nLastTag)
            && m_pCur[1] == (m_nLastTag >> 8) && m_nLastTag != 0 && pRequired == m_pLastRequired
            && m_nMapCount < kMaxMapCount) {
            m_pCur += 2;
            ++m_nMapCount;
            std::unique_ptr<CObject> obj = m_pLastClass->m_pfnCreateObject();
            obj->Serialize(*this);
            return obj;
        }
        return ReadObjectSlow(pRequired);
    }

    static constexpr std::uint16_t kNewClassTag = 0xFFFF;
    static constexpr std::uint16_t kClassTag = 0x8000;
    static constexpr std::uint16_t kBigObjectTag = 0x7FFF;
    static constexpr std::uint32_t kMaxMapCount = 0x3FFFFFFE;
    static constexpr std::uint16_t kMaxClassNameLength = 64;

private:
    // Across a buffer refill, or at the end of the data.
    std::uint8_t ReadByteSlow();
    std::uint16_t ReadWordSlow();
    std::uint32_t ReadDWordSlow();
    void ReadInt32sSlow(std::int32_t* const* out, std::size_t n);
    static std::int32_t LoadInt32(const unsigned char* p)
    {
        std::uint32_t v;
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(&v, p, 4);
        else
            v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
        return static_cast<std::int32_t>(v);
    }
    static void StoreInt32(unsigned char* p, std::int32_t v)
    {
        const auto u = static_cast<std::uint32_t>(v);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(p, &u, 4);
        } else {
            p[0] = static_cast<unsigned char>(u);
            p[1] = static_cast<unsigned char>(u >> 8);
            p[2] = static_cast<unsigned char>(u >> 16);
            p[3] = static_cast<unsigned char>(u >> 24);
        }
    }
    void Refill();
    void ReadBytes(void* dst, std::size_t n);
    void WriteBytes(const void* src, std::size_t n);
    void WriteStringSlow(std::string_view s);
    template <std::size_t N> void WriteSmall(const unsigned char (&b)[N])
    {
        if (m_buffer.size() - m_nOut >= N && m_pOut) {
            // One store: a byte loop through the vector reloads its pointer at every byte.
            std::memcpy(m_buffer.data() + m_nOut, b, N);
            m_nOut += N;
        } else {
            WriteBytes(b, N);
        }
    }
    void NeedBytes(std::uint64_t n) const; // throws CFileFormatError when fewer than n bytes are left
    const CRuntimeClass* ReadClass();
    std::unique_ptr<CObject> ReadObjectSlow(const CRuntimeClass* pRequired);
    void WriteObjectSlow(const CObject& obj);
    std::uint32_t NextNumber();

    bool m_bLoading;
    std::istream* m_pIn = nullptr;
    std::ostream* m_pOut = nullptr;
    std::vector<unsigned char> m_buffer;
    const unsigned char* m_pCur = nullptr;
    const unsigned char* m_pEnd = nullptr;
    std::uint64_t m_nLeftInSource = 0; // loading: bytes of the stream not yet in the buffer
    std::size_t m_nOut = 0; // storing: bytes buffered

    // Number table. Objects only advance the counter; class records keep their number for references.
    std::uint32_t m_nMapCount = 1; // 0 is the null object
    std::vector<std::pair<std::uint32_t, const CRuntimeClass*>> m_classes;
    // The last class reference read and the class it passed as, for pRequired: a picture repeats one.
    std::uint16_t m_nLastTag = 0; // 0 is never a class reference
    const CRuntimeClass* m_pLastClass = nullptr;
    const CRuntimeClass* m_pLastRequired = nullptr;
    // Storing: the last class written and its number.
    const CRuntimeClass* m_pLastStored = nullptr;
    std::uint32_t m_nLastStored = 0;
};
