// Adding the voices up, sample by sample, with the sum held inside the 16-bit range.
#include "VoiceMixer.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
// Enough for a device to pull at once without its stream running dry; the mixer has no end.
constexpr qint64 kAlwaysAvailable = 1 << 20;
} // namespace

CVoiceMixer::CVoiceMixer()
{
    // Unbuffered: a buffering device reads ahead and would hand a restarted voice out late, or twice.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void CVoiceMixer::SetSamples(ESound sound, std::vector<std::int16_t> samples)
{
    SVoice& voice = m_voices[static_cast<std::size_t>(sound)];
    voice.samples = std::move(samples);
    voice.next = voice.samples.size();
}

void CVoiceMixer::Start(ESound sound)
{
    m_voices[static_cast<std::size_t>(sound)].next = 0;
    emit readyRead(); // a reader that stopped at a dry spell reads again
}

bool CVoiceMixer::IsPlaying() const
{
    return std::ranges::any_of(m_voices, [](const SVoice& v) { return v.next < v.samples.size(); });
}

qint64 CVoiceMixer::bytesAvailable() const
{
    return kAlwaysAvailable + QIODevice::bytesAvailable();
}

qint64 CVoiceMixer::readData(char* data, qint64 maxSize)
{
    const auto count = static_cast<std::size_t>(maxSize / 2);
    std::vector<std::int32_t> sum(count, 0);
    for (SVoice& voice : m_voices) {
        const std::size_t n = std::min(count, voice.samples.size() - voice.next);
        for (std::size_t i = 0; i < n; ++i)
            sum[i] += voice.samples[voice.next + i];
        voice.next += n;
    }
    constexpr std::int32_t lo = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t hi = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < count; ++i) {
        const auto s = static_cast<std::int16_t>(std::clamp(sum[i], lo, hi));
        std::memcpy(data + 2 * i, &s, 2); // the stream's samples are in the machine's own byte order
    }
    return static_cast<qint64>(count * 2);
}

qint64 CVoiceMixer::writeData(const char*, qint64)
{
    return -1;
}
