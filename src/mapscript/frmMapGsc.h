// The main window: a form of map script settings, its script box, and the menus to the other windows.
#pragma once

#include "mapscript/MapGscFields.h"
#include "mapscript/mymapgsc.h"
#include "readback/Mismatch.h"
#include "shell/RecordSlot.h"
#include "shell/Window.h"

#include <functional>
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
    // Opens an arena file's text in the arena window; nothing, or the first line that differs from
    // an arena file, in which case no window changes.
    using ArenaOpener = std::function<std::optional<readback::Mismatch>(std::string_view text)>;

    frmMapGsc(shell::Routes& routes, shell::RecordSlot<mymapgsc>& record, ArenaOpener openArena);

    void Load() override;
    void Unload() override;

    // Switches the ten pick lists and the layout image box on or off; their texts stay as they are.
    void setSwitchedFieldsEnabled(bool enabled);

private:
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
    void refuseFile(const QString& path, const char* kind, const readback::Mismatch& mismatch);

    shell::RecordSlot<mymapgsc>& record_;
    ArenaOpener openArena_;

    QGroupBox* Frame1;
    MapGscFields fields_;
    QPlainTextEdit* Text12;
    QPushButton* Command1;
    QLabel* Label2;
    QAction* mnuSave;
};

} // namespace mapscript
