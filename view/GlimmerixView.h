// The board view: shows the document's 640x480 board from the off-screen canvas, grey around it; edits
// pegs with the mouse and the keyboard, repaints what the document says changed, runs the lights-on show
// and saves or copies the lit picture.
#pragma once

#include "DrawTool.h"
#include "GlimmerixDoc.h"
#include "LightShowModes.h"
#include "PegKinds.h"
#include "ScrollView.h"
#include "ShapePreview.h"

#include <QCursor>
#include <QEvent>
#include <QImage>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CLetterTyping;
class IMousePositionPane;
class QPointingDevice;
class QTabletEvent;
class QTouchEvent;

// The board's zoom factors: each board pixel shown as a block of 1x1 to 4x4 screen pixels.
inline constexpr int kMinZoom = 1;
inline constexpr int kMaxZoom = 4;
// Where the zoom the user last chose is kept in the settings.
inline constexpr char kZoomSettingsKey[] = "Settings/Zoom";
// Where the mirror the user last chose is kept, as EMirror's number.
inline constexpr char kMirrorSettingsKey[] = "Settings/Mirror";

class CGlimmerixView : public CScrollView {
    GLIM_DECLARE_RUNTIME_CLASS(CGlimmerixView)
public:
    CGlimmerixView();
    ~CGlimmerixView() override;

    CGlimmerixDoc* GetDocument() const { return static_cast<CGlimmerixDoc*>(CScrollView::GetDocument()); }

    // Redraws the unlit board from the document into the canvas (made on the first run) and repaints.
    void OnInitialUpdate() override;
    // kHintCells repaints the cells its CCellsHint names from the document; any other hint redraws the
    // whole board as OnInitialUpdate does.
    void OnUpdate(CView* pSender, long lHint, CObject* pHint) override;
    void OnDraw(QPainter& painter) override; // copies the board part of the canvas
    void OnEraseBkgnd(QPainter& painter, const QRect& rect) override; // grey around the board

    // The current tool's peg kind (the hole for Delete); empty for Select.
    std::optional<EPegKind> ToolKind() const;
    // Points are in viewport pixels, at any zoom. Each returns true when it changed the picture or, for
    // a move, when it had nothing to edit; false when it stopped short. What they change every view
    // (this one too) is told of through the document, and shows in OnUpdate.
    bool OnLButtonDown(const QPointF& point);
    bool OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, const QPointF& point);
    bool OnSetCursor(); // the tool's cursor, the arrow for Select; true when the tool has one

    // Keys on the board: arrows, Home, End, Page Up and Down move the focus cell; Space and Enter apply
    // the tool there as a click would; 1-8 pick the colours in toolbar order, 9 the Delete tool. While the
    // focus cell is hidden, the first of the moving keys, Space or Enter only shows it (see
    // RevealFocusCell). True when the key was one of these.
    bool OnKeyDown(int key, Qt::KeyboardModifiers keys);
    QPoint FocusCell() const { return m_ptFocusCell; } // column, row
    // The board's geometry on screen, in viewport pixels: the cell at (column, row), and the cell
    // (column, row) under a point, empty off the board.
    QRect CellRect(int col, int row) const;
    std::optional<QPoint> CellAt(const QPoint& point) const;

    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override;
    void OnViewLightsOn();
    void OnFileSaveBitmap();
    void OnEditCopy(); // the lit picture, as Save Bitmap writes it, onto the clipboard
    void OnUpdateEditCopy(CCmdUI* pCmdUI); // enabled with pegs
    void OnViewZoomIn();
    void OnViewZoomOut();
    void OnViewActualSize();
    void OnUpdateViewZoomIn(CCmdUI* pCmdUI); // enabled below the largest factor
    void OnUpdateViewZoomOut(CCmdUI* pCmdUI); // enabled above the smallest
    void OnUpdateViewActualSize(CCmdUI* pCmdUI); // enabled while zoomed
    // Clamps to kMinZoom..kMaxZoom; the commands also keep it in the settings, this does not.
    void SetZoomFactor(int factor);
    // The mode the show starts in. The View menu's mode commands also keep it in the settings; this does not.
    void SetLightShowMode(ELightShowMode mode) { m_nLightShowMode = mode; }
    ELightShowMode GetLightShowMode() const { return m_nLightShowMode; }
    void OnViewShowMode(unsigned nID);
    void OnUpdateViewShowMode(CCmdUI* pCmdUI); // the chosen mode's item checked

    // The Tools menu (GlimmerixViewTools.cpp). Choosing a tool ends a word being typed and drops a shape
    // being dragged, and names the tool to screen readers.
    void SetDrawTool(EDrawTool tool);
    EDrawTool GetDrawTool() const { return m_nDrawTool; }
    void OnToolsCommand(unsigned nID);
    void OnUpdateToolsCommand(CCmdUI* pCmdUI); // the chosen tool's item checked
    // View > Mirror: sets the document's mirror, kept in the settings; the axis line shows at once.
    void OnViewMirror(unsigned nID);
    void OnUpdateViewMirror(CCmdUI* pCmdUI);
    void ApplyMirrorSetting(); // the mirror last chosen, Off at first
    const CShapePreview& ShapePreview() const { return m_preview; }
    bool IsTypingWord() const; // a word of the letters tool takes the keys

    // Paints at its 96-dpi size, centred on the page's printable area (the painter's device).
    void OnPrint(QPainter& painter, int dpi) override;

    // The cell (board pixels) the move handler last saw the pointer in; null before the first move.
    // Kept for the run, across New and Open, so a drag edits each cell once until it leaves and comes back.
    static QRect s_rectLastCell;

    // The off-screen board, kCanvasWidth x kCanvasHeight, drawn from the document when first asked for.
    QImage& Canvas();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend struct CGlimmerixViewSeam;

    // Null while the board has shown nothing but empty holes since the program started: that board is
    // painted from the hole tiled, and the 1.2 MB canvas is made with the first peg it shows. A child who
    // starts the program sees its first frame without waiting for memory the empty board does not need.
    QImage m_bmpCanvas;
    bool m_bBoardShown = false; // since the first OnInitialUpdate

    // Copies image into the canvas with its top-left at board pixel (x, y), repaints that cell only and
    // tells screen readers its name may have changed. Any x and y: what falls outside the canvas is
    // clipped. Only OnUpdate paints cells: every edit, undo and redo reaches it through the document.
    void PaintCell(int x, int y, const QImage& image);
    // Each cell (top-left board pixels) drawn as the document shows it now. Whatever else is drawn into
    // a cell (rings, previews) goes beside the peg here, so every repaint of the cell keeps it.
    void RepaintCells(const CCellsHint& hint);
    // A cell (column, row) this view's edit changed, and what it shows now, for the next TellEdited.
    void NoteEdited(int col, int row, EPegKind shown);
    // Every view is told of the cells this view's own edit changed, in m_hintEdited; then it is emptied.
    void TellEdited();
    void ChooseZoom(int factor); // SetZoomFactor, kept in the settings
    // A finger or a pen goes through the mouse's own handlers, so it paints exactly as the mouse does.
    void ForwardAsMouse(QEvent::Type type, QPointF point, Qt::MouseButton button, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers keys, const QPointingDevice* device);
    void OnTouch(QTouchEvent* event);
    void OnTablet(QTabletEvent* event);
    // Names the cell in the pointer pane of the window the view is in; off the board it names the cell
    // the point would be.
    void ShowCellInPane(int col, int row);
    void DrawLitCanvas();
    void MoveFocusCell(int col, int row);
    // Shows the focus cell where the child is looking: under the pointer when it is over the board,
    // else at the cell last painted or focused, else the top-left one.
    void RevealFocusCell();
    QRect FocusCellRect() const; // in viewport pixels

    // The drawing tools' side of the mouse and the keys: each returns true when it took the event, which
    // then goes no further. None of them paints a cell: their edits reach the canvas through OnUpdate.
    bool OnToolPress(const QPointF& point, Qt::KeyboardModifiers keys);
    bool OnToolDrag(QPoint cell, Qt::KeyboardModifiers keys);
    void OnToolRelease(const QPointF& point, Qt::KeyboardModifiers keys);
    bool OnToolKeyPress(const QKeyEvent& event);
    void OnToolKeyRelease(const QKeyEvent& event);
    bool OnToolSpace(QPoint cell, Qt::KeyboardModifiers keys); // Space or Enter at the focus cell
    void OnToolFocusMoved(); // a shape begun from the keys follows the focus cell
    void PaintToolOverlay(QPainter& painter, const QRect& clip); // the preview, the caret, the mirror axes
    void ShowShapePreview();
    void RepaintOverlayCells(const std::vector<CCell>& cells);
    void CancelShape();
    void EndWord();
    QRect WordCaretRect() const; // viewport pixels; empty without a word

    EDrawTool m_nDrawTool = EDrawTool::Pegs;
    CShapePreview m_preview;
    // The shape being dragged: its first corner, and the cell the pointer or the focus cell is at.
    std::optional<CCell> m_cellShapeFrom;
    CCell m_cellShapeTo;
    bool m_bShapeConstrain = false;
    bool m_bShapeFromKeys = false; // begun with Space: the focus cell moves its end
    std::unique_ptr<CLetterTyping> m_pWord;

    ELightShowMode m_nLightShowMode = ELightShowMode::Steady;
    std::optional<ETool> m_nCursorTool; // the tool whose cursor is set; empty: none set yet
    std::optional<EPegKind> m_kindCursorTool; // that tool's kind, as ToolKind gives it
    qreal m_dprCursor = 0; // the device pixel ratio that cursor was made for
    std::vector<std::pair<ETool, std::optional<QCursor>>>
        m_cursors; // those made for m_dprCursor; none: no cursor
    QPoint m_ptFocusCell; // column, row; always on the board
    bool m_bShowFocusCell = false; // since the keyboard came to the board, until the next press of a button
    QPoint m_ptLastUsedCell; // column, row: the last cell the mouse painted or the keyboard focused
    std::optional<QPoint> m_ptPointerCell; // column, row under the pointer; empty off the board or outside
    // Column, row of the stroke's last pointer position, on the board or not: the next painting move
    // fills the line from there, so a fast drag leaves no gaps. Empty while no stroke is being painted.
    std::optional<QPoint> m_ptStrokeCell;
    // The finger that paints: the first of a touch; -1 once it is lifted, until every finger is.
    int m_nTouchId = -1;
    IMousePositionPane* m_pPane = nullptr; // the window's pointer pane, once ShowCellInPane found it
    // The cells an edit of this view changed, until TellEdited; kept to reuse its room at every move.
    CCellsHint m_hintEdited;
};
