// The two hashes of a map key: the file's, which fixes the order pictures are saved in, and the index's.
// Inline: a picture's load hashes every key, and a call costs as much as a short key's hash.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// h = h * 33 + signed byte over the key up to its first zero byte, unsigned 32-bit. Saved files list
// their keys by this hash modulo 17: it must never change.
inline std::uint32_t FileKeyHash(std::string_view key)
{
    std::uint32_t h = 0;
    for (const char c : key) {
        if (c == '\0')
            break;
        h = h * 33 + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
    }
    return h;
}

// FileKeyHash of a key of up to 7 bytes, given as one word that holds its bytes (byte i in bits 8i to
// 8i+7), zero padding and its length in the top byte. A loop that ends at the key's length mispredicts its
// exit about once a key, so a key of plain bytes (none zero, none above 0x7F, as every key that editing
// makes) is hashed without one: moved to the word's top, with zero bytes in front that add nothing to
// h * 33 + c, its 33-based digits are summed pairwise, bytes into 16-bit lanes, those into 32-bit lanes,
// then the two halves. No lane overflows: a pair is at most 127 * 34, a lane of two pairs below 2^23.
inline std::uint32_t ShortKeyFileHash(std::uint64_t word)
{
    const auto length = static_cast<unsigned>(word >> 56);
    assert(length <= 7);
    const std::uint64_t keyMask = (std::uint64_t { 1 } << (8 * length)) - 1;
    const std::uint64_t keyBytes = word & keyMask;
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    const std::uint64_t padded = keyBytes | ~keyMask; // no zero byte past the key
    const bool zeroByte = ((padded - kOnes) & ~padded & kHighBits) != 0;
    if (zeroByte || (keyBytes & kHighBits) != 0) {
        std::uint32_t h = 0;
        for (unsigned i = 0; i < length; ++i) {
            const auto c = static_cast<signed char>(static_cast<unsigned char>(word >> (8 * i)));
            if (c == 0)
                break;
            h = h * 33 + static_cast<std::uint32_t>(static_cast<std::int32_t>(c));
        }
        return h;
    }
    // The last byte in the top byte: byte 7 - j counts 33^j. Two shifts: one of 64 would be undefined.
    const std::uint64_t digits = (keyBytes << (8 * (7 - length))) << 8;
    constexpr std::uint64_t kEvenBytes = 0x00FF00FF00FF00FF;
    const std::uint64_t pairs = (digits & kEvenBytes) * 33 + ((digits >> 8) & kEvenBytes);
    constexpr std::uint64_t kEvenLanes = 0x0000FFFF0000FFFF;
    const std::uint64_t halves = (pairs & kEvenLanes) * (33 * 33) + ((pairs >> 16) & kEvenLanes);
    return static_cast<std::uint32_t>(halves) * (33u * 33 * 33 * 33)
        + static_cast<std::uint32_t>(halves >> 32);
}

struct CKeySeeds {
    std::uint64_t s0, s1;
};
CKeySeeds DrawKeySeeds(); // fresh secrets from the system, odd so that no multiply by them can vanish

// A file's keys may be made to collide in any fixed hash; secret seeds keep a prepared file from piling
// its keys into one probe run of the index.
inline const CKeySeeds& KeySeeds()
{
    static const CKeySeeds seeds = DrawKeySeeds();
    return seeds;
}

// Folded 64x64->128 multiply: every input bit reaches the low bits that pick the slot.
inline std::uint64_t MixKeyBits(std::uint64_t a, std::uint64_t b)
{
    __extension__ using U128 = unsigned __int128; // GCC and Clang; the keyword keeps -Wpedantic quiet
    const U128 r = static_cast<U128>(a) * b;
    return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
}

// Seeded afresh in each process. The index hash of a key of up to 7 bytes, given as one word that holds
// its bytes, zero padding and its length: one multiply.
inline std::uint32_t ShortKeyIndexHash(std::uint64_t word)
{
    const CKeySeeds& seeds = KeySeeds();
    return static_cast<std::uint32_t>(MixKeyBits(word ^ seeds.s0, seeds.s1));
}

// Of a longer key, 8 bytes at a time and the rest byte by byte.
inline std::uint32_t LongKeyIndexHash(std::string_view key)
{
    const CKeySeeds& seeds = KeySeeds();
    const char* p = key.data();
    std::size_t left = key.size();
    std::uint64_t h = seeds.s0 ^ left;
    for (; left >= 8; p += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        h = MixKeyBits(h ^ word, seeds.s1);
    }
    std::uint64_t tail = 0;
    for (std::size_t i = 0; i < left; ++i)
        tail |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return static_cast<std::uint32_t>(MixKeyBits(h ^ tail, seeds.s1 ^ seeds.s0));
}
