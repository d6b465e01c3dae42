// The stream the sound device pulls from: each sound has one voice, started from its beginning again when
// it is asked for while still playing, and the voices that play are added up. Between sounds it gives
// silence, so the device's stream never runs dry: a stream that ran dry would be stopped and lose the
// part of the next sound still queued in the sound server, and one that has to be opened anew before each
// sound starts late.
#pragma once

#include "SoundBoard.h"

#include <QIODevice>

#include <array>
#include <cstdint>
#include <vector>

class CVoiceMixer : public QIODevice {
public:
    CVoiceMixer(); // open for reading, every voice silent

    // The sound's 16-bit mono samples, at the rate the stream runs at.
    void SetSamples(ESound sound, std::vector<std::int16_t> samples);
    void Start(ESound sound); // from its first sample, whether it was playing or not
    bool IsPlaying() const; // any voice not yet at its end

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override; // whole samples, mixed; silence when none play
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    struct SVoice {
        std::vector<std::int16_t> samples;
        std::size_t next = 0; // == samples.size(): silent
    };
    std::array<SVoice, kSoundCount> m_voices;
};
