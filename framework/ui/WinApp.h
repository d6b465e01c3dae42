// The application object: owns the document template, knows the main window, polls update handlers
// whenever the event loop goes idle, and is the last stop of every command's route.
#pragma once

#include "CmdTarget.h"
#include "MessageBox.h"

#include <QMetaObject>

#include <memory>

class CFrameWnd;
class CSingleDocTemplate;

class CWinApp : public CCmdTarget {
public:
    // Needs a QApplication already, and must go before it: the frame it owns is a widget.
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual bool InitInstance() { return true; }
    int Run(); // the event loop, until the main window closes

    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> pTemplate);
    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate.get(); }

    // One pass of the idle update: every command's update handler along the route, and the title.
    void OnIdle();

    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override;
    void OnAppExit();

    CFrameWnd* m_pMainWnd = nullptr; // set by the template; owned by it

private:
    CMessageBoxReporter m_reporter; // before the template: documents report through it until they go
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
    QMetaObject::Connection m_idleConnection;
    bool m_bInIdle = false;

    friend class CSingleDocTemplate;
};

CWinApp* AfxGetApp();
CFrameWnd* AfxGetMainWnd(); // nullptr before the frame exists
