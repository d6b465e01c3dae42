// Painting, the command route's first stop, and the print commands shared by every view.
#include "View.h"

#include "FrameworkTexts.h"
#include "MessageBox.h"
#include "Printing.h"
#include "Resource.h"
#include "WinApp.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

GLIM_IMPLEMENT_RUNTIME_CLASS(CView, CCmdTarget, CRuntimeClass::kNoSchema, nullptr)

CView::CView()
{
    // Every paint covers its whole rectangle (erase, then draw), so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFrameShape(QFrame::NoFrame);
}

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::AttachDocument(CDocument* pDocument)
{
    m_pDocument = pDocument;
    pDocument->AddView(this);
}

void CView::OnInitialUpdate()
{
    viewport()->update();
}

void CView::OnUpdate(CView*, long, CObject*)
{
    viewport()->update();
}

void CView::OnDocumentUpdate(CView* pSender, long lHint, CObject* pHint)
{
    if (pSender != this)
        OnUpdate(pSender, lHint, pHint);
}

void CView::OnEraseBkgnd(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, palette().base());
}

QPoint CView::GetScrollPosition() const
{
    return { horizontalScrollBar()->value(), verticalScrollBar()->value() };
}

void CView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    OnEraseBkgnd(painter, event->rect());
    painter.translate(-GetScrollPosition());
    OnDraw(painter);
}

bool CView::PrintTo(QPaintDevice& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    OnPrint(painter, printer.logicalDpiX()); // a printer's is its resolution
    return painter.end();
}

void CView::OnPrint(QPainter& painter, int dpi)
{
    // Without scaling a 600-dpi printer would make the picture an inch wide. Smoothing would blur the
    // pixel art, so each board pixel becomes a plain square of ink; and a PDF would otherwise carry it
    // as a JPEG, whose fringes show on hard pixel edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    const qreal scale = qreal(dpi) / kScreenDpi;
    painter.scale(scale, scale);
    OnDraw(painter);
}

bool CView::OnCmdMsg(unsigned nID, CCmdUI* pCmdUI)
{
    static constexpr TCmdEntry<CView> map[] = {
        { ID_FILE_PRINT, &CView::OnFilePrint },
        { ID_FILE_PRINT_DIRECT, &CView::OnFilePrintDirect },
        { ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview },
    };
    return DispatchCmdMsg(*this, map, nID, pCmdUI) || CCmdTarget::OnCmdMsg(nID, pCmdUI);
}

void CView::OnFilePrint()
{
    IPrinting* printing = Printing();
    const auto result
        = printing ? printing->PrintWithDialog(window(), PagePrinter()) : IPrinting::EResult::Failed;
    if (result == IPrinting::EResult::Failed)
        ReportPrintFailure();
}

void CView::OnFilePrintDirect()
{
    const CWinApp* app = AfxGetApp();
    PrintDirect(app ? app->GetPrinterName() : QString());
}

bool CView::PrintDirect(const QString& printerName)
{
    IPrinting* printing = Printing();
    const auto result
        = printing ? printing->PrintDirect(printerName, PagePrinter()) : IPrinting::EResult::Failed;
    if (result == IPrinting::EResult::NoPrinter) {
        AfxMessageBox(printerName.isEmpty()
                ? QCoreApplication::translate(
                    "Texts", "No printer is installed, so the picture cannot be printed.")
                : QCoreApplication::translate(
                    "Texts", "There is no printer named \"%1\", so the picture cannot be printed.")
                      .arg(printerName));
        return false;
    }
    if (result != IPrinting::EResult::Printed) {
        ReportPrintFailure();
        return false;
    }
    return true;
}

void CView::OnFilePrintPreview()
{
    if (IPrinting* printing = Printing())
        printing->Preview(window(), PagePrinter());
    else
        ReportPrintFailure();
}

std::function<bool(QPaintDevice&)> CView::PagePrinter()
{
    return [this](QPaintDevice& printer) { return PrintTo(printer); };
}

void CView::ReportPrintFailure()
{
    AfxMessageBox(TrFw(FwText::kFailedToPrint));
}
