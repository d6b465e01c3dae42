// Command targets: per-class handler tables, routing by command id, and command-update objects.
#pragma once

#include "Object.h"

#include <initializer_list>
#include <span>
#include <string>

// What an update handler sets on a menu item, toolbar button or status pane. The window layer derives
// from it; the base ignores every call, so a target can be polled without a window.
class CCmdUI {
public:
    unsigned m_nID = 0;
    // Set while the window layer walks the route once for update handlers alone, so that a command
    // handler early on the route cannot hide the update handler of a target after it.
    bool m_bUpdateHandlersOnly = false;

    explicit CCmdUI(unsigned nID = 0)
        : m_nID(nID)
    {
    }
    virtual ~CCmdUI() = default;
    virtual void Enable(bool bOn = true);
    virtual void SetCheck(int nCheck = 1); // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(bool bOn = true);
    virtual void SetText(const std::string& text);
};

class CCmdTarget;

// One row of a class's handler table. Either handler may be null. A range row (made by CmdRange) answers
// every id from nID to nLastID with one handler that is told which id came; its update handler reads
// the id from the CCmdUI.
template <class T> struct TCmdEntry {
    unsigned nID;
    void (T::*pfnCmd)() = nullptr;
    void (T::*pfnUpdate)(CCmdUI*) = nullptr;
    unsigned nLastID = 0; // 0: the row answers nID alone
    void (T::*pfnCmdRange)(unsigned nID) = nullptr;

    constexpr bool Covers(unsigned id) const { return nLastID ? id >= nID && id <= nLastID : id == nID; }
    constexpr bool HasCommand() const { return pfnCmd || pfnCmdRange; }
};

// The row for the ids nFirstID..nLastID, both included.
template <class T>
constexpr TCmdEntry<T> CmdRange(unsigned nFirstID, unsigned nLastID, void (T::*pfnCmd)(unsigned nID),
    void (T::*pfnUpdate)(CCmdUI*) = nullptr)
{
    return TCmdEntry<T> { nFirstID, nullptr, pfnUpdate, nLastID, pfnCmd };
}

class CCmdTarget : public CObject {
    GLIM_DECLARE_RUNTIME_CLASS(CCmdTarget)
public:
    // pCmdUI == nullptr: run the command handler; otherwise run the update handler, or enable the item
    // when the class has only a command handler for nID. Returns false when nothing here handles nID;
    // the window layer disables items that no target handles.
    // A derived class overrides it as
    //     static constexpr TCmdEntry<CMyDoc> map[] = { {ID_X, &CMyDoc::OnX, &CMyDoc::OnUpdateX},
    //         CmdRange(ID_FIRST, ID_LAST, &CMyDoc::OnOneOf, &CMyDoc::OnUpdateOneOf), ... };
    //     return DispatchCmdMsg(*this, map, nID, pCmdUI) || CBase::OnCmdMsg(nID, pCmdUI);
    virtual bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI);
};

// Runs the row for nID of a handler table. The base class is asked last, by the caller.
template <class T>
bool DispatchCmdMsg(T& target, std::span<const TCmdEntry<T>> table, unsigned nID, CCmdUI* pCmdUI)
{
    for (const TCmdEntry<T>& entry : table) {
        if (!entry.Covers(nID))
            continue;
        if (!pCmdUI) {
            if (entry.pfnCmdRange)
                (target.*entry.pfnCmdRange)(nID);
            else if (entry.pfnCmd)
                (target.*entry.pfnCmd)();
            else
                continue;
            return true;
        }
        if (entry.pfnUpdate)
            (target.*entry.pfnUpdate)(pCmdUI);
        else if (entry.HasCommand() && !pCmdUI->m_bUpdateHandlersOnly)
            pCmdUI->Enable(true);
        else
            continue;
        return true;
    }
    return false;
}

template <class T, std::size_t N>
bool DispatchCmdMsg(T& target, const TCmdEntry<T> (&table)[N], unsigned nID, CCmdUI* pCmdUI)
{
    return DispatchCmdMsg(target, std::span<const TCmdEntry<T>>(table), nID, pCmdUI);
}

// Tries each target in order (null entries are skipped); true when one handled nID.
bool RouteCommand(std::initializer_list<CCmdTarget*> route, unsigned nID, CCmdUI* pCmdUI);
