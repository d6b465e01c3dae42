// The real message boxes and file dialogs, and the switch that lets tests stand in for them.
#include "MessageBox.h"

#include "FrameWnd.h"
#include "FrameworkTexts.h"
#include "Resource.h"
#include "WinApp.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include <cstdio>

namespace {

// Without a screen nobody can answer a box: the text goes to the console, and the answer is the one that
// changes nothing.
EMsgResult ReportWithoutDisplay(const QString& text, EMsgIcon icon, EMsgButtons buttons)
{
    // Exclamation and Stop count as failures and go to stderr; Information, Question and None go
    // to stdout.
    const bool failure = icon == EMsgIcon::Exclamation || icon == EMsgIcon::Stop;
    std::FILE* out = failure ? stderr : stdout;
    std::fputs(text.toLocal8Bit().constData(), out);
    std::fputc('\n', out);
    std::fflush(out);
    // The answer is the one that changes nothing. An Ok box answers Ok, and YesNo answers No.
    // OkCancel and YesNoCancel answer Cancel, so SaveModified's "Save changes?" box returns false
    // and the frame's close is ignored.
    switch (buttons) {
    case EMsgButtons::Ok:
        return EMsgResult::Ok;
    case EMsgButtons::YesNo:
        return EMsgResult::No;
    case EMsgButtons::OkCancel:
    case EMsgButtons::YesNoCancel:
        break;
    }
    // Also reached for any value outside the four listed.
    return EMsgResult::Cancel;
}

class CQtMessageBoxes : public IMessageBoxes {
public:
    EMsgResult Show(QWidget* parent, const QString& caption, const QString& text, EMsgIcon icon,
        EMsgButtons buttons) override
    {
        if (!AfxHasDisplay())
            return ReportWithoutDisplay(text, icon, buttons);
        // The box lives on the stack, and exec blocks in its own event loop until the user
        // answers.
        QMessageBox box(ToQtIcon(icon), caption, text, ToQtButtons(buttons), parent);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return EMsgResult::Yes;
        case QMessageBox::No:
            return EMsgResult::No;
        case QMessageBox::Ok:
            return EMsgResult::Ok;
        default:
            return EMsgResult::Cancel; // Esc and the close box answer as Cancel does
        }
    }

private:
    // Exclamation shows Qt's Warning icon and Stop its Critical icon; None and any unlisted value
    // show no icon.
    static QMessageBox::Icon ToQtIcon(EMsgIcon icon)
    {
        switch (icon) {
        case EMsgIcon::Information:
            return QMessageBox::Information;
        case EMsgIcon::Question:
            return QMessageBox::Question;
        case EMsgIcon::Exclamation:
            return QMessageBox::Warning;
        case EMsgIcon::Stop:
            return QMessageBox::Critical;
        case EMsgIcon::None:
            break;
        }
        return QMessageBox::NoIcon;
    }
    // Ok and any unlisted value give the single Ok button.
    static QMessageBox::StandardButtons ToQtButtons(EMsgButtons buttons)
    {
        switch (buttons) {
        case EMsgButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case EMsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case EMsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case EMsgButtons::Ok:
            break;
        }
        return QMessageBox::Ok;
    }
};

class CQtFileDialogs : public IFileDialogs {
public:
    QString GetOpenFileName(
        QWidget* parent, const QString& title, const QString& folder, const QString& filter) override
    {
        // Without a display the result is empty, which every caller reads as cancelled.
        if (!AfxHasDisplay())
            return {};
        return QFileDialog::getOpenFileName(parent, title, folder, filter);
    }
    QString GetSaveFileName(QWidget* parent, const QString& title, const QString& proposed,
        const QString& filter, const QString& defaultSuffix) override
    {
        if (!AfxHasDisplay())
            return {};
        // proposed is the dialog's starting path and name; PromptForSaveFile passes the dialog
        // folder joined with the proposed name.
        QFileDialog dialog(parent, title, proposed, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(defaultSuffix);
        // A name typed without an extension takes the chosen file type's, not always the first type's.
        if (!defaultSuffix.isEmpty()) {
            // The dialog is the connection's context object, so the connection ends when the
            // dialog does.
            QObject::connect(
                &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
                    // The first "*.ext" in the chosen filter gives the suffix. "Images (*.png
                    // *.bmp)" gives "png". "All Files (*.*)" has no word character after the dot,
                    // so it leaves the previous suffix in place.
                    static const QRegularExpression firstPattern(QStringLiteral(R"(\*\.(\w+))"));
                    if (const QRegularExpressionMatch m = firstPattern.match(chosen); m.hasMatch())
                        dialog.setDefaultSuffix(m.captured(1));
                });
        }
        // An accepted dialog with no selected file is treated as a cancel too.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }
};

// The real implementations are static objects, and both seams point at them until a setter
// replaces them.
CQtMessageBoxes g_qtBoxes;
CQtFileDialogs g_qtDialogs;
IMessageBoxes* g_pBoxes = &g_qtBoxes;
IFileDialogs* g_pDialogs = &g_qtDialogs;

} // namespace

bool AfxHasDisplay()
{
    // Once an application object exists, only a QApplication on a platform other than offscreen or
    // minimal has a display.
    if (QCoreApplication::instance()) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return false;
        const QString platform = QGuiApplication::platformName();
        return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
    }
    // Before that, only the environment can tell. For example, QT_QPA_PLATFORM=xcb with DISPLAY
    // empty gives false, even if WAYLAND_DISPLAY is set.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal"))
        return false;
    if (platform.startsWith("xcb"))
        return !qEnvironmentVariableIsEmpty("DISPLAY");
    if (platform.startsWith("wayland"))
        return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // Any other named platform counts as having a display. With no platform named, either display
    // variable being set is enough.
    return !platform.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void SetMessageBoxes(IMessageBoxes* pBoxes)
{
    // nullptr restores the real boxes, so g_pBoxes is never null.
    g_pBoxes = pBoxes ? pBoxes : &g_qtBoxes;
}
void SetFileDialogs(IFileDialogs* pDialogs)
{
    g_pDialogs = pDialogs ? pDialogs : &g_qtDialogs;
}
IFileDialogs& FileDialogs()
{
    // The setter never stores null, so this dereference always has an object.
    return *g_pDialogs;
}

EMsgResult AfxMessageBox(const QString& text, EMsgIcon icon, EMsgButtons buttons)
{
    // The caption is the application title resource, shown as is in every language.
    const QString caption = Untranslated(AfxGetResources().LoadString(AFX_IDS_APP_TITLE));
    return g_pBoxes->Show(AfxGetMainWnd(), caption, text, icon, buttons);
}

void CMessageBoxReporter::ReportFailure(const std::string& message)
{
    AfxMessageBox(QString::fromStdString(message), EMsgIcon::Exclamation, EMsgButtons::Ok);
}
