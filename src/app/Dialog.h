// The welcome window that opens first: OK leads to the main window, Cancel ends the application.
#pragma once

#include "shell/Window.h"

class QLabel;
class QPushButton;

namespace app {

class Dialog : public shell::Window {
    Q_OBJECT
public:
    explicit Dialog(shell::Routes& routes);

protected:
    // Escape is Cancel, as in every dialog.
    void Escape_Press() override;

private:
    void OKButton_Click();
    void CancelButton_Click();

    QPushButton* OKButton;
    QPushButton* CancelButton;
    QLabel* Label1;
};

} // namespace app
