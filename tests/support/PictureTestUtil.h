// Builders of pictures in code and of files as bytes, for any test that needs a picture without a window.
#pragma once

#include "MapStringToOb.h"
#include "Peg.h"
#include "PictureFile.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

struct PegAt {
    std::string key;
    std::int32_t type, x, y;
    bool operator==(const PegAt&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const PegAt& p)
{
    return os << '{' << p.key << ' ' << p.type << ' ' << p.x << ' ' << p.y << '}';
}

// Inserted in the order given, so chains come out as the editing order would make them.
inline CMapStringToOb Picture(const std::vector<PegAt>& pegs)
{
    CMapStringToOb map;
    for (const PegAt& p : pegs)
        map.SetAt(p.key, std::make_unique<CPeg>(p.type, p.x, p.y));
    return map;
}

// In enumeration order, which is file order.
inline std::vector<PegAt> Contents(const CMapStringToOb& map)
{
    std::vector<PegAt> out;
    map.ForEach([&](std::string_view key, CObject& value) {
        const auto& peg = static_cast<const CPeg&>(value);
        out.push_back({ std::string(key), peg.m_nType, peg.m_nX, peg.m_nY });
    });
    return out;
}

inline std::string WriteToBytes(const CMapStringToOb& map)
{
    std::ostringstream out;
    WritePicture(out, map);
    return out.str();
}

inline void ReadFromBytes(const std::string& bytes, CMapStringToOb& map)
{
    std::istringstream in(bytes);
    ReadPicture(in, map);
}

inline std::string Bytes(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s.push_back(static_cast<char>(b));
    return s;
}

inline std::string Le32(std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    return Bytes({ static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF),
        static_cast<int>((u >> 16) & 0xFF), static_cast<int>(u >> 24) });
}

// The class introduction of the first peg, and the reference every later peg uses.
inline const std::string kIntro = Bytes({ 0xFF, 0xFF, 1, 0, 4, 0, 'C', 'P', 'e', 'g' });
inline const std::string kRef = Bytes({ 0x01, 0x80 });

inline std::string Entry(
    const std::string& key, const std::string& tag, std::int32_t x, std::int32_t y, std::int32_t type)
{
    return static_cast<char>(key.size()) + key + tag + Le32(x) + Le32(y) + Le32(type);
}
