// Message boxes and file dialogs go through two small seams, so tests can answer them without a window.
#pragma once

#include "Document.h"

#include <QString>

class QWidget;

enum class EMsgIcon { None, Information, Question, Exclamation, Stop };
enum class EMsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class EMsgResult { Ok, Cancel, Yes, No };

class IMessageBoxes {
public:
    virtual ~IMessageBoxes() = default;
    virtual EMsgResult Show(
        QWidget* parent, const QString& caption, const QString& text, EMsgIcon icon, EMsgButtons buttons)
        = 0;
};

class IFileDialogs {
public:
    virtual ~IFileDialogs() = default;
    // An empty result means the user cancelled. filter is in Qt's "Name (*.ext);;Other (*)" form.
    virtual QString GetOpenFileName(
        QWidget* parent, const QString& title, const QString& folder, const QString& filter)
        = 0;
    // defaultSuffix has no dot; the dialog asks before an existing file is replaced.
    virtual QString GetSaveFileName(QWidget* parent, const QString& title, const QString& proposed,
        const QString& filter, const QString& defaultSuffix)
        = 0;
};

// Whether a window can appear. With an application object: false for a QCoreApplication or on a platform
// that shows nothing (offscreen, minimal); the real boxes then write their text to the console (stderr for
// failures, stdout otherwise) and dialogs cancel. Before one: whether the platform a QApplication would
// start on has a display to connect to, from the environment alone, so a program that needs none can
// choose a QCoreApplication instead of failing to start.
bool AfxHasDisplay();

// nullptr puts back the real QMessageBox and QFileDialog. The caller keeps the object alive while set.
void SetMessageBoxes(IMessageBoxes* pBoxes);
void SetFileDialogs(IFileDialogs* pDialogs);
IFileDialogs& FileDialogs();

// Captioned with the application name, owned by the main window when there is one.
EMsgResult AfxMessageBox(
    const QString& text, EMsgIcon icon = EMsgIcon::Exclamation, EMsgButtons buttons = EMsgButtons::Ok);

// Shows the document's failures the way every framework failure is shown: exclamation icon, OK.
class CMessageBoxReporter : public IDocumentReporter {
public:
    void ReportFailure(const std::string& message) override;
};
