// Undo and redo of peg strokes.
#include "UndoHistory.h"

#include "Peg.h"
#include "PegMap.h"

#include <memory>

namespace {

// Makes change.key hold state where it holds current now; undoing tells a put-back removal from a redone
// insertion, which goes to the chain's front as the edit put it.
void Put(CPegMap& pegs, const CRecordChange& change, const std::optional<CPegState>& state,
    const std::optional<CPegState>& current, bool undoing, std::vector<std::pair<int, int>>& touched)
{
    if (current)
        touched.emplace_back(current->nX, current->nY);
    if (state)
        touched.emplace_back(state->nX, state->nY);
    if (!state) {
        pegs.RemoveKey(change.key);
        return;
    }
    if (current) {
        // A recolour only: keys that stay keep their place and their peg.
        static_cast<CPeg*>(pegs.Lookup(change.key))->m_nType = state->nType;
        return;
    }
    auto peg = std::make_unique<CPeg>(state->nType, state->nX, state->nY);
    if (undoing)
        pegs.SetAtBehind(change.key, std::move(peg), change.prevInChain);
    else
        pegs.SetAt(change.key, std::move(peg));
}

} // namespace

void CUndoHistory::Record(CRecordChange change)
{
    if (!m_bStrokeOpen) {
        m_strokes.resize(m_nApplied);
        if (m_nSaved > static_cast<std::ptrdiff_t>(m_nApplied))
            m_nSaved = -1; // the saved picture was among the steps just dropped
        m_strokes.emplace_back();
        ++m_nApplied;
        m_bStrokeOpen = true;
    }
    m_strokes.back().push_back(std::move(change));
}

void CUndoHistory::EndStroke()
{
    if (!m_bStrokeOpen)
        return;
    m_bStrokeOpen = false;
    if (m_strokes.back().empty()) {
        m_strokes.pop_back();
        --m_nApplied;
    } else {
        m_strokes.back().shrink_to_fit();
    }
}

bool CUndoHistory::Undo(CPegMap& pegs, std::vector<std::pair<int, int>>& touched)
{
    EndStroke();
    if (m_nApplied == 0)
        return false;
    const CStroke& stroke = m_strokes[--m_nApplied];
    // Backwards, so each removed key finds the key that stood in front of it back in place.
    for (auto it = stroke.rbegin(); it != stroke.rend(); ++it)
        Put(pegs, *it, it->before, it->after, true, touched);
    return true;
}

bool CUndoHistory::Redo(CPegMap& pegs, std::vector<std::pair<int, int>>& touched)
{
    EndStroke();
    if (m_nApplied == m_strokes.size())
        return false;
    for (const CRecordChange& change : m_strokes[m_nApplied++])
        Put(pegs, change, change.after, change.before, false, touched);
    return true;
}

void CUndoHistory::Clear()
{
    m_strokes.clear();
    m_strokes.shrink_to_fit();
    m_nApplied = 0;
    m_bStrokeOpen = false;
    m_nSaved = -1;
}
