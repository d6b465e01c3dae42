// A view shows its document inside the frame: it paints through OnDraw, is the first stop of every
// command's route, and prints what OnDraw paints.
#pragma once

#include "CmdTarget.h"
#include "Document.h"

#include <QAbstractScrollArea>

#include <functional>

class QPaintDevice;
class QPainter;

class CView : public QAbstractScrollArea, public CCmdTarget, public IDocumentView {
    GLIM_DECLARE_RUNTIME_CLASS(CView)
public:
    // What one logical pixel is on paper: the size it has on a common screen.
    static constexpr int kScreenDpi = 96;

    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // Makes this view one of pDocument's views, told of its changes until the view goes. Once per view;
    // the template does it for the window's view, and another view of the same document is made so too.
    void AttachDocument(CDocument* pDocument);

    // Run after every New and Open. The base repaints the whole view.
    virtual void OnInitialUpdate();
    // The document changed (CDocument::UpdateAllViews); lHint and pHint say what, as the document
    // declares them. Never called on the view that sent the update. The base repaints the whole view.
    virtual void OnUpdate(CView* pSender, long lHint, CObject* pHint);
    void OnDocumentUpdate(CView* pSender, long lHint, CObject* pHint) final;
    // Paints the document in logical pixels; on screen the painter is already moved by the scroll
    // position and clipped to what needs painting.
    virtual void OnDraw(QPainter& painter) = 0;
    // Fills what lies under the damaged rectangle before OnDraw paints over it.
    virtual void OnEraseBkgnd(QPainter& painter, const QRect& rect);

    QPoint GetScrollPosition() const;

    // One page on a printer (or any device whose dots per inch are its resolution): what OnDraw paints, at
    // its screen size, top-left on the printable area, without smoothing. False when the printer could not
    // be started.
    bool PrintTo(QPaintDevice& printer);
    // Paints the page onto a painter whose device has dpi dots per inch.
    virtual void OnPrint(QPainter& painter, int dpi);

    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override;
    void OnFilePrint(); // the print dialog, then the page
    void OnFilePrintDirect(); // the printer chosen in print setup, else the default; no dialog
    // One page on the printer named printerName (empty: the system's default), without a dialog.
    // Reports and returns false when there is no such printer or printing failed.
    bool PrintDirect(const QString& printerName);
    void OnFilePrintPreview();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ReportPrintFailure();
    // PrintTo for this view, as the print module takes it.
    std::function<bool(QPaintDevice&)> PagePrinter();

    CDocument* m_pDocument = nullptr; // owned by the template, which outlives the view
};
