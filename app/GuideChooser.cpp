// Where the guides are found and how one is read; the grid that shows them is the classroom's chooser.
#include "GuideChooser.h"

#include "FileErrors.h"
#include "MapStringToOb.h"
#include "MessageBox.h"
#include "PictureChooser.h"
#include "PictureFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <fstream>
#include <new>

namespace {

constexpr char kGuidesSubfolder[] = "glimmerix/guides";

// Whether path lies in folder or below it; both are taken as they are on disk, links resolved.
bool IsUnder(const QString& path, const QString& folder)
{
    const QString inner = QFileInfo(path).canonicalFilePath();
    const QString outer = QFileInfo(folder).canonicalFilePath();
    return !inner.isEmpty() && !outer.isEmpty()
        && (inner == outer || inner.startsWith(outer + QLatin1Char('/')));
}

bool IsFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString InstalledGuidesFolder()
{
    const QString program = QCoreApplication::applicationDirPath();
    // The build tree's program (and its tests) would otherwise take whatever an older install left.
    if (IsUnder(program, QStringLiteral(GLIMMERIX_BUILD_TREE))
        && IsFolder(QStringLiteral(GLIMMERIX_SOURCE_GUIDES)))
        return QStringLiteral(GLIMMERIX_SOURCE_GUIDES);
    // Beside the program wherever the package was unpacked, so a moved install still has its guides.
    const QString beside = QDir::cleanPath(program + QLatin1Char('/')
        + QStringLiteral(GLIMMERIX_DATADIR_FROM_BINDIR) + QLatin1Char('/') + QLatin1String(kGuidesSubfolder));
    if (IsFolder(beside))
        return beside;
    // The first of the data folders is the user's own, whose guides are the teacher's, not shipped ones.
    QStringList system = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    if (!system.isEmpty())
        system.removeFirst();
    for (const QString& data : system) {
        const QString folder = QDir(data).filePath(QLatin1String(kGuidesSubfolder));
        if (IsFolder(folder))
            return folder;
    }
    return {};
}

QString UserGuidesFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QLatin1String(kGuidesSubfolder));
}

std::optional<CGuide> ReadGuide(const QString& path)
{
    // Only what a file can cause is caught, as the chooser's thumbnails do: a fault of the program is
    // not hidden behind a guide left out.
    CMapStringToOb pegs;
    try {
        std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
        if (!in)
            return std::nullopt;
        ReadPicture(in, pegs);
    } catch (const CFileFormatError&) {
        return std::nullopt;
    } catch (const CFileIoError&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    CGuide guide = CGuide::FromPicture(pegs);
    if (guide.IsEmpty())
        return std::nullopt;
    return guide;
}

QStringList ListGuides(const QString& installed, const QString& user)
{
    QStringList guides;
    QSet<QString> seen;
    for (const QString& folder : { installed, user }) {
        if (!IsFolder(folder))
            continue;
        const QFileInfoList files = QDir(folder).entryInfoList({ QStringLiteral("*.glim") },
            QDir::Files | QDir::Readable | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : files) {
            const QString canonical = file.canonicalFilePath();
            if (canonical.isEmpty() || seen.contains(canonical) || !ReadGuide(file.absoluteFilePath()))
                continue;
            seen.insert(canonical);
            guides.push_back(file.absoluteFilePath());
        }
    }
    return guides;
}

std::optional<CGuide> ChooseGuide(QWidget* parent)
{
    CPictureChooser chooser(ListGuides(InstalledGuidesFolder(), UserGuidesFolder()),
        QCoreApplication::translate("Guides", "New from Guide"),
        QCoreApplication::translate("Guides", "There are no guide pictures."), parent);
    if (chooser.exec() != QDialog::Accepted || chooser.SelectedPath().isEmpty())
        return std::nullopt;
    // Read again: the file may have changed since the list was made.
    std::optional<CGuide> guide = ReadGuide(chooser.SelectedPath());
    if (!guide)
        AfxMessageBox(QCoreApplication::translate("Guides", "The guide picture %1 cannot be read.")
                          .arg(QDir::toNativeSeparators(chooser.SelectedPath())),
            EMsgIcon::Exclamation);
    return guide;
}
