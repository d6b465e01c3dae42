// File > New from Guide as the program runs it: a chooser that misses the shipped guides or a teacher's
// sheets, lists a file that cannot be followed or changes one, a new picture that skips the save prompt or
// comes without its guide, and a recovered picture that has lost its guide all cost a child the sheet.
#include "GuideChooser.h"
#include "AppTestMain.h"
#include "Archive.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "MainFrame.h"
#include "Peg.h"
#include "PictureChooser.h"
#include "PictureFile.h"
#include "Recovery.h"
#include "Resource.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

const QStringList kShipped { "butterfly", "car", "cat", "fish", "flower", "heart", "house", "rainbow",
    "rocket", "smiling-sun", "star", "tree" };

std::string PictureBytes(const std::vector<std::tuple<std::string, int, int, int>>& pegs)
{
    CMapStringToOb map;
    for (const auto& [key, kind, x, y] : pegs)
        map.SetAt(key, std::make_unique<CPeg>(kind, x, y));
    std::ostringstream out;
    WritePicture(out, map);
    return out.str();
}

void WriteFile(const QString& path, const std::string& bytes)
{
    std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
    out << bytes;
}

// The guide a file holds after its pegs, read as the document reads a file it opens.
std::optional<CGuide> GuideInFile(const QString& path)
{
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    if (!in)
        return std::nullopt;
    CArchive ar(in);
    CGlimmerixDoc doc;
    doc.Serialize(ar);
    return doc.GetGuide();
}

QStringList BaseNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names.push_back(QFileInfo(path).completeBaseName());
    return names;
}

// Every file of the folder with its bytes' hash and its time, to show that nothing was written.
QStringList Fingerprints(const QString& folder)
{
    QStringList prints;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile f(file.filePath());
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        prints.push_back(file.fileName() + QLatin1Char(' ')
            + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex())
            + QLatin1Char(' ') + QString::number(file.lastModified().toMSecsSinceEpoch()));
    }
    return prints;
}

} // namespace

class GuideChooserTest : public QObject {
    Q_OBJECT

public:
    explicit GuideChooserTest(const CTestHome& home)
        : m_home(home)
    {
    }

private:
    const CTestHome& m_home;
    std::unique_ptr<CScriptedDialogs> m_dialogs;
    std::unique_ptr<CGlimmerixApp> m_app;
    QTemporaryDir m_dir;

    CGlimmerixDoc* Doc() const { return static_cast<CGlimmerixDoc*>(m_app->m_pMainWnd->GetActiveDocument()); }
    CGlimmerixView* View() const { return static_cast<CGlimmerixView*>(m_app->m_pMainWnd->GetActiveView()); }
    QString UserFolder() const { return m_home.DataHome() + QStringLiteral("/glimmerix/guides"); }
    void Command(unsigned nID) { m_app->m_pMainWnd->RouteCmdMsg(nID, nullptr); }

    bool Start()
    {
        m_app = std::make_unique<CGlimmerixApp>();
        return m_app->InitInstance();
    }

    // Runs New from Guide with choose acting on the chooser once it stands open; the names it showed.
    QStringList NewFromGuide(const std::function<void(CPictureChooser&)>& choose)
    {
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<CPictureChooser*>(QApplication::activeModalWidget());
            if (!chooser)
                return;
            for (int i = 0; i < chooser->Grid().count(); ++i)
                shown.push_back(chooser->Grid().item(i)->text());
            choose(*chooser);
        });
        Command(ID_FILE_NEW_FROM_GUIDE);
        return shown;
    }
    static void Pick(CPictureChooser& chooser, const QString& name)
    {
        const QList<QListWidgetItem*> items = chooser.Grid().findItems(name, Qt::MatchExactly);
        if (items.isEmpty()) {
            chooser.reject();
            return;
        }
        chooser.Grid().setCurrentItem(items.front());
        QTest::keyClick(&chooser.Grid(), Qt::Key_Return);
    }

private slots:
    void init()
    {
        QDir(UserFolder()).removeRecursively();
        m_dialogs = std::make_unique<CScriptedDialogs>();
    }
    void cleanup()
    {
        m_app.reset();
        m_dialogs.reset();
    }

    // The program run from its build tree finds the twelve guides that come with it.
    void theShippedGuidesAreFound()
    {
        const QString installed = InstalledGuidesFolder();
        QVERIFY(!installed.isEmpty());
        QCOMPARE(BaseNames(ListGuides(installed, {})), kShipped);
        QCOMPARE(UserGuidesFolder(), UserFolder());
    }

    // A teacher's folder holds whatever a teacher puts there: only what reads as a guide is listed, after
    // the shipped ones, by name; nothing there is written to.
    void theTeachersGuidesFollowAndBadOnesAreLeftOut()
    {
        QVERIFY(QDir().mkpath(UserFolder()));
        const std::string good = PictureBytes({ { "16,32", 0, 32, 16 }, { "2,3", 5, 48, 32 } });
        struct SFile {
            const char* name;
            std::string bytes;
        };
        const std::vector<SFile> files {
            { "Zebra.glim", good },
            { "apple.glim", good },
            { "empty.glim", "" },
            { "no pegs.glim", PictureBytes({}) },
            { "between holes.glim", PictureBytes({ { "3,5", 0, 3, 5 } }) },
            { "cut off.glim", good.substr(0, good.size() - 3) },
            { "garbage.glim", std::string(64, '\x7f') },
            { "a picture.png", good },
            { ".hidden.glim", good },
        };
        for (const SFile& f : files)
            WriteFile(UserFolder() + QLatin1Char('/') + QLatin1String(f.name), f.bytes);
        QVERIFY(QDir(UserFolder()).mkdir(QStringLiteral("folder.glim")));
        // The same shipped guide twice, through a link: once is enough.
        QVERIFY(QFile::link(InstalledGuidesFolder() + QStringLiteral("/star.glim"),
            UserFolder() + QStringLiteral("/star.glim")));
        const QStringList before = Fingerprints(UserFolder());

        QVERIFY(Start());
        const QStringList shown = NewFromGuide([](CPictureChooser& c) { Pick(c, QStringLiteral("Zebra")); });
        QCOMPARE(shown, kShipped + QStringList({ "apple", "Zebra" }));
        QCOMPARE(Doc()->GetGuide(),
            std::optional(CGuide({ { { 2, 1 }, EPegKind::Red }, { { 3, 2 }, EPegKind::Aqua } })));
        QCOMPARE(Fingerprints(UserFolder()), before);
    }

    // A picture with changes is offered for saving first, as New offers it; Cancel keeps it as it was.
    void aNewPictureFromAGuideAsksToSaveFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("started");
        QTest::newRow("yes saves, then the guide") << int(EMsgResult::Yes) << true;
        QTest::newRow("no drops the changes") << int(EMsgResult::No) << true;
        QTest::newRow("cancel keeps the picture") << int(EMsgResult::Cancel) << false;
    }
    void aNewPictureFromAGuideAsksToSaveFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, started);
        QVERIFY(Start());
        const QString saved = m_dir.filePath(QStringLiteral("before.glim"));
        QFile::remove(saved);
        Doc()->EditCell(5, 5, EKeyForm::Click, EPegKind::Blue);
        m_dialogs->m_answers = { static_cast<EMsgResult>(answer) };
        m_dialogs->m_files = { saved };
        NewFromGuide([](CPictureChooser& c) { Pick(c, QStringLiteral("heart")); });

        QCOMPARE(m_dialogs->m_shown.size(), std::size_t { 1 });
        QCOMPARE(QFileInfo::exists(saved), answer == int(EMsgResult::Yes));
        QCOMPARE(Doc()->GetGuide().has_value(), started);
        QCOMPARE(Doc()->m_mapPegs.IsEmpty(), started);
        if (started) {
            QVERIFY(!Doc()->IsModified());
            QVERIFY(!Doc()->CanUndo()); // the guide is where the picture starts, not a step to take back
            QCOMPARE(Doc()->RingCount(), Doc()->GetGuide()->Targets().size());
            std::ifstream in(
                QFile::encodeName(InstalledGuidesFolder() + QStringLiteral("/heart.glim")).toStdString(),
                std::ios::binary);
            CMapStringToOb heart;
            ReadPicture(in, heart);
            QCOMPARE(*Doc()->GetGuide(), CGuide::FromPicture(heart));
        }
    }

    // Closing the chooser, or an empty list, changes nothing; the empty chooser says why it is empty.
    void aCancelledChooserChangesNothing()
    {
        QVERIFY(Start());
        Doc()->EditCell(5, 5, EKeyForm::Click, EPegKind::Blue);
        NewFromGuide([](CPictureChooser& c) { c.reject(); });
        QVERIFY(m_dialogs->m_shown.empty());
        QVERIFY(!Doc()->GetGuide());
        QVERIFY(Doc()->IsModified());

        CPictureChooser empty(ListGuides({}, m_dir.filePath(QStringLiteral("none"))),
            QStringLiteral("New from Guide"), QStringLiteral("There are no guide pictures."));
        QCOMPARE(empty.Grid().count(), 0);
        const QList<QLabel*> labels = empty.findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel* l) {
            return l->text() == QStringLiteral("There are no guide pictures.") && !l->isHidden();
        }));
    }

    // A picture from a guide that a crash interrupted comes back with its guide and the rings still to fill.
    void aRecoveredPictureKeepsItsGuide()
    {
        using namespace std::chrono_literals;
        QVERIFY(Start());
        CRecoveryKeeper* keeper = m_app->GetRecoveryKeeper();
        QVERIFY(keeper);
        keeper->SetIntervals(1ms, 1ms);
        const CGuide guide({ { { 2, 1 }, EPegKind::Red }, { { 3, 2 }, EPegKind::Blue } });
        Doc()->SetGuide(guide);
        Doc()->EditCell(2, 1, EKeyForm::Click, EPegKind::Red);
        QTRY_VERIFY(QFileInfo::exists(keeper->FilePath()));
        // The file as a crashed run leaves it: no running owner.
        const QString orphan
            = QFileInfo(keeper->FilePath()).absolutePath() + QStringLiteral("/recovery-999999-0badf00d.glim");
        QFile::remove(orphan);
        QVERIFY(QFile::copy(keeper->FilePath(), orphan));

        m_app.reset();
        m_dialogs.reset(); // before the next: a going one unhooks whichever is hooked
        m_dialogs = std::make_unique<CScriptedDialogs>();
        m_dialogs->m_answers = { EMsgResult::Yes };
        QVERIFY(Start());
        QCOMPARE(m_dialogs->m_shown.size(), std::size_t { 1 });
        QCOMPARE(Doc()->GetGuide(), std::optional(guide));
        QVERIFY(!Doc()->RingAt({ 2, 1 }));
        QCOMPARE(Doc()->RingAt({ 3, 2 }), std::optional(EPegKind::Blue));
        // Kept again by this run with the guide, for a second crash; without it once the guide is removed.
        const QString kept = m_app->GetRecoveryKeeper()->FilePath();
        QCOMPARE(GuideInFile(kept), std::optional(guide));
        m_app->GetRecoveryKeeper()->SetIntervals(1ms, 1ms);
        Command(ID_EDIT_REMOVE_GUIDE);
        QTRY_VERIFY(!GuideInFile(kept));
        QVERIFY(!Doc()->m_mapPegs.IsEmpty());
    }
};

int main(int argc, char* argv[])
{
    return RunAppTest<GuideChooserTest>(argc, argv);
}

#include "GuideChooserTest.moc"
