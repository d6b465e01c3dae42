// A modal dialog laid out in dialog units: a unit is a quarter of the font's average character width
// across and an eighth of its height down, so the layout keeps its proportions in any font.
#pragma once

#include <QDialog>
#include <QFont>
#include <QPointer>

#include <initializer_list>
#include <utility>
#include <vector>

class CDialog : public QDialog {
public:
    // sizeDu is the client area in dialog units of font. Without a parent the main window owns it.
    CDialog(const QFont& font, QSize sizeDu, QWidget* parent = nullptr);

    // The first of families that is installed, else the default sans; pointSize in points.
    static QFont DialogFont(std::initializer_list<const char*> families, int pointSize);
    // The font's average width of the 52 letters and its height, in pixels.
    static QSize BaseUnits(const QFont& font);

    QRect DlgToPixels(int x, int y, int cx, int cy) const;
    // Places a child at a rectangle given in dialog units, x counted from the leading edge: the left one,
    // or the right one when the dialog is laid out right to left.
    void Place(QWidget* child, int x, int y, int cx, int cy);
    // The same for a child that keeps its own pixel size (a picture, an icon) at x, y in dialog units.
    void Place(QWidget* child, int x, int y, QSize sizePx);

    int DoModal() { return exec(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyPlacement(QWidget* child, const QRect& leading) const;

    QSize m_baseUnits;
    // Each placed child's rectangle measured from the leading edge, so that a change of direction after
    // the children were placed mirrors them again.
    std::vector<std::pair<QPointer<QWidget>, QRect>> m_placed;
};
