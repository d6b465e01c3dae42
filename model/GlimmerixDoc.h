// The picture document: the pegs by cell key and the current tool; answers the colour and tool commands.
#pragma once

#include "Document.h"
#include "MapStringToOb.h"

#include <cstdint>

class CGlimmerixDoc : public CDocument {
    GLIM_DECLARE_RUNTIME_CLASS(CGlimmerixDoc)
public:
    std::int32_t m_nTool = 0; // 0..7 colour, 8 Select, 9 Delete
    CMapStringToOb m_mapPegs; // values are CPeg; never null

    CGlimmerixDoc();
    ~CGlimmerixDoc() override;

    void Serialize(CArchive& ar) override; // the map alone: no header, no tool
    void DeleteContents() override; // empties the picture
    bool OnNewDocument() override; // empties the picture, tool back to Red
    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override;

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
