// The picture document: the pegs by cell key and the current tool; answers the colour and tool commands.
#pragma once

#include "Document.h"
#include "PegMap.h"

#include <cstdint>

// The two forms of key that mouse edits store new pegs under; files hold both, so both stay.
enum class EKeyForm : std::int32_t {
    Click, // "%d,%d" of the cell's top and left pixels
    Drag, // "%d,%d" of the cell's row and column
};

// What one cell edit did.
struct CPegEdit {
    bool changed = false; // the picture changed (the modified flag is set); the cell needs repainting
    int shownKind = -1; // what the cell shows now: a colour 0-7, or 8 for the empty hole
};

class CGlimmerixDoc : public CDocument {
    GLIM_DECLARE_RUNTIME_CLASS(CGlimmerixDoc)
public:
    std::int32_t m_nTool = 0; // 0..7 colour, 8 Select, 9 Delete
    CPegMap m_mapPegs; // values are CPeg; never null

    CGlimmerixDoc();
    ~CGlimmerixDoc() override;

    void Serialize(CArchive& ar) override; // the map alone: no header, no tool
    void DeleteContents() override; // empties the picture
    bool OnNewDocument() override; // empties the picture, tool back to Red
    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override;

    // Puts a peg of kind (0-7) into the cell at column col, row row, or with kind 8 pulls its pegs out.
    // Acts on every record standing in that cell whatever its key: a colour recolours them all (even to
    // the colour they have) or adds one under form's key; 8 removes them all. Nothing changes for a
    // cell off the 40x30 board, for any other kind, or for 8 on an empty hole. O(1) in the picture.
    CPegEdit EditCell(int col, int row, EKeyForm form, int kind);

    // Command handlers: each only sets m_nTool.
    void OnPegRed();
    void OnPegBlue();
    void OnPegGreen();
    void OnPegYellow();
    void OnPegOrange();
    void OnPegAqua();
    void OnPegPurple();
    void OnPegClear();
    void OnToolSelect();
    void OnToolDelete();

    // Update handlers.
    void OnUpdatePegColour(CCmdUI* pCmdUI); // enabled; radio while m_nTool is the command's kind
    void OnUpdateToolSelect(CCmdUI* pCmdUI); // enabled with pegs; radio while m_nTool is 8
    void OnUpdateToolDelete(CCmdUI* pCmdUI); // enabled with pegs; radio while m_nTool is 9
    void OnUpdateNeedsPegs(CCmdUI* pCmdUI); // Save Bitmap, Turn on: enabled with pegs
};
