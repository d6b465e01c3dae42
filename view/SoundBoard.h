// The sounds the board asks for as the child plays. The view only asks; the application decides whether
// and how they are heard, and a test records what was asked.
#pragma once

#include <cstdint>

enum class ESound : std::int32_t {
    PegIn, // a click or a key put a peg in (or recoloured one)
    PegOut, // a click or a key with the red X pulled one out
    Tick, // a drag changed one more cell
    LightsOut, // the lights-on show starts
    LightsOn, // the show ends: the room's lights come back
};
inline constexpr int kSoundCount = 5;

class ISoundBoard {
public:
    virtual ~ISoundBoard() = default;
    // Must return at once: it is called on the way from a click to the repaint.
    virtual void Play(ESound sound) = 0;
};

// Sends sound to the board set last; with none set, nothing happens.
void PlaySound(ESound sound);
// nullptr: silence. The caller keeps the board alive while it is set. Returns the board set before.
ISoundBoard* SetSoundBoard(ISoundBoard* board);
ISoundBoard* GetSoundBoard();
