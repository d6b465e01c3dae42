// The application object: owns the document template, the settings and the recent-file list, knows the
// main window, acts on the command line, polls update handlers whenever the event loop goes idle, and is
// the last stop of every command's route.
#pragma once

#include "AppResources.h"
#include "CmdTarget.h"
#include "CommandLineInfo.h"
#include "MessageBox.h"

#include <QMetaObject>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDocument;
class CFrameWnd;
class CRecentFileList;
class CSingleDocTemplate;
class QIcon;
class QSettings;

class CWinApp : public CCmdTarget {
public:
    // Needs a QCoreApplication already (a QApplication for any window), and must go before it.
    CWinApp();
    // resources: the program's menus, keys and texts, kept (not copied) for the application's life.
    explicit CWinApp(const SAppResources& resources);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual bool InitInstance() { return true; }
    // The event loop until the main window closes or the session ends, then ExitInstance. While it runs,
    // SIGTERM (a log-out, a shutdown), SIGINT and SIGHUP end the session through OnEndSession; a second
    // one before Run returns ends the program as the signal would.
    int Run();
    // The session is ending and nobody is there to answer a prompt: the event loop ends without asking
    // about unsaved changes, and Run goes on as after a close. A program keeps what it must, then calls this.
    virtual void OnEndSession();
    // Writes the settings back (not after unregistering) and gives the program's exit status.
    virtual int ExitInstance();

    // Settings go to the user's configuration under key as the organisation, in a file named after the
    // application name.
    void SetRegistryKey(const QString& key);
    std::unique_ptr<QSettings> GetProfile() const;
    // Reads the recent-file list of nMaxMRU entries and the print-preview setting.
    void LoadStdProfileSettings(int nMaxMRU = 4);
    void SaveStdProfileSettings();
    virtual void AddToRecentFileList(const std::filesystem::path& path);
    // Save of a picture that has no file yet, for a program that names such pictures itself: true or false
    // as DoFileSave answers; nullopt to ask for a name with Save As.
    virtual std::optional<bool> SaveUntitled(CDocument&) { return std::nullopt; }
    const CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }

    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> pTemplate);
    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate.get(); }

    // The file already shown only brings the window to the front; any other goes through the save prompt
    // into the one document. nullptr when it was not opened: a reported failure, or the prompt was
    // cancelled (then *pbCancelled is set).
    CDocument* OpenDocumentFile(const std::filesystem::path& path, bool* pbCancelled = nullptr);

    // New, open, print or unregister as the command line says. False: the program ends now, with
    // ExitInstance's status (1 after a reported failure).
    bool ProcessShellCommand(const CCommandLineInfo& rCmdInfo);

    // The Open or Save As dialog with the template's filters, starting in DialogFolder (Save As: proposed
    // there, unless it is a full path). Empty when cancelled; a choice goes to NoteDialogChoice.
    QString DoPromptFileName(const QString& proposed, bool bOpenFileDialog);
    // Where the file dialogs start: the current picture's folder; for an untitled picture the folder last
    // used by any of them; else the user's Pictures folder when it exists, else home. A folder that has
    // gone is passed over. Never the working directory, which a desktop start makes arbitrary.
    QString DialogFolder() const;
    // A file chosen in one of the file dialogs: its folder becomes the one last used, kept in the settings.
    void NoteDialogChoice(const QString& chosen);
    // The art under an identifier: the main window's icon under IDR_MAINFRAME, a command's toolbar button
    // under the command's. Null where the application has none, as in the base.
    virtual QIcon LoadIcon(unsigned nIDResource) const;
    const SAppResources& Resources() const { return m_resources; }
    // The printer chosen in print setup; empty for the system's default.
    const QString& GetPrinterName() const { return m_strPrinterName; }

    // One pass of the idle update: every command's update handler along the route, and the title.
    void OnIdle();

    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override;
    void OnAppExit();
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePrintSetup();
    // Shows the list in place of the greyed placeholder.
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    // Opens entry nIndex; an entry that fails to open leaves the list.
    void OnOpenRecentFile(int nIndex);

    CFrameWnd* m_pMainWnd = nullptr; // set by the template; owned by it
    // The arguments after the program's name, as the file system's bytes; set by the entry point.
    std::vector<std::string> m_lpCmdLine;
    int m_nNumPreviewPages = 0; // read from the settings, never changed here

protected:
    // The desktop's file-type registration: the base has none.
    virtual void RegisterShellFileTypes() { }
    virtual void UnregisterShellFileTypes() { }
    virtual QString UnregisterMessage() const { return {}; }

    int m_nExitCode = 0;

private:
    template <int N> void OnOpenRecentFileN() { OnOpenRecentFile(N); }

    const SAppResources& m_resources;
    CMessageBoxReporter m_reporter; // before the template: documents report through it until they go
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    QString m_strRegistryKey;
    QString m_strLastFolder;
    QString m_strPrinterName; // chosen in print setup; empty: the default printer
    CCommandLineInfo::EShellCommand m_nShellCommand = CCommandLineInfo::EShellCommand::FileNew;
    QMetaObject::Connection m_idleConnection;
    bool m_bInIdle = false;

    friend class CSingleDocTemplate;
};

CWinApp* AfxGetApp();
// The application's resources; none (an empty catalogue) while there is no application.
const SAppResources& AfxGetResources();
CFrameWnd* AfxGetMainWnd(); // nullptr before the frame exists
