// The Tools menu on the board: the fill's click, the shapes' press, drag and release with their preview,
// the letters' word, the same from the keys, and View > Mirror. Every edit goes through the document,
// which tells the views the cells it changed; nothing here paints a cell.
#include "GlimmerixView.h"

#include "BoardAccessible.h"
#include "CommandTable.h"
#include "GlimmerixDoc.h"
#include "LetterTyping.h"
#include "PegFont.h"
#include "SoundBoard.h"
#include "Strings.h"
#include "WinApp.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSettings>

#include <string>

namespace {

// A drag that leaves the board to the left or top still reports the pointer, at negative pixels.
int CellOfPixel(int pixel)
{
    return pixel >= 0 ? pixel / kCellSize : -((-pixel + kCellSize - 1) / kCellSize);
}

// The mirror commands stand in EMirror's order.
static_assert(ID_VIEW_MIRROR_FOUR_WAYS - ID_VIEW_MIRROR_OFF == static_cast<unsigned>(EMirror::FourWays));

EMirror MirrorOfCommand(unsigned nID)
{
    return static_cast<EMirror>(nID - ID_VIEW_MIRROR_OFF);
}

EMirror MirrorFromSetting(int value)
{
    return value >= 0 && value <= static_cast<int>(EMirror::FourWays) ? static_cast<EMirror>(value)
                                                                      : EMirror::Off;
}

// A key that puts a character into the word: anything printable, the space included.
bool TypesIntoWord(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

bool CGlimmerixView::IsTypingWord() const
{
    return m_pWord && m_pWord->IsActive();
}

void CGlimmerixView::SetDrawTool(EDrawTool tool)
{
    CancelShape();
    EndWord();
    m_nDrawTool = tool;
    // The tool's own name, as its button's tooltip reads, for those who cannot see which item is checked.
    if (const SCommand* command = Res::AppResources().FindCommand(CommandOfDrawTool(tool))) {
        const std::string prompt(command->prompt); // "prompt\ntooltip", translated whole
        CBoardAccessible::NotifyToolChosen(
            this, QCoreApplication::translate(kPromptsContext, prompt.c_str()).section(QLatin1Char('\n'), 1));
    }
}

void CGlimmerixView::OnToolsCommand(unsigned nID)
{
    SetDrawTool(DrawToolOfCommand(nID));
}

void CGlimmerixView::OnUpdateToolsCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(true);
    pCmdUI->SetRadio(DrawToolOfCommand(pCmdUI->m_nID) == m_nDrawTool);
}

void CGlimmerixView::OnViewMirror(unsigned nID)
{
    GetDocument()->m_nMirror = MirrorOfCommand(nID);
    // Kept at once, as the zoom is: a killed session still draws with the mirror chosen.
    if (const CWinApp* app = AfxGetApp())
        app->GetProfile()->setValue(
            QLatin1String(kMirrorSettingsKey), static_cast<int>(GetDocument()->m_nMirror));
    if (m_cellShapeFrom)
        ShowShapePreview(); // the images come and go with the mirror
    viewport()->update();
}

void CGlimmerixView::OnUpdateViewMirror(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(true);
    pCmdUI->SetRadio(MirrorOfCommand(pCmdUI->m_nID) == GetDocument()->m_nMirror);
}

void CGlimmerixView::ApplyMirrorSetting()
{
    const CWinApp* app = AfxGetApp();
    if (GetDocument() && app)
        GetDocument()->m_nMirror
            = MirrorFromSetting(app->GetProfile()->value(QLatin1String(kMirrorSettingsKey)).toInt());
}

bool CGlimmerixView::OnToolPress(const QPointF& point, Qt::KeyboardModifiers keys)
{
    // A click anywhere ends the word; with the letters tool a click on a hole then begins the next one.
    EndWord();
    if (m_nDrawTool == EDrawTool::Pegs)
        return false;
    CGlimmerixDoc* doc = GetDocument();
    doc->EndStroke();
    CancelShape();
    const QPoint onBoard = DocPixelAt(point);
    const CCell cell { CellOfPixel(onBoard.x()), CellOfPixel(onBoard.y()) };
    const std::optional<EPegKind> kind = ToolKind();
    // Beside the board nothing begins: a shape or a word from there would mostly fall outside.
    if (!kind || !IsOnBoard(cell))
        return true;
    m_ptLastUsedCell = QPoint(cell.col, cell.row);
    switch (m_nDrawTool) {
    case EDrawTool::Fill:
        if (doc->Fill(cell.col, cell.row, *kind) > 0)
            PlaySound(*kind == EPegKind::Hole ? ESound::PegOut : ESound::PegIn);
        break;
    case EDrawTool::Letters:
        m_pWord = std::make_unique<CLetterTyping>(*doc, cell, *kind);
        viewport()->update(WordCaretRect());
        break;
    default:
        m_cellShapeFrom = cell;
        m_cellShapeTo = cell;
        m_bShapeConstrain = keys & Qt::ShiftModifier;
        m_bShapeFromKeys = false;
        ShowShapePreview();
        break;
    }
    return true;
}

bool CGlimmerixView::OnToolDrag(QPoint cell, Qt::KeyboardModifiers keys)
{
    if (m_nDrawTool == EDrawTool::Pegs)
        return false;
    if (m_cellShapeFrom && !m_bShapeFromKeys) {
        m_cellShapeTo = { cell.x(), cell.y() };
        m_bShapeConstrain = keys & Qt::ShiftModifier;
        ShowShapePreview();
    }
    return true;
}

void CGlimmerixView::OnToolRelease(const QPointF& point, Qt::KeyboardModifiers keys)
{
    if (!m_cellShapeFrom || m_bShapeFromKeys)
        return;
    const QPoint onBoard = DocPixelAt(point);
    m_cellShapeTo = { CellOfPixel(onBoard.x()), CellOfPixel(onBoard.y()) };
    m_bShapeConstrain = keys & Qt::ShiftModifier;
    const std::optional<EShape> shape = ShapeOfDrawTool(m_nDrawTool);
    const std::optional<EPegKind> kind = ToolKind();
    const CCell from = *m_cellShapeFrom;
    CancelShape();
    if (!shape || !kind)
        return;
    CGlimmerixDoc* doc = GetDocument();
    if (doc->PlaceShape(*shape, from, m_cellShapeTo, m_bShapeConstrain, *kind) > 0)
        PlaySound(*kind == EPegKind::Hole ? ESound::PegOut : ESound::PegIn);
}

bool CGlimmerixView::OnToolSpace(QPoint at, Qt::KeyboardModifiers keys)
{
    if (m_nDrawTool == EDrawTool::Pegs)
        return false;
    const CCell cell { at.x(), at.y() };
    CGlimmerixDoc* doc = GetDocument();
    const std::optional<EPegKind> kind = ToolKind();
    const std::optional<EShape> shape = ShapeOfDrawTool(m_nDrawTool);
    if (shape && m_cellShapeFrom) {
        // The second press: the far corner, where the focus cell stands.
        const CCell from = *m_cellShapeFrom;
        const bool constrain = keys & Qt::ShiftModifier;
        CancelShape();
        if (kind && doc->PlaceShape(*shape, from, cell, constrain, *kind) > 0)
            PlaySound(*kind == EPegKind::Hole ? ESound::PegOut : ESound::PegIn);
        return true;
    }
    if (!kind)
        return true;
    doc->EndStroke();
    if (shape) {
        m_cellShapeFrom = cell;
        m_cellShapeTo = cell;
        m_bShapeConstrain = keys & Qt::ShiftModifier;
        m_bShapeFromKeys = true;
        ShowShapePreview();
    } else if (m_nDrawTool == EDrawTool::Fill) {
        if (doc->Fill(cell.col, cell.row, *kind) > 0)
            PlaySound(*kind == EPegKind::Hole ? ESound::PegOut : ESound::PegIn);
    } else if (m_nDrawTool == EDrawTool::Letters) {
        m_pWord = std::make_unique<CLetterTyping>(*doc, cell, *kind);
        viewport()->update(WordCaretRect());
    }
    return true;
}

void CGlimmerixView::OnToolFocusMoved()
{
    if (m_cellShapeFrom && m_bShapeFromKeys) {
        m_cellShapeTo = { m_ptFocusCell.x(), m_ptFocusCell.y() };
        ShowShapePreview();
    }
}

bool CGlimmerixView::OnToolKeyPress(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Shift && m_cellShapeFrom) {
        m_bShapeConstrain = true;
        ShowShapePreview();
        return false; // Shift also goes on to the stroke's own handling
    }
    if (key == Qt::Key_Escape && m_cellShapeFrom) {
        CancelShape();
        return true;
    }
    if (!IsTypingWord())
        return false;
    const QRect caretBefore = WordCaretRect();
    bool taken = true;
    if (key == Qt::Key_Escape)
        EndWord();
    else if (key == Qt::Key_Backspace)
        m_pWord->Backspace();
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        m_pWord->NewLine();
    else if (TypesIntoWord(event))
        m_pWord->Type(event.text().toStdString());
    else
        taken = false;
    if (taken)
        viewport()->update(caretBefore | WordCaretRect());
    return taken;
}

void CGlimmerixView::OnToolKeyRelease(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Shift && m_cellShapeFrom) {
        m_bShapeConstrain = false;
        ShowShapePreview();
    }
}

bool CGlimmerixView::event(QEvent* event)
{
    // The tools' letter keys and the colours' digits are shortcuts of the window: while a word is being
    // typed, or a shape dragged, the board takes the keys it types with, Esc and Backspace first.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool typing = IsTypingWord()
            && (TypesIntoWord(*key) || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Escape
                || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
        if (typing || (m_cellShapeFrom && key->key() == Qt::Key_Escape)) {
            event->accept();
            return true;
        }
    }
    return CScrollView::event(event);
}

void CGlimmerixView::ShowShapePreview()
{
    const std::optional<EShape> shape = ShapeOfDrawTool(m_nDrawTool);
    const std::optional<EPegKind> kind = ToolKind();
    if (!shape || !kind || !m_cellShapeFrom)
        return;
    std::vector<CCell> changed;
    m_preview.Show(ShapeCells(*shape, *m_cellShapeFrom, m_cellShapeTo, m_bShapeConstrain),
        GetDocument()->m_nMirror, *kind, changed);
    RepaintOverlayCells(changed);
}

void CGlimmerixView::RepaintOverlayCells(const std::vector<CCell>& cells)
{
    for (const CCell& cell : cells)
        viewport()->update(CellRect(cell.col, cell.row));
}

void CGlimmerixView::CancelShape()
{
    m_cellShapeFrom.reset();
    m_bShapeFromKeys = false;
    std::vector<CCell> changed;
    m_preview.Clear(changed);
    RepaintOverlayCells(changed);
}

void CGlimmerixView::EndWord()
{
    if (!m_pWord)
        return;
    const QRect caret = WordCaretRect();
    m_pWord.reset(); // its letters stay, as one undo step
    viewport()->update(caret);
}

QRect CGlimmerixView::WordCaretRect() const
{
    if (!IsTypingWord())
        return {};
    const CCell at = m_pWord->Cursor();
    return ViewportRectOf(
        QRect(at.col * kCellSize, at.row * kCellSize, kGlyphWidth * kCellSize, kGlyphHeight * kCellSize));
}

void CGlimmerixView::PaintToolOverlay(QPainter& painter, const QRect& clip)
{
    const CGlimmerixDoc* doc = GetDocument();
    const bool mirror = doc && doc->m_nMirror != EMirror::Off;
    if (!m_preview.IsShown() && !IsTypingWord() && !mirror)
        return;
    if (mirror)
        PaintMirrorAxes(painter, doc->m_nMirror, ViewportRectOf(QRect(0, 0, kBoardWidth, kBoardHeight)));
    m_preview.Paint(
        painter, [this](CCell cell) { return CellRect(cell.col, cell.row); }, clip);
    if (IsTypingWord()) {
        // The caret: a frame around the holes the next letter takes, white over a dark edge so that it
        // shows on every peg colour; at the board's foot, where a letter is cut, its top still shows.
        const QRect box = WordCaretRect();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 0, 0, 170), 3));
        painter.drawRect(box.adjusted(1, 1, -2, -2));
        painter.setPen(QPen(QColor(255, 255, 255, 220), 1));
        painter.drawRect(box.adjusted(1, 1, -2, -2));
    }
}
