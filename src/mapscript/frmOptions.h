// The options window: toggles that switch the main window's pick lists and layout image field on and off.
#pragma once

#include "shell/Window.h"

class QGroupBox;
class QPushButton;

namespace mapscript {

class frmOptions : public shell::Window {
    Q_OBJECT
public:
    explicit frmOptions(shell::Routes& routes);

    void Load() override;

signals:
    // A MapGsc toggle was pressed; the main window switches its fields.
    void switchedFieldsChanged(bool enabled);

private:
    void Option2_Click();
    void Option1_Click();
    void mnuMain_Map_Config_Click();

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QPushButton* Option2;
    QPushButton* Option1;
    QPushButton* Option3;
    QPushButton* Option4;
};

} // namespace mapscript
