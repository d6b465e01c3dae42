// The sounds' switches: View > Sounds, kept across runs; --no-sound and the system file's Sounds=false,
// which silence a run whatever the user chose; and the pacing that keeps a drag's ticks from buzzing. A
// teacher whose Sounds=false is ignored has a room full of popping machines.
#include "Sounds.h"
#include "AppTestMain.h"
#include "AppWindowFixture.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "MainFrame.h"
#include "PegKinds.h"
#include "RecordingSoundBoard.h"
#include "Resource.h"
#include "SoundEffects.h"
#include "VoiceMixer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <functional>
#include <memory>

using Asked = std::vector<std::pair<ESound, int>>; // sound, milliseconds
using Samples = std::vector<std::int16_t>;

namespace {
// What the device would get: count samples pulled from the mixer.
Samples Pull(CVoiceMixer& mixer, int count)
{
    // Two bytes per 16-bit sample; the buffer starts filled with a non-zero byte, so any zero in
    // the result was written by the mixer and is not left over from the buffer.
    QByteArray bytes(count * 2, 'x');
    // Only as many bytes as read reports are kept, so a short read gives a short list.
    bytes.resize(mixer.read(bytes.data(), bytes.size()));
    // Two bytes make one sample: 8 bytes read give 4 samples, in the machine's own byte order.
    Samples out(static_cast<std::size_t>(bytes.size() / 2));
    std::memcpy(out.data(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return out;
}
} // namespace

// Drives a real app window through the fixture with a recording sound board in place of the
// device, and checks the View > Sounds switch, the ways a run is silenced, the mixer's sums and
// the pacing of a drag's ticks.
class SoundsTest : public CAppWindowFixture {
    Q_OBJECT

public:
    // The home is held by reference, so it must outlive the test object; its settings file is
    // where the user's sounds choice is read back.
    explicit SoundsTest(const CTestHome& home)
        : m_home(home)
    {
    }

private:
    const CTestHome& m_home;
    // Installed as the sound board in init; Played() gathers every sound since the last Clear, so
    // an unchanged string after an action means that action was silent.
    CRecordingSoundBoard m_sounds;

    // The idle update comes before any check, because the Sounds item's enabled and checked state
    // is only set by it; start-up's own sounds are then cleared so each check sees only what the
    // test did.
    void Start(const std::vector<std::string>& args = {})
    {
        QVERIFY(StartApp(args));
        m_app->OnIdle();
        m_sounds.Clear();
    }
    // Destroying the app is the run's exit; the next Start reads whatever it kept.
    void Stop() { m_app.reset(); }
    QAction* SoundsItem() const { return m_frame->GetCommandAction(ID_VIEW_SOUNDS); }
    // A red peg into the next free hole of the top row: always a change, so always a pop when heard.
    void PutPegIn()
    {
        auto* view = static_cast<CGlimmerixView*>(m_frame->GetActiveView());
        view->GetDocument()->m_nTool = ETool::Red;
        // The next free hole is the peg count: with 2 pegs in, the click lands at x = 2 * 16 + 8 =
        // 40, the middle of column 2, so each call adds a peg and is always a change.
        const QPoint at(static_cast<int>(view->GetDocument()->m_mapPegs.GetCount()) * 16 + 8, 8);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    // Read straight from the file, not through the app; an invalid QVariant means nothing was ever
    // written.
    QVariant Kept() const
    {
        return QSettings(m_home.SettingsFile(), QSettings::IniFormat)
            .value(QLatin1String(kSoundsSettingsKey));
    }

private slots:
    void init()
    {
        // With the key gone, every test starts as a first run, where sounds are on.
        QSettings(m_home.SettingsFile(), QSettings::IniFormat).remove(QLatin1String(kSoundsSettingsKey));
        // A non-null result would mean a board was left behind by something else and would hear
        // this test's sounds.
        QVERIFY(SetSoundBoard(&m_sounds) == nullptr);
    }
    void cleanup()
    {
        // The app is destroyed while the recorder is still the board, and only then is the board
        // taken away.
        Stop();
        SetSoundBoard(nullptr);
    }

    void viewSoundsTurnsThemOffAndOnAndIsKept()
    {
        Start();
        QVERIFY(SoundsItem()->isEnabled() && SoundsItem()->isChecked()); // on the first time
        PutPegIn();
        QCOMPARE(m_sounds.Played(), QStringLiteral("PegIn"));

        SoundsItem()->trigger();
        m_app->OnIdle();
        QVERIFY(!SoundsItem()->isChecked());
        // Written at once when switched, so a run that crashes still keeps the choice.
        QCOMPARE(Kept(), QVariant(false)); // at once, not only at exit
        PutPegIn();
        // Still the one pop from before: the second peg went in silently.
        QCOMPARE(m_sounds.Played(), QStringLiteral("PegIn"));

        Stop();
        Start();
        QVERIFY(SoundsItem()->isEnabled() && !SoundsItem()->isChecked());
        PutPegIn();
        QCOMPARE(m_sounds.Played(), QString());
        SoundsItem()->trigger();
        m_app->OnIdle();
        QVERIFY(SoundsItem()->isChecked());
        QCOMPARE(Kept(), QVariant(true));
        PutPegIn();
        QCOMPARE(m_sounds.Played(), QStringLiteral("PegIn"));
    }

    void aRunCanBeSilencedWhateverTheUserChose_data()
    {
        QTest::addColumn<std::vector<std::string>>("args");
        // An empty string means no file is written at all, so the folder holds no glimmerix.conf.
        QTest::addColumn<QString>("systemFile"); // empty: none
        QTest::addColumn<bool>("heard");
        using Args = std::vector<std::string>;
        QTest::newRow("nothing said") << Args {} << QString() << true;
        QTest::newRow("--no-sound") << Args { "--no-sound" } << QString() << false;
        QTest::newRow("Sounds=false") << Args {} << "[Classroom]\nSounds=false\n" << false;
        QTest::newRow("Sounds=true") << Args {} << "[Classroom]\nSounds=true\n" << true;
        // Only Sounds=false silences; another key in the same section leaves sounds on.
        QTest::newRow("a system file without the key") << Args {} << "[Classroom]\nNoPrint=true\n" << true;
        QTest::newRow("the switch beats Sounds=true") << Args { "--no-sound" } << "[Classroom]\nSounds=true\n"
                                                      << false;
    }
    void aRunCanBeSilencedWhateverTheUserChose()
    {
        QFETCH(std::vector<std::string>, args);
        QFETCH(QString, systemFile);
        QFETCH(bool, heard);
        QTemporaryDir system;
        QVERIFY(QDir(system.path()).mkpath(QStringLiteral("glimmerix")));
        QFile file(system.filePath(QStringLiteral("glimmerix/glimmerix.conf")));
        if (!systemFile.isEmpty())
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(systemFile.toUtf8()) > 0);
        file.close();
        const QByteArray savedDirs = qgetenv("XDG_CONFIG_DIRS");
        // The system file is read during start-up only, so the variable is changed just around
        // Start and put back so later tests see the old folders.
        qputenv("XDG_CONFIG_DIRS", system.path().toLocal8Bit());
        Start(args);
        qputenv("XDG_CONFIG_DIRS", savedDirs);

        // A silenced run shows the item both off and disabled.
        QCOMPARE(SoundsItem()->isEnabled(), heard);
        QCOMPARE(SoundsItem()->isChecked(), heard);
        PutPegIn();
        QCOMPARE(m_sounds.Played(), heard ? QStringLiteral("PegIn") : QString());
        // A child cannot turn them back on, and the silenced run leaves the user's choice alone.
        SoundsItem()->trigger();
        m_app->OnIdle();
        PutPegIn();
        QCOMPARE(m_sounds.Played(), heard ? QStringLiteral("PegIn") : QString());
        // Heard: the trigger turned sounds off and that was kept as false. Silenced: the trigger
        // changed nothing and nothing was written.
        QCOMPARE(Kept(), heard ? QVariant(false) : QVariant());
    }

    // The device pulls whatever it likes; the mixer must hand each voice out once, in order, added up
    // and never wrapped round, and silence rather than nothing when no voice plays.
    void theMixerAddsVoicesAndRestartsThem_data()
    {
        QTest::addColumn<std::function<Samples(CVoiceMixer&)>>("act");
        QTest::addColumn<Samples>("pulled");
        using F = std::function<Samples(CVoiceMixer&)>;
        // With no voice playing the mixer still hands out the full count as zeros, so the device
        // never sees an end.
        QTest::newRow("nothing playing: silence, not the end")
            << F([](CVoiceMixer& m) { return Pull(m, 4); }) << Samples { 0, 0, 0, 0 };
        QTest::newRow("a sound to its end, then silence") << F([](CVoiceMixer& m) {
            m.Start(ESound::PegIn);
            return Pull(m, 5);
        }) << Samples { 1, 2, 3, 0, 0 };
        QTest::newRow("pulled in pieces, it goes on where it stopped") << F([](CVoiceMixer& m) {
            m.Start(ESound::PegIn);
            Samples out = Pull(m, 1);
            for (std::int16_t v : Pull(m, 3))
                out.push_back(v);
            return out;
        }) << Samples { 1, 2, 3, 0 };
        // Each sample is a sum: 1 + 100 = 101, 2 - 100 = -98, then PegIn's 3 alone, then silence.
        QTest::newRow("two voices add up") << F([](CVoiceMixer& m) {
            m.Start(ESound::PegIn);
            m.Start(ESound::Tick);
            return Pull(m, 4);
        }) << Samples { 101, -98, 3, 0 };
        // The first pull used 1 and 2; starting again goes back to 1 rather than going on at 3 or
        // playing a second copy.
        QTest::newRow("started again while playing: from its beginning, one voice") << F([](CVoiceMixer& m) {
            m.Start(ESound::PegIn);
            Pull(m, 2);
            m.Start(ESound::PegIn);
            return Pull(m, 4);
        }) << Samples { 1, 2, 3, 0 };
        // 30000 + 30000 = 60000 is held at 32767 and -60000 at -32768, where a 16-bit wrap would
        // flip the sign.
        QTest::newRow("a loud sum is held at the limits, not wrapped") << F([](CVoiceMixer& m) {
            m.Start(ESound::LightsOut);
            m.Start(ESound::LightsOn);
            return Pull(m, 3);
        }) << Samples { 32767, -32768, 0 };
        // Of 5 bytes asked, 4 are given: only whole samples are handed out.
        QTest::newRow("half a sample is left for the next pull") << F([](CVoiceMixer& m) {
            m.Start(ESound::PegIn);
            char bytes[5];
            return Samples { static_cast<std::int16_t>(m.read(bytes, 5)) };
        }) << Samples { 4 };
    }
    void theMixerAddsVoicesAndRestartsThem()
    {
        QFETCH(std::function<Samples(CVoiceMixer&)>, act);
        QFETCH(Samples, pulled);
        CVoiceMixer mixer;
        mixer.SetSamples(ESound::PegIn, { 1, 2, 3 });
        mixer.SetSamples(ESound::Tick, { 100, -100 });
        mixer.SetSamples(ESound::LightsOut, { 30000, -30000 });
        mixer.SetSamples(ESound::LightsOn, { 30000, -30000 });
        QCOMPARE(act(mixer), pulled);
        mixer.Start(ESound::PegOut); // no samples set: a voice without a sound plays nothing
        // Only the half-sample case still has PegIn playing, since its third sample has not been
        // pulled; in every other case the voice without samples leaves the mixer idle.
        QVERIFY(!mixer.IsPlaying() || pulled == Samples { 4 });
    }

    void aDragsTicksArePacedOtherSoundsNever_data()
    {
        QTest::addColumn<Asked>("asked");
        QTest::addColumn<QString>("admitted");
        using A = Asked;
        // The gap is 45 ms: ticks at 0, 45 and 90 each come exactly one gap after the last one
        // that played.
        QTest::newRow("ticks a gap apart all pass")
            << A { { ESound::Tick, 0 }, { ESound::Tick, 45 }, { ESound::Tick, 90 } } << "111";
        // 10 and 44 are under 45 ms after the tick at 0 and are dropped; 45 is not.
        QTest::newRow("ticks closer than the gap are dropped")
            << A { { ESound::Tick, 0 }, { ESound::Tick, 10 }, { ESound::Tick, 44 }, { ESound::Tick, 45 } }
            << "1001";
        // Otherwise a steady fast drag would never tick again after its first.
        QTest::newRow("a dropped tick does not put the next one off")
            << A { { ESound::Tick, 0 }, { ESound::Tick, 30 }, { ESound::Tick, 50 } } << "101";
        QTest::newRow("pops, clicks and switches always pass") << A { { ESound::PegIn, 0 },
            { ESound::PegIn, 1 }, { ESound::PegOut, 2 }, { ESound::LightsOut, 3 }, { ESound::LightsOn, 4 } }
                                                               << "11111";
        // The pop at 20 does not count as the last tick, so 30 is measured from 0 and dropped,
        // while 46 plays.
        QTest::newRow("a pop between ticks is no tick") << A { { ESound::Tick, 0 }, { ESound::PegIn, 20 },
            { ESound::Tick, 30 }, { ESound::Tick, 46 } } << "1101";
    }
    void aDragsTicksArePacedOtherSoundsNever()
    {
        QFETCH(Asked, asked);
        QFETCH(QString, admitted);
        CSoundPacer pacer;
        // Every time is an offset from one fixed point an hour past the clock's zero, so the
        // result never depends on the real clock.
        const auto start = CSoundPacer::TClock::time_point() + std::chrono::hours(1);
        QString got;
        for (const auto& [sound, ms] : asked)
            got += pacer.Admit(sound, start + std::chrono::milliseconds(ms)) ? QLatin1Char('1')
                                                                             : QLatin1Char('0');
        QCOMPARE(got, admitted);
    }
};

int main(int argc, char* argv[])
{
    // SoundsTest takes a CTestHome in its constructor, which RunAppTest is left to supply.
    return RunAppTest<SoundsTest>(argc, argv);
}
#include "SoundsTest.moc"
