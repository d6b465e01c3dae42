// The main window: menu, keys and toolbar buttons as one QAction per command, the route every command
// takes (view, document, frame, application), the idle update of those actions, and control bars
// that the View menu shows and hides by identifier.
#pragma once

#include "CmdTarget.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class CDocument;
class CStatusBar;
class CView;
class QToolBar;

class CFrameWnd : public QMainWindow, public CCmdTarget {
    GLIM_DECLARE_RUNTIME_CLASS(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Builds the commands, the menu and the key table of nIDResource, puts the view in the client area,
    // then runs OnCreate. False when OnCreate failed.
    bool LoadFrame(unsigned nIDResource, std::unique_ptr<CView> pView);
    // Runs the view's OnInitialUpdate for the document just made or opened, brings the buttons and the
    // title up to date, and shows the frame when bMakeVisible.
    void InitialUpdateFrame(CDocument* pDoc, bool bMakeVisible);

    // Shows the frame; the first time, sized to hold the whole view where the screen has room (Qt alone
    // would stop at two thirds of the screen and put scroll bars on a board that fits).
    void ActivateFrame();

    CView* GetActiveView() const { return m_pViewActive; }
    CDocument* GetActiveDocument() const;
    QAction* GetCommandAction(unsigned nID) const; // nullptr: not a command of the catalogue

    // View, then its document, then this frame, then the application; the first that handles nID
    // takes it. pCmdUI as in CCmdTarget::OnCmdMsg.
    bool RouteCmdMsg(unsigned nID, CCmdUI* pCmdUI);
    // Polls every command's update handler along the route; a command nobody handles is disabled.
    // Status panes with their own identifier are polled too. Also keeps the title in step.
    void OnIdleUpdateCmdUI();

    // Runs fn once the first frame is out, or at once when it already is: work the user need not wait for.
    void CallAfterFirstPaint(std::function<void()> fn);

    // Files dropped on the window then open one after another, each through the save prompt.
    void DragAcceptFiles(bool bAccept = true) { setAcceptDrops(bAccept); }
    void OnDropFiles(const QStringList& paths);

    // The message pane: a prompt, or "Ready" when the pointer rests on nothing.
    void SetMessageText(const QString& text);
    QWidget* GetControlBar(unsigned nID) const; // the first bar registered under nID

    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override;
    void OnBarCheck(unsigned nID); // shows or hides the bar registered under nID
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI); // checked while that bar is shown

protected:
    virtual bool OnCreate() { return true; } // builds the bars; false stops the frame's creation

    // Adds bar to this frame's control bars under nID, in creation order.
    void RegisterControlBar(unsigned nID, QWidget* pBar);
    // Fills a toolbar with the command buttons of ids; ID_SEPARATOR makes a separator.
    void LoadToolBar(QToolBar& bar, std::span<const unsigned> ids);

    bool event(QEvent* event) override;
    // Asks to save changes first; Cancel keeps the window open.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateCommands();
    void CreateMenu();
    void UpdateFrameTitle();
    void OnViewToolbar();
    void OnViewStatusBar();

    std::map<unsigned, QAction*> m_actions; // owned by this widget
    std::vector<std::pair<unsigned, QWidget*>> m_controlBars;
    CView* m_pViewActive = nullptr; // owned by this widget as its central widget
    bool m_bIconSet = false;
    bool m_bPainted = false;
    std::vector<std::function<void()>> m_afterFirstPaint;
    bool m_bSized = false;
};
