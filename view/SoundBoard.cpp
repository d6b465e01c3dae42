// The one board the view's sounds go to.
#include "SoundBoard.h"

#include <utility>

namespace {
ISoundBoard* g_pSoundBoard = nullptr;
} // namespace

void PlaySound(ESound sound)
{
    if (g_pSoundBoard)
        g_pSoundBoard->Play(sound);
}

ISoundBoard* SetSoundBoard(ISoundBoard* board)
{
    return std::exchange(g_pSoundBoard, board);
}

ISoundBoard* GetSoundBoard()
{
    return g_pSoundBoard;
}
