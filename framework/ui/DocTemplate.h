// Ties one document class, one frame class and one view class together; a single-document program
// makes each of them once and reuses them for every New and Open.
#pragma once

#include <filesystem>
#include <memory>

class CDocument;
class CFrameWnd;
class CView;
class IDocumentReporter;
struct CRuntimeClass;

class CSingleDocTemplate {
public:
    // The three classes must be dynamically creatable and derive from CDocument, CFrameWnd and CView.
    CSingleDocTemplate(unsigned nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
        const CRuntimeClass* pViewClass);
    ~CSingleDocTemplate();
    CSingleDocTemplate(const CSingleDocTemplate&) = delete;
    CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

    // Creates document, frame and view on the first call; later calls first ask to save changes. An empty
    // path makes a new document, any other opens it and adds it to the recent files; then the view's
    // initial update, and the frame is shown when bMakeVisible. nullptr when creation or opening failed
    // (already reported to the user; nothing is shown) or the save prompt was cancelled (*pbCancelled).
    CDocument* OpenDocumentFile(
        const std::filesystem::path& path, bool bMakeVisible = true, bool* pbCancelled = nullptr);

    CDocument* GetDocument() const { return m_pDocument.get(); }
    CFrameWnd* GetFrame() const { return m_pFrame.get(); }
    unsigned GetResourceId() const { return m_nIDResource; }

private:
    bool CreateDocumentAndFrame();

    unsigned m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    IDocumentReporter* m_pReporter = nullptr;
    // The frame and its view read the document, so they are declared after it and go first.
    std::unique_ptr<CDocument> m_pDocument;
    std::unique_ptr<CFrameWnd> m_pFrame;

    friend class CWinApp;
};
