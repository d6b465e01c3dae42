// Crash recovery: the unsaved picture kept on disk while it changes, and pictures of crashed runs offered
// back.
#pragma once

#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CGlimmerixDoc;
class CGuide;
class CMapStringToOb;
class QLockFile;

// Asked once at start-up about the newest picture CRecoveryKeeper::PrepareOffer found; Yes and No.
inline constexpr char kRecoveryPrompt[]
    = QT_TRANSLATE_NOOP("Texts", "Glimmerix closed unexpectedly. Restore the picture you were drawing?");
// Added to the question when older pictures were set aside; %1 is the folder they are kept in.
inline constexpr char kRecoveryKeptNote[]
    = QT_TRANSLATE_NOOP("Texts", "Older unsaved pictures are kept in the folder %1.");
// Shown instead of the question when no left-over picture could be read; %1 is where they were moved.
inline constexpr char kRecoveryDamaged[] = QT_TRANSLATE_NOOP("Texts",
    "Glimmerix closed unexpectedly, but the picture you were drawing could not be read. It is kept in "
    "the folder %1.");

// What one start offers of crashed runs' pictures, however many were left.
struct SRecoveryOffer {
    QString m_strNewest; // the newest picture that reads, claimed; empty: nothing to ask about
    bool m_bOthersKept = false; // older readable pictures were moved to KeptDir()
    bool m_bDamaged = false; // pictures that cannot be read were moved to DamagedDir()
};

// Owns this process's recovery file, recovery-<pid>-<token>.glim in the state folder, and the lock beside it
// (.lock) that tells other copies the owner is alive. The token keeps a reused pid off a crashed run's file.
// One per process, on the user-interface thread.
class CRecoveryKeeper {
public:
    using TClock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds kIdleInterval { 30'000 };
    static constexpr std::chrono::milliseconds kWorkInterval { 10'000 };

    // $XDG_STATE_HOME/Glimmerix when that is an absolute path, else ~/.local/state/Glimmerix.
    static QString DefaultStateDir();

    // Touches nothing on disk until the first write. clock: the system's coarse steady clock when empty.
    explicit CRecoveryKeeper(const QString& stateDir = DefaultStateDir(), TClock clock = {});
    // Discards: only a run that ends without destroying its keeper, or that kept the file, leaves one to
    // offer.
    ~CRecoveryKeeper();
    CRecoveryKeeper(const CRecoveryKeeper&) = delete;
    CRecoveryKeeper& operator=(const CRecoveryKeeper&) = delete;

    // The map the timer writes. It must stay alive while set; nullptr stops timed writes.
    void SetPicture(const CMapStringToOb* pPegs);
    // The picture's guide, written after its pegs as a save writes it, so a restored picture still shows
    // its rings. It must stay alive while set; nullptr: pictures are written without a guide.
    void SetGuide(const std::optional<CGuide>* pGuide);
    // The picture changed. Its state is written once no change has come for the idle interval, or at a
    // change that comes a work interval after the first change not yet written; so writes are always at
    // least a work interval apart, and steady drawing is still kept.
    void NoteChange();
    // What the timer runs: writes the set picture when the rules above say it is due. True when written;
    // a failed write is tried again at the next change a work interval on, or after the idle interval.
    bool WriteIfDue();
    // Writes pegs now with the picture writer (the bytes of a save), then the set guide when there is one,
    // atomically. False when the folder or file cannot be written; nothing is shown, since drawing goes on
    // whether or not it is kept.
    bool WriteNow(const CMapStringToOb& pegs);
    // Nothing unsaved any more (saved, New, opened, clean exit): removes the file and any pending write.
    void Discard();
    // The run ends without the user's say (the session ends): changes not yet written are written now, and
    // the file outlives the keeper, for the next start to offer. A later Discard still removes it.
    void KeepForNextStart();

    QString FilePath() const;
    // For tests that run the real timer and cannot wait half a minute.
    void SetIntervals(std::chrono::milliseconds idle, std::chrono::milliseconds work);

    // Recovery files whose owner is no longer running, newest first. Each is claimed (its lock is held) until
    // RestoreOrphan or DeleteOrphan, so two copies starting together never offer the same file; unanswered
    // claims are released with the keeper and offered again at the next start.
    std::vector<QString> ClaimOrphans();
    // Claims every orphan and leaves at most one to ask about: those that cannot be read go to
    // DamagedDir(), every readable one but the newest to KeptDir(), so no later start asks about them again
    // and a thousand crashes never mean a thousand questions. Nothing is deleted.
    SRecoveryOffer PrepareOffer();
    QString KeptDir() const;
    QString DamagedDir() const;
    // Opens a claimed orphan through the document's open path and leaves it an unsaved "Untitled" picture,
    // modified; the file becomes this process's recovery file. On failure the document is unchanged, as
    // after any failed Open (reported through its reporter), and the orphan is moved to DamagedDir().
    bool RestoreOrphan(const QString& path, CGlimmerixDoc& doc);
    // Deletes a claimed orphan; false (and nothing deleted) for a path this keeper has not claimed.
    bool DeleteOrphan(const QString& path);

private:
    bool Own(); // takes this process's lock, creating the folder; false: recovery is off this run
    void Arm(); // starts the timer for the next due write
    std::chrono::steady_clock::time_point Now() const; // m_clock's reading, or the coarse clock's
    std::chrono::steady_clock::time_point DueAt() const;
    void Release(const QString& path);
    // Moves a claimed orphan into folder and releases it; false (and the orphan still claimed) on failure.
    bool SetAside(const QString& path, const QString& folder);

    QString m_strStateDir;
    QString m_strBaseName; // recovery-<pid>-<token>
    TClock m_clock; // empty: the system's coarse steady clock
    std::chrono::milliseconds m_idle = kIdleInterval;
    std::chrono::milliseconds m_work = kWorkInterval;
    const CMapStringToOb* m_pPegs = nullptr;
    const std::optional<CGuide>* m_pGuide = nullptr;
    bool m_bUnwritten = false; // changes since the last write
    bool m_bKeep = false; // the file stays when the keeper goes
    std::chrono::steady_clock::time_point m_tFirstUnwritten {};
    std::chrono::steady_clock::time_point m_tLastChange {};
    std::chrono::steady_clock::time_point m_tArmedFor {}; // the due time the running timer was set for
    QTimer m_timer;
    std::unique_ptr<QLockFile> m_pLock; // held from the first write to the end of the run
    std::map<QString, std::unique_ptr<QLockFile>> m_claims; // orphan path -> its dead owner's lock, now ours
};
