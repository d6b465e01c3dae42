// The one full spelling of a path that messages show and comparisons use.
#pragma once

#include <filesystem>

// path made absolute against the working directory, with "." and ".." steps and a trailing separator
// taken out lexically (links are not followed); path itself when the working directory is unknown. Kept
// as the file system's bytes: a name that is not valid text must still open.
std::filesystem::path AbsolutePath(const std::filesystem::path& path);
