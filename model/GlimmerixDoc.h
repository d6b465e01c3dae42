// The picture document: the pegs by cell key and the current tool; answers the colour and tool commands.
#pragma once

#include "BoardCell.h"
#include "Document.h"
#include "Guide.h"
#include "Mirror.h"
#include "PegKinds.h"
#include "PegMap.h"
#include "PlacementOrder.h"
#include "Shapes.h"
#include "UndoHistory.h"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The two forms of key that mouse edits store new pegs under; files hold both, so both stay.
enum class EKeyForm : std::int32_t {
    Click, // "%d,%d" of the cell's top and left pixels
    Drag, // "%d,%d" of the cell's row and column
};

// What one cell edit did.
struct CPegEdit {
    bool changed = false; // the picture changed (the modified flag is set); the cell needs repainting
    std::optional<EPegKind> shownKind; // when changed: what the cell shows now, a colour or the hole
};

// What the picture document tells its views through UpdateAllViews (lHint), and what pHint is then.
enum EPictureHint : long {
    kHintWholePicture = 0, // anything may have changed: the board is redrawn; pHint is null
    kHintCells = 1, // only the cells a CCellsHint names changed: those are repainted, nothing else
};

// The cells of a kHintCells update, each by its top-left board pixel (x, y).
class CCellsHint : public CObject {
public:
    std::vector<std::pair<int, int>> m_cells;
    // Empty, or beside each of m_cells what it shows now (a colour or the hole): the edit that tells of
    // the cells knows it, and a view then paints them without looking each up again.
    std::vector<EPegKind> m_kinds;
};

class CGlimmerixDoc : public CDocument {
    GLIM_DECLARE_RUNTIME_CLASS(CGlimmerixDoc)
public:
    ETool m_nTool = ETool::Red;
    CPegMap m_mapPegs; // values are CPeg; never null
    // Every edit by every tool is repeated at the cells' mirror images. A way of drawing, not part of the
    // picture: the file does not hold it, and New and Open keep it.
    EMirror m_nMirror = EMirror::Off;
    // Told once per guide, when an edit (or an undo or redo) fills the last of its rings. May be empty.
    std::function<void()> m_onGuideComplete;

    CGlimmerixDoc();
    ~CGlimmerixDoc() override;

    // The map, then the guide's trailer when there is a guide: no header, no tool, no mirror.
    void Serialize(CArchive& ar) override;
    void DeleteContents() override; // empties the picture, the guide and the undo history
    // Takes the pegs and the guide source read; the undo history is dropped, since its steps were the old
    // picture's.
    void ReplaceContents(CDocument& source) override;
    bool OnNewDocument() override; // empties the picture, tool back to Red
    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override;

    // Every edit below goes through one place that repeats it at the mirror images of its cells (each cell
    // edited once however often it comes up), updates the guide's rings and, for the cells the caller did
    // not ask for, tells the views (kHintCells). The cells the caller asked for are its to tell: the view
    // tells every view of them through UpdateAllViews, as it tells of everything else it edits.

    // Puts a peg of a colour kind into the cell at column col, row row, or with Hole pulls its pegs out.
    // Acts on every record standing in that cell whatever its key: a colour recolours them all (even to
    // the colour they have) or adds one under form's key; Hole removes them all. Nothing changes for a
    // cell off the 40x30 board, for any other kind, or for Hole on an empty hole. O(1) in the picture.
    // Each change is recorded in the undo history's open stroke. The result is the asked cell's; its
    // mirror images reach the views through kHintCells.
    CPegEdit EditCell(int col, int row, EKeyForm form, EPegKind kind);
    // The next stretch of a stroke: each cell of the straight line from (fromCol, fromRow) to (toCol, toRow)
    // but the first, which the stroke has edited already, edited in order as EditCell(col, row,
    // EKeyForm::Drag, kind) edits it, into the same open stroke. Cells off the board are passed over.
    // Calls changed(int col, int row, const CPegEdit& edit) with each cell of the line that changed;
    // changed must not edit the picture. True when any did.
    template <class F>
    bool EditLine(int fromCol, int fromRow, int toCol, int toRow, EPegKind kind, F&& changed)
    {
        const std::span<const CCell> own = EditLineCells(fromCol, fromRow, toCol, toRow, kind);
        for (const CCell& cell : own)
            changed(cell.col, cell.row, CPegEdit { true, kind });
        return !own.empty();
    }

    // The fill tool, one undo step of its own: every cell 4-connected to (col, row) through cells that show
    // what it shows (the same kind, or the empty hole) gets kind; with Hole their pegs are pulled out. A
    // cell that shows kind already, or a cell off the board, changes nothing and leaves no step. All the
    // changed cells reach the views through kHintCells. Returns how many cells changed, images included.
    std::size_t Fill(int col, int row, EPegKind kind);
    // The shape tools, one undo step of its own: the cells ShapeCells gives (the preview's), edited as a
    // drag edits them. All the changed cells reach the views through kHintCells; returns how many.
    std::size_t PlaceShape(EShape shape, CCell from, CCell to, bool constrain, EPegKind kind);
    // Edits the cells on the board as a drag edits them, into the open stroke, which stays open. All the
    // changed cells reach the views through kHintCells; returns how many.
    std::size_t PlaceCells(std::span<const CCell> cells, EPegKind kind);
    // A point in the open stroke that TakeBackEdits can return the picture to, for a tool that builds one
    // step from parts a child may take back one by one (the letters of a word).
    CUndoHistory::CMark MarkEdits() const { return m_history.Mark(); }
    // Puts back every record the open stroke changed since mark, as undo would, and forgets those changes;
    // the stroke stays open. The cells reach the views through kHintCells; the modified flag follows
    // whether the picture is the saved one again. False, changing nothing, when the stroke mark was taken
    // in has been ended since.
    bool TakeBackEdits(const CUndoHistory::CMark& mark);

    // The guide to follow, if any: shown as rings in the holes whose peg is missing or of another colour.
    const std::optional<CGuide>& GetGuide() const { return m_guide; }
    // A new guide for the picture as it stands, outside the undo history (a new picture from a guide, a
    // guide read with the file); the modified flag is left alone. Its completion is told once from now,
    // unless no ring is left already. The views redraw the whole board.
    void SetGuide(std::optional<CGuide> guide);
    // Drops the guide as one undo step and marks the picture modified (the file will lose it). False: no
    // guide.
    bool RemoveGuide();
    // The colour of the ring shown in the cell: the guide's kind where the cell does not show a peg of it.
    std::optional<EPegKind> RingAt(CCell cell) const;
    std::size_t RingCount() const { return m_nRings; }
    bool IsGuideComplete() const { return m_guide && m_nRings == 0; }

    // Strokes: the edits since the last EndStroke are one step. Undo and Redo end the open stroke, then
    // set the modified flag by whether the picture is the one last saved (or opened), and add the top-left
    // pixels of each cell whose records changed to touched. False: nothing to undo or redo. Telling the
    // views is left to the caller (OnEditUndo, OnEditRedo).
    void EndStroke() { m_history.EndStroke(); }
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    bool Undo(std::vector<std::pair<int, int>>& touched);
    bool Redo(std::vector<std::pair<int, int>>& touched);
    void ClearHistory() { m_history.Clear(); }
    // What a redraw of the board shows in the cell at pixel (x, y): the kind of the record enumerated last
    // there (which may be a file's kind without images), or Hole for an empty hole.
    EPegKind ShownKindAt(int x, int y);
    // The top-left pixel of every cell holding a peg, each once, in the order the pegs went in during
    // this session (by any tool, or an undo or a redo that put one back), then those from the file row
    // by row. New and Open start the order afresh.
    std::vector<std::pair<std::int32_t, std::int32_t>> CellsInPlacementOrder() const;

    // The colour and tool commands: each only sets m_nTool to the tool of the command nID.
    void OnToolCommand(unsigned nID);
    // Undo and Redo: the cells they change are repainted in every view (kHintCells).
    void OnEditUndo();
    void OnEditRedo();
    void OnEditRemoveGuide(); // RemoveGuide

    // Update handlers.
    // Colours enabled; Select and Delete enabled with pegs; radio while m_nTool is the command's tool.
    void OnUpdateToolCommand(CCmdUI* pCmdUI);
    void OnUpdateNeedsPegs(CCmdUI* pCmdUI); // Save Bitmap, Turn on: enabled with pegs
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnUpdateEditRedo(CCmdUI* pCmdUI);
    void OnUpdateEditRemoveGuide(CCmdUI* pCmdUI); // enabled with a guide

private:
    // A clear modified flag says the picture is the one on disk: the history learns it at its next step.
    void NoteSavedState();
    // Undo's and Redo's one body.
    bool Step(bool redo, std::vector<std::pair<int, int>>& touched);
    // OnEditUndo's and OnEditRedo's: the step, then every view told of its cells.
    void StepAndTell(bool redo);
    // One cell of the board, no mirror, nothing told: true when its records changed.
    bool EditOneCell(int col, int row, EKeyForm form, EPegKind kind);
    // EditOneCell's Hole: every record in the cell removed; false when none was there.
    bool EmptyCell(CCell cell);
    // The one place where tools change cells: each cell on the board and, under m_nMirror, its images,
    // each once, the given cells first. Appends the cells that changed to changed; returns how many of
    // those are given cells (they come before the images).
    std::size_t EditCells(
        std::span<const CCell> cells, EKeyForm form, EPegKind kind, std::vector<CCell>& changed)
    {
        // A drag's step edits one cell and meets no image: nothing can come up twice, and the step pays
        // for no table of cells done.
        if (cells.size() == 1 && m_nMirror == EMirror::Off && (IsColour(kind) || kind == EPegKind::Hole)) {
            if (!IsOnBoard(cells[0]) || !EditOneCell(cells[0].col, cells[0].row, form, kind))
                return 0;
            changed.push_back(cells[0]);
            return 1;
        }
        return EditEachOnce(cells, form, kind, changed);
    }
    // EditCells for more than one cell or with images: each cell on the board and each image edited once.
    std::size_t EditEachOnce(
        std::span<const CCell> cells, EKeyForm form, EPegKind kind, std::vector<CCell>& changed);
    // EditLine's work: the cells of the line that changed, in order, until the next edit.
    std::span<const CCell> EditLineCells(int fromCol, int fromRow, int toCol, int toRow, EPegKind kind);
    // After cells changed: the modified flag, the change callback, the rings, the views told of the cells
    // from shownByCaller on (those before it the caller repaints itself), the guide's completion.
    void CellsChanged(const std::vector<CCell>& changed, std::size_t shownByCaller);
    // After an undo, redo or take-back that touched the cells at these top-left pixels.
    void PixelsChanged(const std::vector<std::pair<int, int>>& touched);
    void UpdateRing(CCell cell);
    void RecountRings();
    void TellIfGuideComplete();

    // Tells the placement order what now stands in each of cells (top-left pixels).
    void NotePlacements(const std::vector<std::pair<int, int>>& cells);

    CUndoHistory m_history;
    std::optional<CGuide> m_guide;
    std::bitset<kBoardCells> m_rings; // cells whose ring shows
    std::size_t m_nRings = 0;
    bool m_bGuideToldComplete = false;
    CPlacementOrder m_placementOrder;
    // EditLine's cells of the line and cells edited, kept to reuse their room: a drag draws a line at
    // every move.
    std::vector<CCell> m_lineCells;
    std::vector<CCell> m_lineEdited;
};
