// Every language Glimmerix ships: each entry keeps what its English fixes (placeholders, the key after a
// tab, file patterns, the prompt/tooltip split), each menu's access keys stay unique, every command text
// has a translation, and the window built in the language shows it, Arabic right to left around a board
// that keeps column 1 at its left edge; a new picture is offered for saving under its whole title.
#include "Translations.h"
#include "AboutDlg.h"
#include "AppTestMain.h"
#include "CommandTable.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "HelpDlg.h"
#include "MainFrame.h"
#include "Peg.h"
#include "Resource.h"
#include "Strings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QStringList kLanguages { "ar", "de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "tr", "uk", "zh_CN" };

struct SMessage {
    QString context;
    QString source;
    QString translation;
};

std::vector<SMessage> ReadTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<SMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            messages.push_back({ context, xml.readElementText(), {} });
        else if (xml.name() == QLatin1String("translation") && !messages.empty())
            messages.back().translation = xml.readElementText();
        else if (xml.name() != QLatin1String("TS") && xml.name() != QLatin1String("context")
            && xml.name() != QLatin1String("message"))
            xml.skipCurrentElement();
    }
    return messages;
}

QStringList Matches(const QString& text, const QString& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& m : QRegularExpression(pattern).globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

QString KeyText(const QString& menuText)
{
    const qsizetype tab = menuText.indexOf(QLatin1Char('\t'));
    return tab < 0 ? QString() : menuText.mid(tab);
}

// The letter after a lone "&" ("&&" is a literal ampersand); null when there is none.
QChar AccessKey(const QString& menuText)
{
    for (qsizetype i = 0; i + 1 < menuText.size(); ++i) {
        if (menuText[i] != QLatin1Char('&'))
            continue;
        if (menuText[i + 1] != QLatin1Char('&'))
            return menuText[i + 1].toLower();
        ++i;
    }
    return {};
}

// Every text shown whole and apart from the others: a longer translation is cut off or runs into its
// neighbour, which the English never shows.
void VerifyNothingCutOffOrOverlapping(const CDialog& dlg)
{
    const QList<QWidget*> children = dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* child : children) {
        QString text;
        bool cut = false;
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            text = label->text();
            cut = label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                    : label->sizeHint().width() > label->width();
        } else if (const auto* button = qobject_cast<const QPushButton*>(child)) {
            text = button->text();
            cut = button->sizeHint().width() > button->width();
        }
        QVERIFY2(!cut, qPrintable(text));
        QVERIFY2(dlg.rect().contains(child->geometry()), qPrintable(text));
        for (const QWidget* other : children) {
            if (other != child && !other->isHidden())
                QVERIFY2(!child->geometry().intersects(other->geometry()), qPrintable(text));
        }
    }
}

// The gap between a child and the edge its language reads from.
int LeadingGap(const CDialog& dlg, const QWidget& child)
{
    return dlg.layoutDirection() == Qt::RightToLeft ? dlg.width() - 1 - child.geometry().right()
                                                    : child.geometry().left();
}

QString FromRes(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void shipsEveryLanguageEmbedded()
    {
        QStringList available = CTranslations::Available();
        available.sort();
        QCOMPARE(available, kLanguages);
    }

    void languages_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }

    // A dropped %1 loses the file name in a message; a changed key text lies about the shortcut.
    void entriesKeepWhatTheEnglishFixes_data() { languages_data(); }
    void entriesKeepWhatTheEnglishFixes()
    {
        QFETCH(QString, language);
        const std::vector<SMessage> messages
            = ReadTs(QStringLiteral(GLIMMERIX_I18N_DIR "/glimmerix_%1.ts").arg(language));
        QVERIFY(!messages.empty());
        for (const SMessage& m : messages) {
            const QByteArray where = (m.context + QLatin1String(": ") + m.source).toUtf8();
            QVERIFY2(!m.translation.isEmpty(), where);
            QVERIFY2(
                Matches(m.translation, QStringLiteral("%\\d")) == Matches(m.source, QStringLiteral("%\\d")),
                where);
            QVERIFY2(KeyText(m.translation) == KeyText(m.source), where);
            QVERIFY2(Matches(m.translation, QStringLiteral("\\(\\*\\.[^)]*\\)"))
                    == Matches(m.source, QStringLiteral("\\(\\*\\.[^)]*\\)")),
                where);
            if (m.context == QLatin1String("Prompts")) // prompt, then the tooltip after the line feed
                QVERIFY2(m.translation.count(QLatin1Char('\n')) == m.source.count(QLatin1Char('\n')), where);
            if (m.context == QLatin1String("Menu"))
                QVERIFY2(AccessKey(m.translation).isNull() == AccessKey(m.source).isNull(), where);
        }
    }

    // A text added to the command tables without a marker would stay English in every language.
    void everyCommandTextIsTranslated_data() { languages_data(); }
    void everyCommandTextIsTranslated()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/glimmerix_%1.qm").arg(language)));
        auto check = [&](const char* context, std::string_view text) {
            if (!text.empty()) {
                const QByteArray source = FromRes(text).toUtf8();
                QVERIFY2(!translator.translate(context, source.constData()).isEmpty(), source.constData());
            }
        };
        for (const Res::SCommand& command : Res::Commands()) {
            check(Res::kMenuContext, command.menuText);
            check(Res::kPromptsContext, command.prompt);
        }
        for (const Res::SMenu& menu : Res::MainMenu()) {
            check(Res::kMenuContext, menu.title);
            for (const unsigned nID : menu.items) {
                if (const Res::SSubmenu* sub = Res::FindSubmenu(nID))
                    check(Res::kMenuContext, sub->title);
            }
        }
    }

    // Two items with one access key in a menu: the key picks the first, the second cannot be reached.
    void accessKeysAreUniqueInEachMenu_data() { languages_data(); }
    void accessKeysAreUniqueInEachMenu()
    {
        QFETCH(QString, language);
        const CTranslations translations { QLocale(language) };
        QCOMPARE(translations.Language(), language);
        auto checkUnique = [](const QStringList& texts) {
            QSet<QChar> seen;
            for (const QString& text : texts) {
                const QChar key = AccessKey(text);
                if (key.isNull())
                    continue;
                QVERIFY2(!seen.contains(key), qPrintable(texts.join(QLatin1String(" | "))));
                seen.insert(key);
            }
        };
        QStringList titles;
        for (const Res::SMenu& menu : Res::MainMenu()) {
            titles << Res::Tr(Res::kMenuContext, menu.title);
            QStringList items;
            for (const unsigned nID : menu.items) {
                if (const Res::SCommand* command = Res::FindCommand(nID))
                    items << Res::Tr(Res::kMenuContext, command->menuText);
                // A submenu's title is one of its menu's items, and its own items a menu of their own.
                if (const Res::SSubmenu* sub = Res::FindSubmenu(nID)) {
                    items << Res::Tr(Res::kMenuContext, sub->title);
                    QStringList subItems;
                    for (const unsigned subID : sub->items) {
                        if (const Res::SCommand* command = Res::FindCommand(subID))
                            subItems << Res::Tr(Res::kMenuContext, command->menuText);
                    }
                    checkUnique(subItems);
                }
            }
            checkUnique(items);
        }
        checkUnique(titles);
    }

    // Long words push a text past its box; Arabic boxes read from the right, so their children start there.
    void helpAndAboutBoxesFitTheirTexts_data() { languages_data(); }
    void helpAndAboutBoxesFitTheirTexts()
    {
        QFETCH(QString, language);
        const CTranslations translations { QLocale(language) };
        const bool rtl = language == QLatin1String("ar");

        CHelpDlg help;
        QCOMPARE(help.layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
        QCOMPARE(help.windowTitle(), Res::Tr(Res::kHelpContext, Res::Text::kHelpCaption));
        VerifyNothingCutOffOrOverlapping(help);
        // With a title bar and a panel it must still fit the smallest screen a school computer has.
        QVERIFY2(help.width() <= 1000 && help.height() <= 700,
            qPrintable(QStringLiteral("%1x%2").arg(help.width()).arg(help.height())));
        const QList<QLabel*> helpLabels = help.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        const auto firstText = std::find_if(
            helpLabels.begin(), helpLabels.end(), [](const QLabel* l) { return !l->text().isEmpty(); });
        QVERIFY(firstText != helpLabels.end());
        QCOMPARE((*firstText)->text(), Res::Tr(Res::kHelpContext, Res::Text::kHelpIntro));
        const int margin = help.DlgToPixels(7, 0, 0, 0).x();
        QCOMPARE(LeadingGap(help, **firstText), margin);
        const auto picture = std::find_if(
            helpLabels.begin(), helpLabels.end(), [](const QLabel* l) { return l->text().isEmpty(); });
        QVERIFY(picture != helpLabels.end());
        QCOMPARE(LeadingGap(help, **picture), help.DlgToPixels(101, 0, 0, 0).x());

        CAboutDlg about;
        VerifyNothingCutOffOrOverlapping(about);
        QCOMPARE(LeadingGap(about, *about.findChild<QPushButton*>()), about.DlgToPixels(197, 0, 0, 0).x());
    }

    // A title cut at its first space proposed "Sans.glim" for "Sans titre", and a child pressing Enter
    // saved it. The real dialog (classroom mode's, Qt's own) is answered with Enter, as a child would,
    // first for the bitmap of the new picture, then for the picture.
    void newPictureIsProposedUnderItsWholeTitle_data() { languages_data(); }
    void newPictureIsProposedUnderItsWholeTitle()
    {
        QFETCH(QString, language);
        const CTranslations translations { QLocale(language) };
        const QString untitled = Res::Tr(Res::kTextsContext, CDocument::kUntitled);
        QTemporaryDir room;
        CGlimmerixApp app;
        app.m_lpCmdLine = { "--classroom", QFile::encodeName(room.path()).toStdString() };
        QVERIFY(app.InitInstance());
        auto* frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
        QVERIFY(frame);
        CGlimmerixDoc* doc = static_cast<CGlimmerixView*>(frame->GetActiveView())->GetDocument();
        doc->m_mapPegs.SetAt("0,0", std::make_unique<CPeg>(0, 0, 0)); // an empty picture writes no bitmap
        doc->SetModifiedFlag();

        const struct {
            unsigned nID;
            QString proposed; // in the dialog's name box
            QString saved;
        } cases[] = {
            { ID_FILE_SAVE_BITMAP, untitled, untitled + QStringLiteral(".bmp") },
            { ID_FILE_SAVE_AS, untitled + QStringLiteral(".glim"), untitled + QStringLiteral(".glim") },
        };
        for (const auto& c : cases) {
            QString proposed;
            QTimer::singleShot(0, frame, [&proposed] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                if (!name) {
                    if (dialog)
                        dialog->reject();
                    return;
                }
                proposed = name->text();
                QTest::keyClick(name, Qt::Key_Return);
            });
            app.OnIdle();
            frame->GetCommandAction(c.nID)->trigger();
            QCOMPARE(proposed, c.proposed);
            QVERIFY2(QFile::exists(QDir(room.path()).filePath(c.saved)), qPrintable(c.saved));
        }
        app.ExitInstance();
    }

    void windowSpeaksTheLanguage_data()
    {
        languages_data();
        QTest::newRow("ru: none shipped, English") << QStringLiteral("ru");
    }
    void windowSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        const bool shipped = kLanguages.contains(language);
        const CTranslations translations { QLocale(language) };
        QCOMPARE(translations.Language(), shipped ? language : QString());
        const bool rtl = language == QLatin1String("ar");
        QCOMPARE(QGuiApplication::layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);

        CGlimmerixApp app;
        QVERIFY(app.InitInstance());
        auto* frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
        QVERIFY(frame);
        app.OnIdle();

        QStringList shownTitles;
        QStringList expectedTitles;
        for (const QAction* action : frame->menuBar()->actions())
            shownTitles << action->text();
        for (const Res::SMenu& menu : Res::MainMenu())
            expectedTitles << Res::Tr(Res::kMenuContext, menu.title);
        QCOMPARE(shownTitles, expectedTitles);
        const QString save = frame->GetCommandAction(ID_FILE_SAVE)->text();
        const QString untitled = Res::Tr(Res::kTextsContext, CDocument::kUntitled);
        QCOMPARE(save != QLatin1String("&Save\tCtrl+S"), shipped);
        QCOMPARE(untitled != QLatin1String("Untitled"), shipped);
        QVERIFY2(frame->windowTitle().startsWith(untitled), qPrintable(frame->windowTitle()));

        QCOMPARE(frame->layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
        // Keys are pressed left to right in every language: "Ctrl++" laid out right to left must not
        // show its pluses first.
        for (const QAction* action : frame->actions()) {
            const QString keys = KeyText(action->text()).mid(1);
            if (keys.isEmpty())
                continue;
            QTextLayout layout(keys, frame->font());
            QTextOption option;
            option.setTextDirection(frame->layoutDirection());
            layout.setTextOption(option);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            // A key of one letter has no order of its own: its start must still come before its end.
            const int last = std::max(1, int(keys.size()) - 1);
            QVERIFY2(line.cursorToX(0) < line.cursorToX(last), qPrintable(action->text()));
        }
        auto* view = static_cast<CGlimmerixView*>(frame->GetActiveView());
        QCOMPARE(view->layoutDirection(), Qt::LeftToRight);
        // The left edge of the board is column 1 in every language: its cell is keyed by pixel 0,0.
        frame->resize(400, 300); // narrower than the board, so a mirrored scroll would show
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(view->GetDocument()->m_mapPegs.Lookup("0,0"));
        QCOMPARE(view->GetDocument()->m_mapPegs.GetCount(), std::size_t { 1 });
    }
};

GLIM_APP_TEST_MAIN(TranslationsTest)

#include "TranslationsTest.moc"
