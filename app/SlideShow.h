// A slideshow of a folder: its pictures one after another in the lights-on show, newest first. Each is read
// as Open reads it, and only read; one that cannot be read is passed over and the show goes on.
#pragma once

#include "GlowRenderer.h"
#include "LightShowDlg.h"
#include "LightShowModes.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>
#include <string>
#include <vector>

class QCommandLineParser;

// The time each picture stands before the next comes.
inline constexpr int kSlideShowMsPerPicture = 6000;

// The .glim files of folder, newest first, then by name. Hidden files, and links that lead out of the
// folder, are no pictures of it. Empty for a folder that cannot be listed.
QStringList PicturesNewestFirst(const QString& folder);

// The lamps of the picture at path, read as Open reads it (the file refused before a byte is read when it
// is no file, every count checked against the bytes there are); nullopt when it cannot be read. Reports
// nothing and writes nothing.
std::optional<std::vector<CLamp>> ReadLamps(const QString& path);

// The one line that stands for a show of folder that found no picture it could read.
QString NoPicturesText(const QString& folder);

// Takes "--slideshow DIR" or "--slideshow=DIR" out of args, so the rest of the command line never sees
// DIR: std::nullopt when it is not there, else DIR, empty when none followed.
std::optional<std::string> TakeSlideShowFolder(std::vector<std::string>& args);
// The switch in --help.
void AddSlideShowOptions(QCommandLineParser& parser);

class CSlideShow : public QObject {
public:
    // Lists folder at once; the pictures are read one at a time as the show comes to them.
    explicit CSlideShow(const QString& folder);
    ~CSlideShow() override;

    const QStringList& Pictures() const { return m_pictures; }
    // Where in Pictures the picture on show is; -1 before the first.
    int Current() const { return m_nCurrent; }
    CLightShowDlg& Dialog() { return m_dlg; }

    // The show from the newest picture that can be read, in mode at the board's zoom, between the
    // lights-out and lights-on sounds; returns when it ends: Esc, Enter, a click, or the last picture's time
    // run out. False, with nothing shown and no sound, when no picture can be read.
    bool Run(ELightShowMode mode, int zoom);
    // The next picture that can be read (direction +1) or the one before (-1). Past the last the show ends;
    // before the first the picture stays.
    void Step(int direction);

    int m_msPerPicture = kSlideShowMsPerPicture;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override; // the arrows, before the dialog's own keys

private:
    // Shows the first picture from index on, going in direction, that can be read; false when none can.
    bool ShowFrom(int index, int direction);

    QStringList m_pictures;
    int m_nCurrent = -1;
    CLightShowDlg m_dlg;
    QTimer m_timerNext;
};
