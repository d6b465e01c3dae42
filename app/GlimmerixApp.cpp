// Start-up in the framework's order through the single-document template, and the about box.
#include "GlimmerixApp.h"

#include "AboutDlg.h"
#include "CommandLineInfo.h"
#include "DocTemplate.h"
#include "FrameWnd.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "PegArt.h"
#include "Recovery.h"
#include "Registration.h"
#include "Resource.h"

#include <QCoreApplication>
#include <QIcon>

CGlimmerixApp::CGlimmerixApp() = default;

CGlimmerixApp::~CGlimmerixApp()
{
    // The document may outlive the keeper; its hooks must not.
    if (m_pRecoveryDoc) {
        m_pRecoveryDoc->m_onPictureChanged = nullptr;
        m_pRecoveryDoc->m_onPictureClean = nullptr;
    }
}

bool CGlimmerixApp::InitInstance()
{
    // Qt's styles already give dialogs and controls their raised look: nothing to ask for first.
    SetRegistryKey(QString::fromLatin1(kSettingsOrganization));
    LoadStdProfileSettings(4);

    AddDocTemplate(std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RUNTIME_CLASS(CGlimmerixDoc),
        RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CGlimmerixView)));
    // The desktop starts the program with the picture as an argument (the entry's Exec line), so there is
    // no shell conversation to open.

    // Read before registering: unregistering must not write the very files it is about to remove.
    const CCommandLineInfo cmdInfo = ParseCommandLine(m_lpCmdLine);
    m_bRegistrationDue = cmdInfo.m_nShellCommand != CCommandLineInfo::EShellCommand::AppUnregister;

    if (!ProcessShellCommand(cmdInfo)) {
        if (m_bRegistrationDue)
            RegisterShellFileTypes();
        return false;
    }
    m_pMainWnd->ActivateFrame();
    m_pMainWnd->DragAcceptFiles();
    StartRecovery(cmdInfo);
    // The check reads the system's MIME packages, which takes a fresh process some milliseconds: the
    // window does not wait for it.
    m_pMainWnd->CallAfterFirstPaint([this] {
        if (m_bRegistrationDue)
            RegisterShellFileTypes();
    });
    return true;
}

void CGlimmerixApp::StartRecovery(const CCommandLineInfo& cmdInfo)
{
    using EShell = CCommandLineInfo::EShellCommand;
    if (cmdInfo.m_nShellCommand != EShell::FileNew && cmdInfo.m_nShellCommand != EShell::FileOpen)
        return;
    auto* doc = dynamic_cast<CGlimmerixDoc*>(m_pMainWnd->GetActiveDocument());
    if (!doc)
        return;
    m_pRecovery = std::make_unique<CRecoveryKeeper>();
    m_pRecovery->SetPicture(&doc->m_mapPegs.Map());
    // A picture named on the command line is what the user asked for: it is not to be replaced.
    if (cmdInfo.m_nShellCommand == EShell::FileNew) {
        for (const QString& path : m_pRecovery->ClaimOrphans()) {
            if (AfxMessageBox(QCoreApplication::translate("Texts", kRecoveryPrompt), EMsgIcon::Question,
                    EMsgButtons::YesNo)
                == EMsgResult::Yes) {
                // A failure is reported as Open reports it; either way the board shows what the document
                // holds, as after an Open.
                m_pRecovery->RestoreOrphan(path, *doc);
                m_pMainWnd->InitialUpdateFrame(doc, false);
                break;
            }
            m_pRecovery->DeleteOrphan(path);
        }
    }
    // Set only now: restoring clears the flag on its way and must not discard what it has just taken over.
    CRecoveryKeeper* keeper = m_pRecovery.get();
    doc->m_onPictureChanged = [keeper] { keeper->NoteChange(); };
    doc->m_onPictureClean = [keeper] { keeper->Discard(); };
    m_pRecoveryDoc = doc;
}

int CGlimmerixApp::ExitInstance()
{
    if (m_bRegistrationDue)
        RegisterShellFileTypes();
    return CWinApp::ExitInstance();
}

QIcon CGlimmerixApp::LoadIcon(unsigned nIDResource) const
{
    if (nIDResource != IDR_MAINFRAME)
        return PegArt::ToolbarIcon(nIDResource);
    // The 128 and 256 pixel drawings are for the desktop's icon theme; decoding them for the window would
    // cost nearly as much memory as the board's canvas.
    QIcon icon;
    for (int size : { 16, 32, 48, 64 })
        icon.addFile(QStringLiteral(":/icons/%1/glimmerix.png").arg(size), QSize(size, size));
    return icon;
}

void CGlimmerixApp::RegisterShellFileTypes()
{
    m_bRegistrationDue = false;
    ::RegisterShellFileTypes(QCoreApplication::applicationFilePath());
}

void CGlimmerixApp::UnregisterShellFileTypes()
{
    ::UnregisterShellFileTypes();
}

QString CGlimmerixApp::UnregisterMessage() const
{
    return ::UnregisterMessage();
}

bool CGlimmerixApp::OnCmdMsg(unsigned nID, CCmdUI* pCmdUI)
{
    static constexpr TCmdEntry<CGlimmerixApp> map[] = {
        { ID_APP_ABOUT, &CGlimmerixApp::OnAppAbout },
    };
    return DispatchCmdMsg(*this, map, nID, pCmdUI) || CWinApp::OnCmdMsg(nID, pCmdUI);
}

void CGlimmerixApp::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}
