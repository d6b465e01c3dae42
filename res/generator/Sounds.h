// The program's sounds, synthesised here and written as small WAV files: no recording goes into them.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace SoundGen {

inline constexpr int kSampleRate = 48000; // what sound servers run at: nothing to resample on the way
inline constexpr int kWavHeaderSize = 44;

// One committed file: its path below the resource folder and its bytes (16-bit mono PCM WAV).
struct SoundFile {
    QString path;
    QByteArray wav;
};

// Every file the generator writes, in a stable order: the peg's pop, the red X's click, the drag's tick,
// the switch as the lights go out and as they come back.
std::vector<SoundFile> AllSounds();

// The samples of a WAV written by AllSounds (the 44-byte header skipped).
std::vector<std::int16_t> Samples(const QByteArray& wav);

} // namespace SoundGen
