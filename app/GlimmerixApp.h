// The application object: brings up one picture, its window and its board view, and answers About.
#pragma once

#include "WinApp.h"

class CGlimmerixApp : public CWinApp {
public:
    bool InitInstance() override;

    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override;
    void OnAppAbout();
};
