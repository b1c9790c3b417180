/*
 * Builds a small tool window with two framed pairs of toggle buttons and a menu entry, and wires
 * clicks to its handlers. The MapGsc pair touches no field itself: it emits switchedFieldsChanged
 * with true or false and leaves the switching to whoever is connected. Load and the menu entry
 * both lead to the MapGsc window.
 */
#include "mapscript/frmOptions.h"

#include "shell/Controls.h"
#include "shell/Routes.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>

namespace mapscript {

namespace {

QPushButton* makeToggle(QGroupBox* frame, const char* name, const char* caption, int left, int top)
{
    // One size serves both frames: from left 120 a button ends at 120 + 1815 = 1935, leaving 120
    // of the frame's 2055 on the right.
    return shell::makeButton(frame, name, caption, left, top, 1815, 255);
}

} // namespace

frmOptions::frmOptions(shell::Routes& routes)
    : Window(routes, shell::WindowId::Options, "frmOptions", QStringLiteral("CoD Options"), Border::FixedTool, 2550,
             2865)
{
    Frame1 = shell::makeFrame(client(), "Frame1", "Cod MAP Options", 240, 120, 2055, 1215);
    Option2 = makeToggle(Frame1, "Option2", "Enabled MapGsc", 120, 360);
    Option1 = makeToggle(Frame1, "Option1", "Disabled MapGsc", 120, 720);
    shell::makeOptionGroup({Option2, Option1});

    Frame2 = shell::makeFrame(client(), "Frame2", "CoD FX Options", 240, 1560, 2055, 1095);
    Option3 = makeToggle(Frame2, "Option3", "Enabled FX", 120, 240);
    Option4 = makeToggle(Frame2, "Option4", "Disabled FX", 120, 600);
    shell::makeOptionGroup({Option3, Option4});

    // Each call places its second button right after its first, so the calls must stay in chain
    // order. Tab then goes Option2, Option3, Option1, Option4, crossing between the frames.
    setTabOrder(Option2, Option3);
    setTabOrder(Option3, Option1);
    setTabOrder(Option1, Option4);

    QAction* mnuMain_Map_Config = shell::makeMenuEntry(menuBar(), "mnuMain_Map_Config", "Main Map Config");

    // Qt emits clicked for a press, not for setChecked, so setting a toggle from code sends no
    // switchedFieldsChanged.
    connect(Option2, &QPushButton::clicked, this, &frmOptions::Option2_Click);
    connect(Option1, &QPushButton::clicked, this, &frmOptions::Option1_Click);
    connect(mnuMain_Map_Config, &QAction::triggered, this, &frmOptions::mnuMain_Map_Config_Click);
}

void frmOptions::Load()
{
    routes().show(shell::WindowId::MapGsc);
}

void frmOptions::Option2_Click()
{
    emit switchedFieldsChanged(true);
}

void frmOptions::Option1_Click()
{
    emit switchedFieldsChanged(false);
}

void frmOptions::mnuMain_Map_Config_Click()
{
    switchTo(shell::WindowId::MapGsc);
}

} // namespace mapscript
