// Painting and repainting the board from its canvas; mouse and keyboard editing, undo and redo, the
// lights-on show, Save Bitmap and Copy.
#include "GlimmerixView.h"

#include "BitmapExport.h"
#include "Board.h"
#include "BoardCanvas.h"
#include "DocumentFlows.h"
#include "FrameWnd.h"
#include "GlimmerixDoc.h"
#include "LightShowDlg.h"
#include "MessageBox.h"
#include "MousePositionPane.h"
#include "PegArt.h"
#include "PegKinds.h"
#include "Resource.h"
#include "Strings.h"
#include "WinApp.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

GLIM_IMPLEMENT_RUNTIME_CLASS(
    CGlimmerixView, CScrollView, CRuntimeClass::kNoSchema, &CreateObjectOf<CGlimmerixView>)

QRect CGlimmerixView::s_rectLastCell;

namespace {
const QColor kBackground(120, 120, 120);
const QRect kBoardRect(0, 0, kBoardWidth, kBoardHeight);

// A drag that leaves the view to the left or top still reports the pointer, at negative points.
int CellIndex(int pixel)
{
    return pixel >= 0 ? pixel / kCellSize : -((-pixel + kCellSize - 1) / kCellSize);
}

// The document's title, less the picture file's extension.
QString ProposedBitmapName(const std::string& title)
{
    QString name = QString::fromStdString(title);
    static const QString kExtension = QStringLiteral(".glim");
    if (name.size() > kExtension.size() && name.endsWith(kExtension, Qt::CaseInsensitive))
        name.chop(kExtension.size());
    return name;
}

QString CellName(int col, int row)
{
    return QString::number(col + 1) + QLatin1String(", ") + QString::number(row + 1);
}

void ShowCellInPane(int col, int row)
{
    // Made once: a drag names a new cell at every step, and building the text there cost a third of an edit.
    static const std::vector<QString> kNames = [] {
        std::vector<QString> names;
        names.reserve(kBoardColumns * kBoardRows);
        for (int r = 0; r < kBoardRows; ++r)
            for (int c = 0; c < kBoardColumns; ++c)
                names.push_back(CellName(c, r));
        return names;
    }();
    auto* pane = dynamic_cast<IMousePositionPane*>(AfxGetMainWnd());
    if (!pane)
        return;
    const bool onBoard = col >= 0 && col < kBoardColumns && row >= 0 && row < kBoardRows;
    pane->SetMousePositionText(onBoard ? kNames[row * kBoardColumns + col] : CellName(col, row));
}

constexpr int kPageRows = 10;
} // namespace

// The size is known from the start, so the frame can be sized to the board before the first redraw.
CGlimmerixView::CGlimmerixView()
{
    SetScrollSizes(kBoardRect.size());
    // Moves without a button still name the cell in the status bar and, with Shift or Ctrl, paint.
    viewport()->setMouseTracking(true);
    // The board is painted from the keyboard as well: Tab and a click both bring the focus cell.
    setFocusPolicy(Qt::StrongFocus);
    // The picture has its own left-to-right geometry, column 1 at the left, whatever the language lays
    // out around it; a mirrored scroll area would also reverse its horizontal scroll.
    setLayoutDirection(Qt::LeftToRight);
}
CGlimmerixView::~CGlimmerixView() = default;

CGlimmerixDoc* CGlimmerixView::GetDocument() const
{
    return static_cast<CGlimmerixDoc*>(CScrollView::GetDocument());
}

void CGlimmerixView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    SetScrollSizes(kBoardRect.size());
    if (m_bmpCanvas.isNull())
        m_bmpCanvas = CreateCanvas();
    DrawUnlitBoard(m_bmpCanvas, GetDocument()->m_mapPegs);
    m_ptStrokeCell.reset();
    viewport()->update();
}

void CGlimmerixView::OnDraw(QPainter& painter)
{
    if (!m_bmpCanvas.isNull())
        painter.drawImage(kBoardRect.topLeft(), m_bmpCanvas, kBoardRect);
}

void CGlimmerixView::OnEraseBkgnd(QPainter& painter, const QRect& rect)
{
    // The board covers its own part opaquely, so only what lies around it needs the grey.
    QRegion grey(rect);
    if (!m_bmpCanvas.isNull())
        grey -= kBoardRect.translated(-GetScrollPosition());
    for (const QRect& part : grey)
        painter.fillRect(part, kBackground);
}

void CGlimmerixView::PaintCell(int x, int y)
{
    DrawCellImage(m_bmpCanvas, x, y, m_bmpPeg);
    const QPoint scroll = GetScrollPosition();
    viewport()->update(QRect(x - scroll.x(), y - scroll.y(), kCellSize, kCellSize));
}

int CGlimmerixView::PrepareToolPeg()
{
    const int kind = ToolToKind(GetDocument()->m_nTool);
    if (kind < 0)
        return -1;
    m_bmpPeg = *PegArt::UnlitImage(kind); // shared, not copied: the art is decoded once per run
    return kind;
}

bool CGlimmerixView::OnLButtonDown(const QPoint& point)
{
    GetDocument()->EndStroke(); // a click is a stroke of its own, whatever painted before it
    const QPoint onBoard = point + GetScrollPosition();
    const int col = CellIndex(onBoard.x());
    const int row = CellIndex(onBoard.y());
    // The drag that may follow fills its line from here, even from a press beside the board.
    m_ptStrokeCell = QPoint(col, row);
    const int kind = PrepareToolPeg();
    if (kind < 0)
        return false;
    // Beyond the board a peg would be saved with the picture yet never be seen.
    if (!kBoardRect.contains(onBoard))
        return false;
    if (!GetDocument()->EditCell(col, row, EKeyForm::Click, kind).changed)
        return false;
    m_ptLastUsedCell = QPoint(col, row);
    PaintCell(col * kCellSize, row * kCellSize);
    return true;
}

bool CGlimmerixView::OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, const QPoint& point)
{
    OnSetCursor();
    const QPoint onBoard = point + GetScrollPosition();
    const int col = CellIndex(onBoard.x());
    const int row = CellIndex(onBoard.y());
    const QRect cell(col * kCellSize, row * kCellSize, kCellSize, kCellSize);
    const bool onTheBoard = kBoardRect.contains(onBoard);
    if (onTheBoard)
        m_ptPointerCell = QPoint(col, row);
    else
        m_ptPointerCell.reset();
    if (cell == s_rectLastCell)
        return false;
    s_rectLastCell = cell;

    if (onTheBoard)
        ShowCellInPane(col, row);
    if (buttons == Qt::NoButton && !(keys & (Qt::ShiftModifier | Qt::ControlModifier))) {
        // A Shift or Ctrl stroke ends here when its key was let go while another window had the keys.
        GetDocument()->EndStroke();
        m_ptStrokeCell.reset();
        return true;
    }

    const std::optional<QPoint> from = std::exchange(m_ptStrokeCell, QPoint(col, row));
    const int kind = PrepareToolPeg();
    if (kind < 0)
        return false;
    CGlimmerixDoc* doc = GetDocument();
    if (!from) {
        // The first cell of a stroke begun by moving with Shift or Ctrl, or with a button other than the
        // left.
        if (!doc->EditCell(col, row, EKeyForm::Drag, kind).changed)
            return false;
        m_ptLastUsedCell = QPoint(col, row);
        PaintCell(cell.left(), cell.top());
        return true;
    }
    // The pointer is reported only now and then: a fast stroke jumps cells, and the line fills them.
    return doc->EditLine(from->x(), from->y(), col, row, kind, [this](int c, int r, const CPegEdit&) {
        m_ptLastUsedCell = QPoint(c, r);
        PaintCell(c * kCellSize, r * kCellSize);
    });
}

bool CGlimmerixView::OnSetCursor()
{
    const int tool = GetDocument() ? GetDocument()->m_nTool : kToolSelect;
    // Loading a cursor decodes its picture: only a change of tool pays for that, not every move.
    if (tool != m_nCursorTool) {
        m_nCursorTool = tool;
        if (const std::optional<QCursor> cursor = PegArt::ToolCursor(tool))
            setCursor(*cursor);
        else
            unsetCursor();
    }
    return ToolToCursorId(tool) != 0;
}

void CGlimmerixView::mousePressEvent(QMouseEvent* event)
{
    if (m_bShowFocusCell) {
        m_bShowFocusCell = false;
        viewport()->update(FocusCellRect());
    }
    if (event->button() == Qt::LeftButton && OnLButtonDown(event->position().toPoint()))
        CScrollView::mousePressEvent(event);
    else
        event->accept();
}

void CGlimmerixView::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove(event->buttons(), event->modifiers(), event->position().toPoint()))
        CScrollView::mouseMoveEvent(event);
    else
        event->accept();
}

void CGlimmerixView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton) {
        GetDocument()->EndStroke();
        // With Shift or Ctrl still held the moves go on painting, and their line goes on from here.
        if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
            m_ptStrokeCell.reset();
    }
    CScrollView::mouseReleaseEvent(event);
}

// The second press of a double click is not a click: a double click edits once.
void CGlimmerixView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

bool CGlimmerixView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Enter)
        OnSetCursor();
    if (event->type() == QEvent::Leave) {
        m_ptPointerCell.reset();
        // Without a button nothing reports where the pointer goes outside: a Shift stroke that comes back
        // in elsewhere must not draw a line across the board to there. With one held, moves keep coming.
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            m_ptStrokeCell.reset();
    }
    return CScrollView::viewportEvent(event);
}

bool CGlimmerixView::OnKeyDown(int key, Qt::KeyboardModifiers keys)
{
    // Keys held with Ctrl or Alt belong to the key table.
    if (keys & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Until the child sees where the focus cell is, a key must not move it or paint there.
        if (!m_bShowFocusCell) {
            RevealFocusCell();
            return true;
        }
        break;
    default:
        break;
    }
    const int col = m_ptFocusCell.x();
    const int row = m_ptFocusCell.y();
    switch (key) {
    case Qt::Key_Left:
        MoveFocusCell(col - 1, row);
        return true;
    case Qt::Key_Right:
        MoveFocusCell(col + 1, row);
        return true;
    case Qt::Key_Up:
        MoveFocusCell(col, row - 1);
        return true;
    case Qt::Key_Down:
        MoveFocusCell(col, row + 1);
        return true;
    case Qt::Key_Home:
        MoveFocusCell(0, row);
        return true;
    case Qt::Key_End:
        MoveFocusCell(kBoardColumns - 1, row);
        return true;
    case Qt::Key_PageUp:
        MoveFocusCell(col, row - kPageRows);
        return true;
    case Qt::Key_PageDown:
        MoveFocusCell(col, row + kPageRows);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        CGlimmerixDoc* doc = GetDocument();
        doc->EndStroke();
        const int kind = PrepareToolPeg();
        if (kind >= 0 && doc->EditCell(col, row, EKeyForm::Click, kind).changed)
            PaintCell(col * kCellSize, row * kCellSize);
        m_ptLastUsedCell = m_ptFocusCell;
        doc->EndStroke();
        return true;
    }
    default:
        break;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        // The colour bar's order, Delete last; the tool commands only set the tool as well.
        GetDocument()->m_nTool = key == Qt::Key_9 ? kToolDelete : key - Qt::Key_1;
        OnSetCursor();
        return true;
    }
    return false;
}

void CGlimmerixView::MoveFocusCell(int col, int row)
{
    const QRect old = FocusCellRect();
    m_ptFocusCell = { std::clamp(col, 0, kBoardColumns - 1), std::clamp(row, 0, kBoardRows - 1) };
    m_ptLastUsedCell = m_ptFocusCell;
    ShowCellInPane(m_ptFocusCell.x(), m_ptFocusCell.y());
    // A window smaller than the board scrolls the cell into sight.
    const QRect cell(m_ptFocusCell * kCellSize, QSize(kCellSize, kCellSize));
    const QRect seen(GetScrollPosition(), viewport()->size());
    if (!seen.contains(cell)) {
        if (cell.left() < seen.left() || cell.right() > seen.right())
            horizontalScrollBar()->setValue(
                cell.left() < seen.left() ? cell.left() : cell.right() + 1 - seen.width());
        if (cell.top() < seen.top() || cell.bottom() > seen.bottom())
            verticalScrollBar()->setValue(
                cell.top() < seen.top() ? cell.top() : cell.bottom() + 1 - seen.height());
    }
    viewport()->update(old);
    viewport()->update(FocusCellRect());
}

void CGlimmerixView::RevealFocusCell()
{
    m_bShowFocusCell = true;
    const QPoint at = m_ptPointerCell.value_or(m_ptLastUsedCell);
    MoveFocusCell(at.x(), at.y());
}

QRect CGlimmerixView::FocusCellRect() const
{
    return QRect(m_ptFocusCell * kCellSize - GetScrollPosition(), QSize(kCellSize, kCellSize));
}

void CGlimmerixView::keyPressEvent(QKeyEvent* event)
{
    if (OnKeyDown(event->key(), event->modifiers()))
        event->accept();
    else
        CScrollView::keyPressEvent(event);
}

void CGlimmerixView::keyReleaseEvent(QKeyEvent* event)
{
    // A stroke painted by moving with Shift or Ctrl held ends when the key is let go.
    if (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control) {
        GetDocument()->EndStroke();
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            m_ptStrokeCell.reset();
    }
    CScrollView::keyReleaseEvent(event);
}

void CGlimmerixView::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        RevealFocusCell();
    CScrollView::focusInEvent(event);
    viewport()->update(FocusCellRect());
}

void CGlimmerixView::focusOutEvent(QFocusEvent* event)
{
    if (GetDocument())
        GetDocument()->EndStroke();
    m_ptStrokeCell.reset();
    CScrollView::focusOutEvent(event);
    viewport()->update(FocusCellRect());
}

void CGlimmerixView::paintEvent(QPaintEvent* event)
{
    CScrollView::paintEvent(event);
    // Mouse painters never see it, so it hides nothing of their picture.
    if (!hasFocus() || !m_bShowFocusCell)
        return;
    // Over the board on screen only: the canvas, prints and exports never see it. Black inside white
    // stands out on every peg colour and on the lit board alike.
    QPainter painter(viewport());
    const QRect cell = FocusCellRect();
    painter.setPen(Qt::white);
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawRect(cell.adjusted(1, 1, -2, -2));
}

void CGlimmerixView::OnPrint(QPainter& painter, int dpi)
{
    // On a printer the device is the printable area, its origin that area's top-left corner. A page too
    // small for the board keeps the board's top-left corner in sight rather than its middle.
    const QPaintDevice* page = painter.device();
    const qreal scale = qreal(dpi) / kScreenDpi;
    const int left = std::max(0, (page->width() - qRound(kBoardWidth * scale)) / 2);
    const int top = std::max(0, (page->height() - qRound(kBoardHeight * scale)) / 2);
    painter.save();
    painter.translate(left, top);
    CScrollView::OnPrint(painter, dpi);
    painter.restore();
}

void CGlimmerixView::RepaintCells(const std::vector<std::pair<int, int>>& cells)
{
    if (m_bmpCanvas.isNull())
        return;
    for (const auto& [x, y] : cells) {
        m_bmpPeg = *PegArt::UnlitImage(GetDocument()->ShownKindAt(x, y));
        PaintCell(x, y);
    }
}

void CGlimmerixView::OnEditUndo()
{
    std::vector<std::pair<int, int>> touched;
    if (GetDocument()->Undo(touched))
        RepaintCells(touched);
}

void CGlimmerixView::OnEditRedo()
{
    std::vector<std::pair<int, int>> touched;
    if (GetDocument()->Redo(touched))
        RepaintCells(touched);
}

void CGlimmerixView::OnUpdateEditUndo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetDocument()->CanUndo());
}

void CGlimmerixView::OnUpdateEditRedo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetDocument()->CanRedo());
}

void CGlimmerixView::OnEditCopy()
{
    if (GetDocument()->m_mapPegs.IsEmpty())
        return;
    DrawLitCanvas();
    QGuiApplication::clipboard()->setImage(m_bmpCanvas.copy());
    m_bmpPeg = QImage();
    OnInitialUpdate();
}

void CGlimmerixView::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!GetDocument()->m_mapPegs.IsEmpty());
}

bool CGlimmerixView::OnCmdMsg(unsigned nID, CCmdUI* pCmdUI)
{
    using V = CGlimmerixView;
    // Save Bitmap and Turn On are enabled by the document while it has pegs.
    static constexpr TCmdEntry<V> kCommands[] = {
        { ID_FILE_SAVE_BITMAP, &V::OnFileSaveBitmap },
        { ID_VIEW_LIGHTS_ON, &V::OnViewLightsOn },
        { ID_EDIT_COPY, &V::OnEditCopy, &V::OnUpdateEditCopy },
        { ID_EDIT_UNDO, &V::OnEditUndo, &V::OnUpdateEditUndo },
        { ID_EDIT_REDO, &V::OnEditRedo, &V::OnUpdateEditRedo },
    };
    return DispatchCmdMsg(*this, kCommands, nID, pCmdUI) || CScrollView::OnCmdMsg(nID, pCmdUI);
}

void CGlimmerixView::DrawLitCanvas()
{
    if (m_bmpCanvas.isNull())
        m_bmpCanvas = CreateCanvas();
    // A peg of a kind without a lit image is left out; the rest is still worth showing and saving.
    DrawLitPicture(m_bmpCanvas, GetDocument()->m_mapPegs);
}

void CGlimmerixView::OnViewLightsOn()
{
    DrawLitCanvas();
    if (!GetDocument()->m_mapPegs.IsEmpty()) {
        CLightShowDlg dlg;
        dlg.m_pCanvasDC = &m_bmpCanvas;
        dlg.DoModal();
    }
    m_bmpPeg = QImage();
    OnInitialUpdate();
}

void CGlimmerixView::OnFileSaveBitmap()
{
    const QString path = PromptForSaveFile(this, Res::Tr(Res::kTextsContext, Res::Text::kSaveBitmapTitle),
        ProposedBitmapName(GetDocument()->GetTitle()),
        QCoreApplication::translate("Texts", "Bitmap (*.bmp)") + QStringLiteral(";;")
            + QCoreApplication::translate("Texts", "PNG image (*.png)"),
        QStringLiteral("bmp"));
    if (path.isEmpty()) {
        OnInitialUpdate();
        return;
    }
    DrawLitCanvas();
    std::optional<CExportFailure> failure;
    if (!GetDocument()->m_mapPegs.IsEmpty()) {
        const bool png = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
        failure = png ? SavePngFile(path, m_bmpCanvas) : SaveBitmapFile(path, m_bmpCanvas);
    }
    // The unlit board comes back first, so the lit picture never stands behind the message box.
    m_bmpPeg = QImage();
    OnInitialUpdate();
    if (failure) {
        AfxMessageBox(failure->message,
            failure->kind == CExportFailure::EKind::SaveFailed ? EMsgIcon::Exclamation : EMsgIcon::Stop);
    }
}
