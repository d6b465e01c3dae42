// A scratch home for tests that build the application: its settings, desktop registration and recovery
// files land in a temporary folder, never in the user's, and no desktop database tool is found to run.
#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

class CTestHome {
public:
    // Call before the QApplication: Qt reads these folders once per process.
    CTestHome()
    {
        const QProcessEnvironment env = Environment();
        for (const char* name : { "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                 "XDG_STATE_HOME", "PATH" })
            qputenv(name, env.value(QLatin1String(name)).toLocal8Bit());
    }
    QString ConfigHome() const { return m_dir.filePath(QStringLiteral("config")); }
    QString DataHome() const { return m_dir.filePath(QStringLiteral("data")); }
    QString StateHome() const { return m_dir.filePath(QStringLiteral("state")); }
    // For a child process: the same folders, on the offscreen platform.
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigHome());
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_dir.filePath(QStringLiteral("no-system-config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), DataHome());
        env.insert(QStringLiteral("XDG_DATA_DIRS"), m_dir.filePath(QStringLiteral("no-system-data")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), StateHome());
        env.insert(QStringLiteral("PATH"), m_dir.filePath(QStringLiteral("no-tools")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("GLIMMERIX_EXIT_AFTER_FIRST_PAINT"));
        return env;
    }
    QString SettingsFile() const
    {
        return ConfigHome() + QStringLiteral("/Local AppWizard-Generated Applications/Glimmerix.conf");
    }

private:
    QTemporaryDir m_dir;
};
