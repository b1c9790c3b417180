/*
 * Takes the main window and the arena window through the same steps and compares the exact text of
 * two labels in each: one warns when the fields no longer match what was last shown, the other
 * names the open file and its state. The rows from both() hold what differs between the windows,
 * so one loop body serves the two. SetUp opens both windows before a row runs. A save or an open
 * takes its file name from FileDialog, so the name has to be queued before the control is
 * triggered.
 */
#include "WindowTest.h"

#include "shell/FileDialog.h"
#include "shell/MessageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

const QString kFieldsChanged = QStringLiteral("The fields changed after Check Work: Save runs Check Work first.");
// Where this note and kFieldsChanged would both apply, this one is shown.
const QString kTypedOver = QStringLiteral("Text typed here is not saved.");
const QString kEntriesChanged = QStringLiteral("The entries changed after Show Arena: Save runs Show Arena first.");

// A note tells while the fields differ from what the last Check Work or Show Arena showed, and that Save
// then runs that press first.
class StaleNotes : public WindowTest {
protected:
    // The arena window is opened from the main window's menu, so the main window has to be shown
    // first.
    void SetUp() override
    {
        WindowTest::SetUp();
        windows().show(WindowId::MapGsc);
        trigger(WindowId::MapGsc, "mnuArena");
    }

    // One row per composing window. The id also picks the control that saves: the mnuSave item for
    // the main window, the Command1 button for the arena window.
    struct Window {
        const char* what;
        WindowId id;
        const char* button; // Check Work or Show Arena
        QString changedNote;
        std::function<void(const QString&)> change; // one field, as the mapper types it
        const char* file;
    };

    // The tests put the same words, tdm and sd, into either window's field. In txtX they are no
    // coordinate, but the checks need only a text that differs and can be found again in the saved
    // file.
    static std::vector<Window> both()
    {
        return {
            {"main window", WindowId::MapGsc, "Command1", kFieldsChanged,
             [](const QString& text) { control<QLineEdit>(WindowId::MapGsc, "txtX")->setText(text); }, "mp_harbor.gsc"},
            {"arena window", WindowId::Arena, "Command2", kEntriesChanged,
             [](const QString& text) { control<QComboBox>(WindowId::Arena, "cboGt")->setEditText(text); },
             "mp_harbor.arena"},
        };
    }

    static QLabel* note(WindowId id) { return control<QLabel>(id, "lblStale"); }
    static void press(const Window& w) { control<QPushButton>(w.id, w.button)->click(); }
};

TEST_F(StaleNotes, TheNoteShowsWhileTheFieldsDifferFromTheLastPressAndGoesWithTheNext)
{
    for (const Window& w : both()) {
        SCOPED_TRACE(w.what);
        EXPECT_EQ(note(w.id)->accessibleName(),
                  w.id == WindowId::MapGsc ? QStringLiteral("Script state") : QStringLiteral("Arena state"));
        w.change(QStringLiteral("tdm"));
        EXPECT_EQ(note(w.id)->text(), QString()) << "before the first press there is nothing to save";

        // The arena window refuses to save while an entry is empty, so the two that change() does
        // not touch are filled before the press.
        if (w.id == WindowId::Arena) {
            control<QLineEdit>(WindowId::Arena, "txtMap")->setText(QStringLiteral("mp_harbor"));
            control<QLineEdit>(WindowId::Arena, "txtGame")->setText(QStringLiteral("Harbor"));
        }
        // The press takes tdm. After it, sd differs and brings the note, tdm matches again and
        // clears it, and the last sd leaves the window stale for the Save below.
        press(w);
        EXPECT_EQ(note(w.id)->text(), QString());
        w.change(QStringLiteral("sd"));
        EXPECT_EQ(note(w.id)->text(), w.changedNote);
        w.change(QStringLiteral("tdm"));
        EXPECT_EQ(note(w.id)->text(), QString()) << "changed back to what the press took";
        w.change(QStringLiteral("sd"));

        // Nothing blocks Save.
        const QString path = scratch.filePath(QString::fromLatin1(w.file));
        shell::FileDialog::setNextFileName(path);
        if (w.id == WindowId::MapGsc)
            trigger(w.id, "mnuSave");
        else
            control<QPushButton>(w.id, "Command1")->click();
        const QByteArray saved = readFile(path);
        // No press by the test took sd, so it can be in the file only if Save ran Check Work or
        // Show Arena itself.
        EXPECT_TRUE(saved.contains("sd")) << "the fields as they stand: " << saved.toStdString();
        EXPECT_EQ(note(w.id)->text(), QString()) << "the text shown is the one saved";
    }
}

// A line in each composing window tells which file is open and whether the fields hold changes no file
// holds; the captions stay as designed.
TEST_F(StaleNotes, TheFileLineTellsTheFileOpenAndWhetherItsFieldsAreSaved)
{
    const QString dash = QStringLiteral(" \u2014 ");
    for (const Window& w : both()) {
        SCOPED_TRACE(w.what);
        auto* line = control<QLabel>(w.id, "lblFile");
        const QString caption = windows().find(w.id)->windowTitle();
        EXPECT_EQ(line->text(), QStringLiteral("No file open"));
        if (w.id == WindowId::Arena) {
            control<QLineEdit>(WindowId::Arena, "txtMap")->setText(QStringLiteral("mp_harbor"));
            control<QLineEdit>(WindowId::Arena, "txtGame")->setText(QStringLiteral("Harbor"));
        }
        // This line reacts to the change itself, unlike the note, which needs a first press to
        // compare with.
        w.change(QStringLiteral("tdm"));
        EXPECT_EQ(line->text(), QStringLiteral("No file open") + dash + QStringLiteral("unsaved changes"));

        press(w);
        const QString path = scratch.filePath(QString::fromLatin1(w.file));
        shell::FileDialog::setNextFileName(path);
        if (w.id == WindowId::MapGsc)
            trigger(w.id, "mnuSave");
        else
            control<QPushButton>(w.id, "Command1")->click();
        const QString name = QString::fromLatin1(w.file);
        EXPECT_EQ(line->text(), name + dash + QStringLiteral("saved"));
        // After the save the file is the measure: sd differs from the saved tdm, and tdm matches
        // it again, with no press in between.
        w.change(QStringLiteral("sd"));
        EXPECT_EQ(line->text(), name + dash + QStringLiteral("unsaved changes"));
        w.change(QStringLiteral("tdm"));
        EXPECT_EQ(line->text(), name + dash + QStringLiteral("saved")) << "changed back to what the file holds";

        // The fields match the saved file at this point, so Open has no changes to ask about. The
        // prefix gives a new name to look for and leaves the extension as it was.
        const QString copy = scratch.filePath(QStringLiteral("copy_") + name);
        writeFile(copy, readFile(path));
        shell::FileDialog::setNextFileName(copy);
        shell::MessageBox::setNextAnswer();
        trigger(WindowId::MapGsc, "mnuOpen");
        EXPECT_EQ(line->text(), QStringLiteral("copy_") + name + dash + QStringLiteral("saved"));
        EXPECT_EQ(windows().find(w.id)->windowTitle(), caption);
    }
}

TEST_F(StaleNotes, TextTypedIntoTheScriptBoxIsNotSaved)
{
    auto* script = control<QPlainTextEdit>(WindowId::MapGsc, "Text12");
    // Keyboard focus takes effect in the active window only, so the test stops here if the window
    // cannot be made active.
    ASSERT_TRUE(activate(script->window()));
    control<QPushButton>(WindowId::MapGsc, "Command1")->click();
    script->setFocus();
    QTest::keyClicks(script, QStringLiteral("// my note"));
    EXPECT_EQ(note(WindowId::MapGsc)->text(), kTypedOver);
    // A field change alone would bring kFieldsChanged; here the typed text still stands in the
    // script box, so its note stays.
    control<QLineEdit>(WindowId::MapGsc, "txtX")->setText(QStringLiteral("-64,"));
    EXPECT_EQ(note(WindowId::MapGsc)->text(), kTypedOver) << "what is shown is no longer what Save writes";

    control<QPushButton>(WindowId::MapGsc, "Command1")->click();
    EXPECT_EQ(note(WindowId::MapGsc)->text(), QString()) << "Check Work shows the script again";
    QTest::keyClicks(script, QStringLiteral("x"));
    // Undo brings the box back to the script as shown, and the note goes without a new press: it
    // depends on what the box holds, not on whether it was ever typed in.
    QTest::keyClick(script, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(note(WindowId::MapGsc)->text(), QString()) << "typing undone";
}

} // namespace
