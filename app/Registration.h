// The desktop's form of the shell file-type registration: per user, under $XDG_DATA_HOME, at every start.
#pragma once

#include <QString>

// Every desktop file is named after this id; desktops pair the entry, the MIME package and the icon by it.
inline constexpr char kGlimmerixAppId[] = "org.glimmerix.glimmerix";
inline constexpr char kGlimmerixMimeType[] = "application/x-glimmerix";
// Where QSettings keeps the recent-file list; removed by UnregisterShellFileTypes.
inline constexpr char kSettingsOrganization[] = "Local AppWizard-Generated Applications";
inline constexpr char kSettingsApplication[] = "Glimmerix";

// Writes the MIME package, the desktop entry (Exec: programPath, an absolute path, and %f) and the hicolor
// icons, each atomically and only when its bytes differ, then refreshes the desktop's MIME and application
// databases in the background where their tools exist, and only for what changed. "*.glim" is left out of the
// package while another type claims it. Files that cannot be written are skipped. True when something was
// written.
bool RegisterShellFileTypes(const QString& programPath);

// Removes exactly the files RegisterShellFileTypes writes, refreshes the databases, then removes the settings
// file and its organisation folder when that is left empty. No QSettings for these names may hold unsaved
// changes at this point or after it: it would write the file back.
void UnregisterShellFileTypes();

// What the caller shows after UnregisterShellFileTypes, unless started with "-Embedding".
QString UnregisterMessage();
