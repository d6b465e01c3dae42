// The tool cursors: crisp pixel art (a cursor must not blur), transparent wherever nothing is drawn.
#include "Art.h"

#include <array>
#include <cstdlib>

namespace ArtGen {
namespace {

constexpr QRgb kWhite = 0xffffffff;

// Kind order; deeper than the board colours where a pale peg would vanish against the grey board.
constexpr std::array<QRgb, 8> kCursorColours { 0xffff0000, 0xff0000ff, 0xff008000, 0xffcccc00, 0xffff9900,
    0xff00ccff, 0xff800080, 0xff808080 };
constexpr QRgb kDeleteRed = 0xffff0000;

QImage Blank()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QRgb Darker(QRgb c, int percent)
{
    return qRgb(qRed(c) * percent / 100, qGreen(c) * percent / 100, qBlue(c) * percent / 100);
}

// The tip is the hot spot: a right triangle with 8-pixel legs along row 1 and column 1.
void DrawPointer(QImage& img, QRgb fill)
{
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            const int along = (x - 1) + (y - 1);
            if (along > 7)
                continue;
            const bool edge = x == 1 || y == 1 || along == 7;
            img.setPixel(x, y, edge ? kWhite : fill);
        }
}

// Columns of the mushroom cap per row; widening steps give it a rounded top.
bool InCap(int x, int y)
{
    if (y == 8 || y == 9)
        return x >= 14 && x <= 19;
    if (y == 10 || y == 11)
        return x >= 10 && x <= 23;
    if (y >= 12 && y <= 18)
        return x >= 8 && x <= 25;
    return false;
}

bool InStem(int x, int y)
{
    return y >= 19 && y <= 26 && x >= 14 && x <= 19;
}

bool InPeg(int x, int y)
{
    return InCap(x, y) || InStem(x, y);
}

// A short arc of light on the cap's upper left.
constexpr std::array<std::array<int, 2>, 6> kCapHighlight { { { 15, 9 }, { 12, 11 }, { 13, 11 }, { 10, 13 },
    { 10, 14 }, { 10, 15 } } };

void DrawPeg(QImage& img, QRgb colour, bool outlined)
{
    // The right edge and the cap's underside sit in shade, so the peg reads as round rather than flat.
    const QRgb shade = 0xff000000 | Darker(colour, 78);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (!InPeg(x, y))
                continue;
            const bool shaded
                = (InCap(x, y) && (x >= 24 || (y == 18 && (x < 14 || x > 19)))) || (InStem(x, y) && x == 19);
            img.setPixel(x, y, shaded ? shade : colour);
        }
    for (const auto& p : kCapHighlight)
        img.setPixel(p[0], p[1], kWhite);
    if (!outlined)
        return;
    // Aqua is light enough to need a white edge to stand off the board.
    QImage edge = img.copy();
    for (int y = 1; y < 31; ++y)
        for (int x = 1; x < 31; ++x)
            if (!InPeg(x, y) && (InPeg(x - 1, y) || InPeg(x + 1, y) || InPeg(x, y - 1) || InPeg(x, y + 1)))
                edge.setPixel(x, y, kWhite);
    img = edge;
}

bool InCross(int x, int y)
{
    const int dx = x - 13, dy = y - 13;
    if (std::abs(dx) > 6 || std::abs(dy) > 6)
        return false;
    return std::abs(dx - dy) <= 2 || std::abs(dx + dy) <= 2;
}

void DrawCross(QImage& img)
{
    for (int y = 4; y < 23; ++y)
        for (int x = 4; x < 23; ++x) {
            if (InCross(x, y)) {
                img.setPixel(x, y, kDeleteRed);
                continue;
            }
            bool touches = false;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    touches = touches || InCross(x + i, y + j);
            if (touches)
                img.setPixel(x, y, kWhite);
        }
}

} // namespace

QImage ToolCursorImage(int tool)
{
    QImage img = Blank();
    if (tool == 9) {
        DrawPointer(img, kDeleteRed);
        DrawCross(img);
        return img;
    }
    const QRgb colour = kCursorColours.at(tool);
    DrawPointer(img, colour);
    DrawPeg(img, colour, tool == 5);
    return img;
}

} // namespace ArtGen
