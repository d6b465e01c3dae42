// The File menu's recent pictures: full paths, most recent first, kept in the user's settings.
#pragma once

#include <QString>
#include <QStringList>

class QSettings;

class CRecentFileList {
public:
    // section and entryFormat ("File%1", numbered from 1) name the settings; nSize is the most kept.
    CRecentFileList(QString section, QString entryFormat, int nSize, int nMaxDisplayLength);

    int GetSize() const { return m_nSize; }
    int GetCount() const { return static_cast<int>(m_arrNames.size()); }
    const QString& operator[](int nIndex) const { return m_arrNames[nIndex]; }

    // Puts the full path first; an entry already there moves up, and a full list loses its oldest.
    void Add(const QString& fullPath);
    void Remove(int nIndex); // an index outside the list changes nothing
    int IndexOf(const QString& fullPath) const { return static_cast<int>(m_arrNames.indexOf(fullPath)); }

    // The menu's form of entry nIndex: the name alone for a file in curDir, else the path shortened to
    // the display length; "&" doubled so that it shows instead of marking a key.
    QString GetDisplayName(int nIndex, const QString& curDir) const;

    void ReadList(QSettings& settings);
    void WriteList(QSettings& settings) const;

private:
    QString m_strSectionName;
    QString m_strEntryFormat;
    int m_nSize;
    int m_nMaxDisplayLength;
    QStringList m_arrNames;
};

// path shortened to nMax characters: leading folders give way to "..." after the root, the file name
// always stays whole (so the result is longer than nMax when the name alone is).
QString AbbreviateName(const QString& path, int nMax);
