// Per-user desktop registration: compare first, write only what differs, so an unchanged start stays cheap.
#include "Registration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr std::array kIconSizes { 16, 32, 48, 64, 128, 256 };
constexpr char kGlob[] = "*.glim";

// A file under $XDG_DATA_HOME and the resource its bytes come from.
struct SRegisteredFile {
    QString relativePath;
    QString resource;
};

QString DataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString AppId()
{
    return QString::fromLatin1(kGlimmerixAppId);
}

QString MimePackagePath()
{
    return QStringLiteral("mime/packages/%1.xml").arg(AppId());
}

QString DesktopEntryPath()
{
    return QStringLiteral("applications/%1.desktop").arg(AppId());
}

std::vector<SRegisteredFile> IconFiles()
{
    std::vector<SRegisteredFile> icons;
    for (int size : kIconSizes) {
        const QString dir = QStringLiteral("icons/hicolor/%1x%1/").arg(size);
        icons.push_back({ dir + QStringLiteral("apps/%1.png").arg(AppId()),
            QStringLiteral(":/icons/%1/glimmerix.png").arg(size) });
        icons.push_back({ dir + QStringLiteral("mimetypes/application-x-glimmerix.png"),
            QStringLiteral(":/icons/%1/application-x-glimmerix.png").arg(size) });
    }
    return icons;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// False when the file already holds these bytes (left untouched, its time stamp too) or cannot be written.
bool WriteIfDifferent(const QString& path, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false; // a resource that failed to load: an empty package or entry would break the databases
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() && existing.readAll() == bytes)
        return false;
    existing.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false; // QSaveFile discards its temporary file: the old one stays whole
    return file.commit();
}

// One Exec argument, quoted per the desktop-entry rules when it holds a reserved character; "%" is doubled in
// or out of quotes because launchers expand field codes in every argument.
QString ExecArgument(const QString& arg)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    const bool quote
        = arg.isEmpty() || std::any_of(arg.begin(), arg.end(), [](QChar c) { return reserved.contains(c); });
    QString out;
    for (QChar c : arg) {
        if (c == u'%')
            out += u'%';
        else if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            out += u'\\';
        out += c;
    }
    return quote ? u'"' + out + u'"' : out;
}

// The file-level escapes of a string value, applied over the quoting above.
QString EscapeValue(const QString& value)
{
    QString out;
    for (QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The installed entry runs "glimmerix" from PATH; the per-user one must start the very program that
// registered.
QByteArray DesktopEntry(const QString& programPath)
{
    const QByteArray exec = "Exec=" + EscapeValue(ExecArgument(programPath)).toUtf8() + " %f";
    QList<QByteArray> lines = ReadAll(QStringLiteral(":/desktop/%1.desktop").arg(AppId())).split('\n');
    for (QByteArray& line : lines) {
        if (line.startsWith("Exec="))
            line = exec;
    }
    return lines.join('\n');
}

QByteArray MimePackage(bool withGlob)
{
    QList<QByteArray> lines = ReadAll(QStringLiteral(":/desktop/%1.xml").arg(AppId())).split('\n');
    if (!withGlob)
        lines.removeIf([](const QByteArray& line) { return line.trimmed().startsWith("<glob "); });
    return lines.join('\n');
}

// Whether ".glim" appears in any case. Dots are rare in MIME packages, so jumping between them is quick.
bool MentionsExtension(const char* data, qsizetype size)
{
    const char* const end = data + size;
    for (const char* dot = data;
         (dot = static_cast<const char*>(std::memchr(dot, '.', end - dot))) != nullptr; ++dot) {
        if (end - dot > 4 && qstrnicmp(dot + 1, "glim", 4) == 0)
            return true;
    }
    return false;
}

// Whether a shared-mime-info package gives "*.glim" to a type other than ours.
bool PackageClaimsGlobForOtherType(const QByteArray& package)
{
    QXmlStreamReader xml(package);
    QString type;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"mime-type") {
            type.clear();
        } else if (token == QXmlStreamReader::StartElement && xml.name() == u"mime-type") {
            type = xml.attributes().value(QLatin1String("type")).toString();
        } else if (token == QXmlStreamReader::StartElement && xml.name() == u"glob" && !type.isEmpty()
            && type != QLatin1String(kGlimmerixMimeType)) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const bool caseSensitive = attributes.value(QLatin1String("case-sensitive")) == u"true";
            if (attributes.value(QLatin1String("pattern"))
                    .compare(QLatin1String(kGlob), caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive)
                == 0)
                return true;
        }
    }
    return false;
}

// Whether the file mentions ".glim" in any case, read in pieces through one small buffer: copying a
// megabyte package into fresh memory, or mapping it, costs a new process more in page faults than the scan.
bool FileMentionsExtension(QFile& file)
{
    constexpr qsizetype kOverlap = 4; // ".glim" may straddle two pieces
    std::array<char, 64 * 1024> buffer;
    qsizetype kept = 0;
    for (;;) {
        const qint64 n = file.read(buffer.data() + kept, static_cast<qint64>(buffer.size()) - kept);
        if (n <= 0)
            return false;
        const qsizetype have = kept + static_cast<qsizetype>(n);
        if (MentionsExtension(buffer.data(), have))
            return true;
        kept = std::min(kOverlap, have);
        std::memmove(buffer.data(), buffer.data() + have - kept, static_cast<std::size_t>(kept));
    }
}

bool GlobClaimedByAnotherType()
{
    for (const QString& dataDir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QDir packages(dataDir + QStringLiteral("/mime/packages"));
        // Filtered here rather than by a name filter, which would start a pattern engine at every start.
        for (const QFileInfo& info : packages.entryInfoList(QDir::Files)) {
            if (!info.fileName().endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
                continue;
            // The system's own package is megabytes long and read at every start: parse only a package that
            // mentions the extension at all.
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && FileMentionsExtension(file)
                && PackageClaimsGlobForOtherType(ReadAll(info.filePath())))
                return true;
        }
    }
    return false;
}

// The databases take a second or more to rebuild, so start-up does not wait for them.
void RefreshDatabases(bool mimeChanged, bool desktopChanged)
{
    const auto run = [](const QString& tool, const QString& dir) {
        const QString program = QStandardPaths::findExecutable(tool);
        if (!program.isEmpty())
            QProcess::startDetached(program, { dir });
    };
    const QString home = DataHome();
    if (mimeChanged)
        run(QStringLiteral("update-mime-database"), home + QStringLiteral("/mime"));
    if (desktopChanged)
        run(QStringLiteral("update-desktop-database"), home + QStringLiteral("/applications"));
}

} // namespace

bool RegisterShellFileTypes(const QString& programPath)
{
    if (DataHome().isEmpty())
        return false; // no home folder known: never fall back to paths below the root
    const QString home = DataHome() + u'/';
    const bool mimeChanged
        = WriteIfDifferent(home + MimePackagePath(), MimePackage(!GlobClaimedByAnotherType()));
    const bool desktopChanged = WriteIfDifferent(home + DesktopEntryPath(), DesktopEntry(programPath));
    bool iconChanged = false;
    for (const SRegisteredFile& icon : IconFiles()) {
        if (WriteIfDifferent(home + icon.relativePath, ReadAll(icon.resource)))
            iconChanged = true;
    }
    RefreshDatabases(mimeChanged, desktopChanged);
    return mimeChanged || desktopChanged || iconChanged;
}

void UnregisterShellFileTypes()
{
    if (!DataHome().isEmpty()) {
        const QString home = DataHome() + u'/';
        const bool mimeRemoved = QFile::remove(home + MimePackagePath());
        const bool desktopRemoved = QFile::remove(home + DesktopEntryPath());
        for (const SRegisteredFile& icon : IconFiles())
            QFile::remove(home + icon.relativePath);
        RefreshDatabases(mimeRemoved, desktopRemoved);
    }

    const QString settingsPath = QSettings(QSettings::NativeFormat, QSettings::UserScope,
        QString::fromLatin1(kSettingsOrganization), QString::fromLatin1(kSettingsApplication))
                                     .fileName();
    QFile::remove(settingsPath);
    QDir().rmdir(QFileInfo(settingsPath).absolutePath()); // fails, as it should, while anything else is in it
}

QString UnregisterMessage()
{
    return QCoreApplication::translate(
        "Texts", "System registry entries have been removed and the INI file (if any) was deleted.");
}
