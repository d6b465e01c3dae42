// The two hashes of a map key: the file's, which fixes the order pictures are saved in, and the index's.
// Inline: a picture's load hashes every key, and a call costs as much as a short key's hash.
#pragma once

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
