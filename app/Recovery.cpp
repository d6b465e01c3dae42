// Recovery files: written through the one atomic save, owned through a lock the operating system drops with
// the process, so a crashed run's file is told from a running copy's even when its pid has been reused.
#include "Recovery.h"

#include "Archive.h"
#include "CoarseClock.h"
#include "FileErrors.h"
#include "GlimmerixDoc.h"
#include "GuideFile.h"
#include "MapStringToOb.h"
#include "PathConversion.h"
#include "PictureFile.h"
#include "SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

constexpr char kPrefix[] = "recovery-";
constexpr char kPictureSuffix[] = ".glim";
constexpr char kLockSuffix[] = ".lock";
constexpr char kKeptFolder[] = "kept";
constexpr char kDamagedFolder[] = "damaged";

QString LockPathFor(const QString& picturePath)
{
    return picturePath.chopped(int(sizeof kPictureSuffix) - 1) + QLatin1String(kLockSuffix);
}

// A run that crashed while writing leaves the atomic save's hidden temporary beside its file.
void RemoveTemporaries(const QString& picturePath)
{
    const QFileInfo info(picturePath);
    const QDir dir = info.dir();
    for (const QString& name : dir.entryList(
             { QLatin1Char('.') + info.fileName() + QStringLiteral(".*") }, QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
}

// The folder's files named "recovery-*<suffix>", told apart as QDir's name filter "recovery-*<suffix>" would,
// case aside. The filter would compile a regular expression, and with it page in the expression compiler, a
// half megabyte of code, before the window's first frame: the scan runs at every start.
QFileInfoList RecoveryFiles(const QDir& dir, QLatin1StringView suffix)
{
    QFileInfoList found;
    for (QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::NoSort)) {
        const QString name = file.fileName();
        if (name.startsWith(QLatin1String(kPrefix), Qt::CaseInsensitive)
            && name.endsWith(suffix, Qt::CaseInsensitive))
            found.append(std::move(file));
    }
    return found;
}

// Read the way the restore would read it, into a picture nobody sees; nothing is reported.
bool Readable(const QString& path)
{
    CGlimmerixDoc scratch;
    return scratch.OnOpenDocument(ToPath(path));
}

} // namespace

QString CRecoveryKeeper::DefaultStateDir()
{
    // The base directory rules ignore a relative value; Qt 6.4 has no state location of its own.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/Glimmerix");
}

CRecoveryKeeper::CRecoveryKeeper(const QString& stateDir, TClock clock)
    : m_strStateDir(stateDir)
    , m_strBaseName(QStringLiteral("%1%2-%3")
                        .arg(QLatin1String(kPrefix))
                        .arg(QCoreApplication::applicationPid())
                        .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0')))
    , m_clock(std::move(clock))
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { WriteIfDue(); });
}

CRecoveryKeeper::~CRecoveryKeeper()
{
    if (!m_bKeep)
        Discard();
}

QString CRecoveryKeeper::FilePath() const
{
    return m_strStateDir + QLatin1Char('/') + m_strBaseName + QLatin1String(kPictureSuffix);
}

void CRecoveryKeeper::SetIntervals(std::chrono::milliseconds idle, std::chrono::milliseconds work)
{
    m_idle = idle;
    m_work = work;
    if (m_bUnwritten)
        Arm();
}

void CRecoveryKeeper::SetPicture(const CMapStringToOb* pPegs)
{
    m_pPegs = pPegs;
}

void CRecoveryKeeper::SetGuide(const std::optional<CGuide>* pGuide)
{
    m_pGuide = pGuide;
}

void CRecoveryKeeper::NoteChange()
{
    const auto now = Now();
    if (!m_bUnwritten) {
        m_bUnwritten = true;
        m_tFirstUnwritten = now;
    }
    m_tLastChange = now;
    // Restarting the timer costs more than the edit that called: a drag changes the picture at every
    // cell. A timer that fires before the write is due re-arms itself, so only an earlier due time
    // needs a restart.
    if (!m_timer.isActive() || DueAt() < m_tArmedFor)
        Arm();
}

std::chrono::steady_clock::time_point CRecoveryKeeper::Now() const
{
    // The system's clock straight away: a drag notes a change at every cell.
    return m_clock ? m_clock() : CoarseNow();
}

std::chrono::steady_clock::time_point CRecoveryKeeper::DueAt() const
{
    if (m_tLastChange - m_tFirstUnwritten >= m_work)
        return m_tLastChange;
    return m_tLastChange + m_idle;
}

void CRecoveryKeeper::Arm()
{
    m_tArmedFor = DueAt();
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(m_tArmedFor - Now());
    m_timer.start(std::max(wait, std::chrono::milliseconds(0)));
}

bool CRecoveryKeeper::WriteIfDue()
{
    if (!m_bUnwritten || !m_pPegs)
        return false;
    const auto now = Now();
    if (now < DueAt()) {
        Arm(); // woken early, or the clock is not the timer's
        return false;
    }
    if (WriteNow(*m_pPegs))
        return true;
    // A full disk must not be retried at every mouse move: pace the retries like fresh work.
    m_tFirstUnwritten = now;
    m_tLastChange = now;
    Arm();
    return false;
}

bool CRecoveryKeeper::Own()
{
    if (m_pLock)
        return true;
    if (!QDir().mkpath(m_strStateDir))
        return false;
    auto lock = std::make_unique<QLockFile>(m_strStateDir + QLatin1Char('/') + m_strBaseName + kLockSuffix);
    if (!lock->tryLock(0))
        return false;
    m_pLock = std::move(lock);
    return true;
}

bool CRecoveryKeeper::WriteNow(const CMapStringToOb& pegs)
{
    if (!Own())
        return false;
    try {
        const CGuide* guide = m_pGuide && *m_pGuide ? &**m_pGuide : nullptr;
        WriteFileAtomically(ToPath(FilePath()), [&pegs, guide](std::ostream& out) {
            if (!guide) {
                WritePicture(out, pegs);
                return;
            }
            // The document's own Serialize order: the map, then the trailer.
            CArchive ar(out);
            pegs.Store(ar);
            StoreGuide(ar, *guide);
            ar.Flush();
        });
    } catch (const CFileIoError&) {
        return false;
    }
    m_bUnwritten = false;
    m_timer.stop();
    return true;
}

void CRecoveryKeeper::Discard()
{
    m_bUnwritten = false;
    m_timer.stop();
    if (m_pLock)
        QFile::remove(FilePath());
}

void CRecoveryKeeper::KeepForNextStart()
{
    if (m_bUnwritten && m_pPegs)
        WriteNow(*m_pPegs);
    m_bKeep = true;
}

std::vector<QString> CRecoveryKeeper::ClaimOrphans()
{
    const QDir dir(m_strStateDir);
    QFileInfoList files = RecoveryFiles(dir, QLatin1StringView(kPictureSuffix));
    std::sort(files.begin(), files.end(),
        [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
    std::vector<QString> orphans;
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        if (file.completeBaseName() == m_strBaseName || m_claims.count(path))
            continue;
        // A lock whose owner is alive holds its file lock and cannot be taken; a dead owner's is stale and
        // is taken over, or there was none.
        auto lock = std::make_unique<QLockFile>(LockPathFor(path));
        if (!lock->tryLock(0) || !QFileInfo::exists(path)) // gone: another copy answered for it meanwhile
            continue;
        m_claims.emplace(path, std::move(lock));
        orphans.push_back(path);
    }
    // A run that crashed with nothing unsaved leaves only its lock; taking and dropping it removes it.
    for (const QFileInfo& lockFile : RecoveryFiles(dir, QLatin1StringView(kLockSuffix))) {
        const QString path = lockFile.absoluteFilePath();
        const QString picture = path.chopped(int(sizeof kLockSuffix) - 1) + QLatin1String(kPictureSuffix);
        if (!QFileInfo::exists(picture) && !m_claims.count(picture)
            && lockFile.completeBaseName() != m_strBaseName)
            QLockFile(path).tryLock(0);
    }
    return orphans;
}

void CRecoveryKeeper::Release(const QString& path)
{
    m_claims.erase(path); // unlocking removes the lock file
}

QString CRecoveryKeeper::KeptDir() const
{
    return m_strStateDir + QLatin1Char('/') + QLatin1String(kKeptFolder);
}

QString CRecoveryKeeper::DamagedDir() const
{
    return m_strStateDir + QLatin1Char('/') + QLatin1String(kDamagedFolder);
}

bool CRecoveryKeeper::SetAside(const QString& path, const QString& folder)
{
    // Only the top of the state folder is searched for orphans: a picture below it is never asked about.
    if (!QDir().mkpath(folder)
        || !QFile::rename(path, folder + QLatin1Char('/') + QFileInfo(path).fileName()))
        return false;
    RemoveTemporaries(path);
    Release(path);
    return true;
}

SRecoveryOffer CRecoveryKeeper::PrepareOffer()
{
    SRecoveryOffer offer;
    for (const QString& path : ClaimOrphans()) { // newest first
        if (!offer.m_strNewest.isEmpty())
            offer.m_bOthersKept = SetAside(path, KeptDir()) || offer.m_bOthersKept;
        else if (Readable(path))
            offer.m_strNewest = path;
        else
            offer.m_bDamaged = SetAside(path, DamagedDir()) || offer.m_bDamaged;
    }
    return offer;
}

bool CRecoveryKeeper::RestoreOrphan(const QString& path, CGlimmerixDoc& doc)
{
    if (!m_claims.count(path))
        return false;
    // The framework's Open: a file that cannot be read leaves the document as it was.
    if (!doc.DoOpen(ToPath(path))) {
        if (!SetAside(path, DamagedDir()))
            Release(path);
        return false;
    }
    doc.SetPathName({});
    doc.SetTitle(TranslateText(kTextsContext, CDocument::kUntitled)); // as New names it
    doc.SetModifiedFlag(true);
    // The restored picture lives only in memory until this run keeps it: moving the file keeps it without a
    // moment in which no file holds it.
    std::error_code ec;
    if (Own())
        std::filesystem::rename(ToPath(path), ToPath(FilePath()), ec);
    if (m_pLock && !ec) {
        m_timer.stop();
        m_bUnwritten = false;
    } else if (WriteNow(doc.m_mapPegs)) {
        QFile::remove(path);
    } else {
        NoteChange(); // the orphan stays, so a crash of this run still finds it
    }
    RemoveTemporaries(path);
    Release(path);
    return true;
}

bool CRecoveryKeeper::DeleteOrphan(const QString& path)
{
    if (!m_claims.count(path))
        return false;
    const bool removed = QFile::remove(path) || !QFileInfo::exists(path);
    RemoveTemporaries(path);
    Release(path);
    return removed;
}
