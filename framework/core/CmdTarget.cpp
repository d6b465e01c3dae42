// Command-update defaults and routing across targets.
#include "CmdTarget.h"

GLIM_IMPLEMENT_RUNTIME_CLASS(CCmdTarget, CObject, CRuntimeClass::kNoSchema, nullptr)

void CCmdUI::Enable(bool)
{
}
void CCmdUI::SetCheck(int)
{
}
void CCmdUI::SetRadio(bool)
{
}
void CCmdUI::SetText(const std::string&)
{
}

bool CCmdTarget::OnCmdMsg(unsigned, CCmdUI*)
{
    return false;
}

bool RouteCommand(std::initializer_list<CCmdTarget*> route, unsigned nID, CCmdUI* pCmdUI)
{
    for (CCmdTarget* target : route) {
        // The first target that handles nID ends the walk, so an earlier target on the route hides
        // the same id's handler in any later one; an empty route returns false.
        if (target && target->OnCmdMsg(nID, pCmdUI))
            return true;
    }
    return false;
}
