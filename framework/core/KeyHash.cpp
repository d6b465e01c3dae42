// The file's key hash and the index's seeded one.
#include "KeyHash.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace {

// GCC and Clang both have it; the extension keyword keeps -Wpedantic quiet about it.
__extension__ using U128 = unsigned __int128;

// Folded 64x64->128 multiply: every input bit reaches the low bits that pick the slot.
std::uint64_t Mix(std::uint64_t a, std::uint64_t b)
{
    const U128 r = static_cast<U128>(a) * b;
    return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
}

struct CSeeds {
    std::uint64_t s0, s1;
};

// A file's keys all share a few of the 17 file buckets and may be made to collide in any fixed hash;
// secret seeds keep a prepared file from piling its keys into one probe run of the index.
const CSeeds& Seeds()
{
    static const CSeeds seeds = [] {
        std::random_device rd;
        const auto draw = [&rd] { return (static_cast<std::uint64_t>(rd()) << 32) | rd(); };
        return CSeeds { draw() | 1, draw() | 1 }; // odd: no factor of a multiply can be zero
    }();
    return seeds;
}

} // namespace

std::uint32_t FileKeyHash(std::string_view key)
{
    std::uint32_t h = 0;
    for (const char c : key) {
        if (c == '\0')
            break;
        h = h * 33 + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
    }
    return h;
}

std::uint32_t IndexKeyHash(std::string_view key)
{
    const CSeeds& seeds = Seeds();
    std::uint64_t h = seeds.s0 ^ key.size();
    for (std::size_t i = 0; i < key.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, key.data() + i, std::min<std::size_t>(8, key.size() - i));
        h = Mix(h ^ word, seeds.s1);
    }
    return static_cast<std::uint32_t>(Mix(h, seeds.s0));
}
