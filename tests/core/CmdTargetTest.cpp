// tests/core/CmdTargetTest.cpp — a command that reaches the wrong handler, or none, leaves a button dead.
#include "CmdTarget.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CRecordingUI : public CCmdUI {
public:
    using CCmdUI::CCmdUI;
    void Enable(bool bOn) override { log += bOn ? "enable;" : "disable;"; }
    void SetCheck(int nCheck) override { log += "check" + std::to_string(nCheck) + ";"; }
    std::string log;
};

class CBase : public CCmdTarget {
public:
    std::string log;
    void OnShared() { log += "base-shared;"; }
    void OnBaseOnly() { log += "base-only;"; }
    void OnUpdateBaseOnly(CCmdUI* p) { p->SetCheck(1); }
    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override
    {
        static constexpr TCmdEntry<CBase> kMap[] = {
            { 10, &CBase::OnShared, nullptr },
            { 11, &CBase::OnBaseOnly, &CBase::OnUpdateBaseOnly },
        };
        return DispatchCmdMsg(*this, kMap, nID, pCmdUI) || CCmdTarget::OnCmdMsg(nID, pCmdUI);
    }
};

class CDerived : public CBase {
public:
    void OnShared() { log += "derived-shared;"; }
    void OnUpdateOnly(CCmdUI* p) { p->Enable(false); }
    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override
    {
        static constexpr TCmdEntry<CDerived> kMap[] = {
            { 10, &CDerived::OnShared, nullptr },
            { 12, nullptr, &CDerived::OnUpdateOnly },
        };
        return DispatchCmdMsg(*this, kMap, nID, pCmdUI) || CBase::OnCmdMsg(nID, pCmdUI);
    }
};

struct DispatchCase {
    unsigned nID;
    bool update;
    bool handled;
    std::string commandLog;
    std::string updateLog;
};

} // namespace

TEST(CmdTargetDispatch, DerivedTableFirstThenBaseAndUpdatesFallBackToEnabling)
{
    const DispatchCase cases[] = {
        { 10, false, true, "derived-shared;", "" }, // the derived class hides the base handler
        { 11, false, true, "base-only;", "" },
        { 12, false, false, "", "" }, // an update-only row does not make a command handler
        { 99, false, false, "", "" },
        { 10, true, true, "", "enable;" }, // a command handler without an update handler enables
        { 11, true, true, "", "check1;" },
        { 12, true, true, "", "disable;" },
        { 99, true, false, "", "" },
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.nID << (c.update ? " update" : " command"));
        CDerived target;
        CRecordingUI ui(c.nID);
        EXPECT_EQ(target.OnCmdMsg(c.nID, c.update ? &ui : nullptr), c.handled);
        EXPECT_EQ(target.log, c.commandLog);
        EXPECT_EQ(ui.log, c.updateLog);
    }
}

TEST(CmdTargetRoute, StopsAtTheFirstTargetThatHandlesAndSkipsNull)
{
    CCmdTarget nothing;
    CBase first;
    CDerived second;
    EXPECT_TRUE(RouteCommand({ &nothing, nullptr, &first, &second }, 10, nullptr));
    EXPECT_EQ(first.log, "base-shared;");
    EXPECT_EQ(second.log, "");
    EXPECT_FALSE(RouteCommand({ &nothing, &first }, 12, nullptr));
}

namespace {

class CRangeTarget : public CCmdTarget {
public:
    std::string log;
    void OnOneOf(unsigned nID) { log += "cmd" + std::to_string(nID) + ";"; }
    void OnUpdateOneOf(CCmdUI* p) { p->SetCheck(static_cast<int>(p->m_nID % 10)); }
    void OnMiddle() { log += "middle;"; }
    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override
    {
        using T = CRangeTarget;
        static constexpr TCmdEntry<T> kMap[] = {
            { 22, &T::OnMiddle }, // a single row before the range wins inside it
            CmdRange<T>(20, 24, &T::OnOneOf, &T::OnUpdateOneOf),
            CmdRange<T>(30, 30, &T::OnOneOf),
        };
        return DispatchCmdMsg(*this, kMap, nID, pCmdUI) || CCmdTarget::OnCmdMsg(nID, pCmdUI);
    }
};

} // namespace

// A range that is one short at either end, or a handler told the first id of its range, leaves a
// button dead or picks the wrong tool.
TEST(CmdTargetDispatch, RangeRowsAnswerEachIdOfTheirRangeWithThatId)
{
    const DispatchCase cases[] = {
        { 19, false, false, "", "" },
        { 20, false, true, "cmd20;", "" },
        { 22, false, true, "middle;", "" },
        { 24, false, true, "cmd24;", "" },
        { 25, false, false, "", "" },
        { 30, false, true, "cmd30;", "" },
        { 31, false, false, "", "" },
        { 21, true, true, "", "check1;" }, // the update handler reads the id from the CCmdUI
        { 24, true, true, "", "check4;" },
        { 30, true, true, "", "enable;" }, // no update handler: enabled like a single row
        { 25, true, false, "", "" },
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.nID << (c.update ? " update" : " command"));
        CRangeTarget target;
        CRecordingUI ui(c.nID);
        EXPECT_EQ(target.OnCmdMsg(c.nID, c.update ? &ui : nullptr), c.handled);
        EXPECT_EQ(target.log, c.commandLog);
        EXPECT_EQ(ui.log, c.updateLog);
    }
}
