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
struct SSubmenu;
class CStatusBar;
class CView;
class QMenu;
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

    // Any identifier of the control-bar range with a bar registered under it toggles that bar.
    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override;
    // Shows or hides the bar registered under nID. A toolbar that was floating when it was hidden comes
    // back docked at its home edge: its little window may have been left off screen.
    void OnBarCheck(unsigned nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI); // checked while that bar is shown

    // The bars' context menu: the View menu's own toggles for the toolbars, so a bar hidden there can
    // always be brought back from the View menu. The caller owns the menu.
    QMenu* createPopupMenu() override;

protected:
    virtual bool OnCreate() { return true; } // builds the bars; false stops the frame's creation

    // Adds bar to this frame's control bars under nID, in creation order. A toolbar names the edge it
    // docks at when the View menu brings it back from floating.
    void RegisterControlBar(unsigned nID, QWidget* pBar, Qt::ToolBarArea home = Qt::NoToolBarArea);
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
    void AddSubmenu(QMenu& parent, const SSubmenu& sub);
    void UpdateFrameTitle();

    struct SControlBar {
        unsigned nID;
        QWidget* pBar; // owned by the derived frame, which outlives this list's use
        Qt::ToolBarArea home;
    };
    const SControlBar* FindControlBar(unsigned nID) const;

    std::map<unsigned, QAction*> m_actions; // owned by this widget
    std::vector<SControlBar> m_controlBars;
    CView* m_pViewActive = nullptr; // owned by this widget as its central widget
    bool m_bIconSet = false;
    bool m_bPainted = false;
    std::vector<std::function<void()>> m_afterFirstPaint;
    bool m_bSized = false;
};
