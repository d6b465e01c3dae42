// One effect per sound, each loaded once: playing one again restarts it, so a sound never plays over
// itself and no more than one voice per sound is ever heard.
#include "SoundEffects.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

namespace {

// The committed files, in ESound order.
constexpr std::array<const char*, kSoundCount> kSources { "qrc:/sounds/peg_in.wav", "qrc:/sounds/peg_out.wav",
    "qrc:/sounds/tick.wav", "qrc:/sounds/lights_out.wav", "qrc:/sounds/lights_on.wav" };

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
    void Load()
    {
        if (m_loaded)
            return;
        m_loaded = true;
        // No device, no effects: each would only complain that it has nowhere to play.
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        for (std::size_t i = 0; i < m_effects.size(); ++i) {
            m_effects[i] = std::make_unique<QSoundEffect>();
            m_effects[i]->setSource(QUrl(QLatin1String(kSources[i])));
        }
    }

    void Play(ESound sound)
    {
        QSoundEffect* effect = m_effects[static_cast<std::size_t>(sound)].get();
        // Not ready: still loading, or no device to play on. Either way the child hears nothing, and
        // nothing is queued to burst out later.
        if (!effect || effect->status() != QSoundEffect::Ready)
            return;
        if (m_pacer.Admit(sound, CSoundPacer::TClock::now()))
            effect->play();
    }

private:
    bool m_loaded = false;
    std::array<std::unique_ptr<QSoundEffect>, kSoundCount> m_effects; // all null without a device
    CSoundPacer m_pacer;
};

CSoundEffects::CSoundEffects()
    : m_pWorker(new CWorker) // owned by the thread's end, below
{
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
    QMetaObject::invokeMethod(
        m_pWorker, [w = m_pWorker, sound] { w->Play(sound); }, Qt::QueuedConnection);
}
