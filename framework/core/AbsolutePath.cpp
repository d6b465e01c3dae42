// Lexical only: a path that does not exist yet (a Save As target) must get its full spelling too.
#include "AbsolutePath.h"

#include <system_error>

namespace fs = std::filesystem;

fs::path AbsolutePath(const fs::path& path)
{
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    if (ec)
        return path;
    full = full.lexically_normal();
    // "pictures/" names the same folder as "pictures"; only the root keeps its separator.
    if (!full.has_filename() && full.has_relative_path())
        full = full.parent_path();
    return full;
}
