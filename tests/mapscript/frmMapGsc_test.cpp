/*
 * Drives the map script window through its real controls and checks what the user sees and what
 * reaches the disk. Most tests start with the window already shown, press the check button to
 * compose the script from the fields, then save to a scratch folder and compare bytes. Results are
 * read in three places that must agree: a label with the exact text, a script box with plain line
 * feeds, and the written file. One test needs no window and compares the form's table with the
 * layout's.
 */
#include "MapScriptExample.h"
#include "WindowTest.h"

#include "mapscript/MapGscForm.h"
#include "mapscript/MapGscLayout.h"
#include "mapscript/MapScriptFields.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/SaveQuestion.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace {

// The script of a main window nobody has touched: 546 characters.
const QByteArray kUntouched = QByteArray::fromStdString(examples::untouchedWindowScript());

class MainWindow : public WindowTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the window is then shown through windows(), and the
        // helpers below look their controls up in that window.
        WindowTest::SetUp();
        windows().show(WindowId::MapGsc);
    }

    static QComboBox* pickList(const char* name) { return control<QComboBox>(WindowId::MapGsc, name); }
    static QLineEdit* box(const char* name) { return control<QLineEdit>(WindowId::MapGsc, name); }
    static QPlainTextEdit* script() { return control<QPlainTextEdit>(WindowId::MapGsc, "Text12"); }
    // Read from the label, not the script box: the label keeps CR LF line breaks and does not
    // change when someone types into the box.
    static QString composed() { return control<QLabel>(WindowId::MapGsc, "Label2")->text(); }
    static void checkWork()
    {
        // The click may start a reading of the script, so the helper waits on readingEnded()
        // before a test looks at the results.
        control<QPushButton>(WindowId::MapGsc, "Command1")->click();
        EXPECT_TRUE(readingEnded());
    }

    QByteArray saveAs(const char* name)
    {
        const QString path = scratch.filePath(QString::fromLatin1(name));
        // The file name has to be queued before the menu action runs, since the save dialog is
        // asked for it during trigger().
        shell::FileDialog::setNextFileName(path);
        trigger(WindowId::MapGsc, "mnuSave");
        return readFile(path);
    }
};

TEST_F(MainWindow, CheckWorkRightAfterStartShowsTheUntouchedScript)
{
    checkWork();
    EXPECT_EQ(composed().toUtf8(), kUntouched) << "the hidden label holds the text byte for byte";
    EXPECT_EQ(script()->toPlainText(),
              QString::fromUtf8(kUntouched).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // A second press must compose afresh from the same fields; text appended to the first result
    // would show here as a longer script.
    checkWork();
    EXPECT_EQ(composed().toUtf8(), kUntouched);
}

TEST_F(MainWindow, SaveBeforeAnyCheckWorkIsRefusedWithoutAskingForAFile)
{
    const QString path = scratch.filePath(QStringLiteral("before.gsc"));
    shell::FileDialog::setNextFileName(path);
    shell::MessageBox::setNextAnswer();
    trigger(WindowId::MapGsc, "mnuSave");
    EXPECT_EQ(shell::MessageBox::takeLastText(),
              QStringLiteral("Press << Check Work >> first: Save writes the script that Check Work last showed."));
    EXPECT_FALSE(QFile::exists(path));
    // Asking the dialog directly gives back the name queued above, which proves that the refused
    // Save did not use it up.
    EXPECT_EQ(shell::FileDialog::save(nullptr, QString()), path) << "the save dialog was never asked";

    checkWork();
    EXPECT_EQ(saveAs("after.gsc"), kUntouched + "\r\n");
    EXPECT_EQ(shell::MessageBox::takeLastText(), QString());
}

TEST_F(MainWindow, SaveWritesTheCheckedScriptPlusOneLineBreakAndNeverTheTypedBox)
{
    checkWork();
    // This text exists only in the box, so finding it in the file would mean Save read the box
    // instead of the composed script.
    script()->setPlainText(QStringLiteral("typed over the script box"));
    const QByteArray saved = saveAs("mp_test.gsc");
    EXPECT_EQ(saved, kUntouched + "\r\n");
    // 546 characters of script plus the two bytes of the closing CR LF make 548.
    EXPECT_EQ(saved.size(), 548);
}

// Fields changed since the last Check Work are checked again before Save writes them, by File > Save
// and by the quit question's Save, in a new script and in an opened one: the file holds what the
// fields show, and the script box shows what the file holds.
TEST_F(MainWindow, SaveOfFieldsChangedSinceCheckWorkChecksThemFirst)
{
    // The answer to the save question is set before the exit is triggered and put back to nullopt
    // afterwards, so that it does not carry over into the next case.
    const auto quitAndSave = [this](const char* name) {
        const QString path = scratch.filePath(QString::fromLatin1(name));
        shell::FileDialog::setNextFileName(path);
        shell::SaveQuestion::setAnswer(shell::SaveQuestion::Answer::Save);
        trigger(WindowId::MapGsc, "mnuExit");
        shell::SaveQuestion::setAnswer(std::nullopt);
        EXPECT_TRUE(windows().ended());
        return readFile(path);
    };
    struct Case {
        const char* what;
        bool opened;
        bool byQuitting;
    };
    for (const Case c : {Case{"File > Save", false, false}, Case{"the quit question's Save", false, true},
                         Case{"File > Save over an opened file", true, false},
                         Case{"the quit question's Save of an opened file", true, true}}) {
        SCOPED_TRACE(c.what);
        // Quitting ends the windows, so each case restarts them and shows this one again; SetUp
        // does that only once for the whole test.
        restart();
        windows().show(WindowId::MapGsc);
        checkWork();
        if (c.opened) {
            const QByteArray file = saveAs("mp_opened.gsc");
            shell::FileDialog::setNextFileName(scratch.filePath(QStringLiteral("mp_opened.gsc")));
            trigger(WindowId::MapGsc, "mnuOpen");
            EXPECT_TRUE(readingEnded());
            ASSERT_EQ(composed().toUtf8(), file) << "an opened script is shown with its own last line break";
        }
        // The commas are part of what is typed, as the script's fixed text has none here: "-64,"
        // is followed by a fixed space, giving (-64, 24, 0), and ",2" lands straight after the
        // bracket, giving ),2);.
        box("txtX")->setText(QStringLiteral("-64,"));
        box("txtWait")->setText(QStringLiteral(",2"));
        const QByteArray saved = c.byQuitting ? quitAndSave("mp_test.gsc") : saveAs("mp_test.gsc");
        EXPECT_TRUE(saved.contains("maps\\mp\\_fx::loopfx(\"fire\", (-64, 24, 0),2);\r\n")) << saved.toStdString();
        // An opened script already ends in its own line break, so label and file match as they
        // are. A new one gets its last CR LF only on saving, so it is added here before comparing.
        EXPECT_EQ(composed().toUtf8() + (c.opened ? "" : "\r\n"), saved) << "the hidden label holds what was saved";
        EXPECT_EQ(script()->toPlainText(), composed().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // Only File > Save leaves the window in use, so the notes about stale fields and the saved
        // file are checked for those two cases alone.
        if (!c.byQuitting) {
            EXPECT_EQ(control<QLabel>(WindowId::MapGsc, "lblStale")->text(), QString());
            EXPECT_EQ(control<QLabel>(WindowId::MapGsc, "lblFile")->text(), QStringLiteral("mp_test.gsc \u2014 saved"));
        }
    }
}

TEST_F(MainWindow, PickListsOfferTheGamesKeysAndTakeTypedText)
{
    struct Case {
        const char* list;
        QStringList items;
    };
    // clang-format off
    const Case cases[] = {
        {"cboSoldier", {"american_soldiertype", "british_soldiertype", "russian_soldiertype"}},
        {"cboSoldierV", {"american_soldiervariation", "british_soldiervariation", "russian_soldiervariation"}},
        {"CboAllies", {"american", "british", "russian"}},
        {"cboG_Division", {"waffen", "fallschirmjagercamo", "wehrmacht", "kriegsmarine"}},
        {"cboWeather", {"normal", "winter"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        QComboBox* list = pickList(c.list);
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        // Comparing whole lists fixes the order of the items as well as their number and spelling.
        EXPECT_EQ(items, c.items) << c.list;
        EXPECT_EQ(list->currentText(), QString()) << c.list << " starts empty";
    }
    EXPECT_EQ(pickList("cboAmbient")->count(), 16);
    EXPECT_EQ(pickList("cboAmbient")->itemText(6), QStringLiteral("ambient_mp_harbor"));

    pickList("cboSoldier")->setCurrentIndex(0);
    // The inner quotes are deliberate: typed text goes into the script as it stands, without
    // escaping, as the ambientPlay line below shows.
    pickList("cboAmbient")->setEditText(QStringLiteral("ambient_mp_harbor \"custom\""));
    box("txtLayoutImage")->setText(QStringLiteral("layout_mp_x"));
    checkWork();
    EXPECT_TRUE(composed().contains(QStringLiteral(" game[\"american_soldiertype\"] = \"\";\r\n")));
    EXPECT_TRUE(composed().contains(QStringLiteral(" ambientPlay (\"ambient_mp_harbor \"custom\"\");\r\n")));
    EXPECT_TRUE(composed().contains(QStringLiteral(" game[\"layoutimage\"] = \"layout_mp_x\";\r\n")));
    EXPECT_EQ(pickList("cboSoldier")->count(), 3) << "typed text is not added to a list";
}

// The layout places the controls the form's table names: a row whose control the layout lacks, or of
// the wrong kind, would leave a field no control fills, and a control without a row would fill nothing.
TEST(MainWindowLayout, TheLayoutPlacesEachControlOfTheFormsTableAsItsRoleSays)
{
    using namespace mapscript;
    const auto named = [](const auto& table, std::string_view name) {
        return std::count_if(std::begin(table), std::end(table), [&](const auto& c) { return c.name == name; });
    };
    for (const form::Row& row : form::kRows) {
        // A row without a control is allowed only for a member that no one edits, so a typed or
        // picked row with an empty name fails here.
        if (*row.control == '\0') {
            EXPECT_TRUE(row.role == form::Role::Fixed || row.role == form::Role::Unused) << row.member;
            continue;
        }
        const auto boxes = named(layout::kTextBoxes, row.control);
        const auto lists = named(layout::kPickLists, row.control);
        const auto labels = named(layout::kLabels, row.control);
        // The sum must be exactly one: 0 means the layout lacks the control, 2 means its name
        // stands twice, in one table or across two. With the total fixed, the role checks below
        // need to look at a single count.
        EXPECT_EQ(boxes + lists + labels, 1) << row.member << " in " << row.control;
        if (row.role == form::Role::Typed) {
            EXPECT_EQ(boxes, 1) << row.member;
        }
        if (row.role == form::Role::Picked) {
            EXPECT_EQ(lists, 1) << row.member;
        }
        if (row.role == form::Role::Fixed) {
            EXPECT_EQ(lists, 0) << row.member;
        }
    }
    // The opposite direction: the loop above starts from the rows and cannot notice a control that
    // no row mentions.
    for (const auto& box : layout::kTextBoxes)
        EXPECT_NE(form::rowOfControl(box.name), nullptr) << box.name;
    for (const auto& list : layout::kPickLists)
        EXPECT_NE(form::rowOfControl(list.name), nullptr) << list.name;
    for (const auto& label : layout::kLabels)
        EXPECT_NE(form::rowOfControl(label.name), nullptr) << label.name;
    // The record holds nothing but strings, so its size counts its members; one string added
    // without a row makes the left side larger by one string.
    EXPECT_EQ(sizeof(mymapgsc), std::size(form::kRows) * sizeof(std::string)) << "a record member the table lacks";
}

TEST_F(MainWindow, TheAlliesAxisDividerEndsAtTheFramesBottomBorder)
{
    const auto* frame = control<QGroupBox>(WindowId::MapGsc, "Frame1");
    const auto* divider = control<QFrame>(WindowId::MapGsc, "Line1");
    // Geometry is relative to the parent widget, so the comparisons below mean something only if
    // the frame is the divider's direct parent.
    ASSERT_EQ(divider->parentWidget(), frame);
    // The border is drawn two pixels above the frame's bottom edge.
    EXPECT_EQ(divider->geometry().bottom(), frame->height() - 3) << "inside the frame, meeting its border";
    EXPECT_GT(divider->height(), frame->height() / 3) << "from the Allies and Axis captions down";
}

TEST_F(MainWindow, LoadRunsOncePerCreation)
{
    trigger(WindowId::MapGsc, "mnuArena");
    windows().show(WindowId::MapGsc);
    // Filling the list again on the second show would leave 32 items instead of 16.
    EXPECT_EQ(pickList("cboAmbient")->count(), 16);
}

TEST_F(MainWindow, MenusCarryTheirKeysAndSaveKeepsItsCheckMark)
{
    struct Case {
        const char* action;
        const char* text;
        QKeySequence shortcut;
    };
    // clang-format off
    const Case cases[] = {
        {"mnuSave", "&Save", QKeySequence(QStringLiteral("Ctrl+S"))},
        {"mnuExit", "&Exit", QKeySequence(QStringLiteral("Ctrl+E"))},
        {"mnuArena", "Cod &Arena Cfg", QKeySequence()},
        {"mnuCod2", "CoD 2 Config", QKeySequence(QStringLiteral("Ctrl+F2"))},
        {"mnuCod_Options", "CodOptions", QKeySequence(QStringLiteral("Ctrl+O"))},
        {"mnuFile", "&File", QKeySequence()},
        {"mnuConfig", "&Config", QKeySequence()},
        {"mnuOptions", "&Options", QKeySequence()},
        {"mnuHelp", "&Help", QKeySequence()},
    };
    // clang-format on
    for (const Case& c : cases) {
        QAction* action = control<QAction>(WindowId::MapGsc, c.action);
        EXPECT_EQ(action->text(), QString::fromLatin1(c.text));
        // An empty sequence is compared too, so an entry listed without a key fails if it gains
        // one.
        EXPECT_EQ(action->shortcut(), c.shortcut) << c.action;
    }
    QAction* save = control<QAction>(WindowId::MapGsc, "mnuSave");
    // Save is refused until a script has been checked, so this comes before the trigger. The empty
    // file name is what Qt's own dialogs return on cancel.
    checkWork();
    shell::FileDialog::setNextFileName(QString());
    save->trigger();
    // Qt flips a checkable action on each trigger, so the mark has to be looked at after the
    // trigger, not before.
    EXPECT_TRUE(save->isChecked());
}

} // namespace
