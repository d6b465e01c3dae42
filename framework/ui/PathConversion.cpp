// QFile's codec is the one the file system uses; std::filesystem on this platform keeps raw bytes.
#include "PathConversion.h"

#include "AbsolutePath.h"

#include <QByteArray>
#include <QFile>

namespace fs = std::filesystem;

fs::path ToPath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString FromPath(const fs::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

QString FullPathText(const fs::path& path)
{
    return FromPath(AbsolutePath(path));
}
