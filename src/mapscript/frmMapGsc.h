// The main window: a form of map script settings, its script box, and the menus to the other windows.
#pragma once

#include "arena/Arena.h"
#include "mapscript/MapGscFields.h"
#include "mapscript/mymapgsc.h"
#include "readback/Mismatch.h"
#include "shell/RecordSlot.h"
#include "shell/Window.h"

#include <QStringList>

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
    bool maybeSave() override;

    // Switches the ten pick lists and the layout image box on or off; their texts stay as they are.
    void setSwitchedFieldsEnabled(bool enabled);

signals:
    // File > Open read an arena file; the arena window shows it.
    void arenaFileRead(const arena::Arena& record);

protected:
    void closeEvent(QCloseEvent* event) override;
    void Escape_Press() override;

private:
    // The note beside the script box that tells when Save would not write what the window shows.
    void addScriptState();

    void Command1_Click();
    void fields_Change();
    void Text12_Change();
    void mnuSave_Click();
    void mnuOpen_Click();
    void mnuExit_Click();
    void mnuArena_Click();
    void mnuCod2_Click();
    void mnuCod_Options_Click();

    // The record as Check Work would fill it from the fields as they stand.
    mymapgsc fieldsRecord() const;
    // The texts of the fields a mapper edits, in layout order.
    QStringList fieldTexts() const;
    // Saves the script of the last Check Work to a file the user picks; false if nothing was written.
    bool save();
    void showScriptState();
    // Puts a script's editable fields into the form, then does what Check Work does.
    void showScript(const mymapgsc& record);
    // Announces the text as an arena file read; nothing, or the first line that differs from an arena file.
    std::optional<readback::Mismatch> readArenaFile(std::string_view text);
    void refuseFile(const QString& path, const char* kind, const readback::Mismatch& mismatch);

    shell::RecordSlot<mymapgsc>& record_;
    // The fields the last Check Work took, and those that the start, the last Save or the last Open left
    // in a file or found there.
    QStringList checked_;
    QStringList saved_;

    QGroupBox* Frame1;
    MapGscFields fields_;
    QPlainTextEdit* Text12;
    QPushButton* Command1;
    QLabel* Label2;
    QLabel* lblStale;
    QAction* mnuSave;
};

} // namespace mapscript
