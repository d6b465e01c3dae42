// The one way files are written: nothing replaces the target until every byte is on disk.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>

// Writes through a temporary file in target's folder: write, flush, sync its data, rename over target, sync
// the folder. On any failure the temporary is removed and the old target stays byte-identical; stream and
// system failures throw CFileIoError with their cause, other exceptions from write pass through.
// A read-only target is refused with AccessDenied rather than silently replaced.
void WriteFileAtomically(
    const std::filesystem::path& target, const std::function<void(std::ostream&)>& write);
