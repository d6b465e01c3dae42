// The picture document: tool commands, enabling rules, and the picture's lifecycle.
#include "GlimmerixDoc.h"

#include "Archive.h"
#include "Board.h"
#include "CellLine.h"
#include "Peg.h"
#include "Resource.h"

#include <optional>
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
        // Red to Purple, Clear among them: the colour commands are one block of ids out of kind order.
        CmdRange<D>(ID_PEG_RED, ID_PEG_PURPLE, &D::OnToolCommand, &D::OnUpdateToolCommand),
        CmdRange<D>(ID_TOOL_SELECT, ID_TOOL_SELECT, &D::OnToolCommand, &D::OnUpdateToolCommand),
        CmdRange<D>(ID_TOOL_DELETE, ID_TOOL_DELETE, &D::OnToolCommand, &D::OnUpdateToolCommand),
        { ID_EDIT_UNDO, &D::OnEditUndo, &D::OnUpdateEditUndo },
        { ID_EDIT_REDO, &D::OnEditRedo, &D::OnUpdateEditRedo },
        // Handled by the view; only their enabling lives here.
        { ID_FILE_SAVE_BITMAP, nullptr, &D::OnUpdateNeedsPegs },
        { ID_VIEW_LIGHTS_ON, nullptr, &D::OnUpdateNeedsPegs },
    };
    return DispatchCmdMsg(*this, kCommands, nID, pCmdUI) || CDocument::OnCmdMsg(nID, pCmdUI);
}

void CGlimmerixDoc::OnToolCommand(unsigned nID)
{
    if (const CToolRow* row = FindToolForCommand(nID))
        m_nTool = row->tool;
}

void CGlimmerixDoc::OnUpdateToolCommand(CCmdUI* pCmdUI)
{
    const CToolRow* row = FindToolForCommand(pCmdUI->m_nID);
    if (!row)
        return;
    // Select and Delete have nothing to act on in an empty picture; a colour always has.
    pCmdUI->Enable(row->kind && IsColour(*row->kind) ? true : !m_mapPegs.IsEmpty());
    pCmdUI->SetRadio(m_nTool == row->tool);
}

void CGlimmerixDoc::OnEditUndo()
{
    CCellsHint hint;
    if (Undo(hint.m_cells))
        UpdateAllViews(nullptr, kHintCells, &hint);
}

void CGlimmerixDoc::OnEditRedo()
{
    CCellsHint hint;
    if (Redo(hint.m_cells))
        UpdateAllViews(nullptr, kHintCells, &hint);
}

void CGlimmerixDoc::OnUpdateEditUndo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanUndo());
}

void CGlimmerixDoc::OnUpdateEditRedo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanRedo());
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
        m_mapPegs.Load(ar);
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

EPegKind CGlimmerixDoc::ShownKindAt(int x, int y)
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
    std::optional<EPegKind> kind;
    std::string last;
    m_mapPegs.ForEachAt(x, y, [&](std::string_view key, CPeg& peg) {
        if (!kind || before(last, key)) {
            last = key;
            kind = peg.GetKind();
        }
    });
    return kind.value_or(EPegKind::Hole);
}

bool CGlimmerixDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    m_nTool = ETool::Red;
    return true;
}

namespace {

std::string CellKey(int first, int second)
{
    return std::to_string(first) + ',' + std::to_string(second);
}

} // namespace

CPegEdit CGlimmerixDoc::EditCell(int col, int row, EKeyForm form, EPegKind kind)
{
    if (col < 0 || col >= kBoardColumns || row < 0 || row >= kBoardRows
        || !(IsColour(kind) || kind == EPegKind::Hole))
        return {};
    const int left = col * kCellSize;
    const int top = row * kCellSize;
    NoteSavedState();
    bool found = false;
    std::vector<std::string> doomed; // removed once the visit is over: it must not change the map
    m_mapPegs.ForEachAt(left, top, [&](std::string_view key, CPeg& peg) {
        found = true;
        if (kind == EPegKind::Hole)
            doomed.emplace_back(key);
        else {
            m_history.Record({ std::string(key), CPegState { peg.m_nType, peg.m_nX, peg.m_nY },
                CPegState { static_cast<std::int32_t>(kind), peg.m_nX, peg.m_nY }, std::nullopt });
            peg.SetKind(kind);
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
    if (kind == EPegKind::Hole)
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
    auto peg = std::make_unique<CPeg>(0, left, top);
    peg->SetKind(kind);
    m_history.Record({ *key, std::nullopt, CPegState { peg->m_nType, left, top }, std::nullopt });
    m_mapPegs.SetAt(*key, std::move(peg));
    SetModifiedFlag(true);
    if (m_onPictureChanged)
        m_onPictureChanged();
    return { true, kind };
}

bool CGlimmerixDoc::EditLine(int fromCol, int fromRow, int toCol, int toRow, EPegKind kind,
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
