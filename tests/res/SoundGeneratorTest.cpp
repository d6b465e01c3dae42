// tests/res/SoundGeneratorTest.cpp — a generator change without `make art` ships sounds no source describes;
// a sound that clips, ends on a step or outshouts the pop is a harsh noise in a child's ears.
#include "Sounds.h"

#include <QFile>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

double Rms(const std::vector<std::int16_t>& samples)
{
    double sum = 0.0;
    for (std::int16_t s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / double(samples.size())) / 32768.0;
}

int Peak(const std::vector<std::int16_t>& samples)
{
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

const SoundGen::SoundFile& Named(const std::vector<SoundGen::SoundFile>& all, const char* name)
{
    const auto it = std::find_if(
        all.begin(), all.end(), [name](const SoundGen::SoundFile& f) { return f.path.endsWith(name); });
    if (it == all.end())
        qFatal("no sound %s", name);
    return *it;
}

} // namespace

class SoundGeneratorTest : public QObject {
    Q_OBJECT
private slots:
    void committedSoundsMatchTheGenerator();
    void everySoundIsShortCleanAndUnclipped_data();
    void everySoundIsShortCleanAndUnclipped();
    void theTickIsQuieterThanTheClickAndTheClickThanThePop();
};

void SoundGeneratorTest::committedSoundsMatchTheGenerator()
{
    int compared = 0;
    for (const SoundGen::SoundFile& made : SoundGen::AllSounds()) {
        QFile file(":/" + made.path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(made.path + " is not embedded"));
        const QByteArray committed = file.readAll();
        QCOMPARE(committed.left(SoundGen::kWavHeaderSize), made.wav.left(SoundGen::kWavHeaderSize));
        QCOMPARE(committed.size(), made.wav.size());
        // One step of a sample either way: another release of the maths library may round a sine
        // differently, which no ear can tell; anything more is a changed sound.
        const std::vector<std::int16_t> a = SoundGen::Samples(committed), b = SoundGen::Samples(made.wav);
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::abs(int(a[i]) - int(b[i])) > 1)
                QFAIL(qPrintable(QStringLiteral("%1 differs from the generator at sample %2: run `make art`")
                                     .arg(made.path)
                                     .arg(i)));
        }
        ++compared;
    }
    QCOMPARE(compared, 5);
}

void SoundGeneratorTest::everySoundIsShortCleanAndUnclipped_data()
{
    QTest::addColumn<int>("index");
    const std::vector<SoundGen::SoundFile> all = SoundGen::AllSounds();
    for (int i = 0; i < int(all.size()); ++i)
        QTest::newRow(qPrintable(all[std::size_t(i)].path)) << i;
}

void SoundGeneratorTest::everySoundIsShortCleanAndUnclipped()
{
    QFETCH(int, index);
    const QByteArray wav = SoundGen::AllSounds()[std::size_t(index)].wav;
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    const std::vector<std::int16_t> samples = SoundGen::Samples(wav);
    const double seconds = double(samples.size()) / SoundGen::kSampleRate;
    // Short enough that the next click's sound never waits behind it, long enough to be heard.
    QVERIFY2(seconds >= 0.015 && seconds <= 0.2, qPrintable(QString::number(seconds)));
    const int peak = Peak(samples);
    QVERIFY2(peak > 3000, "too faint to hear");
    QVERIFY2(peak < 30000, "at the edge of clipping");
    // Starting and ending at rest: a step at either end is a click of its own.
    QVERIFY(std::abs(int(samples.front())) < 200);
    QVERIFY(std::abs(int(samples.back())) < 50);
}

void SoundGeneratorTest::theTickIsQuieterThanTheClickAndTheClickThanThePop()
{
    const std::vector<SoundGen::SoundFile> all = SoundGen::AllSounds();
    const double pop = Rms(SoundGen::Samples(Named(all, "peg_in.wav").wav));
    const double click = Rms(SoundGen::Samples(Named(all, "peg_out.wav").wav));
    const double tick = Rms(SoundGen::Samples(Named(all, "tick.wav").wav));
    QVERIFY2(tick * 1.5 < click, qPrintable(QStringLiteral("tick %1, click %2").arg(tick).arg(click)));
    QVERIFY2(click * 1.5 < pop, qPrintable(QStringLiteral("click %1, pop %2").arg(click).arg(pop)));
}

QTEST_MAIN(SoundGeneratorTest)
#include "SoundGeneratorTest.moc"
