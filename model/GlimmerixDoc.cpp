// The picture document: tool commands, enabling rules, and the picture's lifecycle.
#include "GlimmerixDoc.h"

#include "Archive.h"
#include "Board.h"
#include "CellLine.h"
#include "Peg.h"
#include "PegKinds.h"
#include "Resource.h"

#include <string>
#include <utility>

GLIM_IMPLEMENT_RUNTIME_CLASS(
    CGlimmerixDoc, CDocument, CRuntimeClass::kNoSchema, &CreateObjectOf<CGlimmerixDoc>)

CGlimmerixDoc::CGlimmerixDoc() = default;

CGlimmerixDoc::~CGlimmerixDoc() = default;

bool CGlimmerixDoc::OnCmdMsg(unsigned nID, CCmdUI* pCmdUI)
{
    using D = CGlimmerixDoc;
    static constexpr TCmdEntry<D> kCommands[] = {
        { ID_PEG_RED, &D::OnPegRed, &D::OnUpdatePegColour },
        { ID_PEG_BLUE, &D::OnPegBlue, &D::OnUpdatePegColour },
        { ID_PEG_GREEN, &D::OnPegGreen, &D::OnUpdatePegColour },
        { ID_PEG_YELLOW, &D::OnPegYellow, &D::OnUpdatePegColour },
        { ID_PEG_ORANGE, &D::OnPegOrange, &D::OnUpdatePegColour },
        { ID_PEG_AQUA, &D::OnPegAqua, &D::OnUpdatePegColour },
        { ID_PEG_PURPLE, &D::OnPegPurple, &D::OnUpdatePegColour },
        { ID_PEG_CLEAR, &D::OnPegClear, &D::OnUpdatePegColour },
        { ID_TOOL_SELECT, &D::OnToolSelect, &D::OnUpdateToolSelect },
        { ID_TOOL_DELETE, &D::OnToolDelete, &D::OnUpdateToolDelete },
        // Handled by the view; only their enabling lives here.
        { ID_FILE_SAVE_BITMAP, nullptr, &D::OnUpdateNeedsPegs },
        { ID_VIEW_LIGHTS_ON, nullptr, &D::OnUpdateNeedsPegs },
    };
    return DispatchCmdMsg(*this, kCommands, nID, pCmdUI) || CDocument::OnCmdMsg(nID, pCmdUI);
}

void CGlimmerixDoc::OnPegRed()
{
    m_nTool = 0;
}
void CGlimmerixDoc::OnPegBlue()
{
    m_nTool = 1;
}
void CGlimmerixDoc::OnPegGreen()
{
    m_nTool = 2;
}
void CGlimmerixDoc::OnPegYellow()
{
    m_nTool = 3;
}
void CGlimmerixDoc::OnPegOrange()
{
    m_nTool = 4;
}
void CGlimmerixDoc::OnPegAqua()
{
    m_nTool = 5;
}
void CGlimmerixDoc::OnPegPurple()
{
    m_nTool = 6;
}
void CGlimmerixDoc::OnPegClear()
{
    m_nTool = 7;
}
void CGlimmerixDoc::OnToolSelect()
{
    m_nTool = kToolSelect;
}
void CGlimmerixDoc::OnToolDelete()
{
    m_nTool = kToolDelete;
}

void CGlimmerixDoc::OnUpdatePegColour(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(true);
    pCmdUI->SetRadio(m_nTool == CommandToTool(pCmdUI->m_nID));
}

void CGlimmerixDoc::OnUpdateToolSelect(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_mapPegs.IsEmpty());
    pCmdUI->SetRadio(m_nTool == kToolSelect);
}

void CGlimmerixDoc::OnUpdateToolDelete(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_mapPegs.IsEmpty());
    pCmdUI->SetRadio(m_nTool == kToolDelete);
}

void CGlimmerixDoc::OnUpdateNeedsPegs(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_mapPegs.IsEmpty());
}

void CGlimmerixDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        m_mapPegs.Store(ar);
    else
        m_mapPegs.Load(ar, RUNTIME_CLASS(CPeg)); // callers static_cast values to CPeg
}

void CGlimmerixDoc::DeleteContents()
{
    m_mapPegs.RemoveAll();
    m_history.Clear();
}

void CGlimmerixDoc::ReplaceContents(CDocument& source)
{
    // The map object stays the one the view and the recovery keeper point at; only its contents move.
    m_mapPegs = std::move(static_cast<CGlimmerixDoc&>(source).m_mapPegs);
    m_history.Clear();
}

void CGlimmerixDoc::SetModifiedFlag(bool bModified)
{
    CDocument::SetModifiedFlag(bModified);
    if (!bModified && m_onPictureClean)
        m_onPictureClean();
}

void CGlimmerixDoc::NoteSavedState()
{
    if (!IsModified()) {
        m_history.EndStroke(); // a save inside a stroke splits it there
        m_history.MarkSaved();
    }
}

bool CGlimmerixDoc::Undo(std::vector<std::pair<int, int>>& touched)
{
    NoteSavedState();
    if (!m_history.Undo(m_mapPegs, touched))
        return false;
    const bool modified = !m_history.IsAtSaved();
    // A picture back at its saved state must not be written for recovery after the flag is cleared.
    if (modified && m_onPictureChanged)
        m_onPictureChanged();
    SetModifiedFlag(modified);
    return true;
}

bool CGlimmerixDoc::Redo(std::vector<std::pair<int, int>>& touched)
{
    NoteSavedState();
    if (!m_history.Redo(m_mapPegs, touched))
        return false;
    const bool modified = !m_history.IsAtSaved();
    if (modified && m_onPictureChanged)
        m_onPictureChanged();
    SetModifiedFlag(modified);
    return true;
}

int CGlimmerixDoc::ShownKindAt(int x, int y)
{
    // Later in the enumeration is drawn later: a later bucket, or further along the same chain.
    const auto before = [this](std::string_view a, std::string_view b) {
        const std::uint32_t bucketA = CMapStringToOb::BucketOf(a);
        const std::uint32_t bucketB = CMapStringToOb::BucketOf(b);
        if (bucketA != bucketB)
            return bucketA < bucketB;
        for (auto p = m_mapPegs.ChainPredecessor(b); p; p = m_mapPegs.ChainPredecessor(*p)) {
            if (*p == a)
                return true;
        }
        return false;
    };
    int kind = kKindHole;
    std::string last;
    m_mapPegs.ForEachAt(x, y, [&](std::string_view key, CPeg& peg) {
        if (kind == kKindHole || before(last, key)) {
            last = key;
            kind = peg.m_nType;
        }
    });
    return kind;
}

bool CGlimmerixDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    m_nTool = 0;
    return true;
}

namespace {

std::string CellKey(int first, int second)
{
    return std::to_string(first) + ',' + std::to_string(second);
}

} // namespace

CPegEdit CGlimmerixDoc::EditCell(int col, int row, EKeyForm form, int kind)
{
    if (col < 0 || col >= kBoardColumns || row < 0 || row >= kBoardRows || kind < 0 || kind > kKindHole)
        return {};
    const int left = col * kCellSize;
    const int top = row * kCellSize;
    NoteSavedState();
    bool found = false;
    std::vector<std::string> doomed; // removed once the visit is over: it must not change the map
    m_mapPegs.ForEachAt(left, top, [&](std::string_view key, CPeg& peg) {
        found = true;
        if (kind == kKindHole)
            doomed.emplace_back(key);
        else {
            m_history.Record({ std::string(key), CPegState { peg.m_nType, peg.m_nX, peg.m_nY },
                CPegState { kind, peg.m_nX, peg.m_nY }, std::nullopt });
            peg.m_nType = kind;
        }
    });
    for (const std::string& key : doomed) {
        const CPeg& peg = *static_cast<const CPeg*>(m_mapPegs.Lookup(key));
        // Recorded before each removal, so undoing them backwards finds each one's neighbour in place.
        const std::optional<std::string_view> prev = m_mapPegs.ChainPredecessor(key);
        m_history.Record({ key, CPegState { peg.m_nType, peg.m_nX, peg.m_nY }, std::nullopt,
            prev ? std::optional<std::string>(*prev) : std::nullopt });
        m_mapPegs.RemoveKey(key);
    }
    if (found) {
        SetModifiedFlag(true);
        if (m_onPictureChanged)
            m_onPictureChanged();
        return { true, kind };
    }
    if (kind == kKindHole)
        return {};

    // Each form's key of one cell can be the other form's key of another cell (the click key 0,16 is
    // the drag key of row 0, column 16). Storing over such a key would throw that cell's peg away, so
    // the new peg takes the other form then. Pegs made here never fill both; only a made-up file can.
    const std::string clickKey = CellKey(top, left);
    const std::string dragKey = CellKey(row, col);
    const std::string* key = form == EKeyForm::Click ? &clickKey : &dragKey;
    if (m_mapPegs.Lookup(*key)) {
        key = key == &clickKey ? &dragKey : &clickKey;
        if (m_mapPegs.Lookup(*key))
            return {};
    }
    m_mapPegs.SetAt(*key, std::make_unique<CPeg>(kind, left, top));
    m_history.Record({ *key, std::nullopt, CPegState { kind, left, top }, std::nullopt });
    SetModifiedFlag(true);
    if (m_onPictureChanged)
        m_onPictureChanged();
    return { true, kind };
}

bool CGlimmerixDoc::EditLine(int fromCol, int fromRow, int toCol, int toRow, int kind,
    const std::function<void(int col, int row, const CPegEdit& edit)>& changed)
{
    bool any = false;
    bool first = true;
    ForEachCellOnLine(fromCol, fromRow, toCol, toRow, [&](int col, int row) {
        if (std::exchange(first, false))
            return;
        const CPegEdit edit = EditCell(col, row, EKeyForm::Drag, kind);
        if (edit.changed) {
            any = true;
            changed(col, row, edit);
        }
    });
    return any;
}
