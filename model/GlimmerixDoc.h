// The picture document: the pegs by cell key and the current tool; answers the colour and tool commands.
#pragma once

#include "Document.h"
#include "PegKinds.h"
#include "PegMap.h"
#include "UndoHistory.h"

#include <cstdint>
#include <functional>
#include <optional>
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
};

class CGlimmerixDoc : public CDocument {
    GLIM_DECLARE_RUNTIME_CLASS(CGlimmerixDoc)
public:
    ETool m_nTool = ETool::Red;
    CPegMap m_mapPegs; // values are CPeg; never null
    // Told after each change to the picture (an edit that changed something, an undo, a redo) that left it
    // modified, and whenever the modified flag is cleared. Either may be empty.
    std::function<void()> m_onPictureChanged;
    std::function<void()> m_onPictureClean;

    CGlimmerixDoc();
    ~CGlimmerixDoc() override;

    void Serialize(CArchive& ar) override; // the map alone: no header, no tool
    void DeleteContents() override; // empties the picture and the undo history
    // Takes the pegs source read; the undo history is dropped, since its steps were the old picture's.
    void ReplaceContents(CDocument& source) override;
    void SetModifiedFlag(bool bModified = true) override;
    bool OnNewDocument() override; // empties the picture, tool back to Red
    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override;

    // Puts a peg of a colour kind into the cell at column col, row row, or with Hole pulls its pegs out.
    // Acts on every record standing in that cell whatever its key: a colour recolours them all (even to
    // the colour they have) or adds one under form's key; Hole removes them all. Nothing changes for a
    // cell off the 40x30 board, for any other kind, or for Hole on an empty hole. O(1) in the picture.
    // Each change is recorded in the undo history's open stroke.
    CPegEdit EditCell(int col, int row, EKeyForm form, EPegKind kind);
    // The next stretch of a stroke: each cell of the straight line from (fromCol, fromRow) to (toCol, toRow)
    // but the first, which the stroke has edited already, edited in order as EditCell(col, row,
    // EKeyForm::Drag, kind) edits it, into the same open stroke. Cells off the board are passed over.
    // Calls changed with each cell that changed. True when any did.
    bool EditLine(int fromCol, int fromRow, int toCol, int toRow, EPegKind kind,
        const std::function<void(int col, int row, const CPegEdit& edit)>& changed);

    // Strokes: the edits since the last EndStroke are one step. Undo and Redo end the open stroke, then
    // set the modified flag by whether the picture is the one last saved (or opened), and add the top-left
    // pixels of each cell whose records changed to touched. False: nothing to undo or redo.
    void EndStroke() { m_history.EndStroke(); }
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    bool Undo(std::vector<std::pair<int, int>>& touched);
    bool Redo(std::vector<std::pair<int, int>>& touched);
    void ClearHistory() { m_history.Clear(); }
    // What a redraw of the board shows in the cell at pixel (x, y): the kind of the record enumerated last
    // there (which may be a file's kind without images), or Hole for an empty hole.
    EPegKind ShownKindAt(int x, int y);

    // The colour and tool commands: each only sets m_nTool to the tool of the command nID.
    void OnToolCommand(unsigned nID);
    // Undo and Redo: the cells they change are repainted in every view (kHintCells).
    void OnEditUndo();
    void OnEditRedo();

    // Update handlers.
    // Colours enabled; Select and Delete enabled with pegs; radio while m_nTool is the command's tool.
    void OnUpdateToolCommand(CCmdUI* pCmdUI);
    void OnUpdateNeedsPegs(CCmdUI* pCmdUI); // Save Bitmap, Turn on: enabled with pegs
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnUpdateEditRedo(CCmdUI* pCmdUI);

private:
    // A clear modified flag says the picture is the one on disk: the history learns it at its next step.
    void NoteSavedState();

    CUndoHistory m_history;
};
