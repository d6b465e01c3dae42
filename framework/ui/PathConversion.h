// Paths cross between Qt and the standard library as the file system's bytes, never re-encoded: a name
// that is not valid text in the user's locale must still open, save and show.
#pragma once

#include <QString>

#include <filesystem>

std::filesystem::path ToPath(const QString& path);
QString FromPath(const std::filesystem::path& path);
// AbsolutePath, as text for a message or a dialog.
QString FullPathText(const std::filesystem::path& path);
