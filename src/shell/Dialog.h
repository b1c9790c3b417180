// The welcome window that opens first: OK leads to the main window, Cancel ends the application.
#pragma once

#include "shell/Window.h"

class QLabel;
class QPushButton;

namespace shell {

class Dialog : public Window {
    Q_OBJECT
public:
    explicit Dialog(Routes& routes);

private:
    void OKButton_Click();
    void CancelButton_Click();

    QPushButton* OKButton;
    QPushButton* CancelButton;
    QLabel* Label1;
};

} // namespace shell
