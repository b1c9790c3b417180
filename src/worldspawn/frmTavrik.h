// The worldspawn window: names a stock map and shows its worldspawn settings ready to copy.
#pragma once

#include "shell/Window.h"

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
    frmTavrik();

    void Load() override;

private:
    void Combo1_DropDown();
    void Command1_Click();
    void mnuEffects_Click();

    shell::DropDownCombo* Combo1;
    QPushButton* Command1;
    QLabel* Label3;
    QPlainTextEdit* Text1;
    QLabel* Label1;
};

} // namespace worldspawn
