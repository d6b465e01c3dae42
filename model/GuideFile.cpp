// Writing and reading the guide trailer.
#include "GuideFile.h"

#include "Archive.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr std::array<std::uint8_t, 4> kMagic { 'G', 'L', 'G', 'D' };
constexpr std::uint16_t kVersion = 1;
constexpr std::uint64_t kHeaderBytes = kMagic.size() + 2 + 4;
constexpr std::uint64_t kTargetBytes = 3;

} // namespace

void StoreGuide(CArchive& ar, const CGuide& guide)
{
    for (const std::uint8_t b : kMagic)
        ar.WriteByte(b);
    ar.WriteWord(kVersion);
    ar.WriteDWord(static_cast<std::uint32_t>(guide.Targets().size()));
    for (const CGuideTarget& t : guide.Targets()) {
        ar.WriteByte(static_cast<std::uint8_t>(t.cell.col));
        ar.WriteByte(static_cast<std::uint8_t>(t.cell.row));
        ar.WriteByte(static_cast<std::uint8_t>(t.kind));
    }
}

std::optional<CGuide> LoadGuide(CArchive& ar)
{
    // Every length is checked against the bytes left first, so nothing here can throw for a short file:
    // trailing bytes that are no guide were always allowed and must not cost the picture.
    if (ar.BytesLeft() < kHeaderBytes)
        return std::nullopt;
    for (const std::uint8_t b : kMagic) {
        if (ar.ReadByte() != b)
            return std::nullopt;
    }
    if (ar.ReadWord() != kVersion)
        return std::nullopt;
    const std::uint32_t count = ar.ReadDWord();
    // A writer puts each cell in once at most.
    if (count > kBoardCells || count > ar.BytesLeft() / kTargetBytes)
        return std::nullopt;
    std::vector<CGuideTarget> targets;
    targets.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const CCell cell { ar.ReadByte(), ar.ReadByte() };
        const auto kind = static_cast<EPegKind>(ar.ReadByte());
        if (!IsOnBoard(cell) || !IsColour(kind))
            return std::nullopt;
        targets.push_back({ cell, kind });
    }
    return CGuide(targets);
}
