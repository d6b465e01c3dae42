// The program's sounds as the user and the teacher set them: on by default, View > Sounds kept in the
// user's settings, and off for the whole run with Sounds=false in the classroom's system file or with
// --no-sound, whatever the user chose.
#pragma once

#include "SoundBoard.h"

#include <memory>
#include <string>
#include <vector>

class QCommandLineParser;

// Where View > Sounds is kept in the user's settings.
inline constexpr char kSoundsSettingsKey[] = "Settings/Sounds";

class CSounds : public ISoundBoard {
public:
    // allowed: false turns the sounds off for the run. out: where the sounds go (not owned); nullptr:
    // the machine's sound device, opened by Load. on: the user's choice.
    CSounds(bool allowed, ISoundBoard* out, bool on);
    ~CSounds() override;

    // Opens the device, when the sounds are allowed and no other board was given. Off the way to the
    // first frame: the window must not wait for the sound system.
    void Load();
    void Play(ESound sound) override; // passed on while allowed and on

    bool IsAllowed() const { return m_bAllowed; }
    bool IsOn() const { return m_bOn; }
    void SetOn(bool on) { m_bOn = on; }

private:
    bool m_bAllowed;
    bool m_bOn;
    ISoundBoard* m_pOut;
    std::unique_ptr<ISoundBoard> m_pDevice; // the sound module's, once loaded
};

// Takes --no-sound out of args, so the rest of the command line never sees it, and reads Sounds in the
// system file's [Classroom] group. False when either turns the sounds off.
bool TakeSoundsAllowed(std::vector<std::string>& args);

// The switch in --help.
void AddSoundOptions(QCommandLineParser& parser);
