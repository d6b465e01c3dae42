// Prompts and dialogs around the document's own New, Open and Save steps.
#include "DocumentFlows.h"

#include "Document.h"
#include "FrameworkTexts.h"
#include "MessageBox.h"
#include "WinApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fs = std::filesystem;

namespace {

// Everything after a successful save: the list and the folder the next dialog starts in.
bool SaveTo(CDocument& doc, const fs::path& path)
{
    if (!doc.DoSave(path))
        return false;
    if (CWinApp* app = AfxGetApp())
        app->AddToRecentFileList(path);
    return true;
}

} // namespace

bool SaveModified(CDocument& doc)
{
    if (!doc.IsModified())
        return true;
    const QString name = doc.GetPathName().empty() ? QString::fromStdString(doc.GetTitle())
                                                   : FromPath(doc.GetPathName().filename());
    const QString ask = TrFw(FwText::kAskToSave);
    switch (AfxMessageBox(ask.arg(name), EMsgIcon::Question, EMsgButtons::YesNoCancel)) {
    case EMsgResult::Yes:
        return DoFileSave(doc);
    case EMsgResult::No:
        return true;
    default:
        return false;
    }
}

bool DoFileSave(CDocument& doc)
{
    const fs::path& path = doc.GetPathName();
    const QFileInfo info(FromPath(path));
    // A file that went away or was made read-only since it was opened needs a new name from the user.
    if (path.empty()) {
        if (CWinApp* app = AfxGetApp()) {
            if (const std::optional<bool> saved = app->SaveUntitled(doc))
                return *saved;
        }
    }
    if (path.empty() || !info.isFile() || !info.isWritable())
        return DoSaveAs(doc);
    return SaveTo(doc, path);
}

bool DoSaveAs(CDocument& doc)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return false;
    const QString chosen = app->DoPromptFileName(
        FromPath(doc.ProposedSaveAsName(AfxGetResources().DocTemplateField(4))), false);
    return !chosen.isEmpty() && SaveTo(doc, ToPath(chosen));
}

QString PromptForSaveFile(QWidget* parent, const QString& title, const QString& proposedName,
    const QString& filter, const QString& defaultSuffix)
{
    CWinApp* app = AfxGetApp();
    const QString start = app ? QDir(app->DialogFolder()).filePath(proposedName) : proposedName;
    QString chosen = FileDialogs().GetSaveFileName(parent, title, start, filter, defaultSuffix);
    if (app)
        app->NoteDialogChoice(chosen);
    return chosen;
}
