// The board's accessible table and its cells. Cells are made only when a screen reader asks for them
// and read the document each time, so painting costs nothing extra while nobody listens.
#include "BoardAccessible.h"

#include "Board.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "GuideRings.h"
#include "PegKinds.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr char kBoardContext[] = "Board";

QString Tr(const char* source)
{
    return QCoreApplication::translate(kBoardContext, source);
}

// Cells are numbered row by row. With 40 columns, row 2 and column 3 give 2 × 40 + 3 = 83, which
// is the index that child() and the notices use.
int CellIndex(int row, int col)
{
    return row * kBoardColumns + col;
}

bool OnBoard(int row, int col)
{
    return row >= 0 && row < kBoardRows && col >= 0 && col < kBoardColumns;
}

// A cell keeps only its view and its coordinates. When the view is destroyed, the QPointer turns
// null, so isValid() fails and every query returns an empty value instead of touching a freed
// widget.
class CCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CCellAccessible(CGlimmerixView* view, int row, int col)
        : m_view(view)
        , m_row(row)
        , m_col(col)
    {
    }

    bool isValid() const override { return !m_view.isNull(); }
    // A cell has no QObject of its own. Qt reaches it through the id that CBoardAccessible::Cell
    // registers.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    // The view's interface comes from BoardFactory, so it is the CBoardAccessible that
    // indexOfChild compares against.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!m_view)
            return {};
        switch (t) {
        case QAccessible::Name: {
            CGlimmerixDoc* doc = m_view->GetDocument();
            // ShownKindAt takes pixel coordinates, so the cell's top-left pixel stands for the
            // whole cell.
            const QString name
                = CBoardAccessible::CellName(doc->ShownKindAt(m_col * kCellSize, m_row * kCellSize));
            const QString ring = RingName(*doc, m_col, m_row);
            if (ring.isEmpty())
                return name;
            return QCoreApplication::translate(
                "Board", "%1, %2", "a cell's name, then its guide's ring: Empty hole, red ring")
                .arg(name, ring);
        }
        case QAccessible::Description:
            return CBoardAccessible::CellPlace(m_col, m_row);
        default:
            return {};
        }
    }
    // Cells are read-only to assistive tools, so any text they set is dropped.
    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override
    {
        if (!m_view)
            return {};
        const QRect cell = m_view->CellRect(m_col, m_row);
        // CellRect is in viewport coordinates, and the accessibility rect must be in screen
        // coordinates, so the corner is mapped to global.
        return QRect(m_view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_view)
            return s;
        s.focusable = true;
        // The cell reports focus only while the board holds the keyboard focus and its focus cell
        // is this one.
        s.focused = m_view->hasFocus() && m_view->FocusCell() == QPoint(m_col, m_row);
        // Cells scrolled out of the window are there all the same, only not seen.
        s.invisible = !m_view->isVisible();
        s.offscreen = !m_view->viewport()->rect().intersects(m_view->CellRect(m_col, m_row));
        return s;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<CGlimmerixView> m_view;
    int m_row;
    int m_col;
};

// Views whose table a client has asked for. Until then no client knows a cell, so nothing is worth
// telling, and a stroke pays nothing for it.
std::vector<const CGlimmerixView*>& Asked()
{
    // Filled by CBoardAccessible's constructor, which Qt calls only when something queries the
    // view's interface.
    static std::vector<const CGlimmerixView*> views;
    return views;
}

CBoardAccessible::EventSink g_sink = &QAccessible::updateAccessibility;

// With a test's sink in place, the isActive check is skipped, so a recorder receives events even
// though no screen reader runs.
bool Listened(const CGlimmerixView* view)
{
    // Qt looks up the event's interface before it finds that no screen reader runs: a drag would pay
    // for that at every cell.
    if (g_sink == &QAccessible::updateAccessibility && !QAccessible::isActive())
        return false;
    return std::find(Asked().begin(), Asked().end(), view) != Asked().end();
}

// Any other object gets nullptr, which leaves Qt to pick its usual interface.
QAccessibleInterface* BoardFactory(const QString&, QObject* object)
{
    // Qt owns what a factory returns, in its cache of interfaces.
    if (auto* view = dynamic_cast<CGlimmerixView*>(object))
        return std::make_unique<CBoardAccessible>(view).release();
    return nullptr;
}

} // namespace

// One id per cell, all 0 until a cell is first asked for.
CBoardAccessible::CBoardAccessible(CGlimmerixView* view)
    : QAccessibleWidget(view, QAccessible::Table)
    , m_cellIds(static_cast<std::size_t>(kBoardColumns) * kBoardRows, 0)
    , m_pAskedFor(view)
{
    Asked().push_back(view);
}

CBoardAccessible::~CBoardAccessible()
{
    std::erase(Asked(), m_pAskedFor);
    // Deleting each registered id destroys the cells in Qt's cache; an id of 0 was never
    // registered.
    for (const QAccessible::Id id : m_cellIds) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

void CBoardAccessible::Install()
{
    // The static's one-time initialisation means the factory is installed only once, however often
    // Install runs.
    static const bool installed = [] {
        QAccessible::installFactory(&BoardFactory);
        return true;
    }();
    (void)installed;
}

CBoardAccessible::EventSink CBoardAccessible::SetEventSink(EventSink sink)
{
    // It returns the previous sink so that a test can put it back.
    return std::exchange(g_sink, sink);
}

QString CBoardAccessible::CellName(EPegKind kind)
{
    // The table's names end in a null character: they are whole literals.
    return Tr(KindName(kind).data());
}

QString CBoardAccessible::CellPlace(int col, int row)
{
    // Coordinates count from 0 but are spoken from 1: col 0, row 0 reads "column 1, row 1".
    return Tr(QT_TRANSLATE_NOOP("Board", "column %1, row %2")).arg(col + 1).arg(row + 1);
}

void CBoardAccessible::NotifyCellChanged(CGlimmerixView* view, int col, int row)
{
    // The bounds check comes before CellIndex, so a coordinate off the board sends nothing rather
    // than naming some other cell's index.
    if (!Listened(view) || !OnBoard(row, col))
        return;
    QAccessibleEvent event(view, QAccessible::NameChanged);
    event.setChild(CellIndex(row, col));
    g_sink(&event);
}

void CBoardAccessible::NotifyFocusCell(CGlimmerixView* view)
{
    // Focus notices are meaningful only while the board has the keys.
    if (!Listened(view) || !view->hasFocus())
        return;
    QAccessibleEvent event(view, QAccessible::Focus);
    // FocusCell holds the column in x and the row in y, so they are swapped into CellIndex's
    // order.
    event.setChild(CellIndex(view->FocusCell().y(), view->FocusCell().x()));
    g_sink(&event);
}

void CBoardAccessible::NotifyBoardReset(CGlimmerixView* view)
{
    if (!Listened(view))
        return;
    QAccessibleTableModelChangeEvent event(view, QAccessibleTableModelChangeEvent::ModelReset);
    g_sink(&event);
}

void CBoardAccessible::NotifyToolChosen(CGlimmerixView* view, const QString& toolName)
{
    // The description is set even when nobody listens, so a screen reader that asks later still
    // reads the current tool.
    view->setAccessibleDescription(toolName);
    if (!Listened(view))
        return;
    QAccessibleEvent event(view, QAccessible::DescriptionChanged);
    g_sink(&event);
}

CGlimmerixView* CBoardAccessible::View() const
{
    return static_cast<CGlimmerixView*>(widget());
}

QAccessibleInterface* CBoardAccessible::Cell(int row, int col) const
{
    if (!OnBoard(row, col))
        return nullptr;
    // A reference into the mutable vector lets this const method record the id on first use, so
    // later calls return the same registered cell.
    QAccessible::Id& id = m_cellIds[CellIndex(row, col)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(
            std::make_unique<CCellAccessible>(View(), row, col).release()); // owned by Qt's cache
    return QAccessible::accessibleInterface(id);
}

void* CBoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString CBoardAccessible::text(QAccessible::Text t) const
{
    QString own = QAccessibleWidget::text(t);
    // Without an accessible name on the widget, the table falls back to the translated word
    // "Board".
    if (t == QAccessible::Name && own.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("Board", "Board"));
    return own;
}

int CBoardAccessible::childCount() const
{
    return kBoardColumns * kBoardRows;
}

QAccessibleInterface* CBoardAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Inverse of CellIndex: 83 gives row 83 / 40 = 2 and column 83 % 40 = 3.
    return Cell(index / kBoardColumns, index % kBoardColumns);
}

int CBoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // dynamic_cast rejects interfaces that are not cells, and the parent check rejects cells that
    // belong to another board.
    const auto* cell = child ? dynamic_cast<const CCellAccessible*>(child) : nullptr;
    if (!cell || cell->parent() != this)
        return -1;
    return CellIndex(cell->rowIndex(), cell->columnIndex());
}

QAccessibleInterface* CBoardAccessible::childAt(int x, int y) const
{
    // Points arrive in screen coordinates. Anything outside the viewport, over a scroll bar for
    // instance, hits no cell.
    const QPoint at = View()->viewport()->mapFromGlobal(QPoint(x, y));
    if (!View()->viewport()->rect().contains(at))
        return nullptr;
    // CellAt yields nothing for points that are on the viewport but off the board.
    const std::optional<QPoint> cell = View()->CellAt(at);
    return cell ? Cell(cell->y(), cell->x()) : nullptr;
}

QAccessibleInterface* CBoardAccessible::focusChild() const
{
    // An unfocused board has no focused cell, even though FocusCell still holds a position.
    if (!View()->hasFocus())
        return nullptr;
    return Cell(View()->FocusCell().y(), View()->FocusCell().x());
}

QAccessibleInterface* CBoardAccessible::cellAt(int row, int column) const
{
    return Cell(row, column);
}

QString CBoardAccessible::columnDescription(int column) const
{
    return Tr(QT_TRANSLATE_NOOP("Board", "column %1")).arg(column + 1);
}

QString CBoardAccessible::rowDescription(int row) const
{
    return Tr(QT_TRANSLATE_NOOP("Board", "row %1")).arg(row + 1);
}

int CBoardAccessible::columnCount() const
{
    return kBoardColumns;
}

int CBoardAccessible::rowCount() const
{
    return kBoardRows;
}
