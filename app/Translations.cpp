// Loading the one translation the user's locale asks for, from the program's embedded resources.
#include "Translations.h"

#include "TextTranslator.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>

namespace {

constexpr char kResourceFolder[] = ":/i18n";

// The window-free rooms reach Qt's translators through this.
std::string TranslateWithQt(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

void SetDirection(Qt::LayoutDirection direction)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(direction);
}

} // namespace

CTranslations::CTranslations(const QLocale& locale)
{
    // Only the one matching file is read: the start-up pays for one language, not thirteen.
    m_bOwn = m_own.load(locale, QStringLiteral("glimmerix"), QStringLiteral("_"),
                 QString::fromLatin1(kResourceFolder))
        && QCoreApplication::installTranslator(&m_own);
    if (!m_bOwn)
        return; // English throughout, Qt's dialogs included, rather than a mixture
    SetTextTranslator(&TranslateWithQt);
    // Qt's buttons in the language the rest of the window speaks, not the next one the locale lists.
    const QLocale language(m_own.language());
    m_bQt = m_qt.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&m_qt);
    SetDirection(language.textDirection());
}

CTranslations::~CTranslations()
{
    if (!m_bOwn)
        return;
    SetTextTranslator(nullptr);
    if (m_bQt)
        QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_own);
    SetDirection(Qt::LeftToRight);
}

QString CTranslations::Language() const
{
    return m_bOwn ? m_own.language() : QString();
}

QStringList CTranslations::Available()
{
    QStringList tags;
    for (const QString& file :
        QDir(QString::fromLatin1(kResourceFolder)).entryList({ QStringLiteral("*.qm") })) {
        // glimmerix_pt_BR.qm -> pt_BR
        tags.append(file.mid(file.indexOf(QLatin1Char('_')) + 1).chopped(3));
    }
    return tags;
}
