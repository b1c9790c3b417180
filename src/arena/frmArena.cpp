#include "arena/frmArena.h"

#include "shell/Controls.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/PickList.h"
#include "shell/ShownText.h"
#include "shell/UserFile.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace arena {

namespace {

constexpr const char* kGameTypes[] = {
    "tdm", "dm", "hq", "bel", "sd", "re", "tdm dm", "tdm dm bel", "sd re hq", "tdm dm hq bel sd re",
};

} // namespace

frmArena::frmArena(shell::Routes& routes, shell::RecordSlot<Arena>& record)
    : Window(routes, shell::WindowId::Arena, "frmArena", QStringLiteral("Tavrik (COD) Arena CFG"), Border::Sizable,
             4680, 3195),
      record_(record)
{
    txtMap = shell::makeTextBox(client(), "txtMap", QString(), 1680, 240, 2535, 285);
    txtGame = shell::makeTextBox(client(), "txtGame", QString(), 1680, 600, 2535, 285);
    cboGt = shell::makePickList(client(), "cboGt", QStringLiteral("Gametypes"), 2520, 1080, 1695, 315);
    Command1 = shell::makeButton(client(), "Command1", "&Save", 3000, 2640, 1215, 495);
    Command2 = shell::makeButton(client(), "Command2", "< -Show Arena", 3000, 2040, 1215, 495);
    M = shell::makeLabel(client(), "M", QStringLiteral("Map:"), 360, 240, 1215, 255);
    Label2 = shell::makeLabel(client(), "Label2", QStringLiteral("Longname:"), 360, 600, 1215, 255);
    Label3 = shell::makeLabel(client(), "Label3", QStringLiteral("Gametypes:"), 360, 1080, 1215, 255);
    Frame1 = shell::makeFrame(client(), "Frame1", "Arena Cfg Show", 120, 1680, 2775, 1455);
    Label1 = shell::makeWrappingLabel(Frame1, "Label1", QStringLiteral("Arena text"), 120, 240, 2535, 1095);

    txtMap->setAccessibleName(QStringLiteral("Map"));
    txtGame->setAccessibleName(QStringLiteral("Longname"));
    M->setBuddy(txtMap);
    Label2->setBuddy(txtGame);
    Label3->setBuddy(cboGt);
    txtMap->setFocus();

    connect(Command2, &QPushButton::clicked, this, &frmArena::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmArena::Command1_Click);
}

void frmArena::Load()
{
    // The game types stay empty until the user picks or types.
    cboGt->setItems(kGameTypes);
}

void frmArena::showFile(const Arena& record)
{
    txtMap->setText(QString::fromStdString(record.map));
    txtGame->setText(QString::fromStdString(record.longname));
    cboGt->setText(QString::fromStdString(record.gametype));
    Command2_Click();
}

void frmArena::Command2_Click()
{
    Arena& record = record_.take();
    record.map = txtMap->text().toStdString();
    record.longname = txtGame->text().toStdString();
    record.gametype = cboGt->currentText().toStdString();
    Label1->setText(shell::ShownText::of(QString::fromStdString(record.sCompleteString())));
}

void frmArena::Command1_Click()
{
    const Arena& record = record_.take();
    // An arena file with an empty field does not load in the game: refuse both empty entries and a
    // record that still holds an empty field, since the record is what gets written.
    const bool entryEmpty = cboGt->currentText().isEmpty() || txtGame->text().isEmpty() || txtMap->text().isEmpty();
    const bool recordEmpty = record.map.empty() || record.longname.empty() || record.gametype.empty();
    if (entryEmpty || recordEmpty) {
        shell::MessageBox::error(this, QStringLiteral("You must fill in all the fields or it will not compile correctly"));
        return;
    }
    // The name offered is the map of the text the save writes.
    const QString path = shell::FileDialog::save(this, QStringLiteral("Arena CFG"), {QStringLiteral("Arena Files (*.arena)")},
                                                QString::fromStdString(record.sFileName()));
    if (path.isEmpty())
        return;
    shell::UserFile::save(this, path, record.sCompleteString());
}

} // namespace arena
