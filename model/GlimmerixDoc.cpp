// The picture document: tool commands, enabling rules, and the picture's lifecycle.
#include "GlimmerixDoc.h"

#include "Archive.h"
#include "Board.h"
#include "CellLine.h"
#include "GuideFile.h"
#include "Peg.h"
#include "Resource.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

// Holds the picture as string-keyed peg records in m_mapPegs, routes the colour, tool, undo and
// guide commands, and keeps the guide's rings and the placement order in step with every change.
// Each drawing entry point calls NoteSavedState, then EditCells, which reaches EditOneCell or
// EmptyCell; those record each record's old and new state in m_history before touching the map.
// CellsChanged then sets the modified flag, updates the rings and tells the views of the cells the
// caller will not repaint. Undo, redo and take-back go through PixelsChanged instead, working from
// top-left pixels. m_rings and m_nRings must always describe the current pegs against m_guide, so
// every change of either is followed by UpdateRing or RecountRings.
GLIM_IMPLEMENT_RUNTIME_CLASS(
    CGlimmerixDoc, CDocument, CRuntimeClass::kNoSchema, &CreateObjectOf<CGlimmerixDoc>)

CGlimmerixDoc::CGlimmerixDoc() = default;

CGlimmerixDoc::~CGlimmerixDoc() = default;

// Tool commands are looked up before the table, so any tool row's command is answered here; a
// non-null pCmdUI means an enabling query, a null one means run the command.
bool CGlimmerixDoc::OnCmdMsg(unsigned nID, CCmdUI* pCmdUI)
{
    using D = CGlimmerixDoc;
    static constexpr TCmdEntry<D> kCommands[] = {
        { ID_EDIT_UNDO, &D::OnEditUndo, &D::OnUpdateEditUndo },
        { ID_EDIT_REDO, &D::OnEditRedo, &D::OnUpdateEditRedo },
        { ID_EDIT_REMOVE_GUIDE, &D::OnEditRemoveGuide, &D::OnUpdateEditRemoveGuide },
        // Handled by the view; only their enabling lives here.
        { ID_FILE_SAVE_BITMAP, nullptr, &D::OnUpdateNeedsPegs },
        { ID_VIEW_LIGHTS_ON, nullptr, &D::OnUpdateNeedsPegs },
    };
    // Every command of the tool table picks its tool, whatever its number: a new row needs no entry here.
    if (FindToolForCommand(nID)) {
        if (pCmdUI)
            OnUpdateToolCommand(pCmdUI);
        else
            OnToolCommand(nID);
        return true;
    }
    // The base class only sees nID when neither the tool table nor kCommands took it.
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
    StepAndTell(false);
}

void CGlimmerixDoc::OnEditRedo()
{
    StepAndTell(true);
}

// Step appends the changed pixels to hint.m_cells; the views are told only when there was a step
// to take.
void CGlimmerixDoc::StepAndTell(bool redo)
{
    CCellsHint hint;
    if (Step(redo, hint.m_cells))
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

void CGlimmerixDoc::OnEditRemoveGuide()
{
    RemoveGuide();
}

void CGlimmerixDoc::OnUpdateEditRemoveGuide(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_guide.has_value());
}

void CGlimmerixDoc::OnUpdateNeedsPegs(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_mapPegs.IsEmpty());
}

// Tool and mirror are never written, so opening a file leaves them as they were.
void CGlimmerixDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        m_mapPegs.Store(ar);
        if (m_guide)
            StoreGuide(ar, *m_guide);
    } else {
        m_mapPegs.Load(ar);
        m_guide = LoadGuide(ar);
        // Rings are counted against the loaded pegs, since the loaded guide may already be partly
        // or wholly met.
        RecountRings();
        // A picture that already matches its guide counts as told, so the completion callback
        // fires only when a later edit fills the last ring.
        m_bGuideToldComplete = m_nRings == 0;
    }
}

void CGlimmerixDoc::DeleteContents()
{
    m_mapPegs.RemoveAll();
    m_history.Clear();
    m_guide.reset();
    // With the guide reset this clears every ring bit and sets the count to zero.
    RecountRings();
    m_placementOrder.Clear();
}

void CGlimmerixDoc::ReplaceContents(CDocument& source)
{
    // The map object stays the one the view and the recovery keeper point at; only its contents move.
    auto& other = static_cast<CGlimmerixDoc&>(source);
    // Moving contents, not replacing the object, keeps the pointers others hold to m_mapPegs
    // valid.
    m_mapPegs = std::move(other.m_mapPegs);
    m_guide = std::move(other.m_guide);
    m_history.Clear();
    RecountRings();
    m_bGuideToldComplete = m_nRings == 0;
    m_placementOrder.Clear();
}

void CGlimmerixDoc::NoteSavedState()
{
    // Runs at the start of each editing entry point and of Step, so a save made between edits is
    // known to the history before the next change is recorded.
    if (!IsModified()) {
        m_history.EndStroke(); // a save inside a stroke splits it there
        m_history.MarkSaved();
    }
}

bool CGlimmerixDoc::Undo(std::vector<std::pair<int, int>>& touched)
{
    return Step(false, touched);
}

bool CGlimmerixDoc::Redo(std::vector<std::pair<int, int>>& touched)
{
    return Step(true, touched);
}

bool CGlimmerixDoc::Step(bool redo, std::vector<std::pair<int, int>>& touched)
{
    NoteSavedState();
    // touched may already hold cells; only those this step appends go to PixelsChanged, e.g. 2
    // given plus 3 added passes the last 3.
    const std::size_t first = touched.size();
    if (!(redo ? m_history.Redo(m_mapPegs, touched, &m_guide) : m_history.Undo(m_mapPegs, touched, &m_guide)))
        return false;
    PixelsChanged({ touched.begin() + static_cast<std::ptrdiff_t>(first), touched.end() });
    // Undoing back to the saved step clears the modified flag; stepping away from it sets the flag
    // again.
    SetModifiedFlag(!m_history.IsAtSaved());
    return true;
}

// Several records with different keys can stand at one pixel; the map's enumeration order decides
// which is drawn on top.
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
    // The keys stay where they are while the visit lasts, so the one drawn last is held by a view of it.
    const CPeg* shown = nullptr;
    std::string_view shownKey;
    m_mapPegs.ForEachAt(x, y, [&](std::string_view key, CPeg& peg) {
        // A later record replaces the one held, so after the visit shown is the last enumerated.
        if (!shown || before(shownKey, key)) {
            shownKey = key;
            shown = &peg;
        }
    });
    return shown ? shown->GetKind() : EPegKind::Hole;
}

void CGlimmerixDoc::NotePlacements(const std::vector<std::pair<int, int>>& cells)
{
    for (const auto& [x, y] : cells) {
        bool holdsPeg = false;
        // Any record left at the pixel after the undo or redo counts as a peg placed there.
        m_mapPegs.ForEachAt(x, y, [&holdsPeg](std::string_view, CPeg&) { holdsPeg = true; });
        if (holdsPeg)
            m_placementOrder.Placed(x, y);
        else
            m_placementOrder.Removed(x, y);
    }
}

std::vector<std::pair<std::int32_t, std::int32_t>> CGlimmerixDoc::CellsInPlacementOrder() const
{
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    std::unordered_set<std::uint64_t> seen;
    // Several records can share one cell, so cells are kept once each before sorting.
    m_mapPegs.ForEach([&](std::string_view, const CObject& value) {
        const auto& peg = static_cast<const CPeg&>(value);
        // x fills the high 32 bits and y the low; y is cast to 32 bits unsigned first so a
        // negative y cannot spill into x's half. (16, 32) packs to 16 << 32 | 32.
        const std::uint64_t key = std::uint64_t { static_cast<std::uint32_t>(peg.m_nX) } << 32
            | static_cast<std::uint32_t>(peg.m_nY);
        if (seen.insert(key).second)
            cells.emplace_back(peg.m_nX, peg.m_nY);
    });
    // Cells placed this session come out in their placing order, the rest after them.
    return m_placementOrder.Sort(std::move(cells));
}

bool CGlimmerixDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    // Only the tool is reset; the mirror setting carries over into the new picture.
    m_nTool = ETool::Red;
    return true;
}

namespace {

// CellKey(16, 0) gives "16,0": the click key of the cell at row 1, column 0, and the drag key of
// the cell at row 16, column 0.
std::string CellKey(int first, int second)
{
    return std::to_string(first) + ',' + std::to_string(second);
}

} // namespace

bool CGlimmerixDoc::EmptyCell(CCell cell)
{
    std::vector<std::string> doomed; // removed once the visit is over: it must not change the map
    m_mapPegs.ForEachInCell(cell, [&doomed](std::string_view key, CPeg&) { doomed.emplace_back(key); });
    if (doomed.empty())
        return false;
    for (const std::string& key : doomed) {
        const CPeg& peg = *static_cast<const CPeg*>(m_mapPegs.Lookup(key));
        // Recorded before each removal, so undoing them backwards finds each one's neighbour in place.
        const std::optional<std::string_view> prev = m_mapPegs.ChainPredecessor(key);
        // The new state is none, which makes this a removal; prev lets undo put the record back at
        // the same place in its chain.
        m_history.Record(key, CPegState { peg.m_nType, peg.m_nX, peg.m_nY }, std::nullopt, prev);
        m_mapPegs.RemoveKey(key);
    }
    // One Removed call for the whole cell, since every record in it has gone.
    m_placementOrder.Removed(cell.col * kCellSize, cell.row * kCellSize);
    return true;
}

bool CGlimmerixDoc::EditOneCell(int col, int row, EKeyForm form, EPegKind kind)
{
    const int left = col * kCellSize;
    const int top = row * kCellSize;
    if (kind == EPegKind::Hole)
        return EmptyCell({ col, row });
    bool found = false;
    m_mapPegs.ForEachInCell({ col, row }, [&](std::string_view key, CPeg& peg) {
        found = true;
        // Recorded even when kind is the colour the peg already has, so a recolour always leaves a
        // step.
        m_history.Record(key, CPegState { peg.m_nType, peg.m_nX, peg.m_nY },
            CPegState { static_cast<std::int32_t>(kind), peg.m_nX, peg.m_nY });
        peg.SetKind(kind);
    });
    if (found) {
        m_placementOrder.Placed(left, top); // a recoloured cell is a new peg pushed in
        return true;
    }

    // Each form's key of one cell can be the other form's key of another cell (the click key 0,16 is
    // the drag key of row 0, column 16). Storing over such a key would throw that cell's peg away, so
    // the new peg takes the other form then. Pegs made here never fill both; only a made-up file can.
    const std::string clickKey = CellKey(top, left);
    // For column 3, row 2 the click key is "32,48" and the drag key "2,3".
    const std::string dragKey = CellKey(row, col);
    const std::string* key = form == EKeyForm::Click ? &clickKey : &dragKey;
    if (m_mapPegs.Lookup(*key)) {
        key = key == &clickKey ? &dragKey : &clickKey;
        // Both forms already hold other cells' pegs: nothing is stored and the cell counts as
        // unchanged.
        if (m_mapPegs.Lookup(*key))
            return false;
    }
    auto peg = std::make_unique<CPeg>(0, left, top);
    peg->SetKind(kind);
    // The recorded state is taken after SetKind, so it holds the new kind's type.
    m_history.Record(*key, std::nullopt, CPegState { peg->m_nType, left, top });
    m_mapPegs.SetAt(*key, std::move(peg));
    m_placementOrder.Placed(left, top);
    return true;
}

std::size_t CGlimmerixDoc::EditEachOnce(
    std::span<const CCell> cells, EKeyForm form, EPegKind kind, std::vector<CCell>& changed)
{
    // Other kinds change nothing and report no cells.
    if (!(IsColour(kind) || kind == EPegKind::Hole))
        return 0;
    // A symmetric shape meets its own images, and a recolour records a change even to the same colour:
    // each cell is edited once, or the undo step and the views' updates would hold it twice.
    std::bitset<kBoardCells> done;
    const auto edit = [&](CCell cell) {
        if (!IsOnBoard(cell) || done.test(CellIndexOf(cell)))
            return;
        done.set(CellIndexOf(cell));
        if (EditOneCell(cell.col, cell.row, form, kind))
            changed.push_back(cell);
    };
    const std::size_t first = changed.size();
    for (const CCell& cell : cells)
        edit(cell);
    // Counted before any image is edited, so the first given entries of changed are the caller's
    // own cells.
    const std::size_t given = changed.size() - first;
    if (m_nMirror == EMirror::Off)
        return given;
    std::array<CCell, 4> images;
    for (const CCell& cell : cells) {
        const std::size_t count = MirrorImages(m_nMirror, cell, images);
        // Entry 0 of images is passed over; the rest are edited unless done already, as when one
        // given cell is another's image.
        for (std::size_t i = 1; i < count; ++i)
            edit(images[i]);
    }
    return given;
}

void CGlimmerixDoc::CellsChanged(const std::vector<CCell>& changed, std::size_t shownByCaller)
{
    if (changed.empty())
        return;
    SetModifiedFlag(true);
    if (m_guide) {
        for (const CCell& cell : changed)
            UpdateRing(cell);
    }
    // With 3 changed cells and shownByCaller 1, the hint holds the last 2.
    if (changed.size() > shownByCaller) {
        CCellsHint hint;
        hint.m_cells.reserve(changed.size() - shownByCaller);
        for (std::size_t i = shownByCaller; i < changed.size(); ++i)
            hint.m_cells.emplace_back(changed[i].col * kCellSize, changed[i].row * kCellSize);
        UpdateAllViews(nullptr, kHintCells, &hint);
    }
    // Called last, so it sees the rings as updated above.
    TellIfGuideComplete();
}

CPegEdit CGlimmerixDoc::EditCell(int col, int row, EKeyForm form, EPegKind kind)
{
    if (!IsOnBoard({ col, row }) || !(IsColour(kind) || kind == EPegKind::Hole))
        return {};
    NoteSavedState();
    std::vector<CCell> changed;
    const CCell cell { col, row };
    // The asked cell is the only given one, so a return of 1 means it changed; images may have
    // changed while it did not, and then all go to the views.
    const bool asked = EditCells({ &cell, 1 }, form, kind, changed) == 1;
    CellsChanged(changed, asked ? 1 : 0);
    return asked ? CPegEdit { true, kind } : CPegEdit {};
}

std::span<const CCell> CGlimmerixDoc::EditLineCells(
    int fromCol, int fromRow, int toCol, int toRow, EPegKind kind)
{
    std::vector<CCell>& line = m_lineCells;
    line.clear();
    // Cells one step apart in any direction, diagonal included, need no walk.
    if (std::abs(toCol - fromCol) <= 1 && std::abs(toRow - fromRow) <= 1) {
        // A steady drag steps into a neighbouring cell, the whole line beyond its first: nothing to walk.
        if (toCol != fromCol || toRow != fromRow)
            line.push_back({ toCol, toRow });
    } else {
        bool first = true;
        ForEachCellOnLine(fromCol, fromRow, toCol, toRow, [&](int col, int row) {
            // std::exchange returns true only on the first call, dropping the start cell. From
            // (0,0) to (3,1) the walk visits (0,0), (1,0), (2,1), (3,1) and keeps the last three.
            if (!std::exchange(first, false))
                line.push_back({ col, row });
        });
    }
    if (line.empty() || !(IsColour(kind) || kind == EPegKind::Hole))
        return {};
    NoteSavedState();
    std::vector<CCell>& edited = m_lineEdited;
    edited.clear();
    // The line's own cells come first in edited; the caller tells of those, the views get the images.
    const std::size_t own = EditCells(line, EKeyForm::Drag, kind, edited);
    CellsChanged(edited, own);
    // The span points into m_lineEdited and stays valid only until the next call clears it.
    return { edited.data(), own };
}

std::size_t CGlimmerixDoc::Fill(int col, int row, EPegKind kind)
{
    const CCell start { col, row };
    if (!IsOnBoard(start) || !(IsColour(kind) || kind == EPegKind::Hole))
        return 0;
    // The region grows through cells showing this kind; Hole means empty holes.
    const EPegKind inside = ShownKindAt(col * kCellSize, row * kCellSize);
    if (inside == kind)
        return 0;
    std::vector<CCell> region;
    std::bitset<kBoardCells> seen;
    seen.set(CellIndexOf(start));
    region.push_back(start);
    // The region itself is the work list: cells are appended once, when first seen.
    for (std::size_t next = 0; next < region.size(); ++next) {
        const CCell at = region[next];
        const std::array<CCell, 4> around { { { at.col - 1, at.row }, { at.col + 1, at.row },
            { at.col, at.row - 1 }, { at.col, at.row + 1 } } };
        for (const CCell& n : around) {
            if (!IsOnBoard(n) || seen.test(CellIndexOf(n)))
                continue;
            // Marked when first examined, matching or not, so each cell's shown kind is looked up
            // at most once.
            seen.set(CellIndexOf(n));
            if (ShownKindAt(n.col * kCellSize, n.row * kCellSize) == inside)
                region.push_back(n);
        }
    }
    // Ending the stroke before and after makes the fill an undo step of its own.
    EndStroke();
    NoteSavedState();
    std::vector<CCell> changed;
    changed.reserve(region.size());
    EditCells(region, EKeyForm::Drag, kind, changed);
    EndStroke();
    CellsChanged(changed, 0);
    return changed.size();
}

std::size_t CGlimmerixDoc::PlaceShape(EShape shape, CCell from, CCell to, bool constrain, EPegKind kind)
{
    const std::vector<CCell> cells = ShapeCells(shape, from, to, constrain);
    EndStroke();
    // The two EndStroke calls give the shape its own undo step, while PlaceCells alone leaves the
    // stroke open.
    const std::size_t count = PlaceCells(cells, kind);
    EndStroke();
    return count;
}

std::size_t CGlimmerixDoc::PlaceCells(std::span<const CCell> cells, EPegKind kind)
{
    if (cells.empty())
        return 0;
    NoteSavedState();
    std::vector<CCell> changed;
    // Drag keys, as a drag would store them.
    EditCells(cells, EKeyForm::Drag, kind, changed);
    CellsChanged(changed, 0);
    return changed.size();
}

bool CGlimmerixDoc::TakeBackEdits(const CUndoHistory::CMark& mark)
{
    std::vector<std::pair<int, int>> touched;
    if (!m_history.RollBack(mark, m_mapPegs, touched))
        return false;
    // Nothing was rolled back: the modified flag and the views stay as they are.
    if (touched.empty())
        return true;
    SetModifiedFlag(!m_history.IsAtSaved());
    // Rings and the placement order are brought up to date before the views repaint.
    PixelsChanged(touched);
    CCellsHint hint;
    hint.m_cells = std::move(touched);
    UpdateAllViews(nullptr, kHintCells, &hint);
    return true;
}

void CGlimmerixDoc::PixelsChanged(const std::vector<std::pair<int, int>>& touched)
{
    NotePlacements(touched);
    if (!m_guide)
        return;
    for (const auto& [x, y] : touched)
        UpdateRing({ x / kCellSize, y / kCellSize });
    TellIfGuideComplete();
}

void CGlimmerixDoc::UpdateRing(CCell cell)
{
    if (!IsOnBoard(cell))
        return;
    const std::optional<EPegKind> wanted = m_guide ? m_guide->KindAt(cell) : std::nullopt;
    // A ring shows where the guide wants a kind and the cell shows any other kind, the empty hole
    // included.
    const bool ring = wanted && ShownKindAt(cell.col * kCellSize, cell.row * kCellSize) != *wanted;
    const std::size_t index = CellIndexOf(cell);
    // The count only moves when the bit flips, so m_nRings always equals the number of set bits.
    if (ring != m_rings.test(index)) {
        m_rings.set(index, ring);
        m_nRings += ring ? 1 : -1;
    }
}

void CGlimmerixDoc::RecountRings()
{
    m_rings.reset();
    m_nRings = 0;
    if (!m_guide)
        return;
    // Only target cells can hold rings, so checking them alone rebuilds the whole table.
    for (const CGuideTarget& t : m_guide->Targets())
        UpdateRing(t.cell);
}

void CGlimmerixDoc::TellIfGuideComplete()
{
    if (!m_guide || m_nRings != 0 || m_bGuideToldComplete)
        return;
    // Set even when no callback is attached, so the guide is never reported complete twice.
    m_bGuideToldComplete = true;
    if (m_onGuideComplete)
        m_onGuideComplete();
}

std::optional<EPegKind> CGlimmerixDoc::RingAt(CCell cell) const
{
    if (!IsOnBoard(cell) || !m_rings.test(CellIndexOf(cell)))
        return std::nullopt;
    // A ring bit is set only while a guide is held, so m_guide has a value here.
    return m_guide->KindAt(cell);
}

void CGlimmerixDoc::SetGuide(std::optional<CGuide> guide)
{
    m_guide = std::move(guide);
    RecountRings();
    // Completion is told once from now on, unless no ring is left already.
    m_bGuideToldComplete = m_nRings == 0;
    UpdateAllViews(nullptr, kHintWholePicture, nullptr);
}

bool CGlimmerixDoc::RemoveGuide()
{
    if (!m_guide)
        return false;
    EndStroke();
    NoteSavedState();
    // The guide change is a step between two stroke ends, so undo brings back the guide alone.
    m_history.RecordGuide(m_guide, std::nullopt);
    EndStroke();
    std::vector<std::pair<int, int>> touched;
    // The target cells are gathered before the guide is dropped; they are the cells whose rings
    // vanish.
    for (const CGuideTarget& t : m_guide->Targets())
        touched.emplace_back(t.cell.col * kCellSize, t.cell.row * kCellSize);
    m_guide.reset();
    RecountRings();
    SetModifiedFlag(true);
    CCellsHint hint;
    hint.m_cells = std::move(touched);
    UpdateAllViews(nullptr, kHintCells, &hint);
    return true;
}
