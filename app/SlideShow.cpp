// The slideshow drives the one show dialog: it hands it each picture in turn and owns the timer and the
// arrows; the dialog keeps the mode, Space, the frames and the ways out.
#include "SlideShow.h"

#include "Classroom.h"
#include "GlimmerixDoc.h"
#include "PathConversion.h"
#include "SoundBoard.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {
constexpr char kNoPictures[] = QT_TRANSLATE_NOOP("Texts", "There are no pictures to show in %1.");
constexpr std::string_view kSlideShowOption = "--slideshow";
} // namespace

QStringList PicturesNewestFirst(const QString& folder)
{
    // Files only: a pipe, a device or a socket is no picture, and reading one could wait for ever.
    QFileInfoList files = QDir(folder).entryInfoList(
        { QStringLiteral("*.glim") }, QDir::Files | QDir::Readable | QDir::NoDotAndDotDot);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime ta = a.lastModified(), tb = b.lastModified();
        return ta != tb ? ta > tb : a.fileName() < b.fileName();
    });
    QStringList paths;
    paths.reserve(files.size());
    for (const QFileInfo& file : files) {
        // A link is a picture of the folder only where it leads into it.
        if (file.isSymLink() && !IsInsideFolder(ToPath(file.absoluteFilePath()), ToPath(folder)))
            continue;
        paths.push_back(file.absoluteFilePath());
    }
    return paths;
}

std::optional<std::vector<CLamp>> ReadLamps(const QString& path)
{
    // A document of its own that reports to nobody: a picture passed over in a show says nothing.
    CGlimmerixDoc doc;
    if (!doc.OnOpenDocument(ToPath(path)))
        return std::nullopt;
    return LampsOf(doc.m_mapPegs, doc.CellsInPlacementOrder());
}

QString NoPicturesText(const QString& folder)
{
    return QCoreApplication::translate("Texts", kNoPictures).arg(QDir::toNativeSeparators(folder));
}

std::optional<std::string> TakeSlideShowFolder(std::vector<std::string>& args)
{
    for (auto it = args.begin(); it != args.end(); ++it) {
        const std::string_view arg = *it;
        if (arg == kSlideShowOption) {
            const auto value = std::next(it);
            std::string folder = value != args.end() ? *value : std::string();
            args.erase(it, value != args.end() ? std::next(value) : value);
            return folder;
        }
        if (arg.starts_with(kSlideShowOption) && arg.size() > kSlideShowOption.size()
            && arg[kSlideShowOption.size()] == '=') {
            std::string folder(arg.substr(kSlideShowOption.size() + 1));
            args.erase(it);
            return folder;
        }
    }
    return std::nullopt;
}

void AddSlideShowOptions(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption(QStringLiteral("slideshow"),
        QCoreApplication::translate("CommandLine",
            "The lights-on show alone, of every picture in DIR, newest\n"
            "first, about 6 seconds each; it ends after the last:\n"
            "glimmerix --slideshow DIR"),
        QStringLiteral("DIR")));
}

CSlideShow::CSlideShow(const QString& folder)
    : m_pictures(PicturesNewestFirst(folder))
{
    m_timerNext.setSingleShot(true);
    connect(&m_timerNext, &QTimer::timeout, this, [this] { Step(+1); });
    m_dlg.installEventFilter(this);
}

CSlideShow::~CSlideShow() = default;

bool CSlideShow::Run(ELightShowMode mode, int zoom)
{
    if (!ShowFrom(0, +1))
        return false;
    m_dlg.SetMode(mode);
    m_dlg.m_nZoom = zoom;
    PlaySound(ESound::LightsOut);
    m_dlg.DoModal();
    m_timerNext.stop();
    PlaySound(ESound::LightsOn);
    return true;
}

void CSlideShow::Step(int direction)
{
    if (ShowFrom(m_nCurrent + direction, direction))
        return;
    if (direction > 0)
        m_dlg.OnOK(); // nothing left to show
}

bool CSlideShow::ShowFrom(int index, int direction)
{
    for (int i = index; i >= 0 && i < m_pictures.size(); i += direction) {
        if (std::optional<std::vector<CLamp>> lamps = ReadLamps(m_pictures[i])) {
            m_nCurrent = i;
            m_dlg.SetPicture(std::move(*lamps));
            // Each picture its whole time, however long the way to it was.
            m_timerNext.start(m_msPerPicture);
            return true;
        }
    }
    return false;
}

bool CSlideShow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_dlg && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Right) {
                Step(+1);
                return true;
            }
            if (key->key() == Qt::Key_Left) {
                Step(-1);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
