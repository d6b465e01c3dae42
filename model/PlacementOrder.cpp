// The session's placement order of the picture's cells.
#include "PlacementOrder.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

std::uint64_t KeyOf(std::int32_t x, std::int32_t y)
{
    return std::uint64_t { static_cast<std::uint32_t>(x) } << 32 | static_cast<std::uint32_t>(y);
}

} // namespace

void CPlacementOrder::Placed(std::int32_t x, std::int32_t y)
{
    m_tickOf[KeyOf(x, y)] = m_nNextTick++;
}

void CPlacementOrder::Removed(std::int32_t x, std::int32_t y)
{
    m_tickOf.erase(KeyOf(x, y));
}

void CPlacementOrder::Clear()
{
    m_tickOf.clear();
    m_nNextTick = 0;
}

std::vector<std::pair<std::int32_t, std::int32_t>> CPlacementOrder::Sort(
    std::vector<std::pair<std::int32_t, std::int32_t>> cells) const
{
    struct SRanked {
        std::optional<std::uint64_t> tick; // none: from a file
        std::int32_t x, y;
    };
    std::vector<SRanked> ranked;
    ranked.reserve(cells.size());
    for (const auto& [x, y] : cells) {
        const auto it = m_tickOf.find(KeyOf(x, y));
        ranked.push_back({ it == m_tickOf.end() ? std::nullopt : std::optional(it->second), x, y });
    }
    std::sort(ranked.begin(), ranked.end(), [](const SRanked& a, const SRanked& b) {
        // Placed cells first (a present tick sorts before none), by tick; then rows, then columns.
        return std::make_tuple(!a.tick, a.tick.value_or(0), a.y, a.x)
            < std::make_tuple(!b.tick, b.tick.value_or(0), b.y, b.x);
    });
    for (std::size_t i = 0; i < ranked.size(); ++i)
        cells[i] = { ranked[i].x, ranked[i].y };
    return cells;
}
