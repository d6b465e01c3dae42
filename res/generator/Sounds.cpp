// Short percussive sounds made of damped sines and a little noise. Every value is computed from fixed
// numbers and a seeded generator, so the same source always writes the same files.
#include "Sounds.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundGen {
namespace {

using Wave = std::vector<double>;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A fixed-seed xorshift: the noise is part of the committed files and must come out the same every time.
class CNoise {
public:
    explicit CNoise(std::uint32_t seed)
        : m_state(seed)
    {
    }
    double Next() // -1 to 1
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<double>(m_state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t m_state;
};

Wave Silence(double seconds)
{
    return Wave(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0);
}

double Time(std::size_t i)
{
    return static_cast<double>(i) / kSampleRate;
}

// A 1 ms rise: an instant start would add a click of its own to every sound.
double Rise(double t)
{
    return std::min(1.0, t / 0.001);
}

// A struck, ringing body: a sine of the given frequency that dies away with time constant tau, starting
// at start seconds. The frequency may glide (from + (to - from) * e^(-t/glide)); the phase is summed
// sample by sample so a glide has no jumps.
void AddRing(Wave& w, double start, double amplitude, double from, double to, double glide, double tau)
{
    double phase = 0.0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const double t = Time(i) - start;
        if (t < 0.0)
            continue;
        const double freq = glide > 0.0 ? to + (from - to) * std::exp(-t / glide) : from;
        phase += kTwoPi * freq / kSampleRate;
        w[i] += amplitude * Rise(t) * std::exp(-t / tau) * std::sin(phase);
    }
}

// A burst of noise dying away with tau, smoothed by a one-pole low-pass (0 < smooth < 1: higher is
// duller): the scrape of plastic on plastic.
void AddNoise(Wave& w, double start, double amplitude, double tau, double smooth, std::uint32_t seed)
{
    CNoise noise(seed);
    double state = 0.0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const double t = Time(i) - start;
        if (t < 0.0)
            continue;
        state = smooth * state + (1.0 - smooth) * noise.Next();
        w[i] += amplitude * Rise(t) * std::exp(-t / tau) * state;
    }
}

// The last 4 ms fade to nothing, so no sound ends on a step.
void FadeOut(Wave& w)
{
    const std::size_t fade = std::min(w.size(), static_cast<std::size_t>(kSampleRate / 250));
    for (std::size_t k = 0; k < fade; ++k) {
        const double g = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(k) / fade);
        w[w.size() - 1 - k] *= g;
    }
}

// A soft pop: a low body that drops in pitch as the peg seats, with a breath of air at the start.
Wave PegIn()
{
    Wave w = Silence(0.110);
    AddRing(w, 0.0, 0.50, 760.0, 230.0, 0.012, 0.024);
    AddNoise(w, 0.0, 0.10, 0.004, 0.6, 0x1F2E3D4C);
    return w;
}

// Lighter and shorter than the pop: a small high ring and a scrape.
Wave PegOut()
{
    Wave w = Silence(0.050);
    AddRing(w, 0.0, 0.30, 1900.0, 1900.0, 0.0, 0.006);
    AddNoise(w, 0.0, 0.14, 0.003, 0.3, 0x5A17C0DE);
    return w;
}

// One quiet tick per cell of a drag: a tiny, bright, very short ring.
Wave Tick()
{
    Wave w = Silence(0.022);
    AddRing(w, 0.0, 0.20, 3300.0, 3300.0, 0.0, 0.0025);
    AddNoise(w, 0.0, 0.05, 0.0015, 0.2, 0x0BADF00D);
    return w;
}

// A wall switch: the snap of the rocker and the thump of it landing. Going out, the thump is lower and
// comes after the snap; coming back on, a lighter thump comes first and a brighter snap after it.
Wave Switch(bool on)
{
    Wave w = Silence(0.150);
    const double snap = on ? 0.030 : 0.0;
    const double thump = on ? 0.0 : 0.022;
    AddNoise(w, snap, 0.34, 0.0025, 0.25, on ? 0x600DCAFEu : 0x0DDBA11Eu);
    AddRing(w, snap, 0.22, on ? 3000.0 : 2200.0, on ? 3000.0 : 2200.0, 0.0, 0.004);
    AddRing(w, thump, on ? 0.30 : 0.42, on ? 170.0 : 125.0, on ? 150.0 : 95.0, 0.015, 0.022);
    return w;
}

QByteArray Wav(Wave w)
{
    FadeOut(w);
    const auto dataBytes = static_cast<quint32>(w.size() * 2);
    QByteArray out(kWavHeaderSize + static_cast<qsizetype>(dataBytes), '\0');
    char* p = out.data();
    const auto put32 = [&p](quint32 v) {
        qToLittleEndian(v, p);
        p += 4;
    };
    const auto put16 = [&p](quint16 v) {
        qToLittleEndian(v, p);
        p += 2;
    };
    const auto tag = [&p](const char* fourcc) {
        std::copy(fourcc, fourcc + 4, p);
        p += 4;
    };
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(kSampleRate);
    put32(kSampleRate * 2); // bytes per second
    put16(2); // bytes per frame
    put16(16); // bits per sample
    tag("data");
    put32(dataBytes);
    for (double v : w) {
        const long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        put16(static_cast<quint16>(static_cast<std::int16_t>(s)));
    }
    return out;
}

} // namespace

std::vector<SoundFile> AllSounds()
{
    return {
        { QStringLiteral("sounds/peg_in.wav"), Wav(PegIn()) },
        { QStringLiteral("sounds/peg_out.wav"), Wav(PegOut()) },
        { QStringLiteral("sounds/tick.wav"), Wav(Tick()) },
        { QStringLiteral("sounds/lights_out.wav"), Wav(Switch(false)) },
        { QStringLiteral("sounds/lights_on.wav"), Wav(Switch(true)) },
    };
}

std::vector<std::int16_t> Samples(const QByteArray& wav)
{
    std::vector<std::int16_t> samples;
    for (qsizetype at = kWavHeaderSize; at + 1 < wav.size(); at += 2)
        samples.push_back(qFromLittleEndian<qint16>(wav.constData() + at));
    return samples;
}

} // namespace SoundGen
