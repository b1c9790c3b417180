// The main window: a form of map script settings, its script box, and the menus to the other windows.
#pragma once

#include "shell/Window.h"

class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace mapscript {

class frmMapGsc : public shell::Window {
    Q_OBJECT
public:
    frmMapGsc();

    void Load() override;
    void Unload() override;

private:
    void Command1_Click();
    void mnuSave_Click();
    void mnuExit_Click();
    void mnuArena_Click();
    void mnuCod2_Click();
    void mnuCod_Options_Click();

    QString controlText(const char* name) const;

    QGroupBox* Frame1;
    QPlainTextEdit* Text12;
    QPushButton* Command1;
    QLabel* Label2;
    QAction* mnuSave;
};

} // namespace mapscript
