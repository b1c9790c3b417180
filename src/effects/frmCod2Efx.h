// The effects window: the sorted category list and the listing of the category picked.
#pragma once

#include "shell/Window.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace effects {

class frmCod2Efx : public shell::Window {
    Q_OBJECT
public:
    explicit frmCod2Efx(shell::Routes& routes);

    void Load() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void List1_Click();
    void mnuWs_Click();
    void mnuExit_Click();

    QListWidget* List1;
    QPlainTextEdit* Text1;
    QLabel* Label1;
    QLabel* Label2;
};

} // namespace effects
