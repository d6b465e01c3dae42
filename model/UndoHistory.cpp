// Undo and redo of peg strokes.
#include "UndoHistory.h"

#include "Board.h"
#include "Peg.h"
#include "PegMap.h"

#include <cassert>
#include <limits>
#include <memory>
#include <stdexcept>

static_assert(sizeof(CRecordChange) <= 32, "a drag records a change at every cell");

namespace {

// Makes the change's key hold state where it holds current now; undoing tells a put-back removal from a
// redone insertion, which goes to the chain's front as the edit put it.
void Put(CPegMap& pegs, std::string_view key, std::optional<std::string_view> prevInChain,
    const std::optional<CPegState>& state, const std::optional<CPegState>& current, bool undoing,
    std::vector<std::pair<int, int>>& touched)
{
    if (current)
        touched.emplace_back(current->nX, current->nY);
    if (state)
        touched.emplace_back(state->nX, state->nY);
    if (!state) {
        pegs.RemoveKey(key);
        return;
    }
    if (current) {
        // A recolour only: keys that stay keep their place and their peg.
        static_cast<CPeg*>(pegs.Lookup(key))->m_nType = state->nType;
        return;
    }
    auto peg = std::make_unique<CPeg>(state->nType, state->nX, state->nY);
    if (undoing)
        pegs.SetAtBehind(key, std::move(peg), prevInChain);
    else
        pegs.SetAt(key, std::move(peg));
}

} // namespace

CUndoHistory::CStroke& CUndoHistory::OpenStroke()
{
    if (!m_bStrokeOpen) {
        m_strokes.resize(m_nApplied);
        if (m_nSaved > static_cast<std::ptrdiff_t>(m_nApplied))
            m_nSaved = -1; // the saved picture was among the steps just dropped
        m_strokes.emplace_back();
        ++m_nApplied;
        ++m_nOpened;
        m_bStrokeOpen = true;
    }
    return m_strokes.back();
}

std::optional<CPegState> CRecordChange::Before() const
{
    return hasBefore ? std::optional<CPegState>(CPegState { nTypeBefore, nX, nY }) : std::nullopt;
}

std::optional<CPegState> CRecordChange::After() const
{
    return hasAfter ? std::optional<CPegState>(CPegState { nTypeAfter, nX, nY }) : std::nullopt;
}

std::string_view CUndoHistory::CStroke::Key(const CRecordChange& change) const
{
    return std::string_view(keys).substr(change.keyAt, change.keyLength);
}

std::optional<std::string_view> CUndoHistory::CStroke::PrevInChain(const CRecordChange& change) const
{
    if (!change.hasPrev)
        return std::nullopt;
    return std::string_view(keys).substr(std::size_t { change.keyAt } + change.keyLength, change.prevLength);
}

void CUndoHistory::Record(std::string_view key, std::optional<CPegState> before,
    std::optional<CPegState> after, std::optional<std::string_view> prevInChain)
{
    assert(!before || !after || (before->nX == after->nX && before->nY == after->nY));
    CStroke& stroke = m_bStrokeOpen ? m_strokes.back() : OpenStroke();
    const std::size_t keyAt = stroke.keys.size();
    const std::size_t prevLength = prevInChain ? prevInChain->size() : 0;
    // A stroke's text stays far below 4 GiB (a cell's records, at most the whole board's, each a few
    // bytes); a made-up picture that would pass it is refused rather than undone wrongly.
    if (keyAt + key.size() + prevLength > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("undo stroke too large");
    // The text first: should the change fail to go in, the text only holds bytes nobody points at.
    stroke.keys.append(key);
    if (prevInChain)
        stroke.keys.append(*prevInChain);
    const CPegState place = before ? *before : after ? *after : CPegState {};
    stroke.changes.push_back({ static_cast<std::uint32_t>(keyAt), static_cast<std::uint32_t>(key.size()),
        static_cast<std::uint32_t>(prevLength), place.nX, place.nY, before ? before->nType : 0,
        after ? after->nType : 0, before.has_value(), after.has_value(), prevInChain.has_value() });
}

void CUndoHistory::RecordGuide(std::optional<CGuide> before, std::optional<CGuide> after)
{
    CStroke& stroke = OpenStroke();
    if (stroke.guide)
        stroke.guide->after = std::move(after);
    else
        stroke.guide = CGuideChange { std::move(before), std::move(after) };
}

void CUndoHistory::EndStroke()
{
    if (!m_bStrokeOpen)
        return;
    m_bStrokeOpen = false;
    if (m_strokes.back().IsEmpty()) {
        m_strokes.pop_back();
        --m_nApplied;
    } else {
        m_strokes.back().changes.shrink_to_fit();
        m_strokes.back().keys.shrink_to_fit();
    }
}

namespace {

void TouchGuide(const std::optional<CGuide>& guide, std::vector<std::pair<int, int>>& touched)
{
    if (!guide)
        return;
    for (const CGuideTarget& t : guide->Targets())
        touched.emplace_back(t.cell.col * kCellSize, t.cell.row * kCellSize);
}

void SwapGuide(
    const std::optional<CGuide>& to, std::optional<CGuide>* guide, std::vector<std::pair<int, int>>& touched)
{
    if (!guide)
        return;
    TouchGuide(*guide, touched);
    TouchGuide(to, touched);
    *guide = to;
}

} // namespace

bool CUndoHistory::Undo(
    CPegMap& pegs, std::vector<std::pair<int, int>>& touched, std::optional<CGuide>* guide)
{
    EndStroke();
    if (m_nApplied == 0)
        return false;
    const CStroke& stroke = m_strokes[--m_nApplied];
    // Backwards, so each removed key finds the key that stood in front of it back in place.
    for (auto it = stroke.changes.rbegin(); it != stroke.changes.rend(); ++it)
        Put(pegs, stroke.Key(*it), stroke.PrevInChain(*it), it->Before(), it->After(), true, touched);
    if (stroke.guide)
        SwapGuide(stroke.guide->before, guide, touched);
    return true;
}

bool CUndoHistory::Redo(
    CPegMap& pegs, std::vector<std::pair<int, int>>& touched, std::optional<CGuide>* guide)
{
    EndStroke();
    if (m_nApplied == m_strokes.size())
        return false;
    const CStroke& stroke = m_strokes[m_nApplied++];
    for (const CRecordChange& change : stroke.changes)
        Put(pegs, stroke.Key(change), std::nullopt, change.After(), change.Before(), false, touched);
    if (stroke.guide)
        SwapGuide(stroke.guide->after, guide, touched);
    return true;
}

CUndoHistory::CMark CUndoHistory::Mark() const
{
    if (m_bStrokeOpen)
        return { m_nOpened, m_strokes.back().changes.size() };
    return { m_nOpened + 1, 0 };
}

bool CUndoHistory::RollBack(const CMark& mark, CPegMap& pegs, std::vector<std::pair<int, int>>& touched)
{
    if (!m_bStrokeOpen)
        return mark == CMark { m_nOpened + 1, 0 }; // nothing was recorded since
    CStroke& stroke = m_strokes.back();
    std::vector<CRecordChange>& changes = stroke.changes;
    if (mark.stroke != m_nOpened || mark.changes > changes.size())
        return false;
    for (std::size_t n = changes.size(); n > mark.changes; --n) {
        const CRecordChange& change = changes[n - 1];
        Put(pegs, stroke.Key(change), stroke.PrevInChain(change), change.Before(), change.After(), true,
            touched);
    }
    // The keys of the changes forgotten are the text's last ones.
    if (mark.changes < changes.size())
        stroke.keys.resize(changes[mark.changes].keyAt);
    changes.resize(mark.changes);
    return true;
}

bool CUndoHistory::IsAtSaved() const
{
    if (m_bStrokeOpen && !m_strokes.back().IsEmpty())
        return false;
    const std::size_t applied = m_bStrokeOpen ? m_nApplied - 1 : m_nApplied;
    return m_nSaved == static_cast<std::ptrdiff_t>(applied);
}

void CUndoHistory::Clear()
{
    m_strokes.clear();
    m_strokes.shrink_to_fit();
    m_nApplied = 0;
    m_bStrokeOpen = false;
    m_nSaved = -1;
}
