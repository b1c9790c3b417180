/*
 * Runs the window in which a mapper fills in an arena's three entries, shows the text they make
 * and saves it as a file or into one block of an open file. Edits pass through a draft that knows
 * what is unsaved or changed since the text was last shown, and two labels repeat its state.
 * Showing the text copies the entries into the shared record, and saving writes from that record,
 * so a save must show first when the entries have moved on. The open file, its path and its last
 * known content change together when a file is filled in, and a save uses them to edit the block
 * in place.
 */
#include "arena/frmArena.h"

#include "arena/ArenaFileReader.h"
#include "arena/ArenaReader.h"
#include "files/TextFile.h"
#include "shell/ChoiceDialog.h"
#include "shell/Controls.h"
#include "shell/FieldBox.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/PickList.h"
#include "shell/ReplaceQuestion.h"
#include "shell/SaveQuestion.h"
#include "shell/ShownText.h"
#include "shell/UserFile.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace arena {

namespace {

// Suggestions only: the box can also be typed in, and nothing here checks an entry against this
// list.
constexpr const char* kGameTypes[] = {
    "tdm", "dm", "hq", "bel", "sd", "re", "tdm dm", "tdm dm bel", "sd re hq", "tdm dm hq bel sd re",
};

const QString kEntriesChanged = QStringLiteral("The entries changed after Show Arena: Save runs Show Arena first.");

} // namespace

frmArena::frmArena(shell::Routes& routes, shell::RecordSlot<Arena>& record)
    : Window(routes, shell::WindowId::Arena, "frmArena", QStringLiteral("Tavrik (COD) Arena CFG"), Border::Sizable,
             4680, 3195),
      record_(record)
{
    txtMap = shell::makeTextBox(client(), "txtMap", QString(), 1680, 240, 2535, 285);
    txtGame = shell::makeTextBox(client(), "txtGame", QString(), 1680, 600, 2535, 285);
    // Under the two boxes and as wide: game types run long ("tdm dm hq bel sd re").
    cboGt = shell::makePickList(client(), "cboGt", QStringLiteral("Gametypes"), 1680, 1080, 2535, 315);
    Command1 = shell::makeButton(client(), "Command1", "&Save", 3000, 2640, 1215, 495);
    Command2 = shell::makeButton(client(), "Command2", "< -Show Arena", 3000, 2040, 1215, 495);
    M = shell::makeLabel(client(), "M", QStringLiteral("Map:"), 360, 240, 1215, 255);
    Label2 = shell::makeLabel(client(), "Label2", QStringLiteral("Longname:"), 360, 600, 1215, 255);
    Label3 = shell::makeLabel(client(), "Label3", QStringLiteral("Gametypes:"), 360, 1080, 1215, 255);
    Frame1 = shell::makeFrame(client(), "Frame1", "Arena Cfg Show", 120, 1680, 2775, 1455);
    // A child of the frame, so the frame must exist first; 120 + 2535 = 2655 keeps it within the
    // frame's width of 2775.
    Label1 = shell::makeWrappingLabel(Frame1, "Label1", QStringLiteral("Arena text"), 120, 240, 2535, 1095);

    txtMap->setAccessibleName(QStringLiteral("Map"));
    txtGame->setAccessibleName(QStringLiteral("Longname"));
    M->setBuddy(txtMap);
    Label2->setBuddy(txtGame);
    Label3->setBuddy(cboGt);
    txtMap->setFocus();

    connect(Command2, &QPushButton::clicked, this, &frmArena::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmArena::Command1_Click);
    // Enter in an entry shows the arena text, as a form's Enter does.
    connect(txtMap, &QLineEdit::returnPressed, Command2, &QPushButton::click);
    connect(txtGame, &QLineEdit::returnPressed, Command2, &QPushButton::click);
    // An editable combo box has a line edit, while one that is not editable gives null here, so
    // this line relies on the list staying open to typing.
    connect(cboGt->lineEdit(), &QLineEdit::returnPressed, Command2, &QPushButton::click);
    addArenaState();
}

void frmArena::addArenaState()
{
    // A strip of its own above the entries: the window as drawn has no free line for them.
    QWidget* strip = addTopStrip(690);
    lblFile = shell::makeLabel(strip, "lblFile", QString(), 120, 30, 4440, 255);
    lblFile->setAccessibleName(QStringLiteral("Arena file"));
    lblStale = shell::makeWrappingLabel(strip, "lblStale", QStringLiteral("Arena state"), 120, 300, 4440, 390);
    // Connected only after both labels exist, because the handler writes to them.
    connect(txtMap, &QLineEdit::textChanged, this, &frmArena::entries_Change);
    connect(txtGame, &QLineEdit::textChanged, this, &frmArena::entries_Change);
    connect(cboGt, &QComboBox::editTextChanged, this, &frmArena::entries_Change);
}

// The items go in before the draft takes its starting texts, so whatever the box holds after that
// counts as the starting point and not as an edit.
void frmArena::Load()
{
    // The game types stay empty until the user picks or types.
    cboGt->setItems(kGameTypes);
    // Empty entries, as the window opens, hold nothing a mapper would lose.
    draft_.started(entryTexts());
    showArenaState();
}

void frmArena::closeEvent(QCloseEvent* event)
{
    // Closing discards the entries, so it gives the same chance to save as quitting.
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    Window::closeEvent(event);
}

// True means the caller may go on and drop the entries; with nothing unsaved, that comes without a
// question.
bool frmArena::maybeSave()
{
    if (!draft_.unsaved())
        return true;
    const QString question = QStringLiteral("The arena window's entries hold changes that are not saved in a file."
                                            "\nSave the arena file?");
    return shell::SaveQuestion::saveOrDiscard(this, question, [this] { return save(); });
}

// The order map, longname, game types must match the list given to the draft after a save, since
// the draft gets both.
QStringList frmArena::entryTexts() const
{
    return {txtMap->fieldText(), txtGame->fieldText(), cboGt->fieldText()};
}

void frmArena::entries_Change()
{
    draft_.edited(entryTexts());
    showArenaState();
}

// The labels hold copies of the draft's state, so this has to run after each change to the draft;
// an empty text takes the warning away.
void frmArena::showArenaState()
{
    lblStale->setText(draft_.stale() ? kEntriesChanged : QString());
    lblFile->setText(QString::fromStdString(draft_.fileLine()));
}

void frmArena::showFile(const QString& path, const ArenaFileEdit& file)
{
    if (maybeSave())
        fill(path, file);
}

// Overwrites the entries without asking, so unsaved changes must be settled before the call:
// showFile asks through maybeSave, and reload runs when the mapper has answered Reload.
void frmArena::fill(const QString& path, const ArenaFileEdit& file)
{
    const Arena& record = file.opened();
    txtMap->setFieldText(record.map);
    txtGame->setFieldText(record.longname);
    cboGt->setText(record.gametype);
    // Brings the record and the frame in line with the entries just filled, as if the mapper had
    // pressed the button.
    Command2_Click();
    // Kept absolute, so that a later change of the working directory does not alter which file it
    // means.
    filePath_ = QFileInfo(path).absoluteFilePath();
    file_ = file;
    known_.emplace(path, file.text());
    // Told last, because the field setters and Command2_Click above report edits to the draft, and
    // those must not follow the news that the file was opened.
    draft_.opened(QFileInfo(path).fileName().toStdString());
    showArenaState();
}

void frmArena::Command2_Click()
{
    Arena& record = record_.take();
    record = entriesRecord();
    Label1->setText(shell::ShownText::of(record.sCompleteString()));
    // The draft gets the present texts first, so that composed() refers to the ones the record was
    // just made from.
    draft_.edited(entryTexts());
    draft_.composed();
    showArenaState();
}

void frmArena::Command1_Click()
{
    save();
}

Arena frmArena::entriesRecord() const
{
    Arena record;
    record.map = txtMap->fieldUtf8();
    record.longname = txtGame->fieldUtf8();
    record.gametype = cboGt->fieldUtf8();
    return record;
}

// Gives true only once the file is written. False covers an empty entry, a cancelled dialog, a
// failed write and also a reload, after which the entries hold the file's values in place of the
// mapper's.
bool frmArena::save()
{
    // An arena file with an empty field does not load in the game.
    if (cboGt->fieldText().isEmpty() || txtGame->fieldText().isEmpty() || txtMap->fieldText().isEmpty()) {
        shell::MessageBox::error(this,
                                 QStringLiteral("You must fill in all the fields or it will not compile correctly"));
        return false;
    }
    // The file open, if any, in its folder; otherwise the map of the entries the save writes.
    const QString suggested = file_ ? filePath_ : QString::fromStdString(entriesRecord().sFileName());
    const QString path = shell::FileDialog::save(this, QStringLiteral("Arena CFG"),
                                                 {QStringLiteral("Arena Files (*.arena)")}, suggested,
                                                 shell::FileDialog::Kind::Arena, file_ ? filePath_ : QString());
    if (path.isEmpty() || !mayReplace(path))
        return false;
    // What is saved is what the entries show, and the frame shows what was saved. A window shown
    // afresh has shown nothing yet, while the record still holds an earlier showing's entries.
    if (!draft_.anyComposed() || draft_.stale())
        Command2_Click();
    const Arena& record = record_.take();
    const std::optional<std::string> text = fileText(path, record);
    // Without a text, fileText has already told the mapper why, and nothing is written. The text
    // carries its own line ends, either the file's or CR LF, hence AsGiven.
    if (!text || !shell::UserFile::save(this, path, *text, files::TextFile::Ending::AsGiven, &known_))
        return false;
    // Worked out before filePath_ changes below. Saving over the open file keeps the block's
    // index; under another name the new file holds one block, so block 2 of the old file becomes
    // block 0 of the new one.
    const std::size_t block = file_ && QFileInfo(path) == QFileInfo(filePath_) ? file_->block() : 0;
    // The text just written becomes the base that the next save compares with and edits.
    file_.emplace(*text, block, record);
    filePath_ = QFileInfo(path).absoluteFilePath();
    draft_.saved({QString::fromStdString(record.map), QString::fromStdString(record.longname),
                  QString::fromStdString(record.gametype)},
                 QFileInfo(path).fileName().toStdString());
    showArenaState();
    return true;
}

// Asks only about the file this window last knew; another path passes here without a question.
bool frmArena::mayReplace(const QString& path)
{
    if (!known_ || !known_->isAt(path))
        return true;
    // Filled by position, so the texts must stay in the order of the fields of Words. Built on the
    // first call and kept for later ones.
    static const files::KnownFile::Words words{
        QStringLiteral("the entries"),
        QStringLiteral("Replace writes the entries into their block of the file as it is now; the other "
                       "program's changes stay."),
        QStringLiteral("Replace writes the entries into their block of \"%1\", where the link leads; the "
                       "rest of that file stays."),
        QStringLiteral("Replace writes the file again as this window last read or wrote it, with the entries "
                       "in their block."),
        QStringLiteral("Replace writes the file as this window last read or wrote it, with the entries in "
                       "their block, over it; all it holds now is lost."),
    };
    switch (shell::UserFile::beforeReplacing(this, *known_, words)) {
    case shell::ReplaceQuestion::Answer::Replace:
        return true;
    // Reloading replaces the entries, so the save under way must end: the break leads to false, as
    // Cancel does.
    case shell::ReplaceQuestion::Answer::Reload:
        reload();
        break;
    case shell::ReplaceQuestion::Answer::Cancel:
        break;
    }
    return false;
}

void frmArena::reload()
{
    // A copy of the path, since fill replaces known_ and still uses the path afterwards.
    const QString path = known_->path();
    const std::optional<std::string> text = shell::UserFile::load(this, path);
    // This and the other early returns before a fill leave the entries, the open file and its
    // known content as they were.
    if (!text)
        return;
    // The tool's own layout first, as Open reads it: its fields may hold a quote.
    if (const auto own = ArenaReader().read(*text); const auto* record = std::get_if<Arena>(&own)) {
        fill(path, ArenaFileEdit(*text, 0, *record));
        return;
    }
    const auto read = ArenaFileReader::read(*text);
    if (const auto* refused = std::get_if<diagnostic::Diagnostic>(&read)) {
        shell::MessageBox::error(this, QStringLiteral("The file \"%1\" could not be opened: it is not an arena file "
                                                      "the game can read: line %2: %3.")
                                           .arg(QDir::toNativeSeparators(path))
                                           .arg(refused->position.line)
                                           .arg(QString::fromStdString(refused->message)));
        return;
    }
    // The block of the same map, if the file holds one; otherwise the mapper picks.
    const std::vector<ArenaBlock>& blocks = std::get<ArenaFile>(read).blocks;
    QStringList items;
    std::vector<std::size_t> sameMap;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        items << QString::fromStdString(blocks[i].choiceLabel());
        // Compared with the map as opened, not with the entry, which may have been edited since.
        // Letter case counts: "Dawn" does not match "dawn".
        if (blocks[i].arena.map == file_->opened().map)
            sameMap.push_back(i);
    }
    std::size_t chosen = 0;
    // One match is taken without asking: with maps a, b, c and b opened, index 1. With a, b, a and
    // a opened there are two matches, so the mapper picks. A single block is taken even if its map
    // differs; index 0 exists, since the reader refuses a file without blocks.
    if (sameMap.size() == 1) {
        chosen = sameMap.front();
    } else if (blocks.size() > 1) {
        const std::optional<int> answer = shell::ChoiceDialog::ask(
            this, QStringLiteral("Reload Arena File"),
            QStringLiteral("%1 lists %2 maps. Choose the one to read into the entries:")
                .arg(QFileInfo(path).fileName())
                .arg(blocks.size()),
            items);
        if (!answer)
            return;
        // The items were added in block order, so the answer's position is also the block's index.
        chosen = std::size_t(*answer);
    }
    fill(path, ArenaFileEdit(*text, chosen, blocks[chosen].arena));
}

std::optional<std::string> frmArena::fileText(const QString& path, const Arena& record)
{
    // Compared as files and not as strings, so a relative and an absolute path can match. Any
    // other path gets a whole new file, with the last line break added because the composed text
    // ends at its brace.
    if (!file_ || QFileInfo(path) != QFileInfo(filePath_))
        return record.sCompleteString() + "\r\n";
    // The file as it stands now: another program may have changed its other blocks since it was read.
    QString unread;
    // If the file cannot be read now, because it was deleted for instance, the save goes on from
    // the text last read or written.
    if (const std::optional<std::string> now = files::TextFile::read(path, &unread); now && *now != file_->text()) {
        ArenaFileEdit current(*now, file_->block(), file_->opened());
        // The block must have the same index and the same values as when opened. A block added
        // after it passes; one put in front moves block 1 to 2, and writing at index 1 would
        // overwrite another map.
        if (!current.holdsOpened()) {
            shell::MessageBox::error(
                this, QStringLiteral("\"%1\" was not saved: another program changed it after it was opened, and its "
                                     "block of the map %2 is no longer where it stood. Open the file again, then Save.")
                          .arg(QDir::toNativeSeparators(path), QString::fromStdString(file_->opened().map)));
            return std::nullopt;
        }
        // The edit now starts from the file's present text, which keeps the other program's
        // changes outside this block.
        file_ = std::move(current);
    }
    auto text = file_->with(record);
    if (auto* edited = std::get_if<std::string>(&text))
        return std::move(*edited);
    // The diagnostic's found text is the key of the refused value, one of three, so the last
    // branch below stands for gametype.
    const std::string& key = std::get<diagnostic::Diagnostic>(text).found;
    const QString entry = key == "map"        ? QStringLiteral("Map")
                          : key == "longname" ? QStringLiteral("Longname")
                                              : QStringLiteral("Gametypes");
    shell::MessageBox::error(this, QStringLiteral("\"%1\" was not saved: the %2 entry holds a double quote where "
                                                  "the file needs quotes around the value, and a value in quotes "
                                                  "ends at its next quote. Take the double quote out of the %2 "
                                                  "entry, then Save again.")
                                       .arg(QDir::toNativeSeparators(path), entry));
    return std::nullopt;
}

} // namespace arena
