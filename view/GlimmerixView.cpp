// Painting and repainting the board from its canvas, and editing it with the mouse. The keyboard's cell
// cursor is in GlimmerixViewKeys.cpp, the view's commands in GlimmerixViewCommands.cpp.
#include "GlimmerixView.h"

#include "Board.h"
#include "BoardAccessible.h"
#include "BoardCanvas.h"
#include "BoardCell.h"
#include "GlimmerixDoc.h"
#include "GlimmerixViewSeam.h"
#include "GuideRings.h"
#include "LetterTyping.h"
#include "MousePositionPane.h"
#include "PegArt.h"
#include "PegKinds.h"
#include "SoundBoard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QRegion>
#include <QScrollBar>
#include <QTabletEvent>
#include <QTouchEvent>

#include <algorithm>
#include <array>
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

QString CellName(int col, int row)
{
    return QString::number(col + 1) + QLatin1String(", ") + QString::number(row + 1);
}

} // namespace

void CGlimmerixView::ShowCellInPane(int col, int row)
{
    // Made once: a drag names a new cell at every step, and building the text there cost a third of an edit.
    // The names point into one block of text that lasts as long as the program, so handing one to the pane
    // and replacing the last touches no shared reference count, where strings of their own each cost an
    // atomic update and a cache miss at every step.
    static const std::vector<QString> kNames = [] {
        constexpr std::size_t kLongestName = 6; // "40, 30"
        static std::array<QChar, kBoardCells * kLongestName> s_text;
        std::vector<QString> names;
        names.reserve(kBoardCells);
        std::size_t at = 0;
        for (int r = 0; r < kBoardRows; ++r) {
            for (int c = 0; c < kBoardColumns; ++c) {
                const QString name = CellName(c, r);
                std::copy(name.cbegin(), name.cend(), s_text.begin() + static_cast<std::ptrdiff_t>(at));
                names.push_back(QString::fromRawData(s_text.data() + at, name.size()));
                at += static_cast<std::size_t>(name.size());
            }
        }
        return names;
    }();
    // Looked up once: a cast at every step of a drag cost as much as showing the text. The view stays in
    // the window it was made in, which outlives it, so the pane found is never stale. A view not yet in
    // a window with a pane looks again next time.
    if (!m_pPane)
        m_pPane = dynamic_cast<IMousePositionPane*>(window());
    IMousePositionPane* pane = m_pPane;
    if (!pane)
        return;
    // Not one conditional expression: its mixed operands would copy the name kept here at every step.
    if (col >= 0 && col < kBoardColumns && row >= 0 && row < kBoardRows)
        pane->SetMousePositionText(kNames[row * kBoardColumns + col]);
    else
        pane->SetMousePositionText(CellName(col, row));
}

// The size is known from the start, so the frame can be sized to the board before the first redraw.
CGlimmerixView::CGlimmerixView()
{
    SetScrollSizes(kBoardRect.size());
    // A window larger than the board, maximised or full screen, frames the picture rather than leaving
    // it in a corner beside a wide grey margin.
    SetCentring(true);
    // Moves without a button still name the cell in the status bar and, with Shift or Ctrl, paint.
    viewport()->setMouseTracking(true);
    // Fingers come as touches, so the view alone decides which one paints; Qt's own mouse events made
    // from a touch would follow whichever finger it calls the first.
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    // The board is painted from the keyboard as well: Tab and a click both bring the focus cell.
    setFocusPolicy(Qt::StrongFocus);
    // The picture has its own left-to-right geometry, column 1 at the left, whatever the language lays
    // out around it; a mirrored scroll area would also reverse its horizontal scroll.
    setLayoutDirection(Qt::LeftToRight);
    CBoardAccessible::Install();
}
CGlimmerixView::~CGlimmerixView() = default;

void CGlimmerixView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    SetScrollSizes(kBoardRect.size());
    m_ptStrokeCell.reset();
    CelebrateGuidesIn(*this);
    CancelShape(); // a new picture: nothing of the last one's drag or word goes on
    EndWord();
    OnUpdate(nullptr, kHintWholePicture, nullptr);
}

void CGlimmerixView::OnUpdate(CView*, long lHint, CObject* pHint)
{
    if (lHint == kHintCells && pHint) {
        RepaintCells(*static_cast<const CCellsHint*>(pHint));
        return;
    }
    m_bBoardShown = true;
    const CMapStringToOb& pegs = GetDocument()->m_mapPegs;
    if (!m_bmpCanvas.isNull())
        DrawUnlitBoard(m_bmpCanvas, pegs);
    else if (!pegs.IsEmpty())
        Canvas(); // made and drawn from the document
    viewport()->update();
    CBoardAccessible::NotifyBoardReset(this);
}

QImage& CGlimmerixView::Canvas()
{
    if (m_bmpCanvas.isNull()) {
        m_bmpCanvas = CreateCanvas();
        if (const CGlimmerixDoc* doc = GetDocument())
            DrawUnlitBoard(m_bmpCanvas, doc->m_mapPegs);
        else
            DrawUnlitBoard(m_bmpCanvas, CMapStringToOb());
    }
    return m_bmpCanvas;
}

void CGlimmerixView::OnDraw(QPainter& painter)
{
    if (!m_bmpCanvas.isNull()) {
        painter.drawImage(kBoardRect.topLeft(), m_bmpCanvas, kBoardRect);
    } else if (m_bBoardShown) {
        painter.setBrushOrigin(kBoardRect.topLeft());
        painter.fillRect(kBoardRect, QBrush(PegArt::HoleImage()));
    }
    DrawGuideRingsOver(painter, GetDocument());
}

void CGlimmerixView::OnEraseBkgnd(QPainter& painter, const QRect& rect)
{
    // The board covers its own part opaquely, so only what lies around it needs the grey.
    QRegion grey(rect);
    if (m_bBoardShown)
        grey -= ViewportRectOf(kBoardRect, true);
    for (const QRect& part : grey)
        painter.fillRect(part, kBackground);
}

void CGlimmerixView::PaintCell(int x, int y, const QImage& image)
{
    DrawCellImage(Canvas(), x, y, image);
    viewport()->update(ViewportRectOf(QRect(x, y, kCellSize, kCellSize)));
    CBoardAccessible::NotifyCellChanged(this, CellIndex(x), CellIndex(y));
}

void CGlimmerixViewSeam::PaintCell(CGlimmerixView& view, int x, int y, const QImage& image)
{
    view.PaintCell(x, y, image);
}

void CGlimmerixView::RepaintCells(const CCellsHint& hint)
{
    if (!m_bBoardShown)
        return;
    const bool kindsTold = hint.m_kinds.size() == hint.m_cells.size();
    for (std::size_t i = 0; i < hint.m_cells.size(); ++i) {
        const auto [x, y] = hint.m_cells[i];
        const EPegKind shown = kindsTold ? hint.m_kinds[i] : GetDocument()->ShownKindAt(x, y);
        // A file's kind without images leaves the empty hole, as a redraw of the board shows it.
        const QImage* image = PegArt::UnlitImage(shown);
        PaintCell(x, y, image ? *image : PegArt::HoleImage());
    }
}

void CGlimmerixView::NoteEdited(int col, int row, EPegKind shown)
{
    m_hintEdited.m_cells.emplace_back(col * kCellSize, row * kCellSize);
    m_hintEdited.m_kinds.push_back(shown);
}

void CGlimmerixView::TellEdited()
{
    if (m_hintEdited.m_cells.empty())
        return;
    GetDocument()->UpdateAllViews(nullptr, kHintCells, &m_hintEdited);
    m_hintEdited.m_cells.clear();
    m_hintEdited.m_kinds.clear();
}

QRect CGlimmerixView::CellRect(int col, int row) const
{
    return ViewportRectOf(QRect(QPoint(col, row) * kCellSize, QSize(kCellSize, kCellSize)));
}

std::optional<QPoint> CGlimmerixView::CellAt(const QPoint& point) const
{
    const QPoint onBoard = DocPixelAt(QPointF(point));
    if (!kBoardRect.contains(onBoard))
        return std::nullopt;
    return QPoint(CellIndex(onBoard.x()), CellIndex(onBoard.y()));
}

std::optional<EPegKind> CGlimmerixView::ToolKind() const
{
    const CToolRow* row = FindTool(GetDocument()->m_nTool);
    return row ? row->kind : std::nullopt;
}

bool CGlimmerixView::OnLButtonDown(const QPointF& point)
{
    GetDocument()->EndStroke(); // a click is a stroke of its own, whatever painted before it
    // The unzoomed board pixel: keys and cells are the same at every zoom.
    const QPoint onBoard = DocPixelAt(point);
    const int col = CellIndex(onBoard.x());
    const int row = CellIndex(onBoard.y());
    // The drag that may follow fills its line from here, even from a press beside the board.
    m_ptStrokeCell = QPoint(col, row);
    const std::optional<EPegKind> kind = ToolKind();
    if (!kind)
        return false;
    // Beyond the board a peg would be saved with the picture yet never be seen.
    if (!kBoardRect.contains(onBoard))
        return false;
    if (!GetDocument()->EditCell(col, row, EKeyForm::Click, *kind).changed)
        return false;
    m_ptLastUsedCell = QPoint(col, row);
    NoteEdited(col, row, *kind);
    TellEdited();
    PlaySound(*kind == EPegKind::Hole ? ESound::PegOut : ESound::PegIn);
    return true;
}

bool CGlimmerixView::OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, const QPointF& point)
{
    // The screen's density is looked at as the pointer enters; a move only follows a change of tool.
    if (GetDocument()->m_nTool != m_nCursorTool)
        OnSetCursor();
    const QPoint onBoard = DocPixelAt(point);
    const int col = CellIndex(onBoard.x());
    const int row = CellIndex(onBoard.y());
    const QRect cell(col * kCellSize, row * kCellSize, kCellSize, kCellSize);
    const bool onTheBoard
        = onBoard.x() >= 0 && onBoard.x() < kBoardWidth && onBoard.y() >= 0 && onBoard.y() < kBoardHeight;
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
    if (m_nDrawTool != EDrawTool::Pegs)
        return OnToolDrag(QPoint(col, row), keys);

    const std::optional<QPoint> from = std::exchange(m_ptStrokeCell, QPoint(col, row));
    // The tool's kind as OnSetCursor last found it, which the first lines kept to the document's tool.
    const std::optional<EPegKind> kind = m_kindCursorTool;
    if (!kind)
        return false;
    CGlimmerixDoc* doc = GetDocument();
    if (!from) {
        // The first cell of a stroke begun by moving with Shift or Ctrl, or with a button other than the
        // left.
        if (!doc->EditCell(col, row, EKeyForm::Drag, *kind).changed)
            return false;
        m_ptLastUsedCell = QPoint(col, row);
        NoteEdited(col, row, *kind);
        TellEdited();
        PlaySound(ESound::Tick);
        return true;
    }
    // The pointer is reported only now and then: a fast stroke jumps cells, and the line fills them.
    const bool changed
        = doc->EditLine(from->x(), from->y(), col, row, *kind, [this](int c, int r, const CPegEdit& edit) {
              m_ptLastUsedCell = QPoint(c, r);
              NoteEdited(c, r, *edit.shownKind);
              PlaySound(ESound::Tick);
          });
    TellEdited();
    return changed;
}

bool CGlimmerixView::OnSetCursor()
{
    const ETool tool = GetDocument() ? GetDocument()->m_nTool : ETool::Select;
    // Loading a cursor decodes its picture: only a change of tool or of screen density pays for that, not
    // every move.
    const qreal dpr = devicePixelRatioF();
    if (tool != m_nCursorTool || dpr != m_dprCursor) {
        if (dpr != m_dprCursor)
            m_cursors.clear();
        m_nCursorTool = tool;
        const CToolRow* toolRow = FindTool(tool);
        m_kindCursorTool = toolRow ? toolRow->kind : std::nullopt;
        m_dprCursor = dpr;
        // Each tool's cursor is made once per density: a child switching colours back and forth would
        // otherwise have the first move after each switch decode its picture again.
        auto made = std::find_if(
            m_cursors.begin(), m_cursors.end(), [tool](const auto& c) { return c.first == tool; });
        if (made == m_cursors.end())
            made = m_cursors.insert(m_cursors.end(), { tool, PegArt::ToolCursor(tool, dpr) });
        if (made->second)
            setCursor(*made->second);
        else
            unsetCursor();
    }
    const CToolRow* row = FindTool(tool);
    return row && !row->cursor.empty();
}

void CGlimmerixView::mousePressEvent(QMouseEvent* event)
{
    if (m_bShowFocusCell) {
        m_bShowFocusCell = false;
        viewport()->update(FocusCellRect());
    }
    if (event->button() == Qt::LeftButton && OnToolPress(event->position(), event->modifiers()))
        event->accept();
    else if (event->button() == Qt::LeftButton && OnLButtonDown(event->position()))
        CScrollView::mousePressEvent(event);
    else
        event->accept();
}

void CGlimmerixView::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove(event->buttons(), event->modifiers(), event->position()))
        CScrollView::mouseMoveEvent(event);
    else
        event->accept();
}

void CGlimmerixView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnToolRelease(event->position(), event->modifiers());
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
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        OnTouch(static_cast<QTouchEvent*>(event));
        return true;
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        OnTablet(static_cast<QTabletEvent*>(event));
        return true;
    default:
        break;
    }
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

void CGlimmerixView::ForwardAsMouse(QEvent::Type type, QPointF point, Qt::MouseButton button,
    Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, const QPointingDevice* device)
{
    QMouseEvent mouse(type, point, viewport()->mapToGlobal(point), button, buttons, keys, device);
    switch (type) {
    case QEvent::MouseButtonPress:
        // A finger or a pen may come down where no move went before: the pointer arrives there first, as
        // the mouse's would, so the press is the stroke's first cell and not also its first move.
        ForwardAsMouse(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton, keys, device);
        mousePressEvent(&mouse);
        break;
    case QEvent::MouseMove:
        mouseMoveEvent(&mouse);
        break;
    case QEvent::MouseButtonRelease:
        mouseReleaseEvent(&mouse);
        break;
    default:
        break;
    }
}

void CGlimmerixView::OnTouch(QTouchEvent* event)
{
    // Every finger is taken, also those that paint nothing: a point left unaccepted would come back as a
    // touch of its own, and mouse events made from the touch would paint a second time.
    event->accept();
    for (qsizetype i = 0; i < event->pointCount(); ++i)
        event->point(i).setAccepted(true);
    const QList<QEventPoint>& points = event->points();
    // The mouse events go out as the mouse's own: made with the touch screen they would take over the state
    // Qt keeps for that screen's finger of the same number and lose the finger's later moves.
    if (event->type() == QEvent::TouchBegin && !points.isEmpty()) {
        m_nTouchId = points.front().id();
        ForwardAsMouse(QEvent::MouseButtonPress, points.front().position(), Qt::LeftButton, Qt::LeftButton,
            event->modifiers(), QPointingDevice::primaryPointingDevice());
        return;
    }
    if (m_nTouchId < 0)
        return; // the painting finger is off: the others draw nothing until all are lifted
    const auto finger = std::find_if(
        points.begin(), points.end(), [this](const QEventPoint& p) { return p.id() == m_nTouchId; });
    const bool cancelled = event->type() == QEvent::TouchCancel;
    if (cancelled || finger == points.end() || finger->state() == QEventPoint::Released
        || event->type() == QEvent::TouchEnd) {
        const QPointF at = finger != points.end() ? finger->position() : QPointF();
        m_nTouchId = -1;
        if (cancelled || finger == points.end()) {
            // The system took the finger away: what it was doing ends, and a shape it dragged is not placed.
            GetDocument()->EndStroke();
            m_ptStrokeCell.reset();
            CancelShape();
            return;
        }
        ForwardAsMouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, event->modifiers(),
            QPointingDevice::primaryPointingDevice());
        ForwardAsMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, event->modifiers(),
            QPointingDevice::primaryPointingDevice());
        return;
    }
    if (finger->state() == QEventPoint::Updated)
        ForwardAsMouse(QEvent::MouseMove, finger->position(), Qt::NoButton, Qt::LeftButton,
            event->modifiers(), QPointingDevice::primaryPointingDevice());
}

void CGlimmerixView::OnTablet(QTabletEvent* event)
{
    event->accept(); // no mouse events made from the pen as well: they would paint a second time
    const QEvent::Type type = event->type() == QEvent::TabletPress ? QEvent::MouseButtonPress
        : event->type() == QEvent::TabletRelease                   ? QEvent::MouseButtonRelease
                                                                   : QEvent::MouseMove;
    ForwardAsMouse(type, event->position(), event->button(), event->buttons(), event->modifiers(),
        event->pointingDevice());
}

void CGlimmerixView::paintEvent(QPaintEvent* event)
{
    CScrollView::paintEvent(event);
    QPainter painter(viewport());
    PaintToolOverlay(painter, event->rect());
    // Mouse painters never see it, so it hides nothing of their picture.
    if (!hasFocus() || !m_bShowFocusCell)
        return;
    // Over the board on screen only: the canvas, prints and exports never see it. Black inside white
    // stands out on every peg colour and on the lit board alike.
    const QRect cell = FocusCellRect();
    painter.setPen(Qt::white);
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawRect(cell.adjusted(1, 1, -2, -2));
}
