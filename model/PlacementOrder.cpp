// The session's placement order of the picture's cells.
#include "PlacementOrder.h"

#include <algorithm>
#include <tuple>

// Each call stamps the next tick, so a cell placed again moves behind all others; tick 0 is never
// handed out because counting starts at 1. A pixel with no board cell index is ignored.
void CPlacementOrder::Placed(std::int32_t x, std::int32_t y)
{
    if (const std::optional<std::size_t> index = CellIndexAtPixel(x, y))
        m_tickOf[*index] = m_nNextTick++;
}

void CPlacementOrder::Removed(std::int32_t x, std::int32_t y)
{
    if (const std::optional<std::size_t> index = CellIndexAtPixel(x, y))
        m_tickOf[*index] = 0;
}

// Putting the counter back to 1 keeps 0 free to mean not placed this session.
void CPlacementOrder::Clear()
{
    m_tickOf.fill(0);
    m_nNextTick = 1;
}

// Example: cell A from a file, B with tick 3 and C with tick 7 come back as B, C, A. Two unplaced
// cells in one row come left to right. Duplicates in the input are kept.
std::vector<std::pair<std::int32_t, std::int32_t>> CPlacementOrder::Sort(
    std::vector<std::pair<std::int32_t, std::int32_t>> cells) const
{
    struct SRanked {
        std::uint64_t tick; // 0: from a file
        std::int32_t x, y;
    };
    std::vector<SRanked> ranked;
    ranked.reserve(cells.size());
    for (const auto& [x, y] : cells) {
        const std::optional<std::size_t> index = CellIndexAtPixel(x, y);
        ranked.push_back({ index ? m_tickOf[*index] : 0, x, y });
    }
    std::sort(ranked.begin(), ranked.end(), [](const SRanked& a, const SRanked& b) {
        // Placed cells first (a tick sorts before none), by tick; then rows, then columns.
        return std::make_tuple(a.tick == 0, a.tick, a.y, a.x)
            < std::make_tuple(b.tick == 0, b.tick, b.y, b.x);
    });
    for (std::size_t i = 0; i < ranked.size(); ++i)
        cells[i] = { ranked[i].x, ranked[i].y };
    return cells;
}
