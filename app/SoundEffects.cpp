// One output stream for all the sounds, fed by the mixer: opened at the first sound, kept running (on
// silence) while the child plays, closed after a pause, and replaced when it ran dry. Qt's own sound
// effects open a stream per sound, and on PulseAudio a sound shorter than the server's prebuffer was lost
// nearly whole as its stream closed.
#include "SoundEffects.h"

#include "CoarseClock.h"
#include "VoiceMixer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>

#include <array>
#include <memory>

namespace {

// The committed files, in ESound order: 16-bit mono PCM, all at one rate, as the generator writes them.
constexpr std::array<const char*, kSoundCount> kSources { ":/sounds/peg_in.wav", ":/sounds/peg_out.wav",
    ":/sounds/tick.wav", ":/sounds/lights_out.wav", ":/sounds/lights_on.wav" };
constexpr qsizetype kHeaderSize = 44;
// How far ahead of the device the stream is filled: the delay from a click to its sound, and the margin a
// busy machine has before the sound stutters.
constexpr std::chrono::microseconds kAhead { 60000 };
// Silence kept flowing after the last sound, so a drawing child's next sound finds the stream open.
constexpr std::chrono::milliseconds kKeepOpen { 3000 };

struct SWav {
    int rate = 0;
    std::vector<std::int16_t> samples;
};

// Our own files only: anything but the generator's plain layout is refused, not guessed at.
std::optional<SWav> ReadWav(const char* path)
{
    QFile file { QString::fromLatin1(path) };
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < kHeaderSize || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WAVEfmt "
        || bytes.mid(36, 4) != "data" || qFromLittleEndian<quint16>(bytes.constData() + 22) != 1
        || qFromLittleEndian<quint16>(bytes.constData() + 34) != 16)
        return std::nullopt;
    SWav wav;
    wav.rate = static_cast<int>(qFromLittleEndian<quint32>(bytes.constData() + 24));
    for (qsizetype at = kHeaderSize; at + 1 < bytes.size(); at += 2)
        wav.samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + at));
    return wav;
}

} // namespace

bool CSoundPacer::Admit(ESound sound, TClock::time_point now)
{
    if (sound != ESound::Tick)
        return true;
    if (m_lastTick && now - *m_lastTick < kTickGap)
        return false;
    m_lastTick = now;
    return true;
}

class CSoundEffects::CWorker : public QObject {
public:
    CWorker()
    {
        m_closeTimer.setSingleShot(true);
        m_closeTimer.setInterval(kKeepOpen);
        QObject::connect(&m_closeTimer, &QTimer::timeout, this, [this] {
            if (m_mixer.IsPlaying())
                m_closeTimer.start();
            else
                m_sink.reset(); // only silence is lost
        });
    }

    void Load()
    {
        if (m_loaded)
            return;
        m_loaded = true;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return; // no device: the sounds stay silent for the run
        int rate = 0;
        for (std::size_t i = 0; i < kSources.size(); ++i) {
            std::optional<SWav> wav = ReadWav(kSources[i]);
            if (!wav || (rate != 0 && wav->rate != rate))
                return;
            rate = wav->rate;
            m_mixer.SetSamples(static_cast<ESound>(i), std::move(wav->samples));
        }
        m_format.setSampleRate(rate);
        m_format.setChannelCount(1);
        m_format.setSampleFormat(QAudioFormat::Int16);
        m_device = device;
    }

    void Play(ESound sound)
    {
        if (m_device.isNull())
            return;
        m_mixer.Start(sound);
        // Closed after a pause, or run dry on a busy machine, when it stands idle and is fed no more: a
        // new one. Started again, the old one would stay silent.
        if (!m_sink || m_sink->state() != QAudio::ActiveState) {
            m_sink = std::make_unique<QAudioSink>(m_device, m_format);
            m_sink->setBufferSize(m_format.bytesForDuration(kAhead.count()));
            m_sink->start(&m_mixer);
        }
        m_closeTimer.start();
    }

private:
    bool m_loaded = false;
    CVoiceMixer m_mixer;
    QAudioDevice m_device; // null: no device, or the sounds could not be read
    QAudioFormat m_format;
    std::unique_ptr<QAudioSink> m_sink; // null while closed
    QTimer m_closeTimer { this };
};

CSoundEffects::CSoundEffects()
    : m_pWorker(new CWorker) // deleted on its own thread as that ends, below
{
    m_tickGate.setSingleShot(true);
    m_tickGate.setTimerType(Qt::PreciseTimer); // a coarse timer could open the gate early
    m_tickGate.setInterval(CSoundPacer::kTickGap);
    QObject::connect(&m_tickGate, &QTimer::timeout, &m_tickGate, [this] { m_bTickGateShut = false; });
    m_thread.setObjectName(QStringLiteral("sounds"));
    m_pWorker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_pWorker, &QObject::deleteLater);
    m_thread.start();
}

CSoundEffects::~CSoundEffects()
{
    m_thread.quit();
    m_thread.wait();
}

void CSoundEffects::Load()
{
    QMetaObject::invokeMethod(
        m_pWorker, [w = m_pWorker] { w->Load(); }, Qt::QueuedConnection);
}

void CSoundEffects::Play(ESound sound)
{
    if (sound == ESound::Tick && m_bTickGateShut)
        return;
    // The coarse clock's few milliseconds are nothing beside the gap.
    if (!m_pacer.Admit(sound, CoarseNow()))
        return;
    if (sound == ESound::Tick) {
        m_bTickGateShut = true;
        m_tickGate.start();
    }
    QMetaObject::invokeMethod(
        m_pWorker, [w = m_pWorker, sound] { w->Play(sound); }, Qt::QueuedConnection);
}
