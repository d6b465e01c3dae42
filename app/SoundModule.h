// The sounds as a module of their own: the multimedia libraries, the sound server's client and its codecs
// are many libraries to map and relocate, and the first frame needs none of them. The program loads the
// module once its window is up (CSounds::Load), and never where no sound is wanted (exports, thumbnails).
#pragma once

#include "SoundBoard.h"

#include <memory>

// The module's one entry, looked up by this name: makes the board for the machine's sound device and has
// it find the device and read the sounds, on its own thread.
extern "C" void GlimmerixMakeSoundBoard(std::unique_ptr<ISoundBoard>* board);
inline constexpr char kSoundModuleEntry[] = "GlimmerixMakeSoundBoard";
using TMakeSoundBoard = void (*)(std::unique_ptr<ISoundBoard>*);

// The module's board, or nullptr (and one warning) when the module cannot be found or loaded: the program
// goes on in silence.
std::unique_ptr<ISoundBoard> LoadSoundModule();
