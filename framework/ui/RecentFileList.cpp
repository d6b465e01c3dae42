// Reading, writing and shortening the recent-file list.
#include "RecentFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

CRecentFileList::CRecentFileList(QString section, QString entryFormat, int nSize, int nMaxDisplayLength)
    : m_strSectionName(std::move(section))
    , m_strEntryFormat(std::move(entryFormat))
    , m_nSize(nSize)
    , m_nMaxDisplayLength(nMaxDisplayLength)
{
}

void CRecentFileList::Add(const QString& fullPath)
{
    m_arrNames.removeAll(fullPath);
    m_arrNames.prepend(fullPath);
    while (m_arrNames.size() > m_nSize)
        m_arrNames.removeLast();
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_arrNames.removeAt(nIndex);
}

QString CRecentFileList::GetDisplayName(int nIndex, const QString& curDir) const
{
    const QFileInfo info(m_arrNames[nIndex]);
    QString name = !curDir.isEmpty() && QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(curDir)
        ? info.fileName()
        : AbbreviateName(m_arrNames[nIndex], m_nMaxDisplayLength);
    return name.replace(u'&', QStringLiteral("&&"));
}

void CRecentFileList::ReadList(QSettings& settings)
{
    m_arrNames.clear();
    settings.beginGroup(m_strSectionName);
    for (int i = 1; i <= m_nSize; ++i) {
        const QString path = settings.value(m_strEntryFormat.arg(i)).toString();
        // A hand-edited list may have gaps or repeats; the menu shows neither.
        if (!path.isEmpty() && !m_arrNames.contains(path))
            m_arrNames.append(path);
    }
    settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const
{
    settings.remove(m_strSectionName); // entries beyond the list's end must not come back next time
    settings.beginGroup(m_strSectionName);
    for (int i = 0; i < GetCount(); ++i)
        settings.setValue(m_strEntryFormat.arg(i + 1), m_arrNames[i]);
    settings.endGroup();
}

QString AbbreviateName(const QString& path, int nMax)
{
    if (path.size() <= nMax)
        return path;
    const qsizetype lastSlash = path.lastIndexOf(u'/');
    const QString name = path.mid(lastSlash + 1);
    const qsizetype rootEnd = path.startsWith(u'/') ? 1 : 0;
    const QString root = path.left(rootEnd);
    const QString ellipsis = QStringLiteral(".../");
    if (lastSlash < rootEnd || root.size() + ellipsis.size() + name.size() > nMax)
        return name;
    // Drop whole folders from the front until what is left fits after the root and the ellipsis.
    QString rest = path.mid(rootEnd);
    while (root.size() + ellipsis.size() + rest.size() > nMax)
        rest = rest.mid(rest.indexOf(u'/') + 1);
    return root + ellipsis + rest;
}
