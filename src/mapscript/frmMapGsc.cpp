#include "mapscript/frmMapGsc.h"

#include "effects/FxCheck.h"
#include "effects/FxScript.h"
#include "files/SystemCharset.h"
#include "gsc/GameEvidence.h"
#include "gsc/ModCheck.h"
#include "gsc/Parser.h"
#include "mapscript/FormEffects.h"
#include "mapscript/MapGscForm.h"
#include "mapscript/MapGscLayout.h"
#include "mapscript/ScriptCheck.h"
#include "shell/ChoiceDialog.h"
#include "shell/Controls.h"
#include "shell/FieldBox.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/PickList.h"
#include "shell/ReplaceQuestion.h"
#include "shell/Routes.h"
#include "shell/SaveQuestion.h"
#include "shell/ShownText.h"
#include "shell/Twips.h"
#include "shell/UserFile.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <iterator>
#include <memory>
#include <tuple>
#include <utility>
#include <variant>

namespace mapscript {

namespace {

const QColor kGreen(0, 128, 0);

const QString kFieldsChanged = QStringLiteral("The fields changed after Check Work: Save runs Check Work first.");
const QString kTypedOver = QStringLiteral("Text typed here is not saved.");
const QString kStops = QStringLiteral(" \u2026 (Esc or Cancel stops it)");

// A script up to this size is read at once: the densest shape of it takes the reader a few
// milliseconds. A larger one is read beside the window, which stays free to use meanwhile.
constexpr std::size_t kReadBeside = 64 * 1024;

QColor inkColour(layout::Ink ink, const QPalette& palette)
{
    switch (ink) {
    case layout::Ink::White:
        return Qt::white;
    case layout::Ink::HighlightText:
        return palette.color(QPalette::HighlightedText);
    case layout::Ink::Default:
        break;
    }
    return palette.color(QPalette::WindowText);
}

bool hidden(const layout::TextBox& t)
{
    return form::rowOfControl(t.name)->role == form::Role::Fixed;
}

// The settings key of the game the mapper chose in the Game menu.
const QString kGameKey = QStringLiteral("mainWindow/game");

// The captions of what CoD2 reads none of.
bool codOnlyCaption(const char* text)
{
    for (const char* caption : {"Soldier Variation", "Weather", "German Variation", "German Weather", "LayoutImage"})
        if (std::string_view(caption) == text)
            return true;
    return false;
}

QString settingOf(gsc::Game game)
{
    return game == gsc::Game::CoD2 ? QStringLiteral("cod2")
           : game == gsc::Game::UO ? QStringLiteral("uo")
                                   : QStringLiteral("cod");
}

// The member a control of the mapper's fills.
form::Field filledBy(const char* control)
{
    return form::rowOfControl(control)->field;
}

} // namespace

frmMapGsc::frmMapGsc(shell::Routes& routes, shell::RecordSlot<mymapgsc>& record,
                     shell::RecordSlot<effects::LevelEffects>& levelEffects)
    : Window(routes, shell::WindowId::MapGsc, "frmMapGsc", QStringLiteral("Tavrik COD & COD2 Gaming Tools (Alpha 1.5)"),
             Border::FixedDialog, 14700, 8400),
      record_(record),
      levelEffects_(levelEffects)
{
    makeFields();
    makeCod2Fields();
    makeScriptBox();
    makeMenus();
}

// The green form: its frame, labels, captions, text boxes and pick lists, as the layout tables place them.
void frmMapGsc::makeFields()
{
    const QPalette standard = palette();
    shell::setColours(client(), kGreen, standard.color(QPalette::WindowText));

    Frame1 = shell::makeFrame(client(), "Frame1", "CoD GSC and FX_GSC Settings", 240, 240, 8175, 7815);
    shell::setColours(Frame1, kGreen, Qt::white);

    for (const layout::Label& l : layout::kLabels) {
        QLabel*& label = fields_.*l.control;
        label = shell::makeLabel(Frame1, l.name, QString::fromUtf8(form::rowOfControl(l.name)->start), l.left, l.top,
                                 l.width, l.height);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        shell::setColours(label, kGreen, inkColour(l.ink, standard));
    }
    for (const layout::Caption& c : layout::kCaptions) {
        QLabel* label = shell::makeLabel(Frame1, "", QString::fromUtf8(c.text), c.left, c.top, c.width, c.height);
        label->setObjectName(QString());
        shell::setColours(label, kGreen, inkColour(c.ink, standard));
        if (codOnlyCaption(c.text))
            codOnly_.push_back(label);
    }
    for (const layout::TextBox& t : layout::kTextBoxes) {
        shell::FieldBox*& box = fields_.*t.control;
        const form::Row& row = *form::rowOfControl(t.name);
        box = shell::makeTextBox(Frame1, t.name, QString::fromUtf8(row.start), t.left, t.top, t.width, t.height);
        box->setHidden(hidden(t));
        box->setAccessibleName(QString::fromLatin1(row.accessibleName));
    }
    // The pick lists follow the fog arguments in the tab order, and the layout image box follows them.
    QWidget* previous = fields_.Text11;
    for (const layout::PickList& p : layout::kPickLists) {
        shell::PickList*& list = fields_.*p.control;
        list = shell::makePickList(Frame1, p.name, QString::fromLatin1(form::rowOfControl(p.name)->accessibleName),
                                   p.left, p.top, p.width, p.height);
        setTabOrder(previous, list);
        previous = list;
    }
    setTabOrder(previous, fields_.txtLayoutImage);
    for (QWidget* w : std::initializer_list<QWidget*>{fields_.cboSoldierV, fields_.cboWeather, fields_.cboG_Sold_Var,
                                                      fields_.cboG_Weather, fields_.txtLayoutImage})
        codOnly_.push_back(w);

    auto* line = new QFrame(Frame1);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    // Down to the frame's bottom border, which is drawn two pixels above the frame's edge.
    const QRect divider = shell::twipsRect(3960 - 15, 4920, 45, 0);
    line->setGeometry(divider.adjusted(0, 0, 0, Frame1->height() - 2 - divider.top()));
    shell::setColours(line, kGreen, Qt::black);
}

// In the rows the design leaves free under the map loader, shown for CoD2 alone.
void frmMapGsc::makeCod2Fields()
{
    const Cod2Level start;
    const auto label = [this](const char* name, const char* caption, int left, int top, int width) {
        QLabel* l = shell::makeLabel(Frame1, name, QString::fromLatin1(caption), left, top, width, 255);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        shell::setColours(l, kGreen, palette().color(QPalette::HighlightedText));
        cod2Only_.push_back(l);
    };
    const auto box = [this](const char* name, const char* accessible, const std::string& text, int left, int top,
                            int width) {
        shell::FieldBox* b = shell::makeTextBox(Frame1, name, QString::fromStdString(text), left, top, width, 285);
        b->setAccessibleName(QString::fromLatin1(accessible));
        connect(b, &QLineEdit::textChanged, this, &frmMapGsc::fields_Change);
        cod2Only_.push_back(b);
        return b;
    };
    label("lblExpFog", "setExpFog", 960, 4080, 855);
    txtExpFogDensity = box("txtExpFogDensity", "Exponential fog density", start.density, 1920, 4080, 615);
    txtExpFogRed = box("txtExpFogRed", "Exponential fog red", start.red, 2640, 4080, 615);
    txtExpFogGreen = box("txtExpFogGreen", "Exponential fog green", start.green, 3360, 4080, 615);
    txtExpFogBlue = box("txtExpFogBlue", "Exponential fog blue", start.blue, 4080, 4080, 615);
    txtExpFogTransition = box("txtExpFogTransition", "Exponential fog transition time", start.transition, 4800, 4080,
                              615);
    label("lblFxMaps", "maps\\mp\\", 960, 4500, 855);
    txtFxMap = box("txtFxMap", "Map of the effects script", start.map, 1920, 4500, 1455);
    label("lblFxMain", "_fx::main();", 3480, 4500, 1095);
    for (QWidget* w : cod2Only_)
        w->hide();
}

Cod2Level frmMapGsc::cod2Level() const
{
    Cod2Level level;
    level.map = txtFxMap->fieldUtf8();
    level.density = txtExpFogDensity->fieldUtf8();
    level.red = txtExpFogRed->fieldUtf8();
    level.green = txtExpFogGreen->fieldUtf8();
    level.blue = txtExpFogBlue->fieldUtf8();
    level.transition = txtExpFogTransition->fieldUtf8();
    return level;
}

// The composed script beside the form, and the Check Work button under it.
void frmMapGsc::makeScriptBox()
{
    const QPalette standard = palette();
    Label2 = shell::makeLabel(client(), "Label2", QString(), 12600, 360, 855, 495);
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setAccessibleName(QStringLiteral("Composed script"));
    shell::setColours(Label2, kGreen, standard.color(QPalette::WindowText));
    Text12 = shell::makeTextArea(client(), "Text12", QStringLiteral("Map script"), 8760, 360, 5175, 6135);
    Text12->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Opened scripts indent with tabs: four blanks wide, their lines fit the box as an editor shows them.
    Text12->setTabStopDistance(4 * Text12->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    // Its frame is drawn see-through; the label beneath must not show along its top edge.
    Text12->setAutoFillBackground(true);
    Label2->lower();
    Command1 = shell::makeButton(client(), "Command1", "<< Check Work >>", 9840, 6600, 2775, 375);
    connect(Command1, &QPushButton::clicked, this, &frmMapGsc::Command1_Click);
    // Beside the button, shown while a huge script is read.
    cmdCancel = shell::makeButton(client(), "cmdCancel", "Cancel", 12720, 6600, 1215, 375);
    cmdCancel->hide();
    connect(cmdCancel, &QPushButton::clicked, this, &frmMapGsc::cmdCancel_Click);
    makeCheckLine();
}

// The menus to the file and to the other windows.
void frmMapGsc::makeMenus()
{
    QMenuBar* bar = menuBar();
    QMenu* mnuFile = shell::makeMenu(bar, "mnuFile", "&File");
    mnuSave = shell::makeMenuEntry(mnuFile, "mnuSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSave->setCheckable(true);
    mnuSave->setChecked(true);
    // No shortcut: Ctrl+O already opens the options window.
    mnuOpen = shell::makeMenuEntry(mnuFile, "mnuOpen", "&Open...", {});
    QAction* mnuExit = shell::makeMenuEntry(mnuFile, "mnuExit", "&Exit", QKeySequence(Qt::CTRL | Qt::Key_E));
    QMenu* mnuConfig = shell::makeMenu(bar, "mnuConfig", "&Config");
    QAction* mnuArena = shell::makeMenuEntry(mnuConfig, "mnuArena", "Cod &Arena Cfg", {});
    QAction* mnuCod2 = shell::makeMenuEntry(mnuConfig, "mnuCod2", "CoD 2 Config", QKeySequence(Qt::CTRL | Qt::Key_F2));
    QAction* mnuFx = shell::makeMenuEntry(mnuConfig, "mnuFx", "Level &Effects", QKeySequence(Qt::CTRL | Qt::Key_L));
    // Off: the form's two effects stand in main(), as the design writes them. On: Save writes every
    // effect of the level to its own script, maps/mp/<map>_fx.gsc, which main() calls first.
    mnuFxScript = shell::makeMenuEntry(mnuConfig, "mnuFxScript", "Effects &Script (<map>_fx.gsc)", {});
    mnuFxScript->setCheckable(true);
    connect(mnuFxScript, &QAction::triggered, this, &frmMapGsc::mnuFxScript_Click);
    QMenu* mnuOptions = shell::makeMenu(bar, "mnuOptions", "&Options");
    QAction* mnuCod_Options = shell::makeMenuEntry(mnuOptions, "mnuCod_Options", "CodOptions",
                                                   QKeySequence(Qt::CTRL | Qt::Key_O));
    shell::makeMenuEntry(bar, "mnuHelp", "&Help");

    connect(mnuSave, &QAction::triggered, this, &frmMapGsc::mnuSave_Click);
    connect(mnuOpen, &QAction::triggered, this, &frmMapGsc::mnuOpen_Click);
    connect(mnuExit, &QAction::triggered, this, &frmMapGsc::mnuExit_Click);
    connect(mnuArena, &QAction::triggered, this, &frmMapGsc::mnuArena_Click);
    connect(mnuCod2, &QAction::triggered, this, &frmMapGsc::mnuCod2_Click);
    connect(mnuFx, &QAction::triggered, this, &frmMapGsc::mnuFx_Click);
    connect(mnuCod_Options, &QAction::triggered, this, &frmMapGsc::mnuCod_Options_Click);
    makeGameMenu();
    addScriptState();
    addOpenedLine();
}

void frmMapGsc::makeGameMenu()
{
    // Before Help, which stays the last menu.
    QAction* help = menuBar()->actions().last();
    QMenu* mnuGame = shell::makeMenu(menuBar(), "mnuGame", "&Game");
    menuBar()->insertMenu(help, mnuGame);
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    const auto entry = [&](const char* name, const char* caption, gsc::Game game) {
        QAction* action = shell::makeMenuEntry(mnuGame, name, caption, {});
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, game] { mnuGame_Click(game); });
        return action;
    };
    mnuGameCoD = entry("mnuGameCoD", "&CoD", gsc::Game::CoD);
    mnuGameUO = entry("mnuGameUO", "&UO (United Offensive)", gsc::Game::UO);
    mnuGameCoD2 = entry("mnuGameCoD2", "CoD&2", gsc::Game::CoD2);
    // Beside the Check Work button, over the check list: which game the script is checked for, and why.
    lblGame = shell::makeLabel(client(), "lblGame", QString(), 8760, 6600, 1035, 375);
    lblGame->setAccessibleName(QStringLiteral("Game"));
    lblGame->setWordWrap(true);
    shell::setColours(lblGame, kGreen, Qt::white);
    connect(fields_.CboAllies, &QComboBox::editTextChanged, this, &frmMapGsc::CboAllies_Change);
    const QString chosen = QSettings().value(kGameKey).toString();
    const gsc::Game game = chosen == settingOf(gsc::Game::CoD2) ? gsc::Game::CoD2
                           : chosen == settingOf(gsc::Game::UO) ? gsc::Game::UO
                                                                : gsc::Game::CoD;
    setGame(game, QStringLiteral("chosen in the Game menu"));
}

void frmMapGsc::setGame(gsc::Game game, const QString& why)
{
    game_ = game;
    (game == gsc::Game::CoD2 ? mnuGameCoD2 : game == gsc::Game::UO ? mnuGameUO : mnuGameCoD)->setChecked(true);
    const bool cod2 = game == gsc::Game::CoD2;
    for (QWidget* w : cod2Only_)
        w->setVisible(cod2);
    for (QWidget* w : codOnly_)
        w->setVisible(!cod2);
    const QString name = QString::fromUtf8(gsc::nameOf(game).data(), qsizetype(gsc::nameOf(game).size()));
    lblGame->setText(QStringLiteral("For %1").arg(name));
    const QString sentence = QStringLiteral("Composed and checked for %1, %2.").arg(name, why);
    lblGame->setToolTip(sentence);
    lblGame->setAccessibleDescription(sentence);
    // A new CoD2 level keeps its effects in their own script, as the game's own levels do; an opened one
    // as its file does.
    if (mnuFxScript && !document_)
        mnuFxScript->setChecked(cod2 || fxDocument_);
    if (cod2) {
        fields_.cboG_Division->setItems(cod2::kGermanTypes);
        CboAllies_Change();
        return;
    }
    for (const layout::PickListItems& p : layout::kPickListItems)
        if (p.control == &MapGscFields::cboDivision || p.control == &MapGscFields::cboG_Division)
            (fields_.*p.control)->setItems(p.items);
}

void frmMapGsc::mnuGame_Click(gsc::Game game)
{
    QSettings().setValue(kGameKey, settingOf(game));
    setGame(game, QStringLiteral("chosen in the Game menu"));
}

void frmMapGsc::CboAllies_Change()
{
    // CoD2's soldier types are each team's own.
    if (game_ == gsc::Game::CoD2)
        fields_.cboDivision->setItems(cod2::soldierTypesOf(fields_.CboAllies->fieldUtf8()));
}

void frmMapGsc::addScriptState()
{
    // Above the script box, where the one line it takes is free and reads with the script below it.
    // Both in white, as the frame's captions are: black reads poorly on the green.
    lblStale = shell::makeLabel(client(), "lblStale", QString(), 8760, 45, 5820, 300);
    lblStale->setAccessibleName(QStringLiteral("Script state"));
    shell::setColours(lblStale, kGreen, Qt::white);
    // Above the form's frame, where the design leaves a line free.
    lblFile = shell::makeLabel(client(), "lblFile", QString(), 240, 0, 8175, 240);
    lblFile->setAccessibleName(QStringLiteral("Map script file"));
    shell::setColours(lblFile, kGreen, Qt::white);
    for (const layout::TextBox& t : layout::kTextBoxes) {
        if (!hidden(t))
            connect(fields_.*t.control, &QLineEdit::textChanged, this, &frmMapGsc::fields_Change);
    }
    for (const layout::PickList& p : layout::kPickLists)
        connect(fields_.*p.control, &QComboBox::editTextChanged, this, &frmMapGsc::fields_Change);
    connect(Text12, &QPlainTextEdit::modificationChanged, this, &frmMapGsc::Text12_Change);
}

void frmMapGsc::addOpenedLine()
{
    // A line of its own across the whole window, under the form and the check line: what an opened
    // file holds takes more than the form's width to say.
    QWidget* strip = addBottomStrip(300);
    shell::setColours(strip, kGreen, Qt::white);
    lblOpened = shell::makeLabel(strip, "lblOpened", QString(), 240, 0, 14220, 300);
    lblOpened->setAccessibleName(QStringLiteral("Opened file"));
    shell::setColours(lblOpened, kGreen, Qt::white);
}

void frmMapGsc::Load()
{
    // Each field stays empty until the user picks or types.
    for (const layout::PickListItems& p : layout::kPickListItems)
        (fields_.*p.control)->setItems(p.items);
    fields_.txtLayoutImage->setFieldText(QString());
    // The fields as the tool starts hold nothing a mapper would lose.
    draft_.started(fieldTexts());
    showScriptState();
}

void frmMapGsc::Unload()
{
    routes().end();
}

void frmMapGsc::closeEvent(QCloseEvent* event)
{
    // The close box ends the tool, so it gives the same chance to save as File > Exit.
    if (!routes().mayEnd()) {
        event->ignore();
        return;
    }
    Window::closeEvent(event);
}

void frmMapGsc::Escape_Press()
{
    // A stray Escape must not end the tool: File > Exit and the close box do that. It stops a read.
    if (reading_.running())
        cmdCancel_Click();
}

void frmMapGsc::cmdCancel_Click()
{
    reading_.cancel();
    endReading();
    lblCheck->showNote(stoppedNote_);
}

void frmMapGsc::startReading(const QString& note, bool lockForm)
{
    lblCheck->showNote(note + kStops);
    Frame1->setEnabled(!lockForm);
    Command1->setEnabled(!lockForm);
    mnuOpen->setEnabled(!lockForm);
    mnuSave->setEnabled(!lockForm);
    cmdCancel->show();
}

void frmMapGsc::endReading()
{
    Frame1->setEnabled(true);
    Command1->setEnabled(true);
    mnuOpen->setEnabled(true);
    mnuSave->setEnabled(true);
    cmdCancel->hide();
}

bool frmMapGsc::maybeSave()
{
    if (!draft_.unsaved())
        return true;
    QString question = QStringLiteral("The main window's fields hold changes that are not saved in a file.");
    if (!record_.find())
        question += QStringLiteral(
            "\nSave needs a << Check Work >> first: press Cancel, then << Check Work >>, to save "
            "them.");
    question += QStringLiteral("\nSave the map script?");
    return shell::SaveQuestion::saveOrDiscard(this, question, [this] { return save(); });
}

void frmMapGsc::setSwitchedFieldsEnabled(bool enabled)
{
    for (const layout::PickList& p : layout::kPickLists)
        (fields_.*p.control)->setEnabled(enabled);
    fields_.txtLayoutImage->setEnabled(enabled);
}

mymapgsc frmMapGsc::fieldsRecord() const
{
    mymapgsc record = fixedTexts();
    for (const layout::TextBox& t : layout::kTextBoxes)
        if (!hidden(t))
            form::fill(record, t.name, (fields_.*t.control)->fieldUtf8());
    for (const layout::PickList& p : layout::kPickLists)
        form::fill(record, p.name, (fields_.*p.control)->fieldUtf8());
    return record;
}

mymapgsc frmMapGsc::fixedTexts() const
{
    mymapgsc record;
    for (const layout::TextBox& t : layout::kTextBoxes)
        if (hidden(t))
            form::fill(record, t.name, (fields_.*t.control)->fieldUtf8());
    for (const layout::Label& l : layout::kLabels)
        form::fill(record, l.name, (fields_.*l.control)->text().toStdString());
    // The members no control shows keep their start texts.
    for (const form::Row& row : form::kRows)
        if (row.role == form::Role::Fixed && *row.control == '\0')
            record.*row.field = row.start;
    return record;
}

QStringList frmMapGsc::fieldTexts() const
{
    QStringList texts;
    for (const layout::TextBox& t : layout::kTextBoxes) {
        if (!hidden(t))
            texts << (fields_.*t.control)->fieldText();
    }
    for (const layout::PickList& p : layout::kPickLists)
        texts << (fields_.*p.control)->fieldText();
    for (const shell::FieldBox* box :
         {txtExpFogDensity, txtExpFogRed, txtExpFogGreen, txtExpFogBlue, txtExpFogTransition, txtFxMap})
        texts << box->fieldText();
    // The level's effects beyond the form's rows, edited in their own window, are the map's too.
    texts << QString::number(levelEffectsEdits_);
    return texts;
}

void frmMapGsc::Command1_Click()
{
    mymapgsc& record = record_.take();
    record = fieldsRecord();
    draft_.edited(fieldTexts());
    draft_.composed();
    effects::LevelEffects& level = levelEffects_.take();
    FormEffects::intoLevel(record, level);
    emit levelEffectsChanged();
    // More effects than the form's two are the effects script's: the main script has no place for them.
    const bool moreThanTwo = level.loads.size() > 2 || level.placements.size() > 2;
    if (moreThanTwo)
        mnuFxScript->setChecked(true);
    // With the effects in their own script, the main script holds none of the form's effect lines.
    const bool ownScript = mnuFxScript->isChecked();
    const mymapgsc main = ownScript ? FormEffects::withoutEffects(record) : record;
    // An opened file stays itself, with the fields in their places; a new script is the form's lines.
    const Cod2Level cod2 = cod2Level();
    ComposedScript script = document_                  ? document_->compose(main)
                            : game_ == gsc::Game::CoD2 ? ComposedScript::of(record, &cod2)
                                                       : ComposedScript::of(record);
    if (!document_ && ownScript)
        script = FormEffects::withoutEffectLines(std::move(script));
    if (!document_)
        cod2Text_ = game_ == gsc::Game::CoD2 ? script.text : std::string();
    else if (game_ == gsc::Game::CoD2)
        cod2.putInto(script);
    fxMainText_ = !document_ && ownScript ? script.text : std::string();
    // The hidden label holds what the box shows: a huge script's start, not megabytes no one sees.
    const QString shown = shell::ShownText::of(script.text);
    Label2->setText(shown);
    Text12->setPlainText(shown);
    checkScript(main, script);
    if (document_)
        documentText_ = std::move(script.text);
    showScriptState();
}

void frmMapGsc::makeCheckLine()
{
    // Below the button, in the space the design leaves there; nothing of the form moves.
    lblCheck = new CheckLine(client(), 8760, 7080, 5175, 1215);
    shell::setColours(lblCheck, kGreen, Qt::white);
    connect(lblCheck, &CheckLine::lineChosen, this, &frmMapGsc::lstCheck_LineChosen);
}

void frmMapGsc::lstCheck_LineChosen(int line)
{
    // A huge script's box shows its start: a line past it is shown as the last the box holds.
    QTextDocument* script = Text12->document();
    const QTextBlock block = script->findBlockByNumber(std::min(line, script->blockCount()) - 1);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Text12->setTextCursor(cursor);
    Text12->centerCursor();
    Text12->setFocus(Qt::OtherFocusReason);
}

void frmMapGsc::checkScript(const mymapgsc& record, const ComposedScript& script)
{
    std::vector<ScriptCheck::NamedField> named;
    std::vector<std::pair<ScriptCheck::Field, QWidget*>> controls;
    for (const layout::TextBox& t : layout::kTextBoxes) {
        if (hidden(t))
            continue;
        const form::Row& row = *form::rowOfControl(t.name);
        if (!script.spanOf(row.field))
            continue;
        named.push_back({row.field, row.accessibleName, row.start});
        controls.emplace_back(row.field, fields_.*t.control);
    }
    for (const layout::PickList& p : layout::kPickLists) {
        const auto items = std::find_if(std::begin(layout::kPickListItems), std::end(layout::kPickListItems),
                                        [&](const layout::PickListItems& i) { return i.control == p.control; });
        const form::Row& row = *form::rowOfControl(p.name);
        if (!script.spanOf(row.field))
            continue;
        named.push_back({row.field, row.accessibleName, items->items.size() ? *items->items.begin() : ""});
        controls.emplace_back(row.field, fields_.*p.control);
    }
    const std::filesystem::path opened(lastScriptPath_.toStdU16String());
    const auto mark = [this, controls](const std::vector<ScriptCheck::Problem>& problems) {
        std::vector<CheckLine::Mark> marks;
        for (const ScriptCheck::Problem& problem : problems) {
            const auto control = std::find_if(controls.begin(), controls.end(),
                                              [&](const auto& c) { return c.first == problem.field; });
            if (control != controls.end())
                marks.push_back(
                    {control->second, problem.error, QString::fromStdString(problem.message), problem.line});
            else if (!problem.field)
                marks.push_back({nullptr, problem.error, QString::fromStdString(problem.message), problem.line});
        }
        checkEffectsScript(marks);
        lblCheck->showMarks(marks);
    };
    // A check still running is of fields as they stood before.
    reading_.cancel();
    endReading();
    // The effects script Save writes beside it is no missing script.
    const std::string written = mnuFxScript->isChecked() ? "maps\\mp\\" + effectsMap(lastScriptPath_) + "_fx"
                                                         : std::string();
    if (script.text.size() <= kReadBeside) {
        mark(ScriptCheck::of(record, script, named, opened, nullptr, game_, written));
        return;
    }
    // The check reads copies: the fields may change meanwhile, as after any Check Work.
    stoppedNote_ = QStringLiteral("Check Work stopped before the script was read to its end: no field is marked. "
                                  "Press << Check Work >> to read it again.");
    startReading(QStringLiteral("Checking the script"), false);
    reading_.start<std::vector<ScriptCheck::Problem>>(
        [record, script, named, opened, game = game_, written](const shell::BackgroundWork::Cancelled& cancelled) {
            return ScriptCheck::of(record, script, named, opened, &cancelled, game, written);
        },
        [this, mark](std::vector<ScriptCheck::Problem> problems) {
            endReading();
            mark(problems);
        });
}

void frmMapGsc::fields_Change()
{
    draft_.edited(fieldTexts());
    showScriptState();
}

void frmMapGsc::Text12_Change()
{
    showScriptState();
}

void frmMapGsc::showScriptState()
{
    QString note;
    if (Text12->document()->isModified())
        note = kTypedOver;
    else if (draft_.stale())
        note = kFieldsChanged;
    lblStale->setText(note);
    lblFile->setText(QString::fromStdString(draft_.fileLine()));
}

void frmMapGsc::mnuSave_Click()
{
    mnuSave->setChecked(true);
    save();
}

bool frmMapGsc::save()
{
    // Before any Check Work the record holds no script the game could load: nothing to save yet.
    if (!record_.find()) {
        shell::MessageBox::error(this, QStringLiteral("Press << Check Work >> first: Save writes the script that "
                                                      "Check Work last showed."));
        return false;
    }
    // A name typed without an extension gets .gsc while that type is chosen: the game loads no other.
    const QString path = shell::FileDialog::save(
        this, QStringLiteral("Tavrik COD, COD2 Gaming Tools"),
        {QStringLiteral("Map Scripts (*.gsc)"), QStringLiteral("All Files (*)")}, lastScriptPath_,
        shell::FileDialog::Kind::Script, lastScriptPath_);
    if (path.isEmpty() || !mayReplace(path))
        return false;
    // What is saved is what the fields show, and the script box shows what was saved.
    if (draft_.stale())
        Command1_Click();
    // An opened file is written as Check Work showed it, its own last line break or none; a new
    // script is the form's lines and one CR LF. With the effects in their own script, main() calls it first.
    const bool ownScript = mnuFxScript->isChecked();
    std::string text = document_           ? documentText_
                       : ownScript         ? fxMainText_
                       : cod2Text_.empty() ? record_.find()->sHead()
                                           : cod2Text_;
    if (ownScript)
        text = FormEffects::withCall(text, effectsMap(path));
    // The effects script first: a main script saved without it would call what is not there.
    if (ownScript && !saveEffectsScript(path))
        return false;
    const bool saved = document_ ? shell::UserFile::save(this, path, text, files::TextFile::Ending::AsGiven, &known_,
                                                         documentCharset_)
                                 : shell::UserFile::save(this, path, text, files::TextFile::Ending::LineBreak, &known_);
    if (!saved)
        return false;
    // Saved under another name, the new file is the document: the line under the form names it.
    if (document_ && !documentNote_.isEmpty())
        lblOpened->setText(QFileInfo(path).fileName() + QStringLiteral(": ") + documentNote_);
    lastScriptPath_ = QFileInfo(path).absoluteFilePath();
    draft_.saved(*draft_.lastComposed(), fileLineName(path));
    showScriptState();
    return true;
}

bool frmMapGsc::mayReplace(const QString& path)
{
    if (!known_ || !known_->isAt(path))
        return true;
    static const files::KnownFile::Words words{
        QStringLiteral("the form"),
        QStringLiteral("Replace writes this window's script over it; the other program's changes are lost."),
        QStringLiteral("Replace writes this window's script into \"%1\", where the link leads; what that file "
                       "holds now is lost."),
        QStringLiteral("Replace writes this window's script to it again."),
        QStringLiteral("Replace writes this window's script over it; all it holds now is lost."),
    };
    switch (shell::UserFile::beforeReplacing(this, *known_, words)) {
    case shell::ReplaceQuestion::Answer::Replace:
        return true;
    case shell::ReplaceQuestion::Answer::Reload:
        openFile(known_->path());
        break;
    case shell::ReplaceQuestion::Answer::Cancel:
        break;
    }
    return false;
}

std::string frmMapGsc::fileLineName(const QString& path) const
{
    // The mapper sees which code page the file's characters were taken in, should they look wrong.
    const bool codePage = document_ && documentCharset_ == files::Charset::Windows1252;
    return QFileInfo(path).fileName().toStdString() + (codePage ? " (Windows-1252)" : "");
}

void frmMapGsc::mnuOpen_Click()
{
    if (!maybeSave())
        return;
    const QString path = shell::FileDialog::open(this, QStringLiteral("Tavrik COD, COD2 Gaming Tools"),
                                                 {QStringLiteral("Map Scripts (*.gsc)"),
                                                  QStringLiteral("Arena Files (*.arena)"),
                                                  QStringLiteral("All Files (*)")});
    if (!path.isEmpty())
        openFile(path);
}

void frmMapGsc::openFile(const QString& path)
{
    // A script the system's set cannot read is in the Windows code page, as mappers' scripts are.
    files::Charset charset = files::Charset::System;
    std::optional<std::string> text = shell::UserFile::load(this, path, &charset);
    if (!text)
        return;
    reading_.cancel();
    endReading();
    const QString name = QFileInfo(path).fileName();
    if (text->size() <= kReadBeside) {
        opened(path, openingOf(*text, name.toStdString(), fixedTexts(), nullptr), *text, charset);
        return;
    }
    auto whole = std::make_shared<const std::string>(std::move(*text));
    stoppedNote_ = QStringLiteral("Open of %1 stopped: the form is as it was.").arg(name);
    startReading(QStringLiteral("Reading %1").arg(name), true);
    reading_.start<Opening>(
        [whole, name = name.toStdString(), form = fixedTexts()](const shell::BackgroundWork::Cancelled& cancelled) {
            return openingOf(*whole, name, form, &cancelled);
        },
        [this, path, whole, charset](Opening opening) {
            endReading();
            lblCheck->showNote(QString());
            opened(path, std::move(opening), *whole, charset);
        });
}

frmMapGsc::Opening frmMapGsc::openingOf(const std::string& text, const std::string& name, const mymapgsc& form,
                                        const std::atomic<bool>* stop)
{
    Opening opening;
    opening.read = OpenedFile::read(text, name, form, stop);
    if (!std::holds_alternative<OpenedFile::Script>(opening.read) || (stop && stop->load()))
        return opening;
    const gsc::ParseResult read = gsc::Parser::parse(text);
    opening.cod2 = Cod2Level::of(text, read);
    // The script of the map's own name, or the one its call names.
    opening.fxMap = effects::FxScript::mapOf(name);
    if (!effects::FxScript::calledBy(read, opening.fxMap))
        opening.fxMap = opening.cod2.map;
    opening.callsFx = effects::FxScript::calledBy(read, opening.fxMap);
    return opening;
}

void frmMapGsc::opened(const QString& path, Opening opening, const std::string& text, files::Charset charset)
{
    OpenedFile::Read& read = opening.read;
    // The arena window saves in the system's set alone: a file in another would change bytes it never showed.
    if (std::holds_alternative<OpenedFile::Arenas>(read) && charset != files::Charset::System) {
        shell::MessageBox::error(this, QStringLiteral("The file \"%1\" could not be opened: it is not in the system's "
                                                      "character set, %2, in which the arena window saves.")
                                           .arg(QDir::toNativeSeparators(path), files::SystemCharset::name()));
        return;
    }
    if (auto* script = std::get_if<OpenedFile::Script>(&read)) {
        // A level of its own: the effects of the last one go, and its effects script comes with it.
        openEffectsScript(path, opening.fxMap, opening.callsFx);
        if (mnuFxScript->isChecked())
            FormEffects::intoForm(levelEffects_.take(), script->record);
        // The file is the document from here on: Save keeps all of it, so it suggests the file itself.
        document_ = std::move(script->document);
        documentCharset_ = charset;
        documentText_.clear();
        const QString note = QString::fromStdString(script->note);
        const QString named = QFileInfo(path).fileName() + QStringLiteral(": ");
        documentNote_ = note.startsWith(named) ? note.mid(named.size()) : QString();
        lblOpened->setText(note);
        // Before the Check Work that showing the script does, which checks it against its mod's scripts.
        lastScriptPath_ = QFileInfo(path).absoluteFilePath();
        known_.emplace(path, text, charset);
        takeGameOf(text, opening.cod2);
        showScript(script->record);
        draft_.opened(fileLineName(path));
        showScriptState();
    } else if (const auto* arenas = std::get_if<OpenedFile::Arenas>(&read)) {
        openArena(*arenas, path, text);
    } else {
        shell::MessageBox::error(
            this, QStringLiteral("The file \"%1\" could not be opened: %2.")
                      .arg(QDir::toNativeSeparators(path),
                           QString::fromStdString(OpenedFile::refusalText(std::get<diagnostic::Diagnostic>(read)))));
    }
}

void frmMapGsc::takeGameOf(const std::string& text, const Cod2Level& level)
{
    // A script that names another game than the chosen one is shown and checked for that game; one
    // that names none, or the chosen one, keeps the choice.
    if (text.size() <= kReadBeside) {
        gsc::ModCheck::Reading reading;
        const gsc::ParseResult read = gsc::Parser::parse(text, reading);
        gsc::KnownScripts known;
        const gsc::GameEvidence::Verdict verdict =
            gsc::ModCheck::all(reading, read, text, {}, known, gsc::Game::Any).game;
        if (read.errors.empty() && !verdict.games.isAll() && !verdict.games.has(game_)) {
            for (gsc::Game g : {gsc::Game::CoD, gsc::Game::UO, gsc::Game::CoD2})
                if (verdict.games.has(g)) {
                    setGame(g, QStringLiteral("taken from the opened script, ") + QString::fromStdString(verdict.why));
                    break;
                }
        }
    }
    // The CoD2 rows show what the opened script holds, and Check Work puts their changes in place; a
    // row whose statement the script lacks is shown read only, as there is no place to put it.
    const std::tuple<shell::FieldBox*, const std::string*, bool> rows[] = {
        {txtExpFogDensity, &level.density, level.hasFog},       {txtExpFogRed, &level.red, level.hasFog},
        {txtExpFogGreen, &level.green, level.hasFog},           {txtExpFogBlue, &level.blue, level.hasFog},
        {txtExpFogTransition, &level.transition, level.hasFog}, {txtFxMap, &level.map, level.hasMap}};
    for (const auto& [box, value, placed] : rows) {
        box->setFieldText(QString::fromStdString(*value));
        box->setReadOnly(!placed);
    }
}

void frmMapGsc::showScript(const mymapgsc& record)
{
    for (const layout::TextBox& t : layout::kTextBoxes) {
        if (!hidden(t))
            (fields_.*t.control)->setFieldText(record.*filledBy(t.name));
    }
    for (const layout::PickList& p : layout::kPickLists)
        (fields_.*p.control)->setText(record.*filledBy(p.name));
    Command1_Click();
}

void frmMapGsc::openArena(const OpenedFile::Arenas& arenas, const QString& path, const std::string& text)
{
    std::size_t chosen = 0;
    if (arenas.blocks.size() > 1) {
        QStringList items;
        for (const arena::ArenaBlock& block : arenas.blocks)
            items << QString::fromStdString(block.choiceLabel());
        const std::optional<int> answer = shell::ChoiceDialog::ask(
            this, QStringLiteral("Open Arena File"),
            QStringLiteral("%1 lists %2 maps. Choose the one to open:")
                .arg(QFileInfo(path).fileName())
                .arg(arenas.blocks.size()),
            items);
        if (!answer)
            return;
        chosen = std::size_t(*answer);
    }
    const arena::ArenaBlock& block = arenas.blocks[chosen];
    emit arenaFileRead(path, arena::ArenaFileEdit(text, chosen, block.arena));
    if (const std::string note = block.ignoredKeysNote(); !note.empty())
        shell::MessageBox::note(this, QString::fromStdString(note));
}

void frmMapGsc::mnuExit_Click()
{
    if (routes().mayEnd())
        routes().end();
}

void frmMapGsc::mnuArena_Click()
{
    routes().show(shell::WindowId::Arena);
}

void frmMapGsc::mnuCod2_Click()
{
    routes().show(shell::WindowId::Cod2Efx);
}

void frmMapGsc::mnuFx_Click()
{
    routes().show(shell::WindowId::Fx);
}

void frmMapGsc::mnuFxScript_Click()
{
    if (mnuFxScript->isChecked())
        return;
    // Off, the main script would hold the form's two effects itself: the other effects would have
    // nowhere to go, and an effects script the opened file calls would play the first two again.
    const effects::LevelEffects* level = levelEffects_.find();
    const std::size_t loads = level ? level->loads.size() : 0;
    const std::size_t placements = level ? level->placements.size() : 0;
    QString why;
    if (fxDocument_ && document_)
        why = QStringLiteral("The opened script calls its effects script, %1, which holds the level's effects.")
                  .arg(QFileInfo(fxPath_).fileName());
    else if (loads > 2 || placements > 2)
        why = QStringLiteral("The level has %1 loads and %2 placements, more than the form's two rows hold.")
                  .arg(loads)
                  .arg(placements);
    if (why.isEmpty())
        return;
    mnuFxScript->setChecked(true);
    shell::MessageBox::note(this, why + QStringLiteral(" Effects Script stays on, so that Save writes them to it."));
}

void frmMapGsc::shareLevelEffects()
{
    FormEffects::intoLevel(fieldsRecord(), levelEffects_.take());
}

void frmMapGsc::showLevelEffects()
{
    mymapgsc record = fieldsRecord();
    FormEffects::intoForm(levelEffects_.take(), record);
    for (const layout::TextBox& t : layout::kTextBoxes) {
        shell::FieldBox* box = fields_.*t.control;
        const std::string& value = record.*filledBy(t.name);
        if (!hidden(t) && box->fieldUtf8() != value)
            box->setFieldText(value);
    }
    ++levelEffectsEdits_;
    fields_Change();
}

std::string frmMapGsc::effectsMap(const QString& path) const
{
    if (game_ == gsc::Game::CoD2 && !txtFxMap->fieldUtf8().empty())
        return txtFxMap->fieldUtf8();
    return effects::FxScript::mapOf(QFileInfo(path).fileName().toStdString());
}

QString frmMapGsc::effectsScriptBeside(const QString& path) const
{
    const QFileInfo main(path);
    const QString wanted = QString::fromStdString(effectsMap(path)) + "_fx.gsc";
    // The game finds it in any letter case; a folder of the mapper's own may hold it so.
    for (const QString& entry : main.dir().entryList(QDir::Files))
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return main.dir().filePath(entry);
    return main.dir().filePath(wanted);
}

void frmMapGsc::openEffectsScript(const QString& path, const std::string& map, bool calls)
{
    effects::LevelEffects& level = levelEffects_.take();
    level = {};
    fxDocument_.reset();
    fxPath_.clear();
    fxKnown_.reset();
    mnuFxScript->setChecked(calls);
    if (!calls) {
        emit levelEffectsChanged();
        return;
    }
    QString fxPath = QFileInfo(path).dir().filePath(QString::fromStdString(map) + "_fx.gsc");
    for (const QString& entry : QFileInfo(path).dir().entryList(QDir::Files))
        if (entry.compare(QFileInfo(fxPath).fileName(), Qt::CaseInsensitive) == 0)
            fxPath = QFileInfo(path).dir().filePath(entry);
    std::optional<std::string> fxText;
    if (QFileInfo(fxPath).isFile())
        fxText = shell::UserFile::load(this, fxPath);
    if (fxText)
        fxKnown_.emplace(fxPath, *fxText);
    auto read = fxText ? effects::FxScript::read(*fxText)
                       : std::variant<effects::FxDocument, diagnostic::Diagnostic>(
                           diagnostic::Diagnostic{diagnostic::Severity::Error,
                                                  {},
                                                  "there is no such file beside it",
                                                  {},
                                                  {},
                                                  diagnostic::Code::Unreadable});
    if (auto* refused = std::get_if<diagnostic::Diagnostic>(&read)) {
        // Save must not write over a file it could not show.
        mnuFxScript->setChecked(false);
        shell::MessageBox::note(this,
                                QStringLiteral("The effects script \"%1\" that the map calls could not be read: %2. "
                                               "The form shows the main script alone, and Save leaves the "
                                               "effects script as it is.")
                                    .arg(QDir::toNativeSeparators(fxPath),
                                         QString::fromStdString(effects::FxScript::refusalText(*refused))));
    } else {
        fxDocument_ = std::move(std::get<effects::FxDocument>(read));
        fxPath_ = QFileInfo(fxPath).absoluteFilePath();
        level = fxDocument_->opened();
    }
    emit levelEffectsChanged();
}

bool frmMapGsc::saveEffectsScript(const QString& path)
{
    const QString fxPath = QFileInfo(effectsScriptBeside(path)).absoluteFilePath();
    const effects::LevelEffects& level = levelEffects_.take();
    const bool inPlace = fxDocument_ && fxPath == fxPath_;
    if (!inPlace && QFileInfo::exists(fxPath)
        && !shell::MessageBox::confirm(this, QStringLiteral("\"%1\" exists, and the tool did not open it. Replace it "
                                                            "with the level's effects?")
                                                 .arg(QDir::toNativeSeparators(fxPath))))
        return false;
    if (fxKnown_ && fxKnown_->isAt(fxPath)) {
        static const files::KnownFile::Words words{
            QStringLiteral("the form and the level's effects"),
            QStringLiteral("Replace writes the level's effects over it; the other program's changes are lost."),
            QStringLiteral("Replace writes the level's effects into \"%1\", where the link leads; what that file "
                           "holds now is lost."),
            QStringLiteral("Replace writes the level's effects to it again."),
            QStringLiteral("Replace writes the level's effects over it; all it holds now is lost."),
        };
        switch (shell::UserFile::beforeReplacing(this, *fxKnown_, words)) {
        case shell::ReplaceQuestion::Answer::Replace:
            break;
        case shell::ReplaceQuestion::Answer::Reload:
            if (known_)
                openFile(known_->path());
            return false;
        case shell::ReplaceQuestion::Answer::Cancel:
            return false;
        }
    }
    const std::string text = inPlace ? fxDocument_->compose(level) : effects::FxScript::compose(level);
    if (!shell::UserFile::save(this, fxPath, text, files::TextFile::Ending::AsGiven, &fxKnown_))
        return false;
    // The file as saved is the one the next Save edits in place.
    auto read = effects::FxScript::read(text);
    if (auto* document = std::get_if<effects::FxDocument>(&read)) {
        fxDocument_ = std::move(*document);
        fxPath_ = fxPath;
        levelEffects_.take() = fxDocument_->opened();
        emit levelEffectsChanged();
    }
    return true;
}

void frmMapGsc::checkEffectsScript(std::vector<CheckLine::Mark>& marks) const
{
    if (!mnuFxScript->isChecked())
        return;
    const effects::LevelEffects& level = *levelEffects_.find();
    const std::string text = fxDocument_ ? fxDocument_->compose(level) : effects::FxScript::compose(level);
    const std::filesystem::path file = lastScriptPath_.isEmpty()
                                           ? std::filesystem::path()
                                           : effectsScriptBeside(lastScriptPath_).toStdU16String();
    for (const gsc::Diagnostic& d : effects::FxCheck::of(text, file))
        marks.push_back(
            {nullptr, d.severity == gsc::Severity::Error,
             QStringLiteral("Effects script, line %1: %2").arg(d.position.line).arg(QString::fromStdString(d.message)),
             0});
}

void frmMapGsc::mnuCod_Options_Click()
{
    routes().show(shell::WindowId::Options);
}

} // namespace mapscript
