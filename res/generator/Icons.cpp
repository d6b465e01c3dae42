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

QPointF Snapped(const QPointF& at)
{
    return QPointF(std::round(at.x()), std::round(at.y()));
}

// The figure inside box: light-grey star lines, then glowing lights with white rims. Below about 40
// pixels halos turn to mud, so small boxes get plain lights centred on pixel corners (crisp discs), and
// the tiniest lose the lines and rims too.
void DrawFigure(QPainter& p, const QRectF& box)
{
    const double s = box.width();
    const bool small = s < 40, tiny = s < 20;
    const QPointF centre = box.center() + QPointF(0, s * 0.03);
    const double starRadius = s * (small ? 0.36 : 0.38);
    const double lightRadius = s < 14 ? 1.3 : tiny ? 2.0 : small ? std::max(2.2, s * 0.13) : s * 0.105;
    std::array<QPointF, 6> at; // five points, then the middle
    for (int i = 0; i < 5; ++i)
        at[i] = PointAt(centre, starRadius, kPointAngles[i]);
    at[5] = centre;
    if (small)
        for (QPointF& q : at)
            q = Snapped(q);

    if (s >= 14) {
        QPainterPath star;
        star.moveTo(at[0]);
        for (int i = 1; i <= 5; ++i)
            star.lineTo(at[(i * 2) % 5]);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(small ? QColor(0xa8, 0xac, 0xb8) : QColor(0xd0, 0xd4, 0xdc), std::max(1.0, s * 0.028),
            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(star);
    }

    auto drawLight = [&](const QPointF& c, const QColor& colour) {
        if (!small) {
            // A soft halo, as the lights look on the dark board.
            QRadialGradient halo(c, lightRadius * 2.1);
            QColor inner = colour;
            inner.setAlphaF(0.55);
            QColor outer = colour;
            outer.setAlphaF(0.0);
            halo.setColorAt(0.45, inner);
            halo.setColorAt(1.0, outer);
            p.setPen(Qt::NoPen);
            p.setBrush(halo);
            p.drawEllipse(c, lightRadius * 2.1, lightRadius * 2.1);
        }
        if (tiny) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(c, lightRadius, lightRadius);
            if (lightRadius >= 2.0) {
                p.setBrush(QColor(255, 255, 255, 200));
                p.drawRect(QRectF(c - QPointF(1, 1), QSizeF(1, 1)));
            }
            return;
        }
        QRadialGradient lit(c - QPointF(lightRadius, lightRadius) * 0.3, lightRadius);
        lit.setColorAt(0.0,
            QColor::fromRgbF(
                colour.redF() * 0.4 + 0.6, colour.greenF() * 0.4 + 0.6, colour.blueF() * 0.4 + 0.6));
        lit.setColorAt(0.55, colour);
        lit.setColorAt(1.0, colour.darker(125));
        const double rim = small ? 1.0 : lightRadius * 0.28;
        // The rim is painted as a disc under the light so it stays a whole pixel wide when small.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(c, lightRadius, lightRadius);
        p.setBrush(lit);
        p.drawEllipse(c, lightRadius - rim, lightRadius - rim);
    };
    drawLight(at[5], kMiddleColour);
    for (int i = 0; i < 5; ++i)
        drawLight(at[i], kPointColours[i]);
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
        const double margin = std::round(size * 0.04);
        const QRectF box(margin, margin, size - 2 * margin, size - 2 * margin);
        DrawBoard(p, box, size);
        const double inset = std::round(box.width() * 0.02);
        DrawFigure(p, box.adjusted(inset, inset, -inset, -inset));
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
        DrawFigure(p, board);
    }
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace ArtGen
