/*
 * Works the arena window as a user would, through its entries, its buttons and the main window's
 * menu, and checks what the frame shows and the exact bytes of the files it saves. Entries get in
 * through fill or from a block picked by openFile; showArena puts their text into Label1, and save
 * writes them to a file. Answers to dialogs and questions have to be set before the click or menu
 * command that brings them up, because that call runs them before it returns. SetUp opens the
 * window once, so tests that loop over cases restart and open it again for each. Texts of message
 * boxes and questions are taken out as they are read, which lets the next check see just what came
 * after.
 */
#include "WindowTest.h"

#include "shell/ChoiceDialog.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/ReplaceQuestion.h"
#include "shell/SaveQuestion.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Compared as a whole with the text of the message box, so the window's wording and this one have
// to change together.
const QString kRefusal = QStringLiteral("You must fill in all the fields or it will not compile correctly");

// The worked example: five lines, CR LF between them, 61 characters.
const QByteArray kToujane = "{\r\nmap \"mp_toujane\"\r\nlongname \"Toujane\"\r\ngametype \"tdm dm\"\r\n}";

// Fixture with the arena window open at the start of each test. The controls are looked up by name
// at each use and not kept, because many tests close the window and open another, which would
// leave a kept pointer dangling.
class ArenaWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Taken and dropped, so that a text left from before cannot pass for one of this test.
        shell::MessageBox::takeLastText();
        open();
    }

    // The user's way in: the main window's "Cod &Arena Cfg".
    static void open()
    {
        windows().show(WindowId::MapGsc);
        trigger(WindowId::MapGsc, "mnuArena");
    }

    static QLineEdit* txtMap() { return control<QLineEdit>(WindowId::Arena, "txtMap"); }
    static QLineEdit* txtGame() { return control<QLineEdit>(WindowId::Arena, "txtGame"); }
    static QComboBox* cboGt() { return control<QComboBox>(WindowId::Arena, "cboGt"); }
    static QLabel* shownText() { return control<QLabel>(WindowId::Arena, "Label1"); }

    // Changes the entries alone; the frame keeps its old text until showArena or a save.
    // setEditText puts the game types into the editable field of the box without adding them to
    // its list.
    static void fill(const QString& map, const QString& longname, const QString& gametype)
    {
        txtMap()->setText(map);
        txtGame()->setText(longname);
        cboGt()->setEditText(gametype);
    }

    static void showArena() { control<QPushButton>(WindowId::Arena, "Command2")->click(); }

    // Save answered with `path`; any message box is answered with OK.
    static void save(const QString& path)
    {
        shell::FileDialog::setNextFileName(path);
        shell::MessageBox::setNextAnswer();
        control<QPushButton>(WindowId::Arena, "Command1")->click();
    }

    // A path in the scratch folder. It needs the fixture object, which is why lambdas that use it
    // capture this.
    QString path(const char* name) const { return scratch.filePath(QString::fromLatin1(name)); }

    // File > Open of an arena file in the main window, at the block the choice picks if it has several.
    static void openFile(const QString& path, int block = 0)
    {
        // All three answers are set whether or not they are needed: the choice matters for a file
        // with several blocks, the message box for a note such as the one about bots. Blocks count
        // from 0 and those commented out do not count, so in the pack below 0 is mp_dunes, 1 is
        // mp_bay and 2 is mp_oasis.
        shell::FileDialog::setNextFileName(path);
        shell::ChoiceDialog::setNextAnswer(block);
        shell::MessageBox::setNextAnswer();
        trigger(WindowId::MapGsc, "mnuOpen");
        // The entries may be looked at once the reading is over, so this check stands before the
        // return to the test.
        EXPECT_TRUE(readingEnded());
    }
};

// A pack's file as editors leave it: a comment first, tabs, blank lines, a commented-out block, a block
// of other keys, LF in most of it and CR LF in the block a Windows editor last touched.
const QByteArray kPackHead = "// Arenas of the Desert pack\n"
                             "\n"
                             "{\n\tmap\t\t\"mp_dunes\"\n\tlongname\t\"Dunes\"\n\tgametype\t\"dm tdm\"\n}\n"
                             "\n"
                             "/*\n{\n\tmap\t\"mp_unfinished\"\n}\n*/\n";
// Ends right at its } so that a test can swap this block for an edited copy between the head and
// the tail. Its bots key is one the window does not show; it sets off a note on opening and has to
// survive a save.
const QByteArray kPackBay = "{\r\n\tmap\t\t\"mp_bay\"\r\n\tlongname\t\"Bay\"\r\n\tgametype\t\"sd\"\r\n"
                            "\tbots\t\t\"4\"\r\n}";
// Begins with the line break that belongs to the block before it. The comment after the map value
// and the extra blank lines at the end are there to be kept by a save.
const QByteArray kPackTail = "\r\n\r\n{\n\tmap\t\t\"mp_oasis\"\t// new\n\tlongname\t\"Oasis\"\n"
                             "\tgametype\t\"tdm\"\n}\n\n\n";

TEST_F(ArenaWindow, OpensEmptyWithTheTenGameTypesAndTheFocusInTheMap)
{
    shell::Window* window = windows().find(WindowId::Arena);
    EXPECT_EQ(window->windowType(), Qt::Window) << "a frame of its own, with the buttons to minimise and maximise";
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_NE(window->minimumSize(), window->maximumSize()) << "sizable";

    EXPECT_EQ(txtMap()->text(), QString());
    EXPECT_EQ(txtGame()->text(), QString());
    EXPECT_EQ(cboGt()->currentText(), QString()) << "filling the list must not show its first item";
    EXPECT_EQ(shownText()->text(), QString());
    QStringList items;
    for (int i = 0; i < cboGt()->count(); ++i)
        items << cboGt()->itemText(i);
    EXPECT_EQ(items, QStringList({"tdm", "dm", "hq", "bel", "sd", "re", "tdm dm", "tdm dm bel", "sd re hq",
                                  "tdm dm hq bel sd re"}));

    // "&Save" comes before "< -Show Arena" in the tab order although it stands below it.
    QWidget* focus = window->focusWidget();
    EXPECT_EQ(focus, txtMap());
    QStringList order;
    // Writes down the name of the focused control, then presses Tab, five times over. A null focus
    // ends the loop early, and the shorter list then fails the comparison.
    for (int i = 0; i < 5 && focus; ++i) {
        order << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = window->focusWidget();
    }
    EXPECT_EQ(order, QStringList({"txtMap", "txtGame", "cboGt", "Command1", "Command2"}));

    const QRect mapPlace = txtMap()->geometry();
    // Kept before the first resize, as it is the size the window must not fall below: the request
    // for 100 by 80 further down has to end at this size again.
    const QSize drawn = window->size();
    window->resize(window->size() + QSize(200, 150));
    EXPECT_EQ(txtMap()->geometry(), mapPlace) << "resizing moves no control";

    // Never smaller than drawn, so Save and Show Arena are never cut off.
    EXPECT_EQ(window->minimumSize(), drawn);
    window->resize(100, 80);
    EXPECT_EQ(window->size(), drawn);
    for (const char* button : {"Command1", "Command2"}) {
        SCOPED_TRACE(button);
        const auto* press = control<QPushButton>(WindowId::Arena, button);
        // mapTo turns the button's own corner into the window's coordinates, so the check holds
        // even if the button sits inside another widget.
        EXPECT_TRUE(window->rect().contains(QRect(press->mapTo(window, QPoint()), press->size())));
    }
}

TEST_F(ArenaWindow, SaveWritesTheShownArenaPlusOneLineBreak)
{
    fill("mp_toujane", "Toujane", "tdm dm");
    showArena();
    EXPECT_EQ(shownText()->text().toUtf8(), kToujane) << "the frame shows the text line by line";

    save(path("mp_toujane.arena"));
    const QByteArray saved = readFile(path("mp_toujane.arena"));
    EXPECT_EQ(saved, kToujane + "\r\n");
    EXPECT_EQ(saved.size(), 63);
    EXPECT_EQ(shell::MessageBox::takeLastText(), QString());

    fill("mp_changed", "Changed", "sd");
    showArena();
    // Saves over the file just written. The new text is four characters shorter, "sd" in place of
    // "tdm dm", so 59 bytes replace 63 and any rest of the old file would show.
    save(path("mp_toujane.arena"));
    EXPECT_EQ(readFile(path("mp_toujane.arena")),
              "{\r\nmap \"mp_changed\"\r\nlongname \"Changed\"\r\ngametype \"sd\"\r\n}\r\n")
        << "an existing file is replaced whole";
}

// Entries changed since the last Show Arena, or never shown in this showing of the window, are shown
// before Save writes them, by Save and by the quit question's Save, in a new file and in an opened one:
// the file holds what the entries say, and the frame shows what the file holds.
TEST_F(ArenaWindow, SaveOfEntriesChangedSinceShowArenaShowsThemFirst)
{
    const QByteArray changed = "{\r\nmap \"mp_toujane\"\r\nlongname \"Toujane by Night\"\r\ngametype \"sd\"\r\n}";
    // Saves by way of the main window's Exit: the file name and the answer Save are ready before
    // the command, and the answer is taken back after it so that it cannot serve a later question.
    const auto quitAndSave = [this] {
        shell::FileDialog::setNextFileName(path("mp_toujane.arena"));
        shell::SaveQuestion::setAnswer(shell::SaveQuestion::Answer::Save);
        trigger(WindowId::MapGsc, "mnuExit");
        shell::SaveQuestion::setAnswer(std::nullopt);
        EXPECT_TRUE(windows().ended());
    };
    struct Case {
        const char* what;
        std::function<void()> before; // up to the entries as Save finds them
        // True if the file was there before, inside a pack. Its surrounding text must then stay,
        // while a new file holds the block and one CR LF.
        bool opened;
        bool byQuitting;
    };
    const auto shownThenChanged = [] {
        fill("mp_toujane", "Toujane", "tdm dm");
        showArena();
        fill("mp_toujane", "Toujane by Night", "sd");
    };
    const auto openedThenChanged = [this] {
        // The head has one block that counts, mp_dunes, so the block appended here is number 1,
        // the one openFile picks in the next line.
        writeFile(path("mp_toujane.arena"), kPackHead + kToujane + "\n");
        openFile(path("mp_toujane.arena"), 1);
        // A failed ASSERT inside a lambda leaves the lambda and not the test, so the checks after
        // it still run for this case.
        ASSERT_EQ(txtGame()->text(), QStringLiteral("Toujane"));
        fill("mp_toujane", "Toujane by Night", "sd");
    };
    // Leaves mp_other in the record, closes the window and fills a new one without Show Arena.
    // Writing the record as it stands would save mp_other, so the expected text proves that the
    // entries are shown first.
    const auto shownClosedAndFilledAfresh = [] {
        fill("mp_other", "Other", "tdm");
        showArena();
        shell::SaveQuestion::setAnswer(shell::SaveQuestion::Answer::Discard);
        closeBox(WindowId::Arena);
        shell::SaveQuestion::setAnswer(std::nullopt);
        open();
        fill("mp_toujane", "Toujane by Night", "sd");
    };
    const Case cases[] = {
        {"Save", shownThenChanged, false, false},
        {"the quit question's Save", shownThenChanged, false, true},
        {"Save over an opened file", openedThenChanged, true, false},
        {"the quit question's Save of an opened file", openedThenChanged, true, true},
        {"Save in a window shown afresh, the record holding the last showing's entries", shownClosedAndFilledAfresh,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        open();
        c.before();
        if (c.byQuitting) {
            quitAndSave();
        } else {
            save(path("mp_toujane.arena"));
            EXPECT_EQ(control<QLabel>(WindowId::Arena, "lblStale")->text(), QString());
            EXPECT_EQ(control<QLabel>(WindowId::Arena, "lblFile")->text(),
                      QStringLiteral("mp_toujane.arena \u2014 saved"));
        }
        EXPECT_EQ(shell::MessageBox::takeLastText(), QString());
        // For an opened file the head and the single LF after the block come through as they were,
        // with just the block's values changed. For a new one the text is followed by CR LF.
        EXPECT_EQ(readFile(path("mp_toujane.arena")),
                  (c.opened ? kPackHead : QByteArray()) + changed + (c.opened ? "\n" : "\r\n"));
        EXPECT_EQ(shownText()->text().toUtf8(), changed) << "the frame shows what was saved";
        // Removed so that the next case does not find a file already standing under the same name.
        QFile::remove(path("mp_toujane.arena"));
    }
}

// Show Arena takes empty entries and gives the 38 fixed characters of the layout around three
// empty fields; it is Save that refuses them.
TEST_F(ArenaWindow, ShowArenaWithEmptyEntriesShowsTheEmptyRecord)
{
    showArena();
    EXPECT_EQ(shownText()->text().toUtf8(), "{\r\nmap \"\"\r\nlongname \"\"\r\ngametype \"\"\r\n}");
}

TEST_F(ArenaWindow, SaveRefusesAnEmptyEntry)
{
    struct Case {
        const char* what;
        std::function<void()> before;
    };
    // In the last row the frame still shows a complete arena while one entry has been cleared, so
    // the refusal must go by the entries and not by the text shown.
    const Case cases[] = {
        {"nothing filled", [] {}},
        {"map empty", [] { fill("", "Toujane", "tdm"); }},
        {"long name empty", [] { fill("mp_toujane", "", "tdm"); }},
        {"game types empty", [] { fill("mp_toujane", "Toujane", ""); }},
        {"shown complete, then a game type cleared",
         [] {
             fill("mp_toujane", "Toujane", "tdm");
             showArena();
             cboGt()->setEditText(QString());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        open();
        c.before();
        const QStringList entriesBefore = {txtMap()->text(), txtGame()->text(), cboGt()->currentText()};
        const QString labelBefore = shownText()->text();

        save(path("refused.arena"));
        EXPECT_EQ(shell::MessageBox::takeLastText(), kRefusal);
        // An ASSERT, because a file left in the scratch folder would make the cases after it fail
        // as well.
        ASSERT_TRUE(entries(scratch.path()).isEmpty()) << "saved despite the refusal";
        // Asks for the prepared file name directly. Getting it back shows that the refused save
        // never reached its dialog, and it uses the name up before the next case.
        EXPECT_EQ(shell::FileDialog::save(nullptr, QString()), path("refused.arena"))
            << "the save dialog was not asked";
        EXPECT_EQ(QStringList({txtMap()->text(), txtGame()->text(), cboGt()->currentText()}), entriesBefore);
        EXPECT_EQ(shownText()->text(), labelBefore);
    }
}

// An entry counts as filled as soon as it holds a character, so single blanks are saved as they
// are, and game types outside the list are taken too.
TEST_F(ArenaWindow, BlanksAndTypedGameTypesPass)
{
    fill(" ", "  ", " ");
    showArena();
    save(path("blanks.arena"));
    EXPECT_EQ(shell::MessageBox::takeLastText(), QString());
    EXPECT_EQ(readFile(path("blanks.arena")), "{\r\nmap \" \"\r\nlongname \"  \"\r\ngametype \" \"\r\n}\r\n");

    cboGt()->setEditText(QString());
    // Real key presses in the line edit, unlike the setEditText of fill, so that the typing itself
    // is what must leave the list at ten items.
    QTest::keyClicks(cboGt()->lineEdit(), QStringLiteral("ctf dom"));
    showArena();
    save(path("typed.arena"));
    EXPECT_TRUE(readFile(path("typed.arena")).contains("gametype \"ctf dom\"\r\n"));
    EXPECT_EQ(cboGt()->count(), 10) << "typed text is not added to the list";
}

TEST_F(ArenaWindow, SaveOffersTheArenaFilterAndTheMapOfTheEntries)
{
    fill("mp_toujane", "Toujane", "tdm dm");
    showArena();
    // Changed after Show Arena so that the entry and the shown text differ: the suggested name has
    // to follow the entry, while the frame still shows mp_toujane after the cancel.
    control<QLineEdit>(WindowId::Arena, "txtMap")->setText(QStringLiteral("mp_changed"));
    QString title;
    QString suggested;
    QStringList filters;
    // Context object for the timer. Once it is destroyed at the end of the test, a shot still
    // waiting is dropped and cannot touch the local variables it refers to.
    QObject guard;
    // The real dialog is modal: look at it from inside its own loop, then cancel it.
    std::function<void()> poll = [&] {
        QTimer::singleShot(20, &guard, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // No file dialog is up yet, so another look is set for 20 ms later.
            if (!dialog)
                return poll();
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            // The name Qt gives the file name field in its own dialog; a native dialog has no such
            // child widget.
            suggested = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            dialog->reject();
        });
    };
    // Has to be started before the click, which does not return until the dialog is closed.
    poll();
    shell::MessageBox::setNextAnswer();
    control<QPushButton>(WindowId::Arena, "Command1")->click();
    EXPECT_EQ(title, QStringLiteral("Arena CFG"));
    EXPECT_EQ(filters, QStringList{QStringLiteral("Arena Files (*.arena)")});
    EXPECT_EQ(suggested, QStringLiteral("mp_changed.arena")) << "the map of the entries the save writes";
    EXPECT_TRUE(entries(scratch.path()).isEmpty());
    EXPECT_EQ(shownText()->text().toUtf8(), kToujane) << "a cancelled save shows nothing";
    EXPECT_EQ(shell::MessageBox::takeLastText(), QString());
}

TEST_F(ArenaWindow, SavingOverTheOpenedFileChangesOnlyItsBlocksValues)
{
    const QByteArray pack = kPackHead + kPackBay + kPackTail;
    writeFile(path("desert.arena"), pack);
    openFile(path("desert.arena"), 1);
    ASSERT_EQ(txtMap()->text(), QStringLiteral("mp_bay"));
    // Also clears the note, so that the check for no message after the second save does not find
    // it.
    EXPECT_TRUE(shell::MessageBox::takeLastText().contains(QStringLiteral("bots"))) << "the note about its key";
    save(path("desert.arena"));
    EXPECT_EQ(readFile(path("desert.arena")), pack) << "nothing changed: the same bytes";

    fill("mp_bay", "Bay at Dusk", "sd hq");
    showArena();
    save(path("desert.arena"));
    EXPECT_EQ(shell::MessageBox::takeLastText(), QString());
    // The quotes are part of what is replaced, so just the two whole values change. The work is
    // done on a copy, since replace changes the array it is called on.
    const QByteArray bay = QByteArray(kPackBay).replace("\"Bay\"", "\"Bay at Dusk\"").replace("\"sd\"", "\"sd hq\"");
    EXPECT_EQ(readFile(path("desert.arena")), kPackHead + bay + kPackTail);

    // Puts the long name and game types back to their first values, so the expected file is the
    // original pack with mp_bay2 as its one difference.
    fill("mp_bay2", "Bay", "sd");
    showArena();
    save(path("desert.arena"));
    EXPECT_EQ(readFile(path("desert.arena")), kPackHead + QByteArray(kPackBay).replace("mp_bay", "mp_bay2") + kPackTail)
        << "a second save edits the file as the first left it";

    // Under another name the block is written in the tool's own layout, without the bots key, the
    // comments or the other blocks of the pack.
    save(path("bay2.arena"));
    EXPECT_EQ(readFile(path("bay2.arena")),
              QByteArray("{\r\nmap \"mp_bay2\"\r\nlongname \"Bay\"\r\ngametype \"sd\"\r\n}\r\n"))
        << "a new file holds the one block";

    // The saves above have changed the file, so the pack is written afresh before its third block
    // is opened.
    writeFile(path("desert.arena"), pack);
    openFile(path("desert.arena"), 2);
    fill("mp_oasis", "Oasis \"Old\"", "tdm");
    showArena();
    save(path("desert.arena"));
    EXPECT_TRUE(shell::MessageBox::takeLastText().contains(QStringLiteral("Longname entry holds a double quote")));
    EXPECT_EQ(readFile(path("desert.arena")), pack) << "a value the file cannot hold leaves it as it was";
}

// Another program (an editor) changed the file while it was open, and the mapper chose to replace it:
// its changes stay, and a block that moved away is not written over.
TEST_F(ArenaWindow, SavingOverAFileChangedSinceItWasOpenedKeepsTheOtherChanges)
{
    writeFile(path("desert.arena"), kPackHead + kPackBay + kPackTail);
    openFile(path("desert.arena"), 1);
    // Drops the note about bots that opening this block brings up.
    shell::MessageBox::takeLastText();
    shell::ReplaceQuestion::setAnswer(shell::ReplaceQuestion::Answer::Replace);
    // The first block's name grows by the 8 characters of " at Noon", so the bytes of mp_bay move
    // along while it stays block 1. A save that went by the old offsets would land in the wrong
    // place.
    const QByteArray edited = QByteArray(kPackHead).replace("Dunes", "Dunes at Noon") + kPackBay + kPackTail;
    writeFile(path("desert.arena"), edited);
    fill("mp_bay", "Bay at Dusk", "sd");
    showArena();
    save(path("desert.arena"));
    EXPECT_EQ(shell::MessageBox::takeLastText(), QString());
    EXPECT_EQ(readFile(path("desert.arena")), QByteArray(edited).replace("\"Bay\"", "\"Bay at Dusk\""));

    // Without the head, mp_bay is block 0 and the place of block 1 belongs to mp_oasis. The save
    // must then refuse and ask for the file to be opened again.
    const QByteArray moved = kPackBay + kPackTail;
    writeFile(path("desert.arena"), moved);
    fill("mp_bay", "Bay at Night", "sd");
    showArena();
    save(path("desert.arena"));
    EXPECT_TRUE(shell::MessageBox::takeLastText().contains(QStringLiteral("Open the file again")));
    EXPECT_EQ(readFile(path("desert.arena")), moved);
}

// Open, Show Arena and Save over the file, for each layout a mapper's file may have: the same bytes.
TEST_F(ArenaWindow, OpenShowArenaAndSaveGiveTheFilesOwnBytes)
{
    struct Layout {
        const char* what;
        QByteArray text;
        int block;
    };
    // The layouts differ in line breaks, blanks, quoting and case of the keys. Since the values go
    // back unchanged, any byte that differs afterwards comes from the saving itself.
    const Layout layouts[] = {
        {"a pack, its middle block", kPackHead + kPackBay + kPackTail, 1},
        {"a pack, its last block", kPackHead + kPackBay + kPackTail, 2},
        {"the tool's own layout, LF and no break at the end", "{\nmap \"mp_x\"\nlongname \"X\"\ngametype \"dm\"\n}", 0},
        {"the tool's own layout with a quote in a field",
         "{\r\nmap \"mp_\"x\"\"\r\nlongname \"X\"\r\ngametype \"dm\"\r\n}\r\n", 0},
        {"bare values on one line, no break at the end", "{ map mp_x longname X gametype dm }", 0},
        {"letters beyond ASCII, mixed-case keys",
         "{\n\tMAP\t\"mp_düne\"\n\tLongName\t\"Düne\"\n\tgametype\t\"dm\"\n}\n", 0},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        writeFile(path("layout.arena"), layout.text);
        openFile(path("layout.arena"), layout.block);
        // Without this check a file that failed to open would leave the entries empty, the save
        // would be refused, and the untouched file would pass the comparison below.
        ASSERT_FALSE(txtMap()->text().isEmpty());
        showArena();
        save(path("layout.arena"));
        EXPECT_EQ(readFile(path("layout.arena")), layout.text);
    }
}

// Closing the window discards its entries, so entries no Save or Open put in a file are asked about
// first, as quitting does: Save writes them and closes, Discard closes, Cancel keeps the window.
TEST_F(ArenaWindow, ClosingWithUnsavedEntriesAsksFirst)
{
    using Answer = shell::SaveQuestion::Answer;
    struct Way {
        const char* what;
        std::function<void()> close;
    };
    const Way ways[] = {
        {"the close box", [] { closeBox(WindowId::Arena); }},
        {"Escape",
         [] {
             ASSERT_TRUE(activate(windows().find(WindowId::Arena)));
             QTest::keyClick(txtGame(), Qt::Key_Escape);
             // Carries out pending deleteLater calls at once. The key press does not do so by
             // itself, and a closed window could otherwise still be found.
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         }},
    };
    // Counts the questions since the last call, because reading the texts also takes them away.
    // Each close can thus be checked for exactly one.
    const auto asked = [] { return shell::SaveQuestion::takeAskedTexts().size(); };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        restart();
        open();
        fill("mp_toujane", "Toujane", "tdm dm");
        showArena();

        shell::SaveQuestion::setAnswer(Answer::Cancel);
        way.close();
        EXPECT_EQ(asked(), 1);
        ASSERT_NE(windows().find(WindowId::Arena), nullptr) << "Cancel keeps the window";
        EXPECT_EQ(txtMap()->text(), QStringLiteral("mp_toujane"));

        shell::SaveQuestion::setAnswer(Answer::Save);
        // Stands for a file dialog that was cancelled. The answer Save set above stays in force,
        // so the next close needs just a new file name.
        shell::FileDialog::setNextFileName(QString());
        way.close();
        EXPECT_EQ(asked(), 1);
        ASSERT_NE(windows().find(WindowId::Arena), nullptr) << "a Save cancelled in its dialog keeps the window";

        shell::FileDialog::setNextFileName(path("mp_toujane.arena"));
        way.close();
        EXPECT_EQ(asked(), 1);
        EXPECT_EQ(windows().find(WindowId::Arena), nullptr);
        EXPECT_EQ(readFile(path("mp_toujane.arena")), kToujane + "\r\n");
        QFile::remove(path("mp_toujane.arena"));

        open();
        // Show Arena is not pressed this time: entries that were merely typed must be asked about
        // as well.
        fill("mp_toujane", "Toujane", "tdm dm");
        shell::SaveQuestion::setAnswer(Answer::Discard);
        way.close();
        EXPECT_EQ(asked(), 1);
        EXPECT_EQ(windows().find(WindowId::Arena), nullptr);
        trigger(WindowId::MapGsc, "mnuExit");
        EXPECT_EQ(asked(), 0) << "what was discarded is not asked about again";
        EXPECT_TRUE(windows().ended());
        EXPECT_TRUE(entries(scratch.path()).isEmpty());

        // Entries that a file holds close without a question.
        restart();
        // No answer is prepared from here on, as closing must not ask anything.
        shell::SaveQuestion::setAnswer(std::nullopt);
        writeFile(path("mp_toujane.arena"), kToujane);
        open();
        openFile(path("mp_toujane.arena"));
        way.close();
        EXPECT_EQ(asked(), 0);
        EXPECT_EQ(windows().find(WindowId::Arena), nullptr);
        // The next way checks that the scratch folder is empty after a Discard, so nothing may be
        // left in it.
        QFile::remove(path("mp_toujane.arena"));
    }
}

// The window and the record have different lifetimes: a new window starts with empty entries and a
// list filled once, while the record still holds what Show Arena last put there, even after the
// entries were discarded on closing.
TEST_F(ArenaWindow, TheRecordOutlivesACloseWhileTheWindowStartsAfresh)
{
    fill("mp_toujane", "Toujane", "tdm dm");
    showArena();
    shell::SaveQuestion::setAnswer(shell::SaveQuestion::Answer::Discard);
    closeBox(WindowId::Arena);
    ASSERT_EQ(windows().find(WindowId::Arena), nullptr);
    EXPECT_FALSE(windows().ended());
    open();

    EXPECT_EQ(cboGt()->count(), 10) << "ten items, not twenty";
    EXPECT_EQ(cboGt()->currentText(), QString());
    EXPECT_EQ(txtMap()->text(), QString());
    EXPECT_EQ(txtGame()->text(), QString());
    EXPECT_EQ(shownText()->text(), QString());

    const arena::Arena* record = windows().records().arena.find();
    // An ASSERT, as find returns a pointer and the next line goes through it.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->sCompleteString(), kToujane.toStdString()) << "the record keeps the last Show Arena";
}

} // namespace
