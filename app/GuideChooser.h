// File > New from Guide: the guide pictures a child can follow, the shipped ones and a teacher's own, and
// reading one as a guide.
#pragma once

#include "Guide.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The shipped guides: in the build tree the source's guides folder, so a program run from there finds
// them; installed, share/glimmerix/guides beside the program's bin folder, else in the system's data
// folders ($XDG_DATA_DIRS). Empty when none of these exists.
QString InstalledGuidesFolder();
// A teacher's own sheets: $XDG_DATA_HOME/glimmerix/guides (by default ~/.local/share/glimmerix/guides),
// whether or not it exists.
QString UserGuidesFolder();

// The pegs of the picture at path as a guide; none when the file cannot be read as a picture or puts no
// peg into a hole of the board. The file is only read.
std::optional<CGuide> ReadGuide(const QString& path);

// The guides to offer, as paths: the .glim files of installed, then those of user, each folder by name;
// a file that does not read as a guide (ReadGuide) is left out, and a file reached through both folders
// is listed once. Either folder may be empty or missing.
QStringList ListGuides(const QString& installed, const QString& user);

// The chooser over ListGuides of the two folders; the guide of the picture chosen, or none when the
// chooser was cancelled or the file no longer reads as a guide (then said so).
std::optional<CGuide> ChooseGuide(QWidget* parent);
