// The board's 16x16 cells: unlit pegs, the empty hole and the lit pegs, computed pixel by pixel so the
// table colours land exactly where a cell is read (highlight, centre, darkest, rim, band, ring).
#include "Art.h"
#include "Shade.h"

#include <array>
#include <cmath>

namespace ArtGen {
namespace {

struct PegColours {
    QRgb highlight, centre, darkest; // unlit ball
    QRgb rim, band, ring, litCentre; // lit disc
};

// Kind order. Orange is the one whose unlit and lit hues differ from a plain scaling of one colour.
constexpr std::array<PegColours, 8> kColours { {
    { 0xff5353, 0xae0000, 0x2f0000, 0xff0000, 0xdc0000, 0xf11616, 0xc70000 },
    { 0x5353ff, 0x0000ae, 0x00002f, 0x0000ff, 0x0000dc, 0x1616f1, 0x0000c7 },
    { 0x53ff53, 0x00ae00, 0x002f00, 0x00ff00, 0x00dc00, 0x16f116, 0x00c700 },
    { 0xffff53, 0xaeae00, 0x2f2f00, 0xffff00, 0xdcdc00, 0xf1f116, 0xc7c700 },
    { 0xffc453, 0xae5700, 0x2f1400, 0xff9900, 0xdc6b00, 0xf1b016, 0xc76300 },
    { 0x53ffff, 0x00aeae, 0x002f2f, 0x00ffff, 0x00dcdc, 0x16f1f1, 0x00c7c7 },
    { 0xff53ff, 0xae00ae, 0x2f002f, 0xff00ff, 0xdc00dc, 0xf116f1, 0xc700c7 },
    { 0xf4f6f8, 0xb3b7bb, 0x868b90, 0xdbdbdb, 0x7a7a7a, 0xd6d6d6, 0x666666 },
} };

constexpr int kClear = 7;

constexpr QRgb kFrame = 0x363636;
constexpr QRgb kFrameCorner = 0x1c1c1c;
constexpr QRgb kField = 0x6c6c6c;

// Each pixel is the mean of kSub x kSub samples; a pixel whose samples all fall in one flat zone keeps
// that zone's colour exactly, which is what lets the table values survive the smoothing.
constexpr int kSub = 4;

template <typename Sample> Rgb Supersample(int x, int y, Sample sample)
{
    Rgb sum;
    for (int j = 0; j < kSub; ++j)
        for (int i = 0; i < kSub; ++i)
            sum = sum + sample(x + (i + 0.5) / kSub, y + (j + 0.5) / kSub);
    return sum * (1.0 / (kSub * kSub));
}

bool OnFrame(int x, int y)
{
    return x == 0 || y == 0 || x == 15 || y == 15;
}
bool OnCorner(int x, int y)
{
    return (x == 0 || x == 15) && (y == 0 || y == 15);
}

QImage OpaqueCell()
{
    return QImage(16, 16, QImage::Format_RGB32);
}

// Brightness of a ball lit from the upper left and in front: 1 where the surface faces the light.
double Facing(double px, double py)
{
    constexpr double cx = 8.0, cy = 8.0, radius = 7.0;
    // The light sits so that the surface facing it straight on is pixel (4,4)'s centre.
    const double lx = (4.5 - cx) / radius, ly = (4.5 - cy) / radius;
    const double lz = std::sqrt(1.0 - lx * lx - ly * ly);
    const double nx = (px - cx) / radius, ny = (py - cy) / radius;
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    return nx * lx + ny * ly + nz * lz;
}

// A smooth ramp through the table's three shades: highlight where the surface faces the light, the mid
// tone where it faces the viewer, the darkest shade on the far side.
Rgb BallShade(const PegColours& c, double facing)
{
    const Rgb h(c.highlight), m(c.centre), d(c.darkest);
    constexpr double atCentre = 0.70, atDark = -0.35;
    if (facing >= atCentre)
        return Mix(m, h, std::pow(SmoothStep(atCentre, 1.0, facing), 1.6));
    return Mix(d, m, SmoothStep(atDark, atCentre, facing));
}

// The lighter ring shows where the ball leaves the inner square bare: light at the top left, a touch
// darker at the bottom right, like a bevelled socket.
Rgb SocketShade(int x, int y)
{
    if (x == 1 || y == 1 || x == 14 || y == 14)
        return Mix(Rgb(0x7c7c7c), Rgb(0x747474), (x + y - 2) / 26.0);
    // The ball's shadow falls into the bottom-right corner of the socket.
    const double shadow = (x + y >= 26) ? 0.82 : 1.0;
    return Rgb(kField) * shadow;
}

// Clear is glass: the socket shows through the middle, the rim is denser, and the highlight is the
// light's reflection, so it sits on top whatever lies behind. The same light as the coloured balls.
// The glass's own shades are lighter than the table's, which are what it looks like over the socket.
Rgb GlassShade(const PegColours& c, const Rgb& behind, double px, double py)
{
    static constexpr PegColours kGlass { 0xf4f6f8, 0xecf3f9, 0x8c9298, 0, 0, 0, 0 };
    const double dx = px - 8.0, dy = py - 8.0;
    const double edge = (dx * dx + dy * dy) / 49.0;
    const Rgb body = BallShade(kGlass, Facing(px, py));
    // The hole under the peg darkens its middle a little, which is what makes the glass read as glass.
    const Rgb hole = behind * (1.0 - 0.4 * (1.0 - SmoothStep(0.0, 0.5, edge)));
    const Rgb seen = Mix(hole, body, 0.66 + 0.28 * edge);
    const double shine = SmoothStep(0.86, 1.0, Facing(px, py));
    return Mix(seen, Rgb(c.highlight), shine);
}

} // namespace

QImage UnlitPeg(int kind)
{
    const PegColours& c = kColours.at(kind);
    QImage img = OpaqueCell();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            if (OnFrame(x, y)) {
                img.setPixel(x, y, 0xff000000 | (OnCorner(x, y) ? kFrameCorner : kFrame));
                continue;
            }
            const Rgb socket = SocketShade(x, y);
            const Rgb v = Supersample(x, y, [&](double px, double py) {
                const double dx = px - 8.0, dy = py - 8.0;
                if (dx * dx + dy * dy > 49.0)
                    return socket;
                return kind == kClear ? GlassShade(c, socket, px, py) : BallShade(c, Facing(px, py));
            });
            img.setPixel(x, y, v.ToQRgb());
        }
    // The ramp passes within a step or two of the table values at these pixels; pin them exactly, since
    // the table promises the colours there.
    img.setPixel(4, 4, 0xff000000 | c.highlight);
    for (int y = 7; y <= 8; ++y)
        for (int x = 7; x <= 8; ++x)
            img.setPixel(x, y, 0xff000000 | c.centre);
    img.setPixel(12, 12, 0xff000000 | c.darkest);
    return img;
}

QImage Hole()
{
    QImage img = OpaqueCell();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            if (OnFrame(x, y)) {
                img.setPixel(x, y, 0xff000000 | (OnCorner(x, y) ? kFrameCorner : kFrame));
                continue;
            }
            const Rgb v = Supersample(x, y, [](double px, double py) {
                // Centred on pixel (7,7). Seen from above and lit from the upper left, the far (lower
                // right) wall catches light, so the dark reaches further up and left than down and right.
                const double dx = px - 7.5, dy = py - 7.5;
                const double r = std::sqrt(dx * dx + dy * dy);
                const double towardLight = r > 0 ? -(dx + dy) / (r * std::sqrt(2.0)) : 0.0;
                const double fadeEnd = 4.6 + 0.7 * towardLight;
                const double black = 2.3 + 0.3 * towardLight;
                if (r <= black)
                    return Rgb(0x000000);
                if (r >= fadeEnd)
                    return Rgb(kField);
                const double t = SmoothStep(black, fadeEnd, r);
                return Rgb(kField) * (t * t * (0.4 + 0.6 * t));
            });
            img.setPixel(x, y, v.ToQRgb());
        }
    return img;
}

QImage LitPeg(int kind)
{
    const PegColours& c = kColours.at(kind);
    const Rgb rim(c.rim), band(c.band), ring(c.ring), centre(c.litCentre);
    QImage img = OpaqueCell();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const Rgb v = Supersample(x, y, [&](double px, double py) {
                const double dx = px - 8.0, dy = py - 8.0;
                const double r = std::sqrt(dx * dx + dy * dy);
                if (r > 8.0) {
                    // A little glow spills into the corners, kept dim enough to read as black.
                    const double glow = 1.0 - SmoothStep(8.0, 11.4, r);
                    return rim * (0.055 * glow);
                }
                if (r < 1.55)
                    return centre;
                if (r < 2.0)
                    return Mix(centre, ring, SmoothStep(1.55, 2.0, r));
                if (r < 3.2)
                    return ring;
                if (r < 3.85)
                    return Mix(ring, band, SmoothStep(3.2, 3.85, r));
                if (r < 5.7)
                    return band;
                if (r < 6.5)
                    return Mix(band, rim, SmoothStep(5.7, 6.5, r));
                return rim;
            });
            img.setPixel(x, y, v.ToQRgb());
        }
    return img;
}

} // namespace ArtGen
