// The two hashes of a map key: the file's, which fixes the order pictures are saved in, and the index's.
#pragma once

#include <cstdint>
#include <string_view>

// h = h * 33 + signed byte over the key up to its first zero byte, unsigned 32-bit. Saved files list
// their keys by this hash modulo 17: it must never change.
std::uint32_t FileKeyHash(std::string_view key);

// Seeded afresh in each process, over every byte of the key, zero bytes included.
std::uint32_t IndexKeyHash(std::string_view key);
