// Small colour arithmetic shared by the drawings: doubles so that blends round once, at the end.
#pragma once

#include <QColor>
#include <QRgb>

#include <algorithm>
#include <cmath>

namespace ArtGen {

// Holds a colour as three doubles on the 0 to 255 scale, so sums and scalings stay unrounded. Mix
// blends linearly, SmoothStep gives a clamped S-shaped ramp, and ToQRgb clamps and rounds once at
// the end.
struct Rgb {
    double r = 0, g = 0, b = 0;
    constexpr Rgb() = default;
    constexpr Rgb(double r_, double g_, double b_)
        : r(r_)
        , g(g_)
        , b(b_)
    {
    }
    constexpr explicit Rgb(QRgb v)
        : r((v >> 16) & 0xff)
        , g((v >> 8) & 0xff)
        , b(v & 0xff)
    {
    }
    Rgb operator+(const Rgb& o) const { return { r + o.r, g + o.g, b + o.b }; }
    Rgb operator*(double k) const { return { r * k, g * k, b * k }; }
    QRgb ToQRgb() const
    {
        auto c = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
        return qRgb(c(r), c(g), c(b));
    }
};

inline Rgb Mix(const Rgb& a, const Rgb& b, double t)
{
    return a * (1.0 - t) + b * t;
}

inline double SmoothStep(double edge0, double edge1, double x)
{
    // Any x at or beyond either edge gives exactly 0 or 1, so a ramp never overshoots; x halfway
    // between the edges gives 0.5.
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

} // namespace ArtGen
