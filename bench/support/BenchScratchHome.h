// What every benchmark that opens the program's windows does first: Qt's offscreen platform unless the
// caller chose one (the frames are drawn into memory either way), and a scratch home for the settings, the
// desktop registration and the classroom's system file, so that nothing reaches the user's home or the
// machine's /etc, and no desktop database tool on the PATH runs beside the timed work. Made before the
// QApplication, kept until the end of main.
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

class CBenchScratchHome {
public:
    CBenchScratchHome()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        for (const char* name : { "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                 "XDG_STATE_HOME", "PATH" })
            qputenv(name, QFile::encodeName(m_home.filePath(QString::fromLatin1(name))));
    }

private:
    QTemporaryDir m_home;
};
