// The keyboard's cell cursor: moving the focus cell over the board and painting where it stands.
#include "GlimmerixView.h"

#include "Board.h"
#include "BoardAccessible.h"
#include "FrameWnd.h"
#include "GlimmerixDoc.h"
#include "PegKinds.h"
#include "SoundBoard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <optional>
#include <span>

namespace {
constexpr int kPageRows = 10;
} // namespace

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
        if (OnToolSpace(m_ptFocusCell, keys))
            return true;
        CGlimmerixDoc* doc = GetDocument();
        doc->EndStroke();
        const std::optional<EPegKind> kind = ToolKind();
        if (kind && doc->EditCell(col, row, EKeyForm::Click, *kind).changed) {
            NoteEdited(col, row, *kind);
            TellEdited();
            PlaySound(*kind == EPegKind::Hole ? ESound::PegOut : ESound::PegIn);
        }
        m_ptLastUsedCell = m_ptFocusCell;
        doc->EndStroke();
        return true;
    }
    default:
        break;
    }
    const std::span<const CToolRow> bar = ColourBarTools();
    if (key >= Qt::Key_1 && key < Qt::Key_1 + static_cast<int>(bar.size())) {
        // The colour bar's buttons in order, and their commands along the same route as the buttons'.
        const unsigned command = bar[static_cast<std::size_t>(key - Qt::Key_1)].command;
        if (auto* frame = dynamic_cast<CFrameWnd*>(window()))
            frame->RouteCmdMsg(command, nullptr);
        else
            RouteCommand({ this, GetDocument() }, command, nullptr);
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
    const QRect cell = FocusCellRect();
    const QRect seen = viewport()->rect();
    if (cell.left() < seen.left() || cell.right() > seen.right()) {
        QScrollBar* bar = horizontalScrollBar();
        bar->setValue(bar->value() + (cell.left() < seen.left() ? cell.left() : cell.right() - seen.right()));
    }
    if (cell.top() < seen.top() || cell.bottom() > seen.bottom()) {
        QScrollBar* bar = verticalScrollBar();
        bar->setValue(bar->value() + (cell.top() < seen.top() ? cell.top() : cell.bottom() - seen.bottom()));
    }
    viewport()->update(old);
    viewport()->update(FocusCellRect());
    CBoardAccessible::NotifyFocusCell(this);
    OnToolFocusMoved();
}

void CGlimmerixView::RevealFocusCell()
{
    m_bShowFocusCell = true;
    const QPoint at = m_ptPointerCell.value_or(m_ptLastUsedCell);
    MoveFocusCell(at.x(), at.y());
}

QRect CGlimmerixView::FocusCellRect() const
{
    return CellRect(m_ptFocusCell.x(), m_ptFocusCell.y());
}

void CGlimmerixView::keyPressEvent(QKeyEvent* event)
{
    if (OnToolKeyPress(*event) || OnKeyDown(event->key(), event->modifiers()))
        event->accept();
    else
        CScrollView::keyPressEvent(event);
}

void CGlimmerixView::keyReleaseEvent(QKeyEvent* event)
{
    OnToolKeyRelease(*event);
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
    // After the widget's own focus event, so a screen reader lands on the cell rather than the board.
    CBoardAccessible::NotifyFocusCell(this);
}

void CGlimmerixView::focusOutEvent(QFocusEvent* event)
{
    if (GetDocument())
        GetDocument()->EndStroke();
    m_ptStrokeCell.reset();
    CScrollView::focusOutEvent(event);
    viewport()->update(FocusCellRect());
}
