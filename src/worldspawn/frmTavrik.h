// The worldspawn window: names a stock map and shows its worldspawn settings ready to copy.
#pragma once

#include "shell/RecordSlot.h"
#include "shell/Window.h"
#include "worldspawn/SettingsClass.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace shell {
class DropDownCombo;
}

namespace worldspawn {

class frmTavrik : public shell::Window {
    Q_OBJECT
public:
    frmTavrik(shell::Routes& routes, shell::RecordSlot<SettingsClass>& settings);

    void Load() override;

private:
    // The note above the map name that says when a look-up found no stock map.
    void addLookUpNote();

    void Combo1_DropDown();
    void Command1_Click();
    void mnuEffects_Click();

    // The current settings: those of the last map found.
    shell::RecordSlot<SettingsClass>& settings_;

    shell::DropDownCombo* Combo1;
    QPushButton* Command1;
    QLabel* Label3;
    QPlainTextEdit* Text1;
    QLabel* Label1;
    QLabel* lblMiss;
};

} // namespace worldspawn
