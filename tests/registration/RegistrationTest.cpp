// A registration that rewrites unchanged files wakes every desktop cache at each start; one that takes
// "*.glim" from another type breaks the user's files; one that leaves files behind survives its removal.
#include "Registration.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

namespace {

const QString kProgram = QStringLiteral("/opt/glimmerix/bin/glimmerix");
// Stamped on every registered file so that any rewrite shows as a different modification time; UTC
// keeps the comparison free of the local zone.
const QDateTime kLongAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

// Relative to the data home, like every path below; Home() makes it absolute.
QString MimePackagePath()
{
    return QStringLiteral("mime/packages/org.glimmerix.glimmerix.xml");
}
QString DesktopEntryPath()
{
    return QStringLiteral("applications/org.glimmerix.glimmerix.desktop");
}

// Each registered icon with the embedded art it must be a copy of.
QList<QPair<QString, QString>> Icons()
{
    QList<QPair<QString, QString>> icons;
    // Six sizes times two icons gives twelve pairs: a target under the data home and the resource
    // it must equal byte for byte.
    for (int size : { 16, 32, 48, 64, 128, 256 }) {
        // The same argument fills both placeholders, so 48 gives "icons/hicolor/48x48/".
        const QString dir = QStringLiteral("icons/hicolor/%1x%1/").arg(size);
        icons.append({ dir + QStringLiteral("apps/org.glimmerix.glimmerix.png"),
            QStringLiteral(":/icons/%1/glimmerix.png").arg(size) });
        icons.append({ dir + QStringLiteral("mimetypes/application-x-glimmerix.png"),
            QStringLiteral(":/icons/%1/application-x-glimmerix.png").arg(size) });
    }
    return icons;
}

// Fourteen paths: the package, the entry and the twelve icons, in that order.
QStringList RegisteredFiles()
{
    QStringList files { MimePackagePath(), DesktopEntryPath() };
    for (const auto& icon : Icons())
        files.append(icon.first);
    return files;
}

// A missing or unreadable file reads as an empty array, so a comparison against expected contents
// fails instead of stopping the test.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // Parent folders are made first because rivals and neighbours go into folders the registration
    // may not have created.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Returns the whole first "Exec=" line, key included, or an empty array when there is none.
QByteArray ExecLine(const QByteArray& entry)
{
    for (const QByteArray& line : entry.split('\n')) {
        if (line.startsWith("Exec="))
            return line;
    }
    return {};
}

// globAttributes is pasted into the glob element verbatim, so rows can vary the quote style, the
// case and the case-sensitive attribute.
QByteArray ClaimingPackage(const QByteArray& type, const QByteArray& globAttributes)
{
    return "<?xml version=\"1.0\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\""
        + type + "\">\n    <comment>Someone else</comment>\n    <glob " + globAttributes
        + "/>\n  </mime-type>\n</mime-info>\n";
}

// The package's type, comment, icon and globs as "element=value" lines; fails on malformed XML.
QStringList PackageFacts(const QByteArray& package)
{
    QStringList facts;
    QXmlStreamReader xml(package);
    // The loop ends at the end of the document or on the first read error; facts gathered before
    // the error are kept.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"mime-type")
            facts << QStringLiteral("type=") + xml.attributes().value(QLatin1String("type")).toString();
        else if (xml.name() == u"glob")
            facts << QStringLiteral("glob=") + xml.attributes().value(QLatin1String("pattern")).toString();
        else if (xml.name() == u"icon")
            facts << QStringLiteral("icon=") + xml.attributes().value(QLatin1String("name")).toString();
        else if (xml.name() == u"comment")
            facts << QStringLiteral("comment=") + xml.readElementText();
    }
    // The error becomes a fact of its own, so a QCOMPARE against the expected list prints it
    // instead of a silently short list.
    if (xml.hasError())
        facts << QStringLiteral("error=") + xml.errorString();
    return facts;
}

} // namespace

// QtTest runs init() before each private slot, so every test starts with empty data folders but
// shares the settings home and PATH.
class RegistrationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void writesEveryFileOnFirstStart();
    void rewritesOnlyWhatDiffers();
    void quotesTheProgramPath_data();
    void quotesTheProgramPath();
    void leavesTheGlobToAnotherType_data();
    void leavesTheGlobToAnotherType();
    void unregisterRemovesExactlyItsFiles_data();
    void unregisterRemovesExactlyItsFiles();
    void refreshesDatabasesOnlyForWhatChanged();

private:
    // Goes through m_dataHome, so the same relative path names a different folder in each test
    // function.
    QString Home(const QString& relative) const { return m_dataHome->filePath(relative); }
    QString SettingsPath() const;

    // Lives for the whole run and holds the config home and the scratch bin folder.
    QTemporaryDir m_root;
    // Replaced by init() for each test function; the old folder is deleted when the pointer lets
    // go of it.
    std::unique_ptr<QTemporaryDir> m_dataHome;
    std::unique_ptr<QTemporaryDir> m_dataDirs;
    // Empty when the validator is not installed, and quotesTheProgramPath then skips validation.
    QString m_desktopFileValidate;
};

void RegistrationTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    // QSettings fixes its folder at first use, so the settings home is set once, before anything reads it.
    qputenv("XDG_CONFIG_HOME", m_root.filePath(QStringLiteral("config")).toUtf8());
    // Looked up before PATH is narrowed below, since afterwards only the scratch bin folder would
    // be searched.
    m_desktopFileValidate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // No real database tool may run on the temporary folders; one test puts recording stand-ins here.
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("bin"))));
    qputenv("PATH", m_root.filePath(QStringLiteral("bin")).toUtf8());
    // The registration copies these resources, so a missing one is reported here rather than as a
    // puzzling mismatch later.
    QVERIFY2(QFile::exists(QStringLiteral(":/desktop/org.glimmerix.glimmerix.desktop")),
        "desktop entry not embedded");
    for (const auto& icon : Icons())
        QVERIFY2(QFile::exists(icon.second), qPrintable(icon.second + QStringLiteral(" not embedded")));
}

void RegistrationTest::init()
{
    m_dataHome = std::make_unique<QTemporaryDir>();
    m_dataDirs = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dataHome->isValid() && m_dataDirs->isValid());
    // XDG_DATA_DIRS points at an empty folder, so system-wide packages cannot claim "*.glim"
    // unless a test puts a rival there.
    qputenv("XDG_DATA_HOME", m_dataHome->path().toUtf8());
    qputenv("XDG_DATA_DIRS", m_dataDirs->path().toUtf8());
}

QString RegistrationTest::SettingsPath() const
{
    // Builds the same QSettings object the program uses only to learn its native file name under
    // the config home.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
        QString::fromLatin1(kSettingsOrganization), QString::fromLatin1(kSettingsApplication))
        .fileName();
}

void RegistrationTest::writesEveryFileOnFirstStart()
{
    QVERIFY(RegisterShellFileTypes(kProgram));

    // Facts come in document order, so the type, comment, icon and glob must appear in exactly
    // this sequence.
    QCOMPARE(PackageFacts(ReadAll(Home(MimePackagePath()))),
        QStringList({ "type=application/x-glimmerix", "comment=Glimmerix Document",
            "icon=application-x-glimmerix", "glob=*.glim" }));
    // Lines are matched whole, but their order and any extra lines are left free.
    const QList<QByteArray> entry = ReadAll(Home(DesktopEntryPath())).split('\n');
    for (const char* line : { "[Desktop Entry]", "Type=Application", "Name=Glimmerix",
             "Exec=/opt/glimmerix/bin/glimmerix %f", "Icon=org.glimmerix.glimmerix",
             "MimeType=application/x-glimmerix;", "Categories=Graphics;Education;" })
        QVERIFY2(entry.contains(line), line);
    for (const auto& icon : Icons())
        QVERIFY2(ReadAll(Home(icon.first)) == ReadAll(icon.second), qPrintable(icon.first));
}

void RegistrationTest::rewritesOnlyWhatDiffers()
{
    QVERIFY(RegisterShellFileTypes(kProgram));
    // Index 3 is the 32 px mimetypes icon: each size adds an apps entry and then a mimetypes
    // entry.
    const QString touchedIcon = Icons().at(3).first;
    QHash<QString, QByteArray> expected;
    for (const QString& file : RegisteredFiles()) {
        expected.insert(file, ReadAll(Home(file)));
        QFile f(Home(file));
        // setFileTime works only on an open file, which is why each file is opened before being
        // back-dated.
        QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
    }

    QVERIFY(!RegisterShellFileTypes(kProgram));
    for (const QString& file : RegisteredFiles())
        QVERIFY2(QFileInfo(Home(file)).lastModified() == kLongAgo,
            qPrintable(file + QStringLiteral(" rewritten unchanged")));

    // One file edited by hand and one removed: exactly those two come back.
    WriteFile(Home(DesktopEntryPath()), expected.value(DesktopEntryPath()) + "NoDisplay=true\n");
    QVERIFY(QFile::remove(Home(touchedIcon)));
    // Returns true because two files were restored.
    QVERIFY(RegisterShellFileTypes(kProgram));
    for (const QString& file : RegisteredFiles()) {
        QVERIFY2(ReadAll(Home(file)) == expected.value(file), qPrintable(file));
        const bool repaired = file == DesktopEntryPath() || file == touchedIcon;
        // Inequality acts as an exclusive or: the two repaired files must have fresh stamps and
        // every other file must keep kLongAgo.
        QVERIFY2((QFileInfo(Home(file)).lastModified() == kLongAgo) != repaired, qPrintable(file));
    }
}

void RegistrationTest::quotesTheProgramPath_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("exec");
    // Expected lines as they stand in the file: quoting first, then the file's own backslash escapes.
    QTest::newRow("plain") << "/usr/bin/glimmerix" << QByteArray("Exec=/usr/bin/glimmerix %f");
    // A space forces quotes around the path; the path itself is unchanged inside them.
    QTest::newRow("space") << "/home/kim/My Apps/glimmerix"
                           << QByteArray("Exec=\"/home/kim/My Apps/glimmerix\" %f");
    // A percent sign is doubled whether or not it is quoted, and on its own it does not force
    // quotes.
    QTest::newRow("percent") << "/opt/100%/glimmerix" << QByteArray("Exec=/opt/100%%/glimmerix %f");
    QTest::newRow("percentQuoted") << "/opt/100% sure/g" << QByteArray("Exec=\"/opt/100%% sure/g\" %f");
    // The literal holds two backslashes then a quote: quoting puts one backslash before the quote,
    // and the file's own escaping doubles that backslash.
    QTest::newRow("doubleQuote") << "/opt/a\"b/g" << QByteArray("Exec=\"/opt/a\\\\\"b/g\" %f");
    // A dollar sign, like a backtick on the next row, gets the same single backslash, which the
    // file then doubles.
    QTest::newRow("dollar") << "/opt/$HOME/g" << QByteArray("Exec=\"/opt/\\\\$HOME/g\" %f");
    QTest::newRow("backtick") << "/opt/a`b/g" << QByteArray("Exec=\"/opt/a\\\\`b/g\" %f");
    // Eight backslashes in the literal are four in the file: quoting turns the path's one
    // backslash into two, and file escaping turns those into four.
    QTest::newRow("backslash") << "/opt/a\\b/g" << QByteArray("Exec=\"/opt/a\\\\\\\\b/g\" %f");
    // An apostrophe, like the semicolon below, only forces quotes.
    QTest::newRow("apostrophe") << "/opt/kim's/g" << QByteArray("Exec=\"/opt/kim's/g\" %f");
    QTest::newRow("semicolon") << "/opt/a;b/g" << QByteArray("Exec=\"/opt/a;b/g\" %f");
    // The tab and the newline are written as escapes inside the quotes, so the entry keeps the
    // Exec key on one line.
    QTest::newRow("tab") << "/opt/a\tb/g" << QByteArray("Exec=\"/opt/a\\tb/g\" %f");
    QTest::newRow("newline") << "/opt/a\nb/g" << QByteArray("Exec=\"/opt/a\\nb/g\" %f");
    // A non-ASCII path needs no quotes and is written as its UTF-8 bytes.
    QTest::newRow("unicode") << QString::fromUtf8("/opt/B\u00e4ume/g")
                             << QByteArray("Exec=/opt/B\xc3\xa4ume/g %f");
}

void RegistrationTest::quotesTheProgramPath()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, exec);
    QVERIFY(RegisterShellFileTypes(program));
    const QByteArray entry = ReadAll(Home(DesktopEntryPath()));
    QCOMPARE(ExecLine(entry), exec);
    // Counting "\nExec=" catches a newline in the path that would begin a second Exec key; the
    // group header always comes first, so the real key is preceded by a newline.
    QCOMPARE(entry.count("\nExec="), 1);
    if (m_desktopFileValidate.isEmpty())
        return;
    QProcess validate;
    validate.start(m_desktopFileValidate, { Home(DesktopEntryPath()) });
    QVERIFY(validate.waitForFinished());
    const QByteArray errors = validate.readAllStandardOutput() + validate.readAllStandardError();
    // A nonzero exit fails the row, and so does any "error:" in either output stream; warnings
    // pass.
    QVERIFY2(validate.exitCode() == 0 && !errors.contains("error:"), errors.constData());
}

void RegistrationTest::leavesTheGlobToAnotherType_data()
{
    QTest::addColumn<bool>("inDataHome");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("globAttributes");
    QTest::addColumn<bool>("claimed");
    // The rival sits in a system data dir here and in the user's data home on the next row.
    QTest::newRow("systemPackage") << false << QByteArray("application/x-other")
                                   << QByteArray("pattern=\"*.glim\"") << true;
    QTest::newRow("userPackage") << true << QByteArray("application/x-other")
                                 << QByteArray("pattern=\"*.glim\"") << true;
    // Single quotes and upper case still conflict, because a glob without case-sensitive="true"
    // matches any case.
    QTest::newRow("otherCase") << false << QByteArray("application/x-other") << QByteArray("pattern='*.GLIM'")
                               << true;
    // A case-sensitive "*.GLIM" leaves the lower-case extension free.
    QTest::newRow("otherCaseOnly") << false << QByteArray("application/x-other")
                                   << QByteArray("pattern=\"*.GLIM\" case-sensitive=\"true\"") << false;
    QTest::newRow("longerExtension") << false << QByteArray("application/x-other")
                                     << QByteArray("pattern=\"*.glimmer\"") << false;
    // A rival deep in a large package, its ".glim" across two of the 64 KiB pieces the check reads.
    const QByteArray probe = ClaimingPackage("application/x-", "pattern=\"*.glim\"");
    // The type comes before the glob, so padding it by 65534 minus that index moves ".glim" to
    // byte 65534: ".g" ends the first 65536-byte piece and "lim" starts the second.
    QTest::newRow("acrossPieces") << false
                                  << "application/x-" + QByteArray(65534 - probe.indexOf(".glim"), 'a')
                                  << QByteArray("pattern=\"*.glim\"") << true;
    // An older package of this very type (installed under another name) is no rival.
    QTest::newRow("sameType") << false << QByteArray("application/x-glimmerix")
                              << QByteArray("pattern=\"*.glim\"") << false;
}

void RegistrationTest::leavesTheGlobToAnotherType()
{
    QFETCH(bool, inDataHome);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, globAttributes);
    QFETCH(bool, claimed);
    const QString rival
        = (inDataHome ? m_dataHome : m_dataDirs)->filePath(QStringLiteral("mime/packages/rival.xml"));
    WriteFile(rival, ClaimingPackage(type, globAttributes));

    // True whether or not the glob is withheld, because the first start writes every file.
    QVERIFY(RegisterShellFileTypes(kProgram));
    QStringList facts = PackageFacts(ReadAll(Home(MimePackagePath())));
    // The glob is present exactly when no rival holds it, and the remaining facts are identical in
    // both cases.
    QCOMPARE(facts.contains(QStringLiteral("glob=*.glim")), !claimed);
    facts.removeAll(QStringLiteral("glob=*.glim"));
    QCOMPARE(facts,
        QStringList({ "type=application/x-glimmerix", "comment=Glimmerix Document",
            "icon=application-x-glimmerix" }));

    // Once the rival is gone the next start takes the extension back.
    QVERIFY(QFile::remove(rival));
    // True only when the glob was withheld before, since only then does the package differ and get
    // rewritten.
    QCOMPARE(RegisterShellFileTypes(kProgram), claimed);
    QVERIFY(PackageFacts(ReadAll(Home(MimePackagePath()))).contains(QStringLiteral("glob=*.glim")));
}

void RegistrationTest::unregisterRemovesExactlyItsFiles_data()
{
    QTest::addColumn<bool>("otherApplicationSettings");
    QTest::newRow("organisationLeftEmpty") << false;
    QTest::newRow("organisationShared") << true;
}

void RegistrationTest::unregisterRemovesExactlyItsFiles()
{
    QFETCH(bool, otherApplicationSettings);
    QVERIFY(RegisterShellFileTypes(kProgram));
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
            QString::fromLatin1(kSettingsOrganization), QString::fromLatin1(kSettingsApplication));
        settings.setValue(QStringLiteral("Recent File List/File1"), QStringLiteral("/home/kim/a.glim"));
    }
    const QString settingsPath = SettingsPath();
    QVERIFY(QFile::exists(settingsPath));
    const QString organisation = QFileInfo(settingsPath).absolutePath();
    const QString sibling = organisation + QStringLiteral("/Other.conf");
    // A second file keeps the organisation folder non-empty, so unregistering must delete only its
    // own file there.
    if (otherApplicationSettings)
        WriteFile(sibling, "[General]\n");
    // Neighbours in the same folders belong to other programs.
    const QStringList neighbours { Home(QStringLiteral("applications/other.desktop")),
        Home(QStringLiteral("mime/packages/other.xml")),
        Home(QStringLiteral("icons/hicolor/16x16/apps/other.png")) };
    for (const QString& neighbour : neighbours)
        WriteFile(neighbour, "x");

    UnregisterShellFileTypes();

    for (const QString& file : RegisteredFiles())
        QVERIFY2(!QFile::exists(Home(file)), qPrintable(file));
    for (const QString& neighbour : neighbours)
        QVERIFY2(QFile::exists(neighbour), qPrintable(neighbour));
    QVERIFY(!QFile::exists(settingsPath));
    // The folder may go only when removing the settings file leaves it empty.
    QCOMPARE(QFileInfo::exists(organisation), otherApplicationSettings);
    QCOMPARE(QFile::exists(sibling), otherApplicationSettings);
    if (otherApplicationSettings)
        QVERIFY(QFile::remove(sibling) && QDir().rmdir(organisation));
}

void RegistrationTest::refreshesDatabasesOnlyForWhatChanged()
{
    const QString bin = m_dataHome->filePath(QStringLiteral("bin"));
    const QString log = m_dataHome->filePath(QStringLiteral("tools.log"));
    for (const char* tool : { "update-mime-database", "update-desktop-database" }) {
        const QString path = bin + u'/' + QLatin1String(tool);
        WriteFile(path, "#!/bin/sh\necho \"${0##*/} $*\" >> '" + log.toUtf8() + "'\n");
        // Only the owner's execute bit is needed for the PATH search to find the script.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // PATH is process-wide and other tests rely on the empty bin folder set in initTestCase, so it
    // is restored below.
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8());
    const QString mime = QStringLiteral("update-mime-database ") + Home(QStringLiteral("mime"));
    const QString desktop = QStringLiteral("update-desktop-database ") + Home(QStringLiteral("applications"));
    // Sorted because detached runs may finish, and so log, in any order.
    const auto runs = [&] {
        QStringList lines = QString::fromUtf8(ReadAll(log)).split(u'\n', Qt::SkipEmptyParts);
        lines.sort();
        return lines;
    };

    QVERIFY(RegisterShellFileTypes(kProgram)); // everything new: both
    QVERIFY(!RegisterShellFileTypes(kProgram)); // nothing changed: neither
    QVERIFY(RegisterShellFileTypes(QStringLiteral("/usr/bin/glimmerix"))); // only the entry: desktop database
    UnregisterShellFileTypes(); // both again
    // The tools run detached; wait for the expected five, then give a stray one time to show up.
    QTRY_COMPARE(runs().size(), 5);
    QTest::qWait(300);
    qputenv("PATH", savedPath);
    // Three desktop runs (first start, new program path, removal) and two MIME runs (first start,
    // removal).
    QCOMPARE(runs(), QStringList({ desktop, desktop, desktop, mime, mime }));
}

// Creates only a core application, since no test here shows a window.
QTEST_GUILESS_MAIN(RegistrationTest)
#include "RegistrationTest.moc"
