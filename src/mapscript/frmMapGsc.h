// The main window: a form of map script settings, its script box, and the menus to the other windows.
#pragma once

#include "arena/Arena.h"
#include "mapscript/MapGscFields.h"
#include "mapscript/mymapgsc.h"
#include "readback/Mismatch.h"
#include "shell/RecordSlot.h"
#include "shell/Window.h"

#include <optional>
#include <string_view>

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

signals:
    // File > Open read an arena file; the arena window shows it.
    void arenaFileRead(const arena::Arena& record);

private:
    void makeFields();
    void makeScriptBox();
    void makeMenus();

    void Command1_Click();
    void mnuSave_Click();
    void mnuOpen_Click();
    void mnuExit_Click();
    void mnuArena_Click();
    void mnuCod2_Click();
    void mnuCod_Options_Click();

    // The record as Check Work would fill it from the fields as they stand.
    mymapgsc fieldsRecord() const;
    // Puts a script's editable fields into the form, then does what Check Work does.
    void showScript(const mymapgsc& record);
    // Announces the text as an arena file read; nothing, or the first line that differs from an arena file.
    std::optional<readback::Mismatch> readArenaFile(std::string_view text);
    void refuseFile(const QString& path, const char* kind, const readback::Mismatch& mismatch);

    shell::RecordSlot<mymapgsc>& record_;
    // The file name of the map script last opened or saved in this run, which Save suggests.
    QString lastScriptName_;

    QGroupBox* Frame1;
    MapGscFields fields_;
    QPlainTextEdit* Text12;
    QPushButton* Command1;
    QLabel* Label2;
    QAction* mnuSave;
};

} // namespace mapscript
