// The children's help: plain texts and the colour bar's picture, one modal box.
#pragma once

#include "Dialog.h"

class CHelpDlg : public CDialog {
public:
    explicit CHelpDlg(QWidget* parent = nullptr);
};
