// Open in classroom mode: the class folder's pictures as a grid of lit thumbnails, newest first, each with
// its name under it, so a child who cannot read picks a picture by its look. Hidden files and links that
// lead out of the folder are not pictures of the class.
#pragma once

#include <QDialog>
#include <QImage>
#include <QListWidget>
#include <QStringList>

#include <QTimer>

class QLabel;

class CPictureChooser : public QDialog {
    Q_OBJECT
public:
    // Lists folder at once; the thumbnails follow in the grid's order, a few milliseconds' worth per turn
    // of the event loop, so the first screen fills first and the window answers the whole time.
    explicit CPictureChooser(const QString& folder, QWidget* parent = nullptr);
    // The same grid over pictures the caller has listed, in their order, under the caller's title;
    // emptyNote stands in the grid's place when there are none.
    CPictureChooser(
        QStringList pictures, const QString& title, const QString& emptyNote, QWidget* parent = nullptr);

    // The pictures in grid order: newest first, then by name.
    const QStringList& Pictures() const { return m_pictures; }
    // The picture opened by a click or Enter; empty while none was (or the chooser was cancelled).
    QString SelectedPath() const { return m_strSelected; }
    QListWidget& Grid() { return m_wndGrid; }

    // Thumbnail edge in pixels; a 4:3 picture is this wide.
    static constexpr int kThumbnailSize = 160;

signals:
    // Row's thumbnail is in the grid now.
    void ThumbnailShown(int row);

private:
    void LoadSomeThumbnails();
    void Choose(QListWidgetItem* item);

    QListWidget m_wndGrid;
    QLabel* m_pEmptyNote = nullptr; // owned by this dialog
    QStringList m_pictures;
    QString m_strSelected;
    // Not a worker thread: reading a picture makes pegs, and pegs come from a pool only the user-interface
    // thread may touch.
    QTimer m_timerLoad;
    int m_nNextThumbnail = 0;
};
