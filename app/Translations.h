// The user's language: Glimmerix's own texts and Qt's standard dialogs, chosen from the locale, with
// English (the texts in the source) when Glimmerix has no translation for any of the user's languages.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

class CTranslations {
public:
    // Installs the translators for the first of locale.uiLanguages() that Glimmerix speaks, and sets the
    // application's layout direction from that language. Needs the application object, and must be made
    // before the first window: widgets take the direction when they are created.
    explicit CTranslations(const QLocale& locale = QLocale::system());
    ~CTranslations(); // removes them again: English and left to right
    CTranslations(const CTranslations&) = delete;
    CTranslations& operator=(const CTranslations&) = delete;

    // The language tag of the loaded translation ("de", "pt_BR", ...); empty for English.
    QString Language() const;
    // The tags Glimmerix ships a translation for, besides English.
    static QStringList Available();

private:
    QTranslator m_own;
    QTranslator m_qt;
    bool m_bOwn = false;
    bool m_bQt = false;
};
