// Dialog-unit arithmetic and the font fallback of dialog templates.
#include "Dialog.h"

#include "FrameWnd.h"
#include "WinApp.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyle>

CDialog::CDialog(const QFont& font, QSize sizeDu, QWidget* parent)
    : QDialog(parent ? parent : AfxGetMainWnd())
    , m_baseUnits(BaseUnits(font))
{
    setFont(font);
    // m_baseUnits was already set in the initialiser list; only the size of this origin-based
    // rectangle is used.
    setFixedSize(DlgToPixels(0, 0, sizeDu.width(), sizeDu.height()).size());
}

QFont CDialog::DialogFont(std::initializer_list<const char*> families, int pointSize)
{
    // Starting from the system's general font keeps its family when none of families is installed;
    // the first installed family in the order given wins, matched case-insensitively.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QStringList installed = QFontDatabase::families();
    for (const char* family : families) {
        if (installed.contains(QLatin1String(family), Qt::CaseInsensitive)) {
            font.setFamilies({ QString::fromLatin1(family) });
            break;
        }
    }
    font.setPointSize(pointSize);
    return font;
}

QSize CDialog::BaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters
        = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // letters / 26 is twice the average width, and +1 then /2 rounds it: 364 px gives 364 / 26 =
    // 14, then (14 + 1) / 2 = 7.
    return { (letters / 26 + 1) / 2, metrics.height() };
}

QRect CDialog::DlgToPixels(int x, int y, int cx, int cy) const
{
    // Integer division truncates: with base units 7 × 16, 10 du across gives 70 / 4 = 17 px, and 8
    // du down gives 16 px.
    const auto across = [this](int du) { return du * m_baseUnits.width() / 4; };
    const auto down = [this](int du) { return du * m_baseUnits.height() / 8; };
    return { across(x), down(y), across(cx), down(cy) };
}

void CDialog::Place(QWidget* child, int x, int y, int cx, int cy)
{
    const QRect leading = DlgToPixels(x, y, cx, cy);
    // The leading rectangle is kept so that changeEvent can mirror the child again; the QPointer
    // becomes null if the child is deleted, and changeEvent skips it.
    m_placed.emplace_back(child, leading);
    ApplyPlacement(child, leading);
}

void CDialog::Place(QWidget* child, int x, int y, QSize sizePx)
{
    // Only the origin is converted from dialog units; sizePx is used as given.
    const QRect leading(DlgToPixels(x, y, 0, 0).topLeft(), sizePx);
    m_placed.emplace_back(child, leading);
    ApplyPlacement(child, leading);
}

void CDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange) {
        for (const auto& [child, leading] : m_placed) {
            if (child)
                ApplyPlacement(child, leading);
        }
    }
    QDialog::changeEvent(event);
}

// Qt mirrors what its layouts place, but not a geometry set by hand.
void CDialog::ApplyPlacement(QWidget* child, const QRect& leading) const
{
    // Right to left, visualRect mirrors the rectangle within rect(): in a 200 px wide dialog, x 10
    // width 50 becomes x 140.
    child->setGeometry(QStyle::visualRect(layoutDirection(), rect(), leading));
}
