// Dynamic creation of the document, frame and view, and the first update of a fresh window.
#include "DocTemplate.h"

#include "Document.h"
#include "DocumentFlows.h"
#include "FrameWnd.h"
#include "FrameworkTexts.h"
#include "MessageBox.h"
#include "View.h"
#include "WinApp.h"

namespace {

// The record says what the object is; the cast only gives back the type the caller asked for.
template <class T> std::unique_ptr<T> CreateAs(const CRuntimeClass* pClass, const CRuntimeClass* pBase)
{
    if (!pClass || !pClass->IsDerivedFrom(pBase))
        return nullptr;
    std::unique_ptr<CObject> object = pClass->CreateObject();
    if (!object)
        return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

} // namespace

CSingleDocTemplate::CSingleDocTemplate(unsigned nIDResource, const CRuntimeClass* pDocClass,
    const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource)
    , m_pDocClass(pDocClass)
    , m_pFrameClass(pFrameClass)
    , m_pViewClass(pViewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == m_pFrame.get())
        app->m_pMainWnd = nullptr;
}

bool CSingleDocTemplate::CreateDocumentAndFrame()
{
    auto document = CreateAs<CDocument>(m_pDocClass, RUNTIME_CLASS(CDocument));
    auto frame = CreateAs<CFrameWnd>(m_pFrameClass, RUNTIME_CLASS(CFrameWnd));
    auto view = CreateAs<CView>(m_pViewClass, RUNTIME_CLASS(CView));
    if (!document || !frame || !view)
        return false;
    document->SetReporter(m_pReporter);
    view->AttachDocument(document.get());
    m_pDocument = std::move(document);
    m_pFrame = std::move(frame);
    if (!m_pFrame->LoadFrame(m_nIDResource, std::move(view))) {
        m_pFrame.reset();
        m_pDocument.reset();
        return false;
    }
    if (CWinApp* app = AfxGetApp(); app && !app->m_pMainWnd)
        app->m_pMainWnd = m_pFrame.get();
    return true;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(
    const std::filesystem::path& path, bool bMakeVisible, bool* pbCancelled)
{
    if (pbCancelled)
        *pbCancelled = false;
    if (!m_pFrame && !CreateDocumentAndFrame()) {
        AfxMessageBox(TrFw(FwText::kFailedToCreateDoc));
        return nullptr;
    } else if (m_pDocument && !SaveModified(*m_pDocument)) {
        if (pbCancelled)
            *pbCancelled = true;
        return nullptr;
    }
    // A failed open leaves the document exactly as it was, so the board already shows it.
    const bool opened = path.empty() ? m_pDocument->DoFileNew() : m_pDocument->DoOpen(path);
    if (!opened)
        return nullptr;
    if (!path.empty())
        if (CWinApp* app = AfxGetApp())
            app->AddToRecentFileList(path);
    m_pFrame->InitialUpdateFrame(m_pDocument.get(), bMakeVisible);
    return m_pDocument.get();
}
