// Start-up through the single-document template, and the about box.
#include "GlimmerixApp.h"

#include "AboutDlg.h"
#include "CommandLineInfo.h"
#include "DocTemplate.h"
#include "FrameWnd.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "MainFrame.h"
#include "Resource.h"

#include <QCoreApplication>
#include <QFile>

bool CGlimmerixApp::InitInstance()
{
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RUNTIME_CLASS(CGlimmerixDoc),
        RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CGlimmerixView)));
    std::vector<std::string> args;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        args.push_back(QFile::encodeName(arguments[i]).toStdString());
    const CCommandLineInfo cmdInfo = ParseCommandLine(args);
    // A picture that cannot be opened has been reported; the program then ends without a window.
    std::filesystem::path path;
    if (cmdInfo.m_nShellCommand == CCommandLineInfo::EShellCommand::FileOpen)
        path = cmdInfo.m_strFileName;
    return GetDocTemplate()->OpenDocumentFile(path) != nullptr;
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
