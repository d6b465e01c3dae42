// The grid is filled at once from the folder listing; its thumbnails are read and drawn in slices short
// enough that a click or a key between two of them is answered without a wait a child could notice.
#include "PictureChooser.h"

#include "Classroom.h"
#include "FileErrors.h"
#include "MapStringToOb.h"
#include "PathConversion.h"
#include "PictureFile.h"
#include "SlideShow.h"
#include "Thumbnail.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <fstream>
#include <new>
#include <utility>

namespace {

// Well under a frame: a slice of this length between two events is not felt.
constexpr qint64 kSliceMs = 8;

// A picture that cannot be read shows as the empty, dark board rather than leaving a gap in the grid:
// the child still sees its name, and opening it reports why as any Open does. Only what a file can cause
// is caught, as the document's own open does: a fault of the program is not hidden behind a dark board.
QImage LoadThumbnail(const QString& path)
{
    CMapStringToOb pegs;
    try {
        std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
        if (in)
            ReadPicture(in, pegs);
    } catch (const CFileFormatError&) {
        pegs.RemoveAll();
    } catch (const CFileIoError&) {
        pegs.RemoveAll();
    } catch (const std::bad_alloc&) {
        pegs.RemoveAll();
    }
    return DrawThumbnail(pegs, CPictureChooser::kThumbnailSize);
}

QPixmap Placeholder()
{
    QPixmap pixmap(CPictureChooser::kThumbnailSize, CPictureChooser::kThumbnailSize * 3 / 4);
    pixmap.fill(QColor(40, 40, 40));
    return pixmap;
}

} // namespace

CPictureChooser::CPictureChooser(const QString& folder, QWidget* parent)
    : CPictureChooser(PicturesNewestFirst(folder), QCoreApplication::translate("PictureChooser", "Open"),
        QCoreApplication::translate("PictureChooser", "There are no pictures in the class folder yet."),
        parent)
{
}

CPictureChooser::CPictureChooser(
    QStringList pictures, const QString& title, const QString& emptyNote, QWidget* parent)
    : QDialog(parent)
    , m_pictures(std::move(pictures))
{
    setWindowTitle(title);
    m_wndGrid.setObjectName(QStringLiteral("PictureGrid"));
    m_wndGrid.setViewMode(QListView::IconMode);
    m_wndGrid.setMovement(QListView::Static);
    m_wndGrid.setResizeMode(QListView::Adjust);
    m_wndGrid.setUniformItemSizes(true);
    m_wndGrid.setWordWrap(true);
    m_wndGrid.setSelectionMode(QAbstractItemView::SingleSelection);
    m_wndGrid.setIconSize(QSize(kThumbnailSize, kThumbnailSize * 3 / 4));
    m_wndGrid.setGridSize(QSize(kThumbnailSize + 28, kThumbnailSize * 3 / 4 + 48));
    m_wndGrid.setSpacing(6);

    const QIcon placeholder(Placeholder());
    for (const QString& path : m_pictures)
        m_wndGrid.addItem(
            new QListWidgetItem(placeholder, QFileInfo(path).completeBaseName())); // the grid owns it

    m_pEmptyNote = new QLabel(emptyNote, this);
    m_pEmptyNote->setAlignment(Qt::AlignCenter);
    m_pEmptyNote->setVisible(m_pictures.isEmpty());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // Enter belongs to the grid: a default button would answer it too and undo the choice.
    for (QAbstractButton* button : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&m_wndGrid, 1);
    layout->addWidget(m_pEmptyNote);
    layout->addWidget(buttons);
    resize(4 * m_wndGrid.gridSize().width() + 60, 3 * m_wndGrid.gridSize().height() + 90);

    connect(&m_wndGrid, &QListWidget::itemClicked, this, &CPictureChooser::Choose);
    connect(&m_wndGrid, &QListWidget::activated, this,
        [this](const QModelIndex& index) { Choose(m_wndGrid.item(index.row())); });
    if (!m_pictures.isEmpty())
        m_wndGrid.setCurrentRow(0);
    m_wndGrid.setFocus();

    m_timerLoad.setInterval(0);
    connect(&m_timerLoad, &QTimer::timeout, this, &CPictureChooser::LoadSomeThumbnails);
    if (!m_pictures.isEmpty())
        m_timerLoad.start();
}

void CPictureChooser::LoadSomeThumbnails()
{
    QElapsedTimer slice;
    slice.start();
    // At least one per slice, however slow the disk: the grid always moves on.
    do {
        const int row = m_nNextThumbnail++;
        if (QListWidgetItem* item = m_wndGrid.item(row))
            item->setIcon(QIcon(QPixmap::fromImage(LoadThumbnail(m_pictures[row]))));
        emit ThumbnailShown(row);
    } while (m_nNextThumbnail < m_pictures.size() && slice.elapsed() < kSliceMs);
    if (m_nNextThumbnail >= m_pictures.size())
        m_timerLoad.stop();
}

void CPictureChooser::Choose(QListWidgetItem* item)
{
    if (!item)
        return;
    m_strSelected = m_pictures.value(m_wndGrid.row(item));
    accept();
}
