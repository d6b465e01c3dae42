// The picture document: tool commands, enabling rules, and the picture's lifecycle.
#include "GlimmerixDoc.h"

#include "Archive.h"
#include "Peg.h"
#include "PegKinds.h"
#include "Resource.h"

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
}

bool CGlimmerixDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    m_nTool = 0;
    return true;
}
