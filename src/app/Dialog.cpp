/*
 * Builds the welcome window and turns its two buttons into routes: OK switches to the main window,
 * while Cancel and Escape end the whole application. It keeps no record and passes nothing on to
 * the window that follows.
 */
#include "app/Dialog.h"

#include "shell/Controls.h"
#include "shell/Routes.h"

#include <QLabel>
#include <QPushButton>

namespace app {

namespace {

const char* const kWelcome =
    "Welcome to Tavrik Gaming Tools - When you click Ok => you will find out how simple i made it for you to "
    "make your GSC files and Arena Files, also with an addition i have added in CoD2 Tools, NOW that is great "
    "all in one place.  Hope you will enjoy the application that i have designed for you Mappers.";

} // namespace

Dialog::Dialog(shell::Routes& routes)
    : Window(routes, shell::WindowId::Dialog, "Dialog", QStringLiteral("Tavrik Gaming Tools"), Border::FixedTool, 6030,
             3195)
{
    OKButton = shell::makeButton(client(), "OKButton", "OK", 4680, 120, 1215, 375);
    CancelButton = shell::makeButton(client(), "CancelButton", "Cancel", 4680, 600, 1215, 375);
    Label1 = shell::makeLabel(client(), "Label1", kWelcome, 120, 240, 4455, 2775);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setMargin(2);

    setTabOrder(OKButton, CancelButton);
    // As the default button, OK also answers Enter; the focus set next lets Space press it from
    // the start.
    OKButton->setDefault(true);
    OKButton->setFocus();

    connect(OKButton, &QPushButton::clicked, this, &Dialog::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Dialog::CancelButton_Click);
}

void Dialog::OKButton_Click()
{
    switchTo(shell::WindowId::MapGsc);
}

void Dialog::Escape_Press()
{
    // Going through the button's click signal gives Escape and Cancel one path, so a change to
    // CancelButton_Click() covers both.
    CancelButton->click();
}

void Dialog::CancelButton_Click()
{
    routes().end();
}

} // namespace app
