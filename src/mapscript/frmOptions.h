// The options window: toggles that switch the main window's pick lists and layout image field on and off.
#pragma once

#include "shell/Window.h"

#include <functional>

class QGroupBox;
class QPushButton;

namespace mapscript {

class frmMapGsc;

class frmOptions : public shell::Window {
    Q_OBJECT
public:
    // `mainWindow` gives the loaded main window, whose fields the MapGsc toggles switch.
    frmOptions(shell::Routes& routes, std::function<frmMapGsc*()> mainWindow);

    void Load() override;

private:
    void Option2_Click();
    void Option1_Click();
    void mnuMain_Map_Config_Click();

    std::function<frmMapGsc*()> mainWindow_;

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QPushButton* Option2;
    QPushButton* Option1;
    QPushButton* Option3;
    QPushButton* Option4;
};

} // namespace mapscript
