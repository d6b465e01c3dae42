// The rings are drawn over whatever the board shows, never into its canvas: the canvas is scaled up by
// whole pixels, and a ring drawn there would come out as steps at every zoom but the smallest.
#include "GuideRings.h"

#include "Board.h"
#include "CommandTable.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "Strings.h"

#include <QCoreApplication>
#include <QFont>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

// Indexed by colour kind.
constexpr std::array<const char*, kColourCount> kRingNames {
    QT_TRANSLATE_NOOP("Board", "red ring"),
    QT_TRANSLATE_NOOP("Board", "blue ring"),
    QT_TRANSLATE_NOOP("Board", "green ring"),
    QT_TRANSLATE_NOOP("Board", "yellow ring"),
    QT_TRANSLATE_NOOP("Board", "orange ring"),
    QT_TRANSLATE_NOOP("Board", "aqua ring"),
    QT_TRANSLATE_NOOP("Board", "purple ring"),
    QT_TRANSLATE_NOOP("Board", "clear ring"),
};

// The lit pegs' own rim colours, so a ring is the colour its peg lights up in.
constexpr std::array<QRgb, kColourCount> kRingColours { 0xff0000, 0x0000ff, 0x00ff00, 0xffff00, 0xff9900,
    0x00ffff, 0xff00ff, 0xdbdbdb };

// Faint enough to read as "a peg goes here" rather than as a peg, strong enough on the dark board.
constexpr int kRingAlpha = 190;
// Board pixels. Centred in the cell and just wider than a peg (radius 7), so a peg of the wrong colour
// still shows the ring around its edge.
constexpr qreal kRingRadius = 6.75;
constexpr qreal kRingWidth = 1.5;

} // namespace

QColor RingColour(EPegKind kind)
{
    if (!IsColour(kind))
        return {};
    QColor colour(kRingColours[static_cast<std::size_t>(kind)]);
    colour.setAlpha(kRingAlpha);
    return colour;
}

QString RingLetter(EPegKind kind)
{
    const CToolRow* row = FindColour(kind);
    if (!row)
        return {};
    // The colour's word is the tooltip of its colour-bar button, already translated for the bar.
    const std::string prompt(Res::AppResources().LoadString(row->command));
    const QString whole = QCoreApplication::translate(kPromptsContext, prompt.c_str());
    const qsizetype lf = whole.indexOf(QLatin1Char('\n'));
    const QString word = lf < 0 ? QString() : whole.mid(lf + 1).trimmed();
    // A letter is what the reader sees as one: a base letter with its accents, not a lone code unit.
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, word);
    const qsizetype end = letters.toNextBoundary();
    return end > 0 ? word.left(end).toUpper() : QString();
}

QString RingName(const CGlimmerixDoc& doc, int col, int row)
{
    const std::optional<EPegKind> ring = doc.RingAt({ col, row });
    if (!ring)
        return {};
    return QCoreApplication::translate("Board", kRingNames.at(static_cast<std::size_t>(*ring)));
}

QRect BoardAreaToPaint(const QPainter& painter)
{
    const QRect board(0, 0, kBoardWidth, kBoardHeight);
    const QPaintEngine* engine = painter.paintEngine();
    const QRegion clip = engine ? engine->systemClip() : QRegion();
    if (clip.isEmpty())
        return board;
    // The system clip is in device pixels; the painter's device transform takes board pixels there. A
    // pixel more each way: a ring's antialiased edge reaches just past its cell.
    bool invertible = false;
    const QTransform toBoard = painter.deviceTransform().inverted(&invertible);
    if (!invertible)
        return board;
    return toBoard.mapRect(QRectF(clip.boundingRect())).toAlignedRect().adjusted(-1, -1, 1, 1) & board;
}

void DrawGuideRings(QPainter& painter, CGlimmerixDoc& doc, const QRect& area, bool letters)
{
    if (!doc.GetGuide() || doc.RingCount() == 0 || area.isEmpty())
        return;
    std::array<QString, kColourCount> letterOf;
    if (letters) {
        for (std::size_t kind = 0; kind < kColourCount; ++kind)
            letterOf[kind] = RingLetter(static_cast<EPegKind>(kind));
    }
    const int firstCol = std::max(0, area.left() / kCellSize);
    const int lastCol = std::min(kBoardColumns - 1, area.right() / kCellSize);
    const int firstRow = std::max(0, area.top() / kCellSize);
    const int lastRow = std::min(kBoardRows - 1, area.bottom() / kCellSize);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    QFont font = painter.font();
    if (letters) {
        font.setBold(true);
        // Point sizes follow the device's resolution; the painter's scale already does that.
        font.setPixelSize(9);
        painter.setFont(font);
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col) {
            const std::optional<EPegKind> ring = doc.RingAt({ col, row });
            if (!ring)
                continue;
            const QPointF centre(col * kCellSize + kCellSize / 2.0, row * kCellSize + kCellSize / 2.0);
            // On paper a hole still to fill is a white circle with the letter in it, as on a sheet a child
            // lays under a real board; a peg of the wrong colour keeps only the ring around it.
            const bool sheetHole = letters && !IsColour(doc.ShownKindAt(col * kCellSize, row * kCellSize));
            if (sheetHole) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(Qt::white);
                painter.drawEllipse(centre, kRingRadius, kRingRadius);
                painter.setBrush(Qt::NoBrush);
            }
            const QColor colour = RingColour(*ring);
            painter.setPen(QPen(letters ? QColor(colour.rgb()) : colour, kRingWidth));
            painter.drawEllipse(centre, kRingRadius, kRingRadius);
            if (sheetHole) {
                const QRectF box(
                    centre - QPointF(kRingRadius, kRingRadius), QSizeF(2 * kRingRadius, 2 * kRingRadius));
                painter.setPen(Qt::black);
                painter.drawText(box, Qt::AlignCenter, letterOf[static_cast<std::size_t>(*ring)]);
            }
        }
    }
    painter.restore();
}

void DrawGuideRingsOver(QPainter& painter, CGlimmerixDoc* doc)
{
    if (!doc || !doc->GetGuide())
        return;
    const bool onPaper = painter.device() && painter.device()->devType() != QInternal::Widget;
    DrawGuideRings(painter, *doc, BoardAreaToPaint(painter), onPaper);
}

void CelebrateGuidesIn(CGlimmerixView& view)
{
    CGlimmerixDoc* doc = view.GetDocument();
    if (!doc)
        return;
    const QPointer<CGlimmerixView> target(&view);
    doc->m_onGuideComplete = [target] {
        if (!target)
            return;
        QTimer::singleShot(0, target.data(), [target] {
            if (!target)
                return;
            const ELightShowMode chosen = target->GetLightShowMode();
            target->SetLightShowMode(ELightShowMode::OneByOne);
            target->OnViewLightsOn();
            target->SetLightShowMode(chosen);
        });
    };
}
