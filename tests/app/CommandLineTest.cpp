// Each command-line form as a real process of build/glimmerix on the offscreen platform, with its own
// scratch home: what it shows, whether a window came up, its exit status, and the registration and
// settings it leaves behind.
#include "MapStringToOb.h"
#include "Peg.h"
#include "PictureFile.h"
#include "TestHome.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>
#include <QTimeZone>

#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace {

// The registration files an ordinary start writes, given relative to the scratch home's data
// folder through Data(); each must exist after a normal start and be gone after unregistering.
const QString kDesktopEntry = QStringLiteral("applications/org.glimmerix.glimmerix.desktop");
const QString kMimePackage = QStringLiteral("mime/packages/org.glimmerix.glimmerix.xml");
const QString kAppIcon = QStringLiteral("icons/hicolor/48x48/apps/org.glimmerix.glimmerix.png");
// The exact stdout expected from an unregister switch given alone; when -Embedding is added, the
// rows expect stdout to be empty instead.
const QString kUnregistered
    = QStringLiteral("System registry entries have been removed and the INI file (if any) was deleted.\n");

// Builds the bytes of a valid picture with one peg at 0,0, written by the same WritePicture the
// program saves with; init() also cuts three bytes off it to make a damaged copy.
QByteArray OnePegPicture()
{
    CMapStringToOb pegs;
    pegs.SetAt("0,0", std::make_unique<CPeg>(0, 0, 0));
    std::ostringstream out;
    WritePicture(out, pegs);
    return QByteArray::fromStdString(out.str());
}

// The result of one child run; status stays -1 when the run timed out or did not exit normally, so
// such a run matches no expected status.
struct SRun {
    int status = -1;
    QString out;
    QString err;
    // A window counts as shown when stdout mentions "painted"; forms that end before any window
    // must never print it.
    bool painted() const { return out.contains(QStringLiteral("painted")); }
};

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private:
    // Replaced in init() before every test and data row, so each case gets its own home and folder
    // and the previous ones are released.
    std::unique_ptr<CTestHome> m_home;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString Path(const QString& name) const { return m_dir->filePath(name); }
    // Joins with a slash onto the data home, so Data(kDesktopEntry) is DataHome() +
    // "/applications/org.glimmerix.glimmerix.desktop".
    QString Data(const QString& relative) const { return m_home->DataHome() + u'/' + relative; }

    // A form that shows the window closes it once the first frame is out, the way the user would.
    // firstPaintEnds: false leaves it to the program when to end.
    SRun Run(const QStringList& args, bool firstPaintEnds = true) const
    {
        QProcess process;
        // Starting from the scratch home's environment keeps the child's settings and registration
        // inside that home.
        QProcessEnvironment env = m_home->Environment();
        if (firstPaintEnds)
            env.insert(QStringLiteral("GLIMMERIX_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(GLIMMERIX_BINARY), args);
        // A child still running after 30 seconds is killed and reaped, and the run is reported as
        // a default SRun with status -1 and empty output.
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        SRun run;
        // A crash maps to -1 rather than an exit code, so it can never pass as a failure status of
        // 1 or 2.
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(process.readAllStandardError());
        return run;
    }

private slots:
    // Each case starts from the same folder: a good picture, a truncated one and a named pipe.
    void init()
    {
        m_home = std::make_unique<CTestHome>();
        m_dir = std::make_unique<QTemporaryDir>();
        QFile picture(Path("one.glim"));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write(OnePegPicture());
        QFile bad(Path("bad.glim"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Dropping the last three bytes leaves a truncated file that must be refused as damaged,
        // not read as a smaller picture.
        bad.write(OnePegPicture().chopped(3));
        // Mode 0600 gives only the owner read and write; mkfifo answers 0 when the pipe was
        // created.
        QCOMPARE(::mkfifo(QFile::encodeName(Path("pipe.glim")).constData(), 0600), 0);
    }

    void eachFormEndsAsItShould_data()
    {
        QTest::addColumn<QStringList>("args"); // %1: the test folder
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("window");
        QTest::addColumn<QString>("err"); // a part of what stderr must say, %1 the test folder
        // Each row holds the arguments, the exit status, whether a frame was painted, and a piece
        // of stderr; an empty piece means stderr goes unchecked.
        QTest::newRow("no argument") << QStringList {} << 0 << true << "";
        QTest::newRow("a picture") << QStringList { "%1/one.glim" } << 0 << true << "";
        QTest::newRow("a missing picture")
            << QStringList { "%1/missing.glim" } << 1 << false << "%1/missing.glim was not found.";
        QTest::newRow("a malformed picture")
            << QStringList { "%1/bad.glim" } << 1 << false
            << "Unexpected file format. %1/bad.glim is not a Glimmerix picture or "
               "is damaged.";
        QTest::newRow("a folder") << QStringList { "%1" } << 1 << false << "%1 is a folder, not a picture.";
        // Reading a pipe would wait for a writer before the window ever showed.
        QTest::newRow("a pipe") << QStringList { "%1/pipe.glim" } << 1 << false
                                << "%1/pipe.glim is a pipe, a device or a socket, not a picture.";
        // A file that cannot be read is no empty picture.
        QTest::newRow("a read error") << QStringList { "/proc/self/mem" } << 1 << false
                                      << "A hardware I/O error was reported while accessing /proc/self/mem.";
        // Qt's own --platform option with its value must reach Qt and not be refused as an unknown
        // option.
        QTest::newRow("Qt's option with two dashes")
            << QStringList { "--platform", "offscreen", "%1/one.glim" } << 0 << true << "";
        QTest::newRow("-dde is ignored") << QStringList { "-dde", "%1/one.glim" } << 0 << true << "";
        QTest::newRow("-P is no print switch") << QStringList { "-P", "%1/one.glim" } << 0 << true << "";
        QTest::newRow("-p, missing picture")
            << QStringList { "-p", "%1/missing.glim" } << 1 << false << "%1/missing.glim was not found.";
        QTest::newRow("-p without a picture") << QStringList { "-p" } << 1 << false << "Nothing to print";
        // The -pt form takes the picture, a printer name, a driver and a port; only the printer's
        // name is expected in the report.
        QTest::newRow("-pt, no such printer") << QStringList { "-pt", "%1/one.glim", "No Such Printer",
            "driver", "port" } << 1 << false << "There is no printer named \"No Such Printer\"";
    }
    void eachFormEndsAsItShould()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(bool, window);
        QFETCH(QString, err);
        // Puts the test folder in place of %1 in each argument before the run.
        for (QString& arg : args)
            arg = arg.arg(m_dir->path());
        const SRun run = Run(args);
        QCOMPARE(run.status, status);
        QCOMPARE(run.painted(), window);
        // Only rows with a piece of stderr check it, and a failure prints the whole stderr.
        if (!err.isEmpty())
            QVERIFY2(run.err.contains(err.arg(m_dir->path())), qPrintable(run.err));
        // Registration at every start but unregistering.
        QVERIFY(QFile::exists(Data(kDesktopEntry)));
    }

    void printingWithoutAPrinterSaysSoAndFails()
    {
        // With a default printer present, -p would really print, so the case only runs where Qt
        // finds none.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a printer");
        const SRun run = Run({ QStringLiteral("-p"), Path("one.glim") });
        QCOMPARE(run.status, 1);
        QVERIFY(!run.painted());
        QVERIFY2(run.err.contains(QStringLiteral("No printer is installed")), qPrintable(run.err));
    }

    void openedPictureIsRememberedForTheNextStart()
    {
        QCOMPARE(Run({ Path("one.glim") }).status, 0);
        QFile settings(m_home->SettingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray text = settings.readAll();
        // The settings must hold the opened picture's full path as the first recent-file entry,
        // File1.
        QVERIFY2(text.contains("File1=" + Path("one.glim").toUtf8()), text.constData());
    }

    void registrationIsWrittenOnceAndUnregisteringRemovesIt_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("out");
        QTest::newRow("-Unregister") << QStringList { "-Unregister" } << kUnregistered;
        QTest::newRow("-unregserver") << QStringList { "-unregserver" } << kUnregistered;
        // The upper-case spelling must unregister just the same, and -Embedding must leave stdout
        // empty.
        QTest::newRow("-UNREGISTER -Embedding") << QStringList { "-UNREGISTER", "-Embedding" } << QString();
    }
    void registrationIsWrittenOnceAndUnregisteringRemovesIt()
    {
        QFETCH(QStringList, switches);
        QFETCH(QString, out);
        // A first ordinary start writes the registration and the settings file that the
        // unregistering run must later remove.
        QCOMPARE(Run({ Path("one.glim") }).status, 0);
        const QStringList registered { kDesktopEntry, kMimePackage, kAppIcon };
        for (const QString& file : registered)
            QVERIFY2(QFile::exists(Data(file)), qPrintable(file));
        QVERIFY(QFile::exists(m_home->SettingsFile()));

        // An unchanged registration is not written again: its time stamps stay where they were put.
        const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
        for (const QString& file : registered) {
            QFile f(Data(file));
            // setFileTime acts on an open file, so each file is opened for writing but nothing is
            // written.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        QCOMPARE(Run({}).status, 0);
        for (const QString& file : registered)
            QCOMPARE(QFileInfo(Data(file)).lastModified().toUTC(), longAgo);

        // The unregistering run comes last, after both starts have written the registration.
        const SRun run = Run(switches);
        QCOMPARE(run.status, 0);
        QVERIFY(!run.painted());
        QCOMPARE(run.out, out);
        for (const QString& file : registered)
            QVERIFY2(!QFile::exists(Data(file)), qPrintable(file));
        // The settings go, and are not written back at exit; so does their folder, left empty.
        QVERIFY(!QFile::exists(m_home->SettingsFile()));
        // The folder that held the settings must go as well, being empty by then.
        QVERIFY(!QFileInfo::exists(QFileInfo(m_home->SettingsFile()).absolutePath()));
    }

    // Without a display Qt would abort while making the application, so the option must be refused first.
    void unknownOptionIsAUsageErrorWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("args"); // %1: the test folder
        QTest::newRow("an export kind that does not exist")
            << QStringList { "--export-gif", "%1/one.glim", "%1/x.gif" };
        QTest::newRow("after a picture") << QStringList { "%1/one.glim", "--frobnicate" };
        QTest::newRow("a known option's name with more after it") << QStringList { "--export-bmpx" };
        QTest::newRow("two dashes alone") << QStringList { "--", "%1/one.glim" };
    }
    void unknownOptionIsAUsageErrorWithoutADisplay()
    {
        QFETCH(QStringList, args);
        for (QString& arg : args)
            arg = arg.arg(m_dir->path());
        // The last argument that starts with "--" is the one the report must name; in the row "two
        // dashes alone" that is "--" itself.
        QString unknown;
        for (const QString& arg : args) {
            if (arg.startsWith(QStringLiteral("--")))
                unknown = arg;
        }
        QProcess process;
        QProcessEnvironment env = m_home->Environment();
        // With the platform and display variables removed the child has no display, so the usage
        // error must come out before an application object would need one.
        for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
            env.remove(QLatin1String(name));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(GLIMMERIX_BINARY), args);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit); // no abort, no core
        // Exit code 2 marks a usage error, apart from the 1 returned by forms that fail.
        QCOMPARE(process.exitCode(), 2);
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        // The report and the usage text must share one line, ended by a single newline.
        QCOMPARE(err.count(u'\n'), 1);
        QVERIFY2(err.contains(QStringLiteral("unknown option ") + unknown + u';'), qPrintable(err));
        QVERIFY2(
            err.contains(QStringLiteral("usage: glimmerix")) && err.contains(QStringLiteral("--export-png")),
            qPrintable(err));
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        // An unknown export kind must not leave a file behind.
        QVERIFY(!QFileInfo::exists(Path("x.gif")));
        // No desktop entry shows the process ended before start-up's registration step.
        QVERIFY(!QFile::exists(Data(kDesktopEntry))); // it ended before start-up did anything
    }

    // The report comes before any window exists, yet it speaks the user's language; the forms stay typed.
    void unknownOptionIsReportedInTheUsersLanguage()
    {
        QProcess process;
        QProcessEnvironment env = m_home->Environment();
        // LC_ALL and LC_MESSAGES would take precedence, so they are removed and LANGUAGE alone
        // selects German.
        for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LC_ALL", "LC_MESSAGES" })
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(GLIMMERIX_BINARY), { QStringLiteral("--frobnicate") });
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 2);
        // Read as UTF-8 so the German wording compares the same whatever locale the test itself
        // runs under.
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(
            err.startsWith(QStringLiteral("glimmerix: unbekannte Option --frobnicate; Aufruf: glimmerix "))
                && err.contains(QStringLiteral(" | --export-png PICTURE.glim OUT.png")),
            qPrintable(err));
    }

    // The slideshow alone: it shows the folder's one good picture its time (the damaged one and the pipe
    // passed over) and ends by itself; what cannot be shown is said in one line.
    void slideShowRunsAloneAndEnds_data()
    {
        QTest::addColumn<QStringList>("args"); // %1: the test folder
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("line"); // the whole line stderr must hold, %1 the test folder
        // The folder holds one good picture, the damaged one and the pipe; the show must end with
        // status 0.
        QTest::newRow("a folder") << QStringList { "--slideshow", "%1" } << 0 << "";
        QTest::newRow("a folder after =") << QStringList { "--slideshow=%1" } << 0 << "";
        QTest::newRow("no such folder") << QStringList { "--slideshow", "%1/missing" } << 1
                                        << "%1/missing is not a folder Glimmerix can read.";
        QTest::newRow("a picture, not a folder") << QStringList { "--slideshow", "%1/one.glim" } << 1
                                                 << "%1/one.glim is not a folder Glimmerix can read.";
        QTest::newRow("nothing to show")
            << QStringList { "--slideshow", "%1/empty" } << 1 << "There are no pictures to show in %1/empty.";
        // A missing folder argument is a usage error with status 2, like an unknown option.
        QTest::newRow("no folder given")
            << QStringList { "--slideshow" } << 2
            << "glimmerix: --slideshow needs a folder: glimmerix --slideshow DIR";
    }
    void slideShowRunsAloneAndEnds()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, line);
        // The folder is new for each row, so making "empty" here cannot collide with an earlier
        // run.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("empty")));
        for (QString& arg : args)
            arg = arg.arg(m_dir->path());
        QElapsedTimer clock;
        clock.start();
        // firstPaintEnds is false so the slideshow ends by itself, and the clock measures how long
        // it ran.
        const SRun run = Run(args, false);
        QCOMPARE(run.status, status);
        if (status == 0)
            QVERIFY2(clock.elapsed() >= 5000, "the picture was not shown its time"); // 6 s a picture
        if (!line.isEmpty())
            QVERIFY2(run.err.split(u'\n').count(line.arg(m_dir->path())) == 1, qPrintable(run.err));
    }

    void qtOptionsAndTheExportKeepWorking()
    {
        const SRun help = Run({ QStringLiteral("--help") });
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(QStringLiteral("--export-png")));
        QVERIFY(help.out.contains(QStringLiteral("--slideshow <DIR>")));
        const SRun version = Run({ QStringLiteral("--version") });
        QCOMPARE(version.status, 0);
        // GLIMMERIX_VERSION is joined to the literal at compile time, so the output must be
        // exactly "Glimmerix " followed by the build's version.
        QCOMPARE(version.out.trimmed(), QStringLiteral("Glimmerix " GLIMMERIX_VERSION));
        const SRun exported = Run({ QStringLiteral("--export-png"), Path("one.glim"), Path("one.png") });
        QCOMPARE(exported.status, 0);
        // A non-empty PNG file is taken as proof that the export wrote the picture.
        QVERIFY(QFileInfo(Path("one.png")).size() > 0);
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs each private slot as a
// test, with init() before each.
QTEST_MAIN(CommandLineTest)

#include "CommandLineTest.moc"
