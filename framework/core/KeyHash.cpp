// The index hash's per-process seeds.
#include "KeyHash.h"

#include <random>

CKeySeeds DrawKeySeeds()
{
    std::random_device rd;
    const auto draw = [&rd] { return (static_cast<std::uint64_t>(rd()) << 32) | rd(); };
    return CKeySeeds { draw() | 1, draw() | 1 };
}
