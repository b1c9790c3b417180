// The main window: a form of map script settings, its script box, and the menus to the other windows.
#pragma once

#include "mapscript/MapGscFields.h"
#include "mapscript/mymapgsc.h"
#include "shell/RecordSlot.h"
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
    frmMapGsc(shell::Routes& routes, shell::RecordSlot<mymapgsc>& record);

    void Load() override;
    void Unload() override;

    // Switches the ten pick lists and the layout image box on or off; their texts stay as they are.
    void setSwitchedFieldsEnabled(bool enabled);

private:
    void Command1_Click();
    void mnuSave_Click();
    void mnuExit_Click();
    void mnuArena_Click();
    void mnuCod2_Click();
    void mnuCod_Options_Click();

    shell::RecordSlot<mymapgsc>& record_;

    QGroupBox* Frame1;
    MapGscFields fields_;
    QPlainTextEdit* Text12;
    QPushButton* Command1;
    QLabel* Label2;
    QAction* mnuSave;
};

} // namespace mapscript
