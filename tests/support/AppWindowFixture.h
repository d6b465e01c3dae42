// The program's main window as the window tests drive it: the application object, its frame on the
// screen, and the frame's view and document. A QtTest class derives from it in place of QObject; its own
// cleanup() calls StopApp (or resets m_app) before anything the application was handed goes.
#pragma once

#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "MainFrame.h"

#include <QObject>
#include <QSize>
#include <QTest>
#include <QtGlobal>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CAppWindowFixture : public QObject {
protected:
    // Starts the program with args on its command line and waits until its frame is on the screen,
    // resized to size first when one is given. False, with the step that failed in the log, when the
    // application did not start, made no main frame or the frame never showed.
    bool StartApp(std::vector<std::string> args = {}, QSize size = {})
    {
        StopApp();
        m_app = std::make_unique<CGlimmerixApp>();
        m_app->m_lpCmdLine = std::move(args);
        if (!m_app->InitInstance())
            return Failed("the application did not start");
        m_frame = dynamic_cast<CMainFrame*>(m_app->m_pMainWnd);
        if (!m_frame)
            return Failed("the application made no main frame");
        if (!size.isEmpty())
            m_frame->resize(size);
        if (!QTest::qWaitForWindowExposed(m_frame))
            return Failed("the main frame never showed");
        return true;
    }
    void StopApp()
    {
        m_frame = nullptr;
        m_app.reset();
    }

    CGlimmerixView* View() const { return static_cast<CGlimmerixView*>(m_frame->GetActiveView()); }
    CGlimmerixDoc* Doc() const { return View()->GetDocument(); }
    QWidget* Viewport() const { return View()->viewport(); }

    std::unique_ptr<CGlimmerixApp> m_app;
    CMainFrame* m_frame = nullptr; // the application's, while it runs

private:
    static bool Failed(const char* step)
    {
        qWarning("%s", step);
        return false;
    }
};
