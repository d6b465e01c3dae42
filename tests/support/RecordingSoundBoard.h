// A sound board that plays nothing and keeps what it was asked to play, in order, for tests of which
// action asks for which sound. Needs the view's library (SoundBoard.h).
#pragma once

#include "SoundBoard.h"

#include <QString>
#include <QStringList>

#include <vector>

class CRecordingSoundBoard : public ISoundBoard {
public:
    void Play(ESound sound) override { m_played.push_back(sound); }

    // "PegIn Tick Tick": one word per sound, readable in a failed comparison.
    QString Played() const
    {
        static const char* const kNames[] = { "PegIn", "PegOut", "Tick", "LightsOut", "LightsOn" };
        QStringList words;
        for (ESound s : m_played)
            words << QLatin1String(kNames[static_cast<int>(s)]);
        return words.join(QLatin1Char(' '));
    }
    void Clear() { m_played.clear(); }

    std::vector<ESound> m_played;
};
