// The program's sounds on the machine's sound device, through Qt Multimedia's audio output. They live on a
// thread of their own, so nothing the sound system does, or fails to do, holds up the window: a machine
// without a device, or whose sound server hangs, plays nothing and says nothing.
#pragma once

#include "SoundBoard.h"

#include <QThread>
#include <QTimer>

#include <chrono>
#include <optional>

// Keeps a fast drag from turning its ticks into a buzz: a tick that would start too soon after the last
// one is dropped. Other sounds always pass.
class CSoundPacer {
public:
    using TClock = std::chrono::steady_clock;
    // Longer than the tick itself, so ticks never overlap or cut each other off.
    static constexpr std::chrono::milliseconds kTickGap { 45 };
    bool Admit(ESound sound, TClock::time_point now);

private:
    std::optional<TClock::time_point> m_lastTick;
};

class CSoundEffects : public ISoundBoard {
public:
    CSoundEffects();
    ~CSoundEffects() override; // a sound still playing is cut short

    // Reads the sounds from the resources and finds the device, on the sound thread; a Play before that
    // is done is dropped. Once is enough.
    void Load();
    // Hands the sound to the sound thread and returns; a tick too soon after the last is dropped here.
    void Play(ESound sound) override;

private:
    class CWorker;
    // On the calling thread: handing a tick to the sound thread costs more than the drag step it sounds
    // for, and a fast drag asks for many more ticks than are heard.
    CSoundPacer m_pacer;
    // Shut for the gap after each tick let through: the ticks of a drag's cells in between are dropped
    // without reading the clock at every cell. Once open, the pacer decides as before.
    QTimer m_tickGate;
    bool m_bTickGateShut = false;
    QThread m_thread;
    CWorker* m_pWorker; // lives on m_thread; deleted there when it ends
};
