// The switch, the system file's key and the user's choice in front of the sound device.
#include "Sounds.h"

#include "Classroom.h"
#include "ModulePath.h"
#include "SoundModule.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QSettings>
#include <QtDebug>

#include <algorithm>

CSounds::CSounds(bool allowed, ISoundBoard* out, bool on)
    : m_bAllowed(allowed)
    , m_bOn(on)
    , m_pOut(out)
{
}

CSounds::~CSounds() = default;

void CSounds::Load()
{
    // Not even opened when turned off for the run: the device stays free and nothing can be heard.
    if (!m_bAllowed || m_pOut)
        return;
    m_pDevice = LoadSoundModule();
    m_pOut = m_pDevice.get();
}

void CSounds::Play(ESound sound)
{
    if (m_bAllowed && m_bOn && m_pOut)
        m_pOut->Play(sound);
}

bool TakeSoundsAllowed(std::vector<std::string>& args)
{
    const auto removed = std::erase(args, std::string("--no-sound"));
    bool fileAllows = true;
    if (const QString file = ClassroomSystemFile(); !file.isEmpty())
        fileAllows
            = QSettings(file, QSettings::IniFormat).value(QStringLiteral("Classroom/Sounds"), true).toBool();
    return removed == 0 && fileAllows;
}

void AddSoundOptions(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption(QStringLiteral("no-sound"),
        QCoreApplication::translate("CommandLine", "No sounds, whatever View > Sounds says.")));
}

std::unique_ptr<ISoundBoard> LoadSoundModule()
{
    // Never unloaded: the board's thread and its objects run the module's code until the program ends.
    QLibrary module(
        ModulePath(QStringLiteral(GLIMMERIX_BUILD_TREE), QStringLiteral(GLIMMERIX_SOUND_MODULE_IN_BUILD_TREE),
            QStringLiteral(GLIMMERIX_SOUND_MODULE_FROM_BINDIR)));
    const auto make = reinterpret_cast<TMakeSoundBoard>(module.resolve(kSoundModuleEntry));
    if (!make) {
        qWarning().noquote() << "Glimmerix: no sounds:" << module.errorString();
        return nullptr;
    }
    std::unique_ptr<ISoundBoard> board;
    make(&board);
    return board;
}
