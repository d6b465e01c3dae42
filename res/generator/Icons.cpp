// The application and document icons: six lights in a five-pointed figure on a dark board, drawn in a
// unit square so every size comes from one drawing, with small sizes snapped to whole pixels.
#include "Art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace ArtGen {
namespace {

struct Light {
    QColor colour;
    double angleDeg; // around the figure's centre, 0 = right, clockwise on screen; NaN = the middle
};

// The five points of the star, then the middle light, in the order the star's lines join them.
const std::array<QColor, 5> kPointColours { QColor(0xff, 0x2a, 0x2a), QColor(0x22, 0xd0, 0x3a),
    QColor(0x20, 0xe8, 0xf0), QColor(0xff, 0xdc, 0x1e), QColor(0x3a, 0x5c, 0xff) };
// Top, right, lower right, lower left, left.
constexpr std::array<double, 5> kPointAngles { -90.0, -18.0, 54.0, 126.0, 198.0 };
const QColor kMiddleColour(0xb4, 0xb4, 0xbc);

QPointF PointAt(const QPointF& centre, double radius, double angleDeg)
{
    const double a = angleDeg * std::numbers::pi / 180.0;
    return centre + QPointF(std::cos(a), std::sin(a)) * radius;
}

// The figure inside box: light-grey star lines, then glowing lights with white rims.
void DrawFigure(QPainter& p, const QRectF& box, int pixels)
{
    const double s = box.width();
    const QPointF centre = box.center() + QPointF(0, s * 0.03);
    const double starRadius = s * 0.38;
    const double lightRadius = s * (pixels <= 16 ? 0.135 : 0.105);
    std::array<QPointF, 5> points;
    for (int i = 0; i < 5; ++i)
        points[i] = PointAt(centre, starRadius, kPointAngles[i]);

    const double unit = std::max(1.0, s / 16.0);
    QPainterPath star;
    star.moveTo(points[0]);
    for (int i = 1; i <= 5; ++i)
        star.lineTo(points[(i * 2) % 5]);
    p.setBrush(Qt::NoBrush);
    p.setPen(
        QPen(QColor(0xd0, 0xd4, 0xdc), std::max(1.0, s * 0.028), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(star);

    auto drawLight = [&](const QPointF& at, const QColor& colour) {
        if (pixels > 16) {
            // A soft halo, as the lights look on the dark board.
            QRadialGradient halo(at, lightRadius * 2.1);
            QColor inner = colour;
            inner.setAlphaF(0.55);
            QColor outer = colour;
            outer.setAlphaF(0.0);
            halo.setColorAt(0.45, inner);
            halo.setColorAt(1.0, outer);
            p.setPen(Qt::NoPen);
            p.setBrush(halo);
            p.drawEllipse(at, lightRadius * 2.1, lightRadius * 2.1);
        }
        QRadialGradient lit(at - QPointF(lightRadius, lightRadius) * 0.3, lightRadius);
        lit.setColorAt(0.0,
            QColor::fromRgbF(
                colour.redF() * 0.4 + 0.6, colour.greenF() * 0.4 + 0.6, colour.blueF() * 0.4 + 0.6));
        lit.setColorAt(0.55, colour);
        lit.setColorAt(1.0, colour.darker(125));
        p.setBrush(lit);
        p.setPen(QPen(Qt::white, std::max(1.0, lightRadius * 0.28)));
        p.drawEllipse(at, lightRadius, lightRadius);
        (void)unit;
    };
    drawLight(centre, kMiddleColour);
    for (int i = 0; i < 5; ++i)
        drawLight(points[i], kPointColours[i]);
}

// The dark board behind the lights, with a faint grid of holes at larger sizes.
void DrawBoard(QPainter& p, const QRectF& box, int pixels)
{
    const double radius = box.width() * 0.18;
    QLinearGradient night(box.topLeft(), box.bottomRight());
    night.setColorAt(0, QColor(0x2c, 0x30, 0x5a));
    night.setColorAt(1, QColor(0x0e, 0x10, 0x22));
    p.setPen(pixels >= 32 ? QPen(QColor(0x0a, 0x0a, 0x16), std::max(1.0, box.width() / 64.0)) : Qt::NoPen);
    p.setBrush(night);
    p.drawRoundedRect(box, radius, radius);
    if (pixels < 64)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 18));
    const int holes = 8;
    const double step = box.width() / holes;
    for (int j = 0; j < holes; ++j)
        for (int i = 0; i < holes; ++i) {
            const QPointF c = box.topLeft() + QPointF((i + 0.5) * step, (j + 0.5) * step);
            p.drawEllipse(c, step * 0.18, step * 0.18);
        }
}

QImage Canvas(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

} // namespace

QImage AppIcon(int size)
{
    QImage img = Canvas(size);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Icon themes expect a little air around the shape; tiny sizes need every pixel.
        const double margin = size <= 16 ? 0.0 : size * 0.04;
        const QRectF box(margin, margin, size - 2 * margin, size - 2 * margin);
        DrawBoard(p, box, size);
        DrawFigure(p,
            box.adjusted(box.width() * 0.02, box.width() * 0.02, -box.width() * 0.02, -box.width() * 0.02),
            size);
    }
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage DocumentIcon(int size)
{
    QImage img = Canvas(size);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const double s = size;
        const double line = std::max(1.0, s / 32.0);
        const double left = std::round(s * 0.12) + line / 2, right = std::round(s * 0.88) - line / 2;
        const double top = std::round(s * 0.02) + line / 2, bottom = std::round(s * 0.98) - line / 2;
        const double fold = std::round(s * 0.24);
        QPainterPath page;
        page.moveTo(left, top);
        page.lineTo(right - fold, top);
        page.lineTo(right, top + fold);
        page.lineTo(right, bottom);
        page.lineTo(left, bottom);
        page.closeSubpath();
        QLinearGradient paper(0, top, 0, bottom);
        paper.setColorAt(0, QColor(0xff, 0xff, 0xff));
        paper.setColorAt(1, QColor(0xe8, 0xee, 0xf6));
        p.setPen(QPen(QColor(0x55, 0x5a, 0x66), line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(paper);
        p.drawPath(page);
        QPainterPath corner;
        corner.moveTo(right - fold, top);
        corner.lineTo(right - fold, top + fold);
        corner.lineTo(right, top + fold);
        corner.closeSubpath();
        p.setBrush(QColor(0xcf, 0xd8, 0xe4));
        p.drawPath(corner);
        // The picture sits low on the page, clear of the folded corner.
        const double inset = std::round(s * 0.07);
        const double w = right - left - 2 * inset;
        const QRectF board(left + inset, bottom - inset - w, w, w);
        DrawBoard(p, board, size / 2);
        DrawFigure(p, board, size / 2);
    }
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace ArtGen
