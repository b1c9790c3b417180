// The arena window: three entries, the arena text they make, and its save.
#pragma once

#include "arena/Arena.h"
#include "shell/RecordSlot.h"
#include "shell/Window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {
class PickList;
}

namespace arena {

class frmArena : public shell::Window {
    Q_OBJECT
public:
    frmArena(shell::Routes& routes, shell::RecordSlot<Arena>& record);

    void Load() override;

    // Fills the three entries from a record read from a file, then shows it as Show Arena does.
    void showFile(const Arena& record);

private:
    void Command2_Click();
    void Command1_Click();

    shell::RecordSlot<Arena>& record_;

    QLabel* M;
    QLineEdit* txtMap;
    QLabel* Label2;
    QLineEdit* txtGame;
    QLabel* Label3;
    shell::PickList* cboGt;
    QGroupBox* Frame1;
    QLabel* Label1;
    QPushButton* Command2;
    QPushButton* Command1;
};

} // namespace arena
