// Built into the sound module alone (glimmerix-sound), never into the program.
#include "SoundModule.h"

#include "SoundEffects.h"

extern "C" void GlimmerixMakeSoundBoard(std::unique_ptr<ISoundBoard>* board)
{
    auto effects = std::make_unique<CSoundEffects>();
    effects->Load();
    *board = std::move(effects);
}
