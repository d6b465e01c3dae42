// The about box: the program's icon, name, version and credits.
#pragma once

#include "Dialog.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
