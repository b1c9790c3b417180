#include "worldspawn/frmTavrik.h"

#include "shell/Controls.h"
#include "shell/DropDownCombo.h"
#include "shell/Twips.h"
#include "worldspawn/WorldspawnTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string_view>
#include <vector>

// The picture is built into this library; a program links the library's resources only when asked to.
static void loadPictures()
{
    Q_INIT_RESOURCE(frmTavrik);
}

namespace worldspawn {

namespace {

// The list offered on every opening: the table's MP maps, a separator, its SP maps but
// sp_hill400_assault, which the user reaches by typing its name.
const std::vector<const char*>& levels()
{
    static const std::vector<const char*> list = [] {
        std::vector<const char*> names;
        for (const MapRow& row : WorldspawnTable::Rows()) {
            if (row.name.starts_with("sp_") && !names.empty() && !std::string_view(names.back()).starts_with("sp_"))
                names.insert(names.end(), {"", "--SP_LEVELS--", ""});
            if (row.name != "sp_hill400_assault")
                names.push_back(row.name.c_str());
        }
        return names;
    }();
    return list;
}

} // namespace

frmTavrik::frmTavrik(shell::Routes& routes, shell::RecordSlot<SettingsClass>& settings)
    : Window(routes, shell::WindowId::Tavrik, "frmTavrik", QStringLiteral("Tavrik CoD2 WorldSpawn Settings"),
             Border::FixedTool, 3495, 3750),
      settings_(settings)
{
    loadPictures();
    const QColor ground = palette().color(QPalette::WindowText);
    QPixmap background(client()->size());
    background.fill(ground);
    QPainter(&background).drawPixmap(0, 0, QPixmap(QStringLiteral(":/worldspawn/background.png")));
    QPalette colours = client()->palette();
    colours.setBrush(QPalette::Window, QBrush(background));
    client()->setPalette(colours);
    client()->setAutoFillBackground(true);

    Command1 = shell::makeButton(client(), "Command1", "MP/SPSettings", 1920, 120, 1335, 375);
    Combo1 = new shell::DropDownCombo(client());
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Map name"));
    // Wider than drawn, with the button moved along, so that "MP/SP_LEVELS" shows whole.
    Combo1->setGeometry(shell::twipsRect(120, 120, 1680, 315));
    Combo1->setText(QStringLiteral("MP/SP_LEVELS"));
    Label1 = shell::makeLabel(client(), "Label1", QStringLiteral("Freezed Window"), 1080, 3000, 1185, 615);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setAccessibleName(QStringLiteral("Display text"));
    Text1 = shell::makeTextArea(client(), "Text1", QStringLiteral("Display Settings"), 120, 720, 3255, 2895);
    Text1->setPlainText(QStringLiteral("Copy Window\r\n"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label3 = shell::makeLabel(client(), "Label3", QStringLiteral("Display Settings:"), 120, 480, 1455, 255);
    shell::setColours(Label3, ground, QColor(255, 0, 0));
    Label3->setBuddy(Text1);
    Label1->lower();
    setTabOrder(Command1, Combo1);
    setTabOrder(Combo1, Text1);
    Command1->setFocus();

    QAction* mnuEffects = shell::makeMenuEntry(menuBar(), "mnuEffects", "&Effects List");

    connect(Combo1, &shell::DropDownCombo::dropDown, this, &frmTavrik::Combo1_DropDown);
    connect(Command1, &QPushButton::clicked, this, &frmTavrik::Command1_Click);
    // Enter in the map name looks it up, as the button does.
    connect(Combo1->lineEdit(), &QLineEdit::returnPressed, Command1, &QPushButton::click);
    connect(mnuEffects, &QAction::triggered, this, &frmTavrik::mnuEffects_Click);
    addLookUpNote();
}

void frmTavrik::addLookUpNote()
{
    // A strip of its own above the map name: the window as drawn has no room for two lines.
    QWidget* strip = addTopStrip(420);
    const QColor ground = palette().color(QPalette::WindowText);
    shell::setColours(strip, ground, QColor(255, 0, 0));
    lblMiss = shell::makeWrappingLabel(strip, "lblMiss", QStringLiteral("Look-up result"), 120, 30, 3255, 390);
}

void frmTavrik::Load()
{
    Label1->setText(QString());
    Text1->setPlainText(QString());
}

void frmTavrik::Combo1_DropDown()
{
    // The text stays what was typed or picked.
    Combo1->setItems(levels());
}

void frmTavrik::Command1_Click()
{
    const std::string map = Combo1->fieldUtf8();
    const MapRow* row = WorldspawnTable::FindMap(map);
    // A miss leaves the settings shown as they were, so it says why they did not change.
    lblMiss->setText(row ? QString() : QString::fromStdString(WorldspawnTable::sMissNote(map)));
    if (!row)
        return;
    settings_.take() = row->settings;
    Label1->setText(QString::fromStdString(WorldspawnTable::sDisplay(*row)));
    Text1->setPlainText(Label1->text());
}

void frmTavrik::mnuEffects_Click()
{
    switchTo(shell::WindowId::Cod2Efx);
}

} // namespace worldspawn
