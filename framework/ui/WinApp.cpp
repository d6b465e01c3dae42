// Idle processing and the application's end of the route.
#include "WinApp.h"

#include "DocTemplate.h"
#include "FrameWnd.h"
#include "Resource.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

#include <cassert>

namespace {
CWinApp* g_pApp = nullptr;
}

CWinApp::CWinApp()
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
    return QApplication::exec();
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> pTemplate)
{
    m_pDocTemplate = std::move(pTemplate);
    m_pDocTemplate->m_pReporter = &m_reporter;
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
    };
    return DispatchCmdMsg(*this, map, nID, pCmdUI) || CCmdTarget::OnCmdMsg(nID, pCmdUI);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->close();
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CFrameWnd* AfxGetMainWnd()
{
    return g_pApp ? g_pApp->m_pMainWnd : nullptr;
}
