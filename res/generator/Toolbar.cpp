// Toolbar pictures: the 16-colour strips on button-face grey (the help dialog shows the colour strip),
// and smooth transparent buttons at 1x and 2x for the toolbars themselves.
#include "Art.h"
#include "Shade.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace ArtGen {
namespace {

// Builds toolbar images in two ways. The opaque strips spell out each 16x15 cell as rows of
// palette letters and copy them pixel by pixel. The transparent buttons are antialiased QPainter
// drawings in a 16-unit box at any integer scale. Strip grids pass through Blit, which checks
// every row length and letter and throws logic_error on a mismatch; BlitPeg first rewrites the peg
// template's placeholders. MainButton, ColorButton and ToolButton pick a draw function by index
// and hand it to SmoothButton, and indices outside each bar's range throw out_of_range.
constexpr QRgb kButtonFace = 0xffc0c0c0;
// Strip cells are 16 wide and 15 high, so every grid has kButtonH rows of exactly kButtonW
// letters. The smooth buttons are a square 16 units.
constexpr int kButtonW = 16, kButtonH = 15;

// The standard 16-colour palette, one letter each; '.' is the button face.
QRgb PaletteColour(char c)
{
    // Any letter outside this switch throws, including the peg template's 'C' and the 'O'
    // placeholder, so a grid must be fully resolved before it reaches Blit.
    switch (c) {
    case 'k':
        return 0xff000000;
    case 'm':
        return 0xff800000;
    case 'G':
        return 0xff008000;
    case 'o':
        return 0xff808000;
    case 'n':
        return 0xff000080;
    case 'p':
        return 0xff800080;
    case 't':
        return 0xff008080;
    case 'g':
        return 0xff808080;
    case 's':
        return 0xffc0c0c0;
    case 'r':
        return 0xffff0000;
    case 'l':
        return 0xff00ff00;
    case 'y':
        return 0xffffff00;
    case 'b':
        return 0xff0000ff;
    case 'f':
        return 0xffff00ff;
    case 'a':
        return 0xff00ffff;
    case 'w':
        return 0xffffffff;
    case '.':
        return kButtonFace;
    default:
        throw std::logic_error("unknown palette letter");
    }
}

using Grid = std::array<const char*, kButtonH>;

// A typo in a grid would shift every pixel after it, so a short or long row stops the generator.
void Blit(QImage& strip, int index, const Grid& grid)
{
    // Each row is checked before any of its pixels are written, so a bad row throws after the rows
    // above it are already in the strip.
    for (int y = 0; y < kButtonH; ++y) {
        if (std::char_traits<char>::length(grid[y]) != kButtonW)
            throw std::logic_error("toolbar grid row is not 16 wide");
        // The cell index sets the horizontal offset: index 2 writes columns 32 to 47.
        for (int x = 0; x < kButtonW; ++x)
            strip.setPixel(index * kButtonW + x, y, PaletteColour(grid[y][x]));
    }
}

// Each grid is 15 strings of 16 letters, top row first, using PaletteColour's letters.
constexpr Grid kNew { "................", "...kkkkkkk......", "...kwwwwwkk.....", "...kwwwwwkwk....",
    "...kwwwwwkwwk...", "...kwwwwwkkkkk..", "...kwwwwwwwwwk..", "...kwwwwwwwwwk..", "...kwwwwwwwwwk..",
    "...kwwwwwwwwwk..", "...kwwwwwwwwwk..", "...kwwwwwwwwwk..", "...kwwwwwwwwwk..", "...kkkkkkkkkkk..",
    "................" };

constexpr Grid kOpen { "................", ".........kkkk...", "........k....k..", "........k...kkk.",
    ".kkk....k....k..", "kyyyk...k.......", "kyyyykkkkkkk....", "kyyyyyyyyyyk....", "kyyykkkkkkkkkkk.",
    "kyykoooooooooook", "kykoooooooooook.", "kkoooooooooook..", "kkkkkkkkkkkkk...", "................",
    "................" };

constexpr Grid kSave { "................", ".kkkkkkkkkkkkkk.", ".kokwwwwwwwwkok.", ".kokwwwwwwwwkok.",
    ".kokwwwwwwwwkok.", ".kokwwwwwwwwkok.", ".kookkkkkkkkook.", ".kooooooooooook.", ".kooookkkkkoook.",
    ".kooookwkgkoook.", ".kooookwkgkoook.", ".kooookwkgkoook.", "..kkkkkkkkkkkkk.", "................",
    "................" };

constexpr Grid kAbout { "................", ".....kkkkkk.....", "....kyyyyyyk....", "...kyyykkyyyk...",
    "...kyyk..kyyk...", "....kk...kyyk...", "........kyyk....", ".......kyyk.....", "......kyyk......",
    "......kyyk......", ".......kk.......", "......kkkk......", "......kyyk......", "......kyyk......",
    "......kkkk......" };

// 'C' is the peg colour; a peg seen from the side, cap 9x5 over a 3x4 stem.
constexpr Grid kPeg { "................", "................", "................", ".....CCCCC......",
    "....CwwCCCC.....", "...CwCCCCCCC....", "...CCCCCCCCC....", "...CCCCCCCCC....", "......CCC.......",
    "......CCC.......", "......CCC.......", "......CCC.......", "................", "................",
    "................" };

constexpr Grid kBulb { ".......k........", "..k....k....k...", "...k..kkk..k....", ".....kyyyk......",
    "....kywwyyk.....", "kk.kywwyyyyk.kk.", "...kywyyyyyk....", "...kyyyyyyyk....", "....kyyyyyk.....",
    ".....kyyyk......", ".....kgsgk......", ".....kkkkk......", ".....kgsgk......", "......kkk.......",
    "................" };

// Kind order. 'O' has no palette colour and is dithered from red and yellow.
constexpr std::array<char, 8> kStripPegLetters { 'r', 'b', 'G', 'y', 'O', 'a', 'p', 'g' };

void BlitPeg(QImage& strip, int index, char letter)
{
    // Copying kPeg only gives the grid its size. Every row pointer is replaced below with one into
    // rows, which lives until Blit returns.
    Grid grid = kPeg;
    // Each row has one extra char, left zero by the value-initialisation. It ends the string, so
    // Blit's length check counts 16.
    std::array<std::array<char, kButtonW + 1>, kButtonH> rows {};
    for (int y = 0; y < kButtonH; ++y) {
        for (int x = 0; x < kButtonW; ++x) {
            char c = kPeg[y][x];
            if (c == 'C')
                c = letter != 'O' ? letter : ((x + y) % 2 ? 'y' : 'r');
            rows[y][x] = c;
        }
        grid[y] = rows[y].data();
    }
    Blit(strip, index, grid);
}

bool InStripCross(int x, int y)
{
    // The cross is centred on pixel (7,7) and kept inside a square reaching 5 pixels each way,
    // rows and columns 2 to 12.
    const int dx = x - 7, dy = y - 7;
    if (std::abs(dx) > 5 || std::abs(dy) > 5)
        return false;
    // Each arm is a diagonal band three pixels thick. For example, (9,8) has dx - dy = 1 and is
    // in; (9,7) has dx - dy = 2 and dx + dy = 2 and is out.
    return std::abs(dx - dy) <= 1 || std::abs(dx + dy) <= 1;
}

// A red cross with its shadow one pixel down and right.
void BlitCross(QImage& strip, int index)
{
    for (int y = 0; y < kButtonH; ++y)
        for (int x = 0; x < kButtonW; ++x) {
            char c = '.';
            // The cross is tested first, so it covers its own shadow. The shadow shows only where
            // the pixel up and left is in the cross and this one is not, leaving a fringe down and
            // to the right.
            if (InStripCross(x, y))
                c = 'r';
            else if (InStripCross(x - 1, y - 1))
                c = 'g';
            strip.setPixel(index * kButtonW + x, y, PaletteColour(c));
        }
}

// ---- smooth buttons ------------------------------------------------------------------------------

QColor Shade(const QColor& c, double k)
{
    // Scales each channel by k and clamps it to 0 to 1, so a k above 1 cannot overflow. Alpha
    // passes through unchanged.
    return QColor::fromRgbF(std::clamp(c.redF() * k, 0.0, 1.0), std::clamp(c.greenF() * k, 0.0, 1.0),
        std::clamp(c.blueF() * k, 0.0, 1.0), c.alphaF());
}

QColor Lighten(const QColor& c, double t)
{
    // Moves each channel the fraction t of the way to full, keeping alpha: t = 0.25 turns 0.2 into
    // 0.4.
    return QColor::fromRgbF(c.redF() + (1 - c.redF()) * t, c.greenF() + (1 - c.greenF()) * t,
        c.blueF() + (1 - c.blueF()) * t, c.alphaF());
}

// Draws in a 16x16 box whatever the scale, so one drawing serves both pixel densities.
template <typename Draw> QImage SmoothButton(int scale, Draw draw)
{
    // Drawn premultiplied for the painter, then converted to plain ARGB32 for the result.
    QImage img(16 * scale, 16 * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The painter is scoped so that it ends before the image is converted.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // After scaling, one unit is scale device pixels, so px = 1 / scale is one device pixel
        // wide: 1.0 at 1x, 0.5 at 2x. Drawings give it to pens that should stay one device pixel
        // thin.
        p.scale(scale, scale);
        draw(p, 1.0 / scale);
    }
    return img.convertToFormat(QImage::Format_ARGB32);
}

// The dark outline colour shared by most of the smooth buttons.
const QColor kInk(0x33, 0x33, 0x3a);

void DrawNew(QPainter& p, double px)
{
    QPainterPath page;
    // Outlines run on half-unit coordinates, so a one-unit pen at 1x covers exactly one pixel row
    // or column: the edge at x = 3.5 spans 3.0 to 4.0.
    page.moveTo(3.5, 1.5);
    page.lineTo(9.5, 1.5);
    page.lineTo(13.5, 5.5);
    page.lineTo(13.5, 14.5);
    page.lineTo(3.5, 14.5);
    page.closeSubpath();
    QLinearGradient paper(3, 1, 13, 15);
    paper.setColorAt(0, QColor(0xff, 0xff, 0xff));
    paper.setColorAt(1, QColor(0xe4, 0xec, 0xf6));
    p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(paper);
    p.drawPath(page);
    QPainterPath fold;
    // The fold is a triangle drawn over the page's cut corner, sharing its points (9.5, 1.5) and
    // (13.5, 5.5).
    fold.moveTo(9.5, 1.5);
    fold.lineTo(9.5, 5.5);
    fold.lineTo(13.5, 5.5);
    fold.closeSubpath();
    p.setBrush(QColor(0xc9, 0xd3, 0xe0));
    p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(fold);
    // A yellow twinkle: a new picture is about to begin.
    QPainterPath star;
    const double cx = 6.5, cy = 8.5, r = 2.6, w = 0.7;
    // Four quadratic curves meet at the tips cx ± r and cy ± r, with their controls pulled close
    // to the centre, giving a pinched four-pointed star.
    star.moveTo(cx, cy - r);
    star.quadTo(cx + w * 0.4, cy - w * 0.4, cx + r, cy);
    star.quadTo(cx + w * 0.4, cy + w * 0.4, cx, cy + r);
    star.quadTo(cx - w * 0.4, cy + w * 0.4, cx - r, cy);
    star.quadTo(cx - w * 0.4, cy - w * 0.4, cx, cy - r);
    p.setPen(QPen(QColor(0xd0, 0x8a, 0x00), px));
    p.setBrush(QColor(0xff, 0xd3, 0x20));
    p.drawPath(star);
}

void DrawOpen(QPainter& p, double px)
{
    // Back of the folder, with its tab.
    QPainterPath back;
    // The back is filled and outlined first, so the front flap drawn after it hides the back's
    // lower part.
    back.moveTo(1.5, 4.5);
    back.lineTo(5.0, 4.5);
    back.lineTo(6.5, 6.0);
    back.lineTo(11.5, 6.0);
    back.lineTo(11.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xa8, 0x9a, 0x2c));
    p.drawPath(back);
    // The open front, tipped toward the viewer.
    QPainterPath front;
    front.moveTo(1.5, 13.5);
    front.lineTo(4.0, 8.5);
    front.lineTo(14.5, 8.5);
    front.lineTo(11.5, 13.5);
    front.closeSubpath();
    QLinearGradient flap(0, 8.5, 0, 13.5);
    flap.setColorAt(0, QColor(0xff, 0xe0, 0x5a));
    flap.setColorAt(1, QColor(0xf2, 0xb8, 0x1c));
    p.setBrush(flap);
    p.drawPath(front);
    // An arrow bending up and out of the folder: green with a dark edge, readable on light and dark bars.
    const QColor arrowGreen(0x2e, 0xb8, 0x3c);
    QPainterPath arrow;
    arrow.moveTo(8.0, 6.0);
    arrow.cubicTo(8.3, 2.0, 12.0, 1.2, 13.2, 3.8);
    // The arrow is stroked twice: a wide ink pass here, then the head, then a thinner green pass
    // on the same path. The green shaft thus covers the head's outline where they join, leaving
    // ink only along the edges.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arrow);
    QPainterPath head;
    head.moveTo(10.9, 3.9);
    head.lineTo(15.4, 3.2);
    head.lineTo(13.9, 7.4);
    head.closeSubpath();
    p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(arrowGreen);
    p.drawPath(head);
    p.setBrush(Qt::NoBrush);
    // Adding 0.4 px makes the green slightly wider in units at 1x than at 2x: 1.4 against 1.2.
    p.setPen(QPen(arrowGreen, 1.0 + px * 0.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arrow);
}

void DrawSave(QPainter& p, double)
{
    // Ignores the pixel width: every outline here is a fixed one unit.
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(12.5, 1.5);
    body.lineTo(14.5, 3.5);
    body.lineTo(14.5, 14.5);
    body.lineTo(1.5, 14.5);
    body.closeSubpath();
    QLinearGradient olive(0, 1.5, 0, 14.5);
    olive.setColorAt(0, QColor(0xa9, 0xb0, 0x3a));
    olive.setColorAt(1, QColor(0x7a, 0x7e, 0x1c));
    p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(olive);
    p.drawPath(body);
    // Paper label on top, metal shutter below.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfb, 0xfb, 0xf4));
    // Label, stripe, shutter and slot are pen-less fills laid over the body in this order, each
    // covering the one before.
    p.drawRect(QRectF(4.0, 2.0, 8.0, 5.0));
    p.setBrush(QColor(0xe2, 0x5a, 0x4a));
    p.drawRect(QRectF(4.0, 3.3, 8.0, 0.7));
    p.setBrush(QColor(0xd8, 0xdc, 0xe2));
    p.drawRect(QRectF(4.5, 9.5, 7.0, 5.0));
    p.setBrush(kInk);
    p.drawRect(QRectF(9.0, 10.5, 1.5, 3.0));
}

QPainterPath QuestionMark()
{
    QPainterPath q;
    q.moveTo(5.2, 5.2);
    // Two cubics make the hook and the falling stroke, ending at (8.3, 9.6) above the dot at (8.3,
    // 13.0), which is drawn separately.
    q.cubicTo(5.2, 1.6, 11.0, 1.6, 11.0, 5.0);
    q.cubicTo(11.0, 7.0, 8.3, 7.2, 8.3, 9.6);
    return q;
}

void DrawAbout(QPainter& p, double)
{
    const QPainterPath q = QuestionMark();
    p.setBrush(Qt::NoBrush);
    // The same path is stroked wide in ink and then narrower in yellow, leaving one unit of ink on
    // each side: (4.2 - 2.2) / 2.
    p.setPen(QPen(kInk, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(q);
    p.setPen(QPen(QColor(0xff, 0xd0, 0x1a), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(q);
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(QColor(0xff, 0xd0, 0x1a));
    p.drawEllipse(QPointF(8.3, 13.0), 1.6, 1.6);
}

// A curved arrow turning back to the left: the step just taken, taken back. Redo draws it mirrored, so the
// pair reads as back and forward. Dark edge under a coloured stroke, as the Open arrow, for both bar shades.
void DrawTurnArrow(QPainter& p, double px)
{
    const QColor arrowBlue(0x2f, 0x8c, 0xf0);
    QPainterPath shaft;
    // The shaft runs up from the lower right and curls round to end inside the head. The head is
    // drawn between the wide ink pass and the coloured pass, so the shaft's colour runs into it.
    shaft.moveTo(12.6, 13.0);
    shaft.cubicTo(14.6, 7.4, 11.2, 4.6, 6.4, 5.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shaft);
    QPainterPath head;
    head.moveTo(1.2, 6.2);
    head.lineTo(7.4, 1.4);
    head.lineTo(8.0, 10.2);
    head.closeSubpath();
    p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(arrowBlue);
    p.drawPath(head);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(arrowBlue, 1.6 + px * 0.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shaft);
}

void DrawUndo(QPainter& p, double px)
{
    DrawTurnArrow(p, px);
}

void DrawRedo(QPainter& p, double px)
{
    // Maps x to 16 - x, so the mirrored arrow stays inside the box. The transform is left on the
    // painter, which SmoothButton ends right after.
    p.translate(16, 0);
    p.scale(-1, 1);
    DrawTurnArrow(p, px);
}

// Kind order: bright toy colours; Clear is a grey glass bead.
const std::array<QColor, 8> kButtonPegColours { QColor(0xf2, 0x22, 0x22), QColor(0x22, 0x55, 0xf5),
    QColor(0x1f, 0xb0, 0x2a), QColor(0xff, 0xd8, 0x00), QColor(0xff, 0x8c, 0x00), QColor(0x00, 0xc8, 0xf0),
    QColor(0x9b, 0x30, 0xc8), QColor(0xa8, 0xb0, 0xb8) };

void DrawPegButton(QPainter& p, double px, const QColor& colour)
{
    // The outline is the body colour at 55 percent, so every kind gets a matching darker edge.
    const QColor edge = Shade(colour, 0.55);
    // Stem first: the cap overlaps its top.
    QLinearGradient stem(6.5, 0, 9.5, 0);
    stem.setColorAt(0, Lighten(colour, 0.25));
    stem.setColorAt(1, Shade(colour, 0.7));
    p.setPen(QPen(edge, px * 1.0));
    p.setBrush(stem);
    // The stem is drawn first because the cap's lower edge, around y 9.6 to 10.2, overlaps the
    // stem's top at 8.0.
    p.drawRoundedRect(QRectF(6.3, 8.0, 3.4, 6.3), 0.8, 0.8);

    QPainterPath cap;
    cap.moveTo(2.3, 9.6);
    cap.cubicTo(2.0, 2.6, 14.0, 2.6, 13.7, 9.6);
    cap.quadTo(8.0, 10.9, 2.3, 9.6);
    // The focal point sits a little up and left of the centre, so the brightest part of the dome
    // leans toward the upper left.
    QRadialGradient dome(QPointF(6.0, 5.3), 7.5, QPointF(5.6, 4.8));
    dome.setColorAt(0, Lighten(colour, 0.55));
    dome.setColorAt(0.45, colour);
    dome.setColorAt(1, Shade(colour, 0.62));
    p.setBrush(dome);
    p.drawPath(cap);
    // The shine that makes it a toy rather than a dot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 225));
    // No pen and a nearly opaque white fill, drawn last so it sits on the dome.
    p.drawEllipse(QPointF(5.6, 5.6), 1.3, 0.95);
}

void DrawDelete(QPainter& p, double)
{
    QPainterPath cross;
    cross.moveTo(3.5, 3.5);
    cross.lineTo(12.5, 12.5);
    cross.moveTo(12.5, 3.5);
    cross.lineTo(3.5, 12.5);
    p.setBrush(Qt::NoBrush);
    // Three strokes of one path: a translucent shadow offset down and right, a dark 3.6-unit
    // stroke, then a bright 2.4-unit one on top, leaving a 0.6-unit dark edge on each side.
    p.setPen(QPen(QColor(0, 0, 0, 70), 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cross.translated(0.8, 0.9));
    p.setPen(QPen(QColor(0x8c, 0x0a, 0x0a), 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cross);
    p.setPen(QPen(QColor(0xf0, 0x24, 0x1c), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cross);
}

void DrawBulb(QPainter& p, double px)
{
    // Short rays first, so the glass sits over their inner ends; orange shows on light and dark bars.
    p.setPen(QPen(QColor(0xff, 0x98, 0x00), 1.3, Qt::SolidLine, Qt::RoundCap));
    // Each ray is x1, y1, x2, y2: one straight up, two diagonal, two level, mirrored about x = 8.
    const std::array<std::array<double, 4>, 5> rays { { { 8.0, 0.6, 8.0, 1.6 }, { 2.6, 2.2, 3.4, 3.0 },
        { 13.4, 2.2, 12.6, 3.0 }, { 0.8, 6.8, 2.0, 6.8 }, { 15.2, 6.8, 14.0, 6.8 } } };
    for (const auto& r : rays)
        p.drawLine(QPointF(r[0], r[1]), QPointF(r[2], r[3]));

    QPainterPath glass;
    glass.moveTo(6.0, 11.0);
    glass.cubicTo(5.8, 9.3, 3.4, 8.8, 3.4, 6.6);
    glass.cubicTo(3.4, 1.3, 12.6, 1.3, 12.6, 6.6);
    glass.cubicTo(12.6, 8.8, 10.2, 9.3, 10.0, 11.0);
    glass.closeSubpath();
    QRadialGradient glow(QPointF(8.0, 6.2), 5.2, QPointF(6.8, 5.0));
    glow.setColorAt(0, QColor(0xff, 0xff, 0xf0));
    glow.setColorAt(0.5, QColor(0xff, 0xf0, 0x60));
    glow.setColorAt(1, QColor(0xff, 0xc8, 0x00));
    p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(glow);
    p.drawPath(glass);
    // Screw base.
    p.setBrush(QColor(0xb8, 0xbc, 0xc4));
    // The base starts at y = 11.0, where the glass path closes, so the two meet without a gap. The
    // thread line after it uses the one-pixel pen.
    p.drawRoundedRect(QRectF(6.0, 11.0, 4.0, 3.2), 0.6, 0.6);
    p.setPen(QPen(kInk, px));
    p.drawLine(QPointF(6.2, 12.6), QPointF(9.8, 12.6));
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(7.0, 14.2, 2.0, 1.1), 0.5, 0.5);
}

// ---- drawing tools: each shows pegs laid the way the tool lays them ------------------------------------

// One small peg head seen from above, as the board shows it.
void DrawDot(QPainter& p, double x, double y, double r, const QColor& colour)
{
    // The gradient centre is moved 0.35 r up and left and reaches 1.4 r, so the lower right of the
    // disc falls in the darker stops.
    QRadialGradient dome(QPointF(x - r * 0.35, y - r * 0.35), r * 1.4);
    dome.setColorAt(0, Lighten(colour, 0.6));
    dome.setColorAt(0.5, colour);
    dome.setColorAt(1, Shade(colour, 0.6));
    p.setPen(QPen(Shade(colour, 0.5), 0.6));
    p.setBrush(dome);
    p.drawEllipse(QPointF(x, y), r, r);
}

// The tool pictures reuse the red, blue, green and purple of the peg buttons.
const QColor kToolRed(0xf2, 0x22, 0x22);
const QColor kToolBlue(0x22, 0x55, 0xf5);
const QColor kToolGreen(0x1f, 0xb0, 0x2a);
const QColor kToolPurple(0x9b, 0x30, 0xc8);

void DrawPegsTool(QPainter& p, double px)
{
    DrawPegButton(p, px, kToolRed);
}

// A paint can pouring into a patch of pegs.
void DrawFillTool(QPainter& p, double)
{
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
            DrawDot(p, 2.5 + col * 3.6, 10.6 + row * 3.4, 1.45, kToolBlue);
    // save and restore keep the tin's translate and rotate away from the drip, which is drawn in
    // the box's own coordinates.
    p.save();
    p.translate(9.0, 5.0);
    p.rotate(-35);
    QLinearGradient tin(-3.5, 0, 3.5, 0);
    tin.setColorAt(0, QColor(0xd8, 0xdc, 0xe2));
    tin.setColorAt(1, QColor(0x8a, 0x90, 0x9a));
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(tin);
    p.drawRect(QRectF(-3.2, -3.6, 6.4, 6.0));
    p.setBrush(kToolBlue);
    p.drawEllipse(QRectF(-3.2, -4.6, 6.4, 2.0));
    p.restore();
    // The paint running down to the pegs.
    QPainterPath drip;
    drip.moveTo(4.6, 3.2);
    drip.quadTo(2.2, 5.6, 3.0, 8.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kToolBlue, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(drip);
}

void DrawLineTool(QPainter& p, double)
{
    // Five dots, each 2.8 right of and 2.8 above the last, from (2.4, 13.6) to (13.6, 2.4).
    for (int i = 0; i < 5; ++i)
        DrawDot(p, 2.4 + i * 2.8, 13.6 - i * 2.8, 1.55, kToolGreen);
}

void DrawRectangleTool(QPainter& p, double)
{
    const std::array<std::array<double, 2>, 10> cells { { { 2.5, 3.5 }, { 5.5, 3.5 }, { 8.5, 3.5 },
        { 11.5, 3.5 }, { 11.5, 7.5 }, { 11.5, 11.5 }, { 8.5, 11.5 }, { 5.5, 11.5 }, { 2.5, 11.5 },
        { 2.5, 7.5 } } };
    // The ten entries walk round the rectangle's outline. Each is shifted by (1, 0.5), so the
    // first dot lands at (3.5, 4.0).
    for (const auto& c : cells)
        DrawDot(p, c[0] + 1, c[1] + 0.5, 1.45, kToolRed);
}

void DrawEllipseTool(QPainter& p, double)
{
    for (int i = 0; i < 10; ++i) {
        // Ten dots 36 degrees apart on an ellipse with radii 5.8 across and 5.0 down. For example,
        // i = 0 sits at (13.8, 8) and i = 5 at (2.2, 8).
        const double a = i * 2 * 3.14159265358979 / 10;
        DrawDot(p, 8 + 5.8 * std::cos(a), 8 + 5.0 * std::sin(a), 1.45, kToolPurple);
    }
}

// The letter A in pegs, 3 wide and 5 high.
void DrawLettersTool(QPainter& p, double)
{
    constexpr std::array<const char*, 5> kA { ".#.", "#.#", "###", "#.#", "#.#" };
    // Only '#' cells get a dot, with columns at x = 4.6, 8.0 and 11.4 and rows from y = 2.2 down
    // to 13.8.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (kA[row][col] == '#')
                DrawDot(p, 4.6 + col * 3.4, 2.2 + row * 2.9, 1.35, kToolRed);
}

} // namespace

QImage MainBarStrip()
{
    // Opaque, since Blit writes every pixel of the four cells; cell i covers columns 16i to 16i +
    // 15.
    QImage strip(4 * kButtonW, kButtonH, QImage::Format_RGB32);
    const std::array<const Grid*, 4> grids { &kNew, &kOpen, &kSave, &kAbout };
    for (int i = 0; i < 4; ++i)
        Blit(strip, i, *grids[i]);
    return strip;
}

QImage ColorBarStrip()
{
    // Ten cells: the eight pegs in kind order, then the cross at index 8 and the bulb grid at
    // index 9.
    QImage strip(10 * kButtonW, kButtonH, QImage::Format_RGB32);
    for (int i = 0; i < 8; ++i)
        BlitPeg(strip, i, kStripPegLetters[i]);
    BlitCross(strip, 8);
    Blit(strip, 9, kBulb);
    return strip;
}

QImage MainButton(int index, int scale)
{
    // The smooth main bar has six buttons, two more than the strip: undo at 4 and redo at 5.
    switch (index) {
    case 0:
        return SmoothButton(scale, DrawNew);
    case 1:
        return SmoothButton(scale, DrawOpen);
    case 2:
        return SmoothButton(scale, DrawSave);
    case 3:
        return SmoothButton(scale, DrawAbout);
    case 4:
        return SmoothButton(scale, DrawUndo);
    case 5:
        return SmoothButton(scale, DrawRedo);
    default:
        throw std::out_of_range("main toolbar has six buttons");
    }
}

QImage ColorButton(int index, int scale)
{
    // The first eight indices are peg buttons. The lambda copies index, so each button's colour is
    // fixed when SmoothButton calls it.
    if (index >= 0 && index < 8)
        return SmoothButton(
            scale, [index](QPainter& p, double px) { DrawPegButton(p, px, kButtonPegColours[index]); });
    if (index == 8)
        return SmoothButton(scale, DrawDelete);
    if (index == 9)
        return SmoothButton(scale, DrawBulb);
    throw std::out_of_range("colour toolbar has ten buttons");
}

QImage ToolButton(int index, int scale)
{
    // Indices follow the drawing tools: pegs, fill, line, rectangle, ellipse, letters.
    switch (index) {
    case 0:
        return SmoothButton(scale, DrawPegsTool);
    case 1:
        return SmoothButton(scale, DrawFillTool);
    case 2:
        return SmoothButton(scale, DrawLineTool);
    case 3:
        return SmoothButton(scale, DrawRectangleTool);
    case 4:
        return SmoothButton(scale, DrawEllipseTool);
    case 5:
        return SmoothButton(scale, DrawLettersTool);
    default:
        throw std::out_of_range("tools bar has six buttons");
    }
}

} // namespace ArtGen
