// The recent-file list: a menu that cuts the file name, loses the most recent entry or keeps a stale order
// sends the user to the wrong picture.
#include "RecentFileList.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class RecentFileListTest : public QObject {
    Q_OBJECT

private slots:
    void abbreviationKeepsTheNameAndDropsLeadingFolders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        // Every row abbreviates to at most 30 characters.
        QTest::newRow("fits") << "/home/ann/pictures/a.glim"
                              << "/home/ann/pictures/a.glim";
        // The path is 30 characters long, exactly the limit, so it is kept whole.
        QTest::newRow("exactly 30") << "/home/ann/pictures/abcdef.glim"
                                    << "/home/ann/pictures/abcdef.glim";
        // At 31 characters the path is one too long. Replacing "/home" with "/..." gives 4+4+9+13
        // = 30 characters.
        QTest::newRow("one folder too many") << "/home/ann/pictures/abcdefg.glim"
                                             << "/.../ann/pictures/abcdefg.glim";
        // Folders are dropped from the front one at a time until the result fits.
        QTest::newRow("several folders go") << "/home/ann/my pictures/holiday/beach.glim"
                                            << "/.../holiday/beach.glim";
        QTest::newRow("only the name fits") << "/home/ann/a-long-picture-name.glim"
                                            << "/.../a-long-picture-name.glim";
        // The name alone is 36 characters. It is shown bare, without a "/..." prefix, even though
        // it still exceeds the limit.
        QTest::newRow("name longer than the room") << "/home/a-very-very-long-picture-name-x.glim"
                                                   << "a-very-very-long-picture-name-x.glim";
        // A relative path gets a "..." prefix with no leading slash.
        QTest::newRow("relative") << "pictures/of/the/summer/holiday/beach.glim"
                                  << ".../summer/holiday/beach.glim";
    }
    void abbreviationKeepsTheNameAndDropsLeadingFolders()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        QCOMPARE(AbbreviateName(path, 30), shown);
    }

    void displayNameDoublesAmpersandsAndDropsTheCurrentFolder()
    {
        // The list keeps at most 4 entries, as the next case shows.
        CRecentFileList list(QStringLiteral("Recent File List"), QStringLiteral("File%1"), 4, 30);
        list.Add(QStringLiteral("/pics/Tom & Jerry.glim"));
        QCOMPARE(
            list.GetDisplayName(0, QStringLiteral("/elsewhere")), QStringLiteral("/pics/Tom && Jerry.glim"));
        QCOMPARE(list.GetDisplayName(0, QStringLiteral("/pics")), QStringLiteral("Tom && Jerry.glim"));
    }

    void newestFirstRepeatsMoveUpAndTheOldestFallsOff()
    {
        CRecentFileList list(QStringLiteral("Recent File List"), QStringLiteral("File%1"), 4, 30);
        // Trace: after /a to /d the order is d c b a. Adding /b again moves it to the front,
        // giving b d c a. Adding /e gives e b d c, and /a falls off.
        for (const char* path : { "/a", "/b", "/c", "/d", "/b", "/e" })
            list.Add(QString::fromLatin1(path));
        QStringList names;
        for (int i = 0; i < list.GetCount(); ++i)
            names << list[i];
        QCOMPARE(names, (QStringList { "/e", "/b", "/d", "/c" }));
        // Removes /b, leaving /e /d /c.
        list.Remove(1);
        list.Remove(7); // outside: nothing
        QCOMPARE(list.GetCount(), 3);
        QCOMPARE(list[1], QStringLiteral("/d"));
    }

    void settingsRoundTripWithoutGapsOrLeftovers()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("s.conf")), QSettings::IniFormat);
        // A hand-edited list: a gap, a repeat, and a fifth entry the program never wrote.
        settings.setValue(QStringLiteral("Recent File List/File1"), QStringLiteral("/a"));
        settings.setValue(QStringLiteral("Recent File List/File3"), QStringLiteral("/b"));
        settings.setValue(QStringLiteral("Recent File List/File4"), QStringLiteral("/a"));
        settings.setValue(QStringLiteral("Recent File List/File5"), QStringLiteral("/z"));
        CRecentFileList list(QStringLiteral("Recent File List"), QStringLiteral("File%1"), 4, 30);
        // File3 is read even though File2 is missing. File4 repeats /a and is dropped. File5 lies
        // beyond the 4 entries and is ignored.
        list.ReadList(settings);
        QCOMPARE(list.GetCount(), 2);
        QCOMPARE(list[0], QStringLiteral("/a"));
        QCOMPARE(list[1], QStringLiteral("/b"));
        list.WriteList(settings);
        settings.beginGroup(QStringLiteral("Recent File List"));
        // The entries are written back renumbered from File1, and the old File3 to File5 keys are
        // removed.
        QCOMPARE(settings.childKeys(), (QStringList { "File1", "File2" }));
        QCOMPARE(settings.value(QStringLiteral("File2")).toString(), QStringLiteral("/b"));
    }
};

QTEST_GUILESS_MAIN(RecentFileListTest)

#include "RecentFileListTest.moc"
