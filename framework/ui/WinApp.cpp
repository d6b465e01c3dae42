// Settings, the file commands, the command line, idle processing and the application's end of the route.
#include "WinApp.h"

#include "AbsolutePath.h"
#include "DocTemplate.h"
#include "DocumentFlows.h"
#include "FrameWnd.h"
#include "FrameworkTexts.h"
#include "Printing.h"
#include "RecentFileList.h"
#include "Resource.h"
#include "View.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <array>
#include <cassert>
#include <cerrno>
#include <csignal>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

CWinApp* g_pApp = nullptr;
const SAppResources kNoResources {};

constexpr int kMaxMenuNameLength = 30;
const QString kLastFolderKey = QStringLiteral("Settings/LastFolder");

// The same file under another spelling (a link, a second hard link) counts as the file already open.
bool SameFile(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    return a == b || fs::equivalent(a, b, ec);
}

// A signal handler may do almost nothing: it writes a byte into a pipe, and the event loop, which watches
// the other end, does the work. Only one watcher exists at a time (Run is not re-entered).
int g_signalPipeWrite = -1;
volatile std::sig_atomic_t g_bSignalPending = 0;

extern "C" void OnEndSessionSignal(int sig)
{
    if (g_bSignalPending) {
        // The first is still waiting: the loop does not turn, and the sender means it.
        struct sigaction dfl { };
        dfl.sa_handler = SIG_DFL;
        sigaction(sig, &dfl, nullptr);
        raise(sig);
        return;
    }
    g_bSignalPending = 1;
    const int savedErrno = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(g_signalPipeWrite, &byte, 1);
    errno = savedErrno;
}

// The signals that end a session, turned into a call on the event loop while this object lives.
class CEndSessionSignals {
public:
    explicit CEndSessionSignals(std::function<void()> onEnd)
    {
        std::array<int, 2> fds {};
        if (pipe2(fds.data(), O_CLOEXEC | O_NONBLOCK) != 0)
            return; // the signals keep their default action: the program still ends, only less tidily
        m_readFd = fds[0];
        g_signalPipeWrite = fds[1];
        g_bSignalPending = 0;
        m_notifier = std::make_unique<QSocketNotifier>(m_readFd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
            [this, onEnd = std::move(onEnd)] {
                char byte = 0;
                while (read(m_readFd, &byte, 1) > 0) { }
                onEnd();
            });
        struct sigaction action { };
        action.sa_handler = &OnEndSessionSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            sigaction(kSignals[i], nullptr, &m_previous[i]);
            // Started with a signal ignored (nohup, a background job): it stays ignored.
            if (m_previous[i].sa_handler != SIG_IGN)
                sigaction(kSignals[i], &action, nullptr);
        }
    }
    ~CEndSessionSignals()
    {
        if (m_readFd < 0)
            return;
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            sigaction(kSignals[i], &m_previous[i], nullptr);
        m_notifier.reset();
        close(m_readFd);
        close(g_signalPipeWrite);
        g_signalPipeWrite = -1;
    }
    CEndSessionSignals(const CEndSessionSignals&) = delete;
    CEndSessionSignals& operator=(const CEndSessionSignals&) = delete;

private:
    static constexpr std::array<int, 3> kSignals { SIGTERM, SIGINT, SIGHUP };
    std::array<struct sigaction, 3> m_previous {};
    int m_readFd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace

CWinApp::CWinApp()
    : CWinApp(kNoResources)
{
}

CWinApp::CWinApp(const SAppResources& resources)
    : m_resources(resources)
{
    assert(!g_pApp && QCoreApplication::instance());
    g_pApp = this;
    // aboutToBlock comes once per turn of the loop, just before it sleeps: the moment the queue is empty.
    // Changing a widget there posts events, so the loop turns once more and the second pass finds
    // nothing to change; that is what keeps it from spinning.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        m_idleConnection
            = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { OnIdle(); });
}

CWinApp::~CWinApp()
{
    QObject::disconnect(m_idleConnection);
    m_pDocTemplate.reset(); // the frame goes before the pointer to this object does
    g_pApp = nullptr;
}

int CWinApp::Run()
{
    const CEndSessionSignals endSession([this] { OnEndSession(); });
    QCoreApplication::exec();
    return ExitInstance();
}

void CWinApp::OnEndSession()
{
    // Ends every loop, a dialog's too: each open box answers as its close box would, Cancel, so no
    // prompt runs on to save or to throw anything away.
    QCoreApplication::exit(0);
}

int CWinApp::ExitInstance()
{
    // Unregistering has just removed the settings; writing them would bring the file back.
    if (m_nShellCommand != CCommandLineInfo::EShellCommand::AppUnregister)
        SaveStdProfileSettings();
    return m_nExitCode;
}

QIcon CWinApp::LoadIcon(unsigned) const
{
    return {};
}

void CWinApp::SetRegistryKey(const QString& key)
{
    m_strRegistryKey = key;
}

std::unique_ptr<QSettings> CWinApp::GetProfile() const
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, m_strRegistryKey,
        Untranslated(Resources().LoadString(AFX_IDS_APP_TITLE)));
}

void CWinApp::LoadStdProfileSettings(int nMaxMRU)
{
    const std::unique_ptr<QSettings> profile = GetProfile();
    m_pRecentFileList = std::make_unique<CRecentFileList>(
        QStringLiteral("Recent File List"), QStringLiteral("File%1"), nMaxMRU, kMaxMenuNameLength);
    m_pRecentFileList->ReadList(*profile);
    m_nNumPreviewPages = profile->value(QStringLiteral("Settings/PreviewPages"), 0).toInt();
    m_strLastFolder = profile->value(kLastFolderKey).toString();
}

void CWinApp::SaveStdProfileSettings()
{
    if (!m_pRecentFileList)
        return;
    const std::unique_ptr<QSettings> profile = GetProfile();
    m_pRecentFileList->WriteList(*profile);
    if (!m_strLastFolder.isEmpty())
        profile->setValue(kLastFolderKey, m_strLastFolder);
}

void CWinApp::AddToRecentFileList(const fs::path& path)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(FullPathText(path));
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> pTemplate)
{
    m_pDocTemplate = std::move(pTemplate);
    m_pDocTemplate->m_pReporter = &m_reporter;
}

CDocument* CWinApp::OpenDocumentFile(const fs::path& path, bool* pbCancelled)
{
    if (!m_pDocTemplate)
        return nullptr;
    const fs::path full = AbsolutePath(path);
    CDocument* doc = m_pDocTemplate->GetDocument();
    if (doc && !doc->GetPathName().empty() && SameFile(doc->GetPathName(), full)) {
        if (m_pMainWnd)
            m_pMainWnd->ActivateFrame();
        return doc;
    }
    return m_pDocTemplate->OpenDocumentFile(full, true, pbCancelled);
}

bool CWinApp::ProcessShellCommand(const CCommandLineInfo& rCmdInfo)
{
    using EShellCommand = CCommandLineInfo::EShellCommand;
    m_nShellCommand = rCmdInfo.m_nShellCommand;
    switch (rCmdInfo.m_nShellCommand) {
    case EShellCommand::FileNew:
        if (!m_pDocTemplate || !m_pDocTemplate->OpenDocumentFile({})) {
            m_nExitCode = 1;
            return false;
        }
        return true;
    case EShellCommand::FileOpen:
        if (!OpenDocumentFile(rCmdInfo.m_strFileName)) {
            m_nExitCode = 1;
            return false;
        }
        return true;
    case EShellCommand::FilePrint:
    case EShellCommand::FilePrintTo: {
        // Printing is all the program is asked to do: it ends afterwards whatever happened.
        m_nExitCode = 1;
        if (rCmdInfo.m_strFileName.empty()) {
            AfxMessageBox(QCoreApplication::translate(
                "Texts", "Nothing to print: give the path of a picture after -p or -pt."));
            return false;
        }
        if (!m_pDocTemplate || !m_pDocTemplate->OpenDocumentFile(AbsolutePath(rCmdInfo.m_strFileName), false))
            return false;
        CView* view = m_pMainWnd ? m_pMainWnd->GetActiveView() : nullptr;
        const QString printer = rCmdInfo.m_nShellCommand == EShellCommand::FilePrintTo
            ? QString::fromLocal8Bit(rCmdInfo.m_strPrinterName)
            : m_strPrinterName;
        if (view && view->PrintDirect(printer))
            m_nExitCode = 0;
        return false;
    }
    case EShellCommand::AppUnregister:
        UnregisterShellFileTypes();
        if (!rCmdInfo.m_bRunEmbedded)
            AfxMessageBox(UnregisterMessage(), EMsgIcon::Information);
        return false;
    }
    return false;
}

QString CWinApp::DoPromptFileName(const QString& proposed, bool bOpenFileDialog)
{
    const QString filter
        = TrFw(Resources().DocTemplateField(3)) + QStringLiteral(";;") + TrFw(FwText::kAllFilesFilter);
    const QString folder = DialogFolder();
    QString chosen;
    if (bOpenFileDialog) {
        chosen = FileDialogs().GetOpenFileName(m_pMainWnd, TrFw(FwText::kOpenTitle), folder, filter);
    } else {
        const QString start = QFileInfo(proposed).isAbsolute() ? proposed : QDir(folder).filePath(proposed);
        const QString suffix = Untranslated(Resources().DocTemplateField(4)).mid(1); // without its dot
        chosen = FileDialogs().GetSaveFileName(m_pMainWnd, TrFw(FwText::kSaveAsTitle), start, filter, suffix);
    }
    NoteDialogChoice(chosen);
    return chosen;
}

QString CWinApp::DialogFolder() const
{
    const auto existing
        = [](const QString& folder) { return !folder.isEmpty() && QFileInfo(folder).isDir(); };
    if (const CDocument* doc = m_pDocTemplate ? m_pDocTemplate->GetDocument() : nullptr) {
        if (!doc->GetPathName().empty()) {
            QString folder = QFileInfo(FullPathText(doc->GetPathName())).absolutePath();
            if (existing(folder))
                return folder;
        }
    }
    if (existing(m_strLastFolder))
        return m_strLastFolder;
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (existing(pictures))
        return pictures;
    return QDir::homePath();
}

void CWinApp::NoteDialogChoice(const QString& chosen)
{
    if (!chosen.isEmpty())
        m_strLastFolder = QFileInfo(chosen).absolutePath();
}

void CWinApp::OnIdle()
{
    // A modal loop inside an update handler would come back here.
    if (m_bInIdle || !m_pMainWnd)
        return;
    m_bInIdle = true;
    m_pMainWnd->OnIdleUpdateCmdUI();
    m_bInIdle = false;
}

bool CWinApp::OnCmdMsg(unsigned nID, CCmdUI* pCmdUI)
{
    static constexpr TCmdEntry<CWinApp> map[] = {
        { ID_APP_EXIT, &CWinApp::OnAppExit },
        { ID_FILE_NEW, &CWinApp::OnFileNew },
        { ID_FILE_OPEN, &CWinApp::OnFileOpen },
        { ID_FILE_SAVE, &CWinApp::OnFileSave },
        { ID_FILE_SAVE_AS, &CWinApp::OnFileSaveAs },
        { ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup },
        { ID_FILE_MRU_FILE1, &CWinApp::OnOpenRecentFileN<0>, &CWinApp::OnUpdateRecentFileMenu },
        { ID_FILE_MRU_FILE2, &CWinApp::OnOpenRecentFileN<1> },
        { ID_FILE_MRU_FILE3, &CWinApp::OnOpenRecentFileN<2> },
        { ID_FILE_MRU_FILE4, &CWinApp::OnOpenRecentFileN<3> },
    };
    return DispatchCmdMsg(*this, map, nID, pCmdUI) || CCmdTarget::OnCmdMsg(nID, pCmdUI);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->close(); // the frame asks about unsaved changes and may refuse
}

void CWinApp::OnFileNew()
{
    if (m_pDocTemplate)
        m_pDocTemplate->OpenDocumentFile({});
}

void CWinApp::OnFileOpen()
{
    const QString chosen = DoPromptFileName({}, true);
    if (!chosen.isEmpty())
        OpenDocumentFile(ToPath(chosen));
}

void CWinApp::OnFileSave()
{
    if (CDocument* doc = m_pDocTemplate ? m_pDocTemplate->GetDocument() : nullptr)
        DoFileSave(*doc);
}

void CWinApp::OnFileSaveAs()
{
    if (CDocument* doc = m_pDocTemplate ? m_pDocTemplate->GetDocument() : nullptr)
        DoSaveAs(*doc);
}

void CWinApp::OnFilePrintSetup()
{
    IPrinting* printing = Printing();
    if (!printing) {
        AfxMessageBox(TrFw(FwText::kFailedToPrint));
        return;
    }
    if (const std::optional<QString> chosen = printing->ChoosePrinter(m_pMainWnd, m_strPrinterName))
        m_strPrinterName = *chosen;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    const int count = m_pRecentFileList ? m_pRecentFileList->GetCount() : 0;
    if (count == 0) {
        const SCommand* placeholder = Resources().FindCommand(ID_FILE_MRU_FILE1);
        pCmdUI->SetText(placeholder ? TranslateView(kMenuContext, placeholder->menuText) : std::string());
        pCmdUI->Enable(false);
    } else {
        pCmdUI->Enable(true);
    }
    if (!m_pMainWnd || !m_pRecentFileList)
        return;
    const QString curDir = QDir::currentPath();
    for (int i = 0; i < m_pRecentFileList->GetSize() && ID_FILE_MRU_FILE1 + i <= ID_FILE_MRU_FILE4; ++i) {
        QAction* action = m_pMainWnd->GetCommandAction(ID_FILE_MRU_FILE1 + static_cast<unsigned>(i));
        if (!action)
            continue;
        // This runs at every idle pass: only changes reach the action.
        if (i < count) {
            const QString text
                = QStringLiteral("&%1 ").arg(i + 1) + m_pRecentFileList->GetDisplayName(i, curDir);
            if (action->text() != text)
                action->setText(text);
        }
        if (const bool visible = i < count || i == 0; action->isVisible() != visible)
            action->setVisible(visible);
    }
}

void CWinApp::OnOpenRecentFile(int nIndex)
{
    if (!m_pRecentFileList || nIndex >= m_pRecentFileList->GetCount())
        return;
    const QString path = (*m_pRecentFileList)[nIndex];
    bool bCancelled = false;
    // Cancelling the save prompt is no fault of the file: it keeps its place. A Yes there may have
    // saved under a new name and moved the entries, so the entry is found again by its path.
    if (!OpenDocumentFile(ToPath(path), &bCancelled) && !bCancelled)
        m_pRecentFileList->Remove(m_pRecentFileList->IndexOf(path));
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

const SAppResources& AfxGetResources()
{
    return g_pApp ? g_pApp->Resources() : kNoResources;
}

CFrameWnd* AfxGetMainWnd()
{
    return g_pApp ? g_pApp->m_pMainWnd : nullptr;
}
