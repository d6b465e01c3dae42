// The application object: brings up one picture, its window and its board view, registers the file type,
// acts on the command line and answers About.
#pragma once

#include "WinApp.h"

class CGlimmerixApp : public CWinApp {
public:
    // Settings and recent files, the template, the registration, then the command line in m_lpCmdLine.
    // False: the program ends with ExitInstance's status.
    bool InitInstance() override;
    // Registers first when the window closed before its first frame gave the chance.
    int ExitInstance() override;

    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override;
    void OnAppAbout();

protected:
    void RegisterShellFileTypes() override;
    void UnregisterShellFileTypes() override;
    QString UnregisterMessage() const override;

private:
    bool m_bRegistrationDue = false; // every start registers, except one that unregisters
};
