// A recovery file that differs from a save, outlives a save, is taken from a running copy or is never offered
// after a crash loses the very picture it exists for.
#include "Recovery.h"

#include "GlimmerixDoc.h"
#include "PictureTestUtil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

namespace {

using namespace std::chrono_literals;
using TTime = std::chrono::steady_clock::time_point;

constexpr char kHoldSwitch[] = "--hold-recovery";

// Both key forms, and two keys of bucket 6, so that order and forms both show in the bytes.
const std::vector<PegAt> kSample { { "2,3", 0, 48, 32 }, { "3,2", 1, 32, 48 }, { "32,48", 5, 48, 32 },
    { "0,0", 7, 0, 0 } };

CMapStringToOb SamplePegs()
{
    return Picture(kSample);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString LockOf(const QString& picturePath)
{
    return QString(picturePath).replace(QStringLiteral(".glim"), QStringLiteral(".lock"));
}

QByteArray ToBytes(const CMapStringToOb& pegs)
{
    return QByteArray::fromStdString(WriteToBytes(pegs));
}

std::map<std::string, std::tuple<int, int, int>> AsSet(const CMapStringToOb& pegs)
{
    std::map<std::string, std::tuple<int, int, int>> set;
    for (const PegAt& p : Contents(pegs))
        set[p.key] = { p.type, p.x, p.y };
    return set;
}

// The stand-in for a second copy of the program: keeps a recovery file, prints its path, and then lives until
// its input closes or it is killed, which is how the tests crash it.
int HoldRecovery(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CRecoveryKeeper keeper(QString::fromLocal8Bit(argv[2]));
    if (!keeper.WriteNow(SamplePegs()))
        return 1;
    std::printf("%s\n", QFile::encodeName(keeper.FilePath()).constData());
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
    std::_Exit(0); // no destructor: the file stays, as after a crash
}

// A running second copy, and its recovery file.
struct CHolder {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString path;

    bool Start(const QString& dir)
    {
        process->start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(kHoldSwitch), dir });
        if (!process->waitForStarted() || !process->waitForReadyRead(30'000))
            return false;
        path = QString::fromLocal8Bit(process->readLine().trimmed());
        return QFileInfo::exists(path);
    }
    void Crash()
    {
        process->kill();
        process->waitForFinished(); // reaped: a zombie still counts as running
    }
    ~CHolder()
    {
        if (process->state() != QProcess::NotRunning)
            Crash();
    }
};

// Runs a keeper on a clock that only moves when told to.
struct CFakeClock {
    TTime now {};
    CRecoveryKeeper::TClock Clock()
    {
        return [this] { return now; };
    }
};

} // namespace

class CRecoveryTest : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> m_temp;
    QString m_strDir;

private slots:
    void init()
    {
        m_temp.emplace();
        QVERIFY(m_temp->isValid());
        m_strDir = m_temp->filePath(QStringLiteral("state/Glimmerix"));
    }
    void cleanup() { m_temp.reset(); }

    // A relative XDG_STATE_HOME would scatter recovery files into whatever folder the program started in.
    void defaultStateDirFollowsTheBaseDirectoryRules_data()
    {
        QTest::addColumn<QByteArray>("xdgStateHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << QByteArray("/elsewhere/state")
                             << QStringLiteral("/elsewhere/state/Glimmerix");
        QTest::newRow("unset") << QByteArray() << QStringLiteral("HOME/.local/state/Glimmerix");
        QTest::newRow("relative") << QByteArray("state") << QStringLiteral("HOME/.local/state/Glimmerix");
    }
    void defaultStateDirFollowsTheBaseDirectoryRules()
    {
        QFETCH(QByteArray, xdgStateHome);
        QFETCH(QString, expected);
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldState = qgetenv("XDG_STATE_HOME");
        qputenv("HOME", QFile::encodeName(m_temp->path()));
        if (xdgStateHome.isNull())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", xdgStateHome);
        const QString dir = CRecoveryKeeper::DefaultStateDir();
        qputenv("HOME", oldHome);
        if (oldState.isNull())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", oldState);
        QCOMPARE(dir, QString(expected).replace(QStringLiteral("HOME"), m_temp->path()));
    }

    // Restoring reads the file with the picture reader, so anything but a save's bytes risks the picture.
    void writesTheBytesOfASaveAndReplacesThemWhole()
    {
        CGlimmerixDoc doc;
        for (const PegAt& p : kSample)
            doc.m_mapPegs.SetAt(p.key, std::make_unique<CPeg>(p.type, p.x, p.y));
        const QString saved = m_temp->filePath(QStringLiteral("saved.glim"));
        QVERIFY(doc.OnSaveDocument(QFile::encodeName(saved).toStdString()));

        CRecoveryKeeper keeper(m_strDir);
        QVERIFY(keeper.WriteNow(doc.m_mapPegs));
        QCOMPARE(ReadAll(keeper.FilePath()), ReadAll(saved));

        doc.m_mapPegs.RemoveKey("2,3");
        QVERIFY(keeper.WriteNow(doc.m_mapPegs));
        QCOMPARE(ReadAll(keeper.FilePath()), ToBytes(doc.m_mapPegs));
        // The atomic save leaves no temporary behind; the lock is what tells other copies this run lives.
        const QStringList left = QDir(m_strDir).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left.size(), 2);
        QVERIFY(left.contains(QFileInfo(keeper.FilePath()).fileName()));
    }

    // A recovery file that survives a save or a clean exit is offered as a crash at the next start.
    void discardAndACleanEndLeaveNothingToOffer()
    {
        CFakeClock clock;
        const CMapStringToOb pegs = SamplePegs();
        QString path;
        {
            CRecoveryKeeper keeper(m_strDir, clock.Clock());
            keeper.SetPicture(&pegs);
            path = keeper.FilePath();
            QVERIFY(keeper.WriteNow(pegs));
            keeper.Discard();
            QVERIFY(!QFileInfo::exists(path));

            keeper.NoteChange(); // a write pending when the picture is saved must not bring the file back
            keeper.Discard();
            clock.now += 1h;
            QVERIFY(!keeper.WriteIfDue());
            QVERIFY(!QFileInfo::exists(path));

            QVERIFY(keeper.WriteNow(pegs));
        }
        QVERIFY(!QFileInfo::exists(path));
        CRecoveryKeeper next(m_strDir);
        QVERIFY(next.ClaimOrphans().empty());
    }

    // Script of "c<ms>" (a change), "w<ms>" (a write due) and "-<ms>" (none due), in time order.
    void writesAfterIdleAndAtMostOncePerWorkInterval_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("one click, then quiet") << QStringLiteral("c0 -29999 w30000 -90000");
        QTest::newRow("each change restarts the quiet") << QStringLiteral("c0 c9000 -38999 w39000");
        QTest::newRow("nothing changed") << QStringLiteral("-0 -100000");
        QTest::newRow("a change after a write starts afresh")
            << QStringLiteral("c0 w30000 c30001 -40002 w60001");
        // Steady drawing, a change a second: kept at the changes 10 s after the first unwritten one, then
        // the rest after the quiet.
        QString steady;
        for (int t = 0; t <= 25'000; t += 1'000)
            steady += QStringLiteral("c%1 ").arg(t) + QLatin1Char(t == 10'000 || t == 21'000 ? 'w' : '-')
                + QString::number(t) + QLatin1Char(' ');
        QTest::newRow("steady drawing") << steady + QStringLiteral("-54999 w55000");
    }
    void writesAfterIdleAndAtMostOncePerWorkInterval()
    {
        QFETCH(QString, script);
        CFakeClock clock;
        CMapStringToOb pegs;
        CRecoveryKeeper keeper(m_strDir, clock.Clock());
        keeper.SetPicture(&pegs);
        int changes = 0;
        for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            clock.now = TTime(std::chrono::milliseconds(step.mid(1).toLongLong()));
            if (step[0] == QLatin1Char('c')) {
                ++changes;
                pegs.SetAt(std::to_string(changes) + ",0", std::make_unique<CPeg>(0, 0, changes * 16));
                keeper.NoteChange();
                continue;
            }
            const bool expected = step[0] == QLatin1Char('w');
            QVERIFY2(keeper.WriteIfDue() == expected, qPrintable(step));
            if (expected) // the picture as it is now, not as it was when the write was armed
                QCOMPARE(ReadAll(keeper.FilePath()), ToBytes(pegs));
        }
    }

    // A folder that cannot be written must neither stop recovery for good nor be retried at every mouse move.
    void aFailedWriteIsRetriedOnlyWhenDueAgain()
    {
        const QString blocker = m_temp->filePath(QStringLiteral("state"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly)); // a file where the folder should be
        file.close();
        CFakeClock clock;
        const CMapStringToOb pegs = SamplePegs();
        CRecoveryKeeper keeper(m_strDir, clock.Clock());
        keeper.SetPicture(&pegs);
        keeper.NoteChange();
        clock.now += 30s;
        QVERIFY(!keeper.WriteIfDue());
        QVERIFY(QFile::remove(blocker));
        clock.now += 1s;
        keeper.NoteChange();
        QVERIFY(!keeper.WriteIfDue());
        clock.now += 30s;
        QVERIFY(keeper.WriteIfDue());
        QCOMPARE(ReadAll(keeper.FilePath()), ToBytes(pegs));
    }

    // The scheduling above is worth nothing if the timer never runs it.
    void theTimerWritesWithoutBeingAsked()
    {
        const CMapStringToOb pegs = SamplePegs();
        CRecoveryKeeper keeper(m_strDir);
        keeper.SetPicture(&pegs);
        keeper.SetIntervals(20ms, 1h);
        keeper.NoteChange();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(keeper.FilePath()), 30'000);
        QCOMPARE(ReadAll(keeper.FilePath()), ToBytes(pegs));
    }

    // Steady drawing does not restart the timer at every change; a change that makes the write due
    // sooner than the timer was set for must still bring it forward.
    void theTimerFollowsADueTimeThatMovesEarlier()
    {
        const CMapStringToOb pegs = SamplePegs();
        CRecoveryKeeper keeper(m_strDir);
        keeper.SetPicture(&pegs);
        keeper.SetIntervals(1h, 50ms);
        keeper.NoteChange(); // due an hour from now
        QTest::qWait(100);
        QVERIFY(!QFileInfo::exists(keeper.FilePath()));
        keeper.NoteChange(); // a work interval after the first: due now
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(keeper.FilePath()), 30'000);
        QCOMPARE(ReadAll(keeper.FilePath()), ToBytes(pegs));
    }

    // Offering a running copy's file would show its picture twice and let No delete it under that copy.
    void runningCopiesKeepTheirFiles()
    {
        CRecoveryKeeper self(m_strDir);
        CRecoveryKeeper other(m_strDir); // a second copy in the same process
        QVERIFY(self.WriteNow(SamplePegs()));
        QVERIFY(other.WriteNow(SamplePegs()));
        QVERIFY(self.FilePath() != other.FilePath());
        CHolder child;
        QVERIFY(child.Start(m_strDir));
        // A copy that has run for a while must not look stale because its lock is old.
        QFile lockFile(LockOf(child.path));
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(
            QDateTime::currentDateTimeUtc().addDays(-1), QFileDevice::FileModificationTime));
        lockFile.close();
        CHolder saved; // a copy with nothing unsaved keeps only its lock
        QVERIFY(saved.Start(m_strDir));
        QVERIFY(QFile::remove(saved.path));

        QVERIFY(self.ClaimOrphans().empty());
        QVERIFY(QFileInfo::exists(LockOf(saved.path)));
        QVERIFY(!self.DeleteOrphan(child.path));
        QVERIFY(!self.DeleteOrphan(other.FilePath()));
        QVERIFY(QFileInfo::exists(child.path));
        QVERIFY(QFileInfo::exists(other.FilePath()));
    }

    // The crash the module exists for: the dead run's file is offered, once, and never to two copies.
    void aCrashedRunsFileIsOfferedToOneCopy()
    {
        CHolder child;
        QVERIFY(child.Start(m_strDir));
        const QString noLock = m_strDir + QStringLiteral("/recovery-1-0badf00d.glim");
        QVERIFY(QFile::copy(child.path, noLock));
        QFile unrelated(m_strDir + QStringLiteral("/notes.glim"));
        QVERIFY(unrelated.open(QIODevice::WriteOnly));
        unrelated.close();
        CHolder saved; // crashed with nothing unsaved: only its lock is left, and nothing to offer
        QVERIFY(saved.Start(m_strDir));
        QVERIFY(QFile::remove(saved.path));
        saved.Crash();
        child.Crash();

        CRecoveryKeeper first(m_strDir);
        std::vector<QString> orphans = first.ClaimOrphans();
        std::sort(orphans.begin(), orphans.end());
        std::vector<QString> expected { QFileInfo(child.path).absoluteFilePath(), noLock };
        std::sort(expected.begin(), expected.end());
        QCOMPARE(orphans, expected);
        QVERIFY(!QFileInfo::exists(LockOf(saved.path)));

        CRecoveryKeeper second(m_strDir); // started at the same moment
        QVERIFY(second.ClaimOrphans().empty());
        QVERIFY(first.ClaimOrphans().empty());
    }

    // Yes: the picture comes back unsaved and stays safe from a second crash; No: it is gone for good.
    void yesRestoresAnUntitledModifiedPictureAndNoDeletes()
    {
        CHolder child;
        QVERIFY(child.Start(m_strDir));
        child.Crash();
        const QByteArray crashed = ReadAll(child.path);
        const QString otherOrphan = m_strDir + QStringLiteral("/recovery-2-0badf00d.glim");
        QVERIFY(QFile::copy(child.path, otherOrphan));

        CGlimmerixDoc doc;
        doc.SetPathName("/pictures/old.glim");
        doc.m_nTool = ETool::Yellow;
        CRecoveryKeeper keeper(m_strDir);
        QCOMPARE(keeper.ClaimOrphans().size(), std::size_t(2));
        QVERIFY(keeper.RestoreOrphan(child.path, doc));
        QCOMPARE(AsSet(doc.m_mapPegs), AsSet(SamplePegs()));
        QCOMPARE(doc.GetTitle(), std::string("Untitled"));
        QVERIFY(doc.GetPathName().empty());
        QVERIFY(doc.IsModified());
        QCOMPARE(doc.m_nTool, ETool::Yellow);
        QVERIFY(!QFileInfo::exists(child.path));
        QCOMPARE(ReadAll(keeper.FilePath()), crashed);

        QVERIFY(keeper.DeleteOrphan(otherOrphan));
        QVERIFY(!QFileInfo::exists(otherOrphan));
        QVERIFY(!QFileInfo::exists(
            QString(otherOrphan).replace(QStringLiteral(".glim"), QStringLiteral(".lock"))));
        CRecoveryKeeper next(m_strDir);
        QVERIFY(next.ClaimOrphans().empty()); // the restored picture is this live run's now
    }

    // A recovery file the reader refuses must not leave half a picture, nor vanish, nor be asked about at
    // every start from now on.
    void aDamagedOrphanFailsLikeAnOpenAndIsSetAside()
    {
        QVERIFY(QDir().mkpath(m_strDir));
        const QString path = m_strDir + QStringLiteral("/recovery-3-0badf00d.glim");
        const QByteArray damagedBytes = QByteArray::fromStdString(WriteToBytes(SamplePegs())).left(20);
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(damagedBytes);
        damaged.close();

        CGlimmerixDoc doc;
        doc.SetTitle(CDocument::kUntitled);
        CRecoveryKeeper keeper(m_strDir);
        QCOMPARE(keeper.ClaimOrphans(), std::vector<QString> { path });
        QVERIFY(!keeper.RestoreOrphan(path, doc));
        QCOMPARE(doc.LastError(),
            "Unexpected file format. " + path.toStdString() + " is not a Glimmerix picture or is damaged.");
        QVERIFY(doc.m_mapPegs.IsEmpty());
        QVERIFY(!doc.IsModified());
        QCOMPARE(doc.GetTitle(), std::string("Untitled"));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(ReadAll(keeper.DamagedDir() + QStringLiteral("/recovery-3-0badf00d.glim")), damagedBytes);
        CRecoveryKeeper next(m_strDir);
        QVERIFY(next.ClaimOrphans().empty());
        QCOMPARE(next.PrepareOffer().m_strNewest, QString());
    }

    // Left-overs newest first: g a picture that reads, d one that does not. One start asks about one
    // picture at most; every other is moved where no start asks again, and none is deleted.
    void leftOversMakeOneOfferAndAreAllKept_data()
    {
        QTest::addColumn<QString>("files");
        QTest::addColumn<int>("offered"); // index into files; -1: nothing to ask about
        QTest::newRow("one") << "g" << 0;
        QTest::newRow("newest damaged") << "dgg" << 1;
        QTest::newRow("only damaged") << "dd" << -1;
        QTest::newRow("damaged among older ones, not read") << "gdg" << 0;
        // Each claim syncs its lock to disk: two hundred stand for the thousands a crashing setup leaves.
        QTest::newRow("two hundred") << QString(200, QLatin1Char('g')) << 0;
    }
    void leftOversMakeOneOfferAndAreAllKept()
    {
        QFETCH(QString, files);
        QFETCH(int, offered);
        QVERIFY(QDir().mkpath(m_strDir));
        const QDateTime now = QDateTime::currentDateTime();
        const QByteArray good = ToBytes(SamplePegs());
        std::vector<QString> paths;
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString name = QStringLiteral("recovery-%1-0badf00d.glim").arg(100 + i);
            paths.push_back(m_strDir + QLatin1Char('/') + name);
            QFile file(paths.back());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(files[i] == QLatin1Char('g') ? good : good.left(20));
            QVERIFY(file.flush()); // a write after the time would make every file the newest
            QVERIFY(file.setFileTime(now.addSecs(-i), QFileDevice::FileModificationTime));
        }

        QString offer;
        {
            CRecoveryKeeper keeper(m_strDir);
            const SRecoveryOffer first = keeper.PrepareOffer();
            QCOMPARE(first.m_strNewest, offered < 0 ? QString() : paths[std::size_t(offered)]);
            for (qsizetype i = 0; i < files.size(); ++i) {
                const QString name = QFileInfo(paths[std::size_t(i)]).fileName();
                const QString where = i == offered ? m_strDir
                    : i < offered || offered < 0   ? keeper.DamagedDir()
                                                   : keeper.KeptDir();
                QVERIFY2(QFileInfo::exists(where + QLatin1Char('/') + name), qPrintable(where + name));
            }
            QCOMPARE(first.m_bOthersKept, offered >= 0 && offered + 1 < files.size());
            QCOMPARE(first.m_bDamaged, offered != 0);
            offer = first.m_strNewest;
        }
        // Unanswered (the run crashed at the question): the same one picture next time, and only it.
        CRecoveryKeeper next(m_strDir);
        const SRecoveryOffer second = next.PrepareOffer();
        QCOMPARE(second.m_strNewest, offer);
        QVERIFY(!second.m_bOthersKept && !second.m_bDamaged);
        const QStringList everything = QDir(m_strDir).entryList({ QStringLiteral("*.glim") }, QDir::Files)
            + QDir(next.KeptDir()).entryList(QDir::Files) + QDir(next.DamagedDir()).entryList(QDir::Files);
        QCOMPARE(everything.size(), files.size());
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kHoldSwitch) == 0)
        return HoldRecovery(argc, argv);
    QCoreApplication app(argc, argv);
    CRecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RecoveryTest.moc"
