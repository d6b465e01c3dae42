// The board as screen readers see it: a table of 30 rows by 40 columns whose cells are named by what
// stands in them ("Red peg", "Empty hole") and placed by column and row.
#pragma once

#include "PegKinds.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <vector>

class CGlimmerixView;

class CBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CBoardAccessible(CGlimmerixView* view);
    ~CBoardAccessible() override; // removes the cells it registered

    // Makes Qt ask for this interface for every board view; safe to call more than once.
    static void Install();

    // The cell's text: "Red peg" .. "Clear peg", "Empty hole", in the user's language.
    static QString CellName(EPegKind kind);
    static QString CellPlace(int col, int row); // "column 3, row 5", counted from 1

    // What the view tells screen readers; each costs nothing while none listens.
    static void NotifyCellChanged(CGlimmerixView* view, int col, int row); // its name may have changed
    static void NotifyFocusCell(CGlimmerixView* view); // the focus cell moved, or the board got the keys
    static void NotifyBoardReset(CGlimmerixView* view); // a picture was opened, made or redrawn whole
    // A drawing tool was chosen: the board's description becomes its name, and is told.
    static void NotifyToolChosen(CGlimmerixView* view, const QString& toolName);
    // Where the notices go: QAccessible::updateAccessibility, or a test's recorder on a platform without
    // an accessibility bridge (where Qt drops every event). Returns the one it replaces.
    using EventSink = void (*)(QAccessibleEvent*);
    static EventSink SetEventSink(EventSink sink);

    CGlimmerixView* View() const;
    // The cell's interface, made and registered with Qt on first use so its id stays the same for the run.
    QAccessibleInterface* Cell(int row, int col) const;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;
    // A peg board has no selection: the focus cell is where keys act.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Cells read the document whenever asked, so no change leaves one of them stale.
    void modelChange(QAccessibleTableModelChangeEvent*) override { }

private:
    mutable std::vector<QAccessible::Id> m_cellIds; // row-major; 0: not made yet
    // Only an address: Qt deletes this interface as its view is destroyed, when widget() is null already.
    const CGlimmerixView* m_pAskedFor;
};
