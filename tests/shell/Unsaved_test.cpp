/*
 * Changes fields or entries, then quits or opens a file, and checks which questions come up,
 * whether the tool ended and what was written. The question, the file dialog and the message box
 * are answered in advance, so an answer has to be set before the action that needs it. The one
 * given to SaveQuestion::setAnswer stays in force for later questions, while takeAskedTexts hands
 * over the texts asked since it was last called. The last test sets no answer and works the real
 * message box from a timer instead.
 */
#include "WindowTest.h"

#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/SaveQuestion.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string_view>

namespace {

using Answer = shell::SaveQuestion::Answer;

// Quitting and Open ask before they let go of fields or entries that no Save or Open holds.
class Unsaved : public WindowTest {
protected:
    // Drops a message text left from earlier, so that takeLastText later gives only what the test
    // itself brought up.
    void SetUp() override
    {
        WindowTest::SetUp();
        shell::MessageBox::takeLastText();
        windows().show(WindowId::MapGsc);
    }

    static QLineEdit* box(const char* name) { return control<QLineEdit>(WindowId::MapGsc, name); }
    static void checkWork()
    {
        control<QPushButton>(WindowId::MapGsc, "Command1")->click();
        EXPECT_TRUE(readingEnded());
    }

    // Opens the arena window and fills its three entries without showing them; showArena() is the
    // separate press. A null QString leaves an entry empty, which the arena's Save refuses.
    static void arena(const QString& map, const QString& longname, const QString& gametype)
    {
        trigger(WindowId::MapGsc, "mnuArena");
        control<QLineEdit>(WindowId::Arena, "txtMap")->setText(map);
        control<QLineEdit>(WindowId::Arena, "txtGame")->setText(longname);
        control<QComboBox>(WindowId::Arena, "cboGt")->setEditText(gametype);
    }
    static void showArena() { control<QPushButton>(WindowId::Arena, "Command2")->click(); }

    // A save whose dialog answers with the path; an empty path cancels the dialog.
    static void saveAs(const QString& path)
    {
        shell::FileDialog::setNextFileName(path);
        trigger(WindowId::MapGsc, "mnuSave");
    }

    // Hides the C library's exit() inside the fixture and its tests, so a plain exit() there picks
    // the menu item and the test process runs on.
    static void exit() { trigger(WindowId::MapGsc, "mnuExit"); }

    QString path(const char* name) const { return scratch.filePath(QString::fromLatin1(name)); }
};

// Each way is tried with a changed field, answered by Cancel and then by Discard, and again after
// a restart with no change, where it must end the tool without a question.
TEST_F(Unsaved, EveryWayToQuitAsksFirstAndCancelGoesBack)
{
    struct Way {
        const char* what;
        std::function<void()> quit;
    };
    const Way ways[] = {
        {"File > Exit", [] { exit(); }},
        {"Ctrl+E",
         [] {
             shell::Window* main = windows().find(WindowId::MapGsc);
             // The shortcut needs an active window. A failed assertion leaves only this lambda;
             // the checks after quit() then fail too, because no question was asked.
             ASSERT_TRUE(activate(main));
             QTest::keyClick(box("txtMain"), Qt::Key_E, Qt::ControlModifier);
         }},
        {"the main window's close box", [] { closeBox(WindowId::MapGsc); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        restart();
        windows().show(WindowId::MapGsc);
        box("txtMain")->setText(QStringLiteral("mp_harbor()"));

        shell::SaveQuestion::setAnswer(Answer::Cancel);
        way.quit();
        EXPECT_EQ(shell::SaveQuestion::takeAskedTexts().size(), 1);
        EXPECT_FALSE(windows().ended()) << "Cancel goes back";
        EXPECT_TRUE(shown(WindowId::MapGsc));
        EXPECT_EQ(box("txtMain")->text(), QStringLiteral("mp_harbor()"));

        // Cancel left the change in the field, so the same way of quitting has to ask again. The
        // count is 1 and not 2 because takeAskedTexts above emptied the list.
        shell::SaveQuestion::setAnswer(Answer::Discard);
        way.quit();
        EXPECT_EQ(shell::SaveQuestion::takeAskedTexts().size(), 1);
        EXPECT_TRUE(windows().ended()) << "Discard lets the tool end";
        EXPECT_TRUE(entries(scratch.path()).isEmpty()) << "and writes nothing";

        // Nothing changed: nothing asked, the tool ends at once as it always did.
        restart();
        windows().show(WindowId::MapGsc);
        // The Discard answer is still set, so ended() alone would not show that nothing was asked;
        // the empty list below does.
        way.quit();
        EXPECT_TRUE(windows().ended());
        EXPECT_EQ(shell::SaveQuestion::takeAskedTexts(), QStringList());
    }
}

TEST_F(Unsaved, OnlyChangesThatNoSaveOrOpenHoldsAreAskedAbout)
{
    // Each window asks for itself, so questions is the number of windows with changes that no file
    // holds: 0, 1 or 2.
    struct Case {
        const char* what;
        std::function<void()> work;
        int questions;
    };
    const Case cases[] = {
        {"Check Work alone changes no field", [] { checkWork(); }, 0},
        {"a field typed, then typed back",
         [] {
             box("txtX")->setText(QStringLiteral("-64,"));
             // This is the value the box starts with. Going back to it counts as no change,
             // although the box was edited twice.
             box("txtX")->setText(QStringLiteral("16,"));
         },
         0},
        {"a pick list picked", [] { control<QComboBox>(WindowId::MapGsc, "CboAllies")->setCurrentIndex(1); }, 1},
        {"a field changed, Check Work and Save",
         [this] {
             box("txtX")->setText(QStringLiteral("-64,"));
             checkWork();
             saveAs(path("mp_harbor.gsc"));
         },
         0},
        {"a field changed after the Save",
         [this] {
             checkWork();
             saveAs(path("mp_harbor.gsc"));
             box("txtX")->setText(QStringLiteral("-64,"));
         },
         1},
        {"a field changed after Check Work, then saved",
         [this] {
             checkWork();
             box("txtX")->setText(QStringLiteral("-64,"));
             // Save runs Check Work again here, so the file gets the new -64, and not the script
             // shown before the change.
             saveAs(path("mp_harbor.gsc"));
         },
         0},
        {"a Save cancelled in its dialog",
         [] {
             box("txtX")->setText(QStringLiteral("-64,"));
             checkWork();
             saveAs(QString());
         },
         1},
        {"an arena entry typed", [] { arena(QStringLiteral("mp_harbor"), QString(), QString()); }, 1},
        {"arena entries shown and saved",
         [this] {
             arena(QStringLiteral("mp_harbor"), QStringLiteral("Harbor"), QStringLiteral("tdm"));
             showArena();
             shell::FileDialog::setNextFileName(path("mp_harbor.arena"));
             control<QPushButton>(WindowId::Arena, "Command1")->click();
         },
         0},
        {"an arena entry changed after Show Arena, then saved",
         [this] {
             arena(QStringLiteral("mp_harbor"), QStringLiteral("Harbor"), QStringLiteral("tdm"));
             showArena();
             control<QComboBox>(WindowId::Arena, "cboGt")->setEditText(QStringLiteral("sd"));
             shell::FileDialog::setNextFileName(path("mp_harbor.arena"));
             control<QPushButton>(WindowId::Arena, "Command1")->click();
         },
         0},
        {"a field and an arena entry, both asked",
         [] {
             box("txtX")->setText(QStringLiteral("-64,"));
             arena(QStringLiteral("mp_harbor"), QString(), QString());
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        windows().show(WindowId::MapGsc);
        c.work();
        // Discard lets the tool end however many questions come, so exit() gets through both
        // windows in the last row and the count is complete.
        shell::SaveQuestion::setAnswer(Answer::Discard);
        exit();
        EXPECT_EQ(shell::SaveQuestion::takeAskedTexts().size(), c.questions);
        EXPECT_TRUE(windows().ended());
    }
}

TEST_F(Unsaved, TheQuestionSaysWhatSaveWouldWrite)
{
    // No Check Work has run yet, so Save would have no script to write, and the question carries
    // an extra line about that.
    box("txtX")->setText(QStringLiteral("-64,"));
    shell::SaveQuestion::setAnswer(Answer::Cancel);
    exit();
    EXPECT_EQ(shell::SaveQuestion::takeAskedTexts(),
              QStringList({"The main window's fields hold changes that are not saved in a file.\n"
                           "Save needs a << Check Work >> first: press Cancel, then << Check Work >>, to save them.\n"
                           "Save the map script?"}));

    // Once a script has been shown, the extra line goes. The Cancel answer from above still holds,
    // so the tool stays open for the next part.
    checkWork();
    exit();
    EXPECT_EQ(
        shell::SaveQuestion::takeAskedTexts(),
        QStringList({"The main window's fields hold changes that are not saved in a file.\nSave the map script?"}));

    // Both windows end up changed after their last press. The questions still carry no extra line,
    // because Save would run Check Work or Show Arena by itself.
    box("txtY")->setText(QStringLiteral("-8,"));
    arena(QStringLiteral("mp_harbor"), QStringLiteral("Harbor"), QStringLiteral("tdm"));
    showArena();
    control<QComboBox>(WindowId::Arena, "cboGt")->setEditText(QStringLiteral("sd"));
    shell::SaveQuestion::setAnswer(Answer::Discard);
    exit();
    EXPECT_EQ(shell::SaveQuestion::takeAskedTexts(),
              QStringList({"The main window's fields hold changes that are not saved in a file.\nSave the map script?",
                           "The arena window's entries hold changes that are not saved in a file.\n"
                           "Save the arena file?"}))
        << "the main window first, then the arena window";
}

TEST_F(Unsaved, SaveRunsTheWindowsSaveAndEndsOnlyIfItSaved)
{
    box("txtX")->setText(QStringLiteral("-64,"));
    // This answer holds for each exit() below, also after the restart; what differs is whether the
    // save behind it succeeds.
    shell::SaveQuestion::setAnswer(Answer::Save);
    shell::MessageBox::setNextAnswer();
    exit();
    EXPECT_EQ(shell::MessageBox::takeLastText(),
              QStringLiteral("Press << Check Work >> first: Save writes the script that Check Work last showed."));
    EXPECT_FALSE(windows().ended()) << "nothing saved before a Check Work";

    checkWork();
    shell::FileDialog::setNextFileName(QString());
    exit();
    EXPECT_FALSE(windows().ended()) << "the save dialog cancelled";

    shell::FileDialog::setNextFileName(path("mp_harbor.gsc"));
    exit();
    EXPECT_TRUE(windows().ended());
    EXPECT_TRUE(readFile(path("mp_harbor.gsc")).contains("maps\\mp\\_fx::loopfx(\"fire\", (-64, 24, 0),0.6);"));

    // The arena's own Save, with its own refusal of an empty entry.
    restart();
    windows().show(WindowId::MapGsc);
    // After the restart only the arena window has changes, so the question is its own, and the
    // empty longname makes its Save refuse.
    arena(QStringLiteral("mp_harbor"), QString(), QStringLiteral("tdm"));
    shell::MessageBox::setNextAnswer();
    exit();
    EXPECT_EQ(shell::MessageBox::takeLastText(),
              QStringLiteral("You must fill in all the fields or it will not compile correctly"));
    EXPECT_FALSE(windows().ended());
    // Filled after the refusal and never shown: Save shows the entries, then writes them.
    control<QLineEdit>(WindowId::Arena, "txtGame")->setText(QStringLiteral("Harbor"));
    shell::FileDialog::setNextFileName(path("mp_harbor.arena"));
    exit();
    EXPECT_TRUE(windows().ended());
    EXPECT_EQ(readFile(path("mp_harbor.arena")),
              "{\r\nmap \"mp_harbor\"\r\nlongname \"Harbor\"\r\ngametype \"tdm\"\r\n}\r\n");
}

TEST_F(Unsaved, OpenAsksBeforeItReplacesTheFields)
{
    // Keeps the starting fields in stock.gsc, so that opening it later brings back main() and can
    // be told from the changed name.
    checkWork();
    saveAs(path("stock.gsc"));
    box("txtMain")->setText(QStringLiteral("mp_harbor()"));

    shell::FileDialog::setNextFileName(path("stock.gsc"));
    shell::SaveQuestion::setAnswer(Answer::Cancel);
    trigger(WindowId::MapGsc, "mnuOpen");
    EXPECT_EQ(shell::SaveQuestion::takeAskedTexts().size(), 1);
    EXPECT_EQ(box("txtMain")->text(), QStringLiteral("mp_harbor()")) << "Cancel keeps the fields";
    // The name queued above is used up only when a file dialog takes it. Getting it here shows
    // that Open ran none, and clears it away before the next part.
    EXPECT_EQ(shell::FileDialog::open(nullptr, QString(), {}), path("stock.gsc")) << "and asks for no file";

    checkWork();
    // The save's dialog first, then the open's.
    shell::FileDialog::setNextFileNames({path("mp_harbor.gsc"), path("stock.gsc")});
    shell::SaveQuestion::setAnswer(Answer::Save);
    trigger(WindowId::MapGsc, "mnuOpen");
    EXPECT_TRUE(readFile(path("mp_harbor.gsc")).startsWith("mp_harbor()\r\n")) << "saved first";
    EXPECT_EQ(box("txtMain")->text(), QStringLiteral("main()")) << "then opened";

    // What Open read counts as saved.
    shell::SaveQuestion::setAnswer(std::nullopt);
    // The question asked by the Open above is still in the list; it is taken out so that the last
    // check sees only what exit() asks.
    shell::SaveQuestion::takeAskedTexts();
    exit();
    EXPECT_TRUE(windows().ended());
    EXPECT_EQ(shell::SaveQuestion::takeAskedTexts(), QStringList());
}

TEST_F(Unsaved, AnArenaFileOpenedAsksBeforeItReplacesTheEntries)
{
    writeFile(path("mp_toujane.arena"), "{\r\nmap \"mp_toujane\"\r\nlongname \"Toujane\"\r\ngametype \"tdm\"\r\n}\r\n");
    arena(QStringLiteral("mp_harbor"), QString(), QString());
    auto* map = control<QLineEdit>(WindowId::Arena, "txtMap");

    struct Case {
        Answer answer;
        QString map;
    };
    // The order matters: Cancel keeps mp_harbor as an unsaved change, so the Discard row still has
    // something to ask about. The other way round, the opened entries would count as saved and the
    // Cancel row would get no question.
    for (const Case& c : {Case{Answer::Cancel, "mp_harbor"}, Case{Answer::Discard, "mp_toujane"}}) {
        SCOPED_TRACE(c.map.toStdString());
        shell::FileDialog::setNextFileName(path("mp_toujane.arena"));
        shell::SaveQuestion::setAnswer(c.answer);
        trigger(WindowId::MapGsc, "mnuOpen");
        EXPECT_EQ(shell::SaveQuestion::takeAskedTexts().size(), 1) << "the arena window's question alone";
        EXPECT_EQ(map->text(), c.map);
    }
    shell::SaveQuestion::setAnswer(std::nullopt);
    exit();
    EXPECT_TRUE(windows().ended()) << "what Open read counts as saved";
}

// The question itself, as the mapper sees it.
TEST_F(Unsaved, TheQuestionHasTheQuestionIconTheTitleAndItsThreeButtons)
{
    // Empty keys mean that the button with this caption is clicked; otherwise press only labels
    // the trace.
    struct Case {
        const char* press; // a button's caption, or keys
        QKeyCombination keys;
        Answer want;
    };
    const Case cases[] = {
        {"&Save", {}, Answer::Save},
        {"&Discard", {}, Answer::Discard},
        {"Cancel", {}, Answer::Cancel},
        {"Alt+S", Qt::ALT | Qt::Key_S, Answer::Save},
        {"Alt+D", Qt::ALT | Qt::Key_D, Answer::Discard},
        {"Escape", Qt::Key_Escape, Answer::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        // Set once the checks on the box are through. A failed assertion in the lambda leaves only
        // the lambda, so this flag tells whether the box was found and looked at.
        bool seen = false;
        // ask() blocks until the box is answered, so the checks are queued first and the timer
        // fires in the event loop the box runs. The references stay valid because ask() is still
        // waiting in this iteration.
        QTimer::singleShot(0, [&seen, &c] {
            auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(question, nullptr) << "a modal question is shown";
            EXPECT_EQ(question->icon(), QMessageBox::Question);
            EXPECT_EQ(question->windowTitle(), QStringLiteral("Tavrik Gaming Tools"));
            EXPECT_EQ(question->text(), QStringLiteral("a <b>question</b>"));
            // The tags in the test text must be shown as typed; with Qt's default, AutoText, they
            // could be taken as bold type.
            EXPECT_EQ(question->textFormat(), Qt::PlainText);
            QStringList buttons;
            for (QAbstractButton* button : question->buttons())
                buttons << button->text();
            // Platforms may order the buttons differently, so the captions are sorted; the
            // ampersand sorts before C, which puts Cancel last.
            buttons.sort();
            EXPECT_EQ(buttons, QStringList({"&Discard", "&Save", "Cancel"}));
            EXPECT_EQ(question->defaultButton()->text(), QStringLiteral("&Save"));
            seen = true;
            if (c.keys != QKeyCombination()) {
                // Access keys work in the active window only. Windows makes the question active a moment
                // after it shows; qWaitForWindowActive is no wait for that, since it counts a transient
                // window of the active one (the question, while its owner is still active) as active.
                question->activateWindow();
                EXPECT_TRUE(QTest::qWaitFor([question] { return QApplication::activeWindow() == question; }))
                    << "the question becomes the active window";
                QTest::keyClick(question, c.keys.key(), c.keys.keyboardModifiers());
                // The keys may take effect a little later, so the test waits up to 2000 ms. If the
                // box is still there, done() closes it, since ask() would otherwise go on blocking
                // the test run.
                if (!QTest::qWaitFor([question] { return !question->isVisible(); }, 2000)) {
                    ADD_FAILURE() << "the keys answer nothing";
                    question->done(-1);
                }
                return;
            }
            for (QAbstractButton* button : question->buttons())
                if (button->text() == QLatin1String(c.press)) {
                    button->click();
                    return;
                }
            ADD_FAILURE() << "no such button";
            question->done(-1);
        });
        EXPECT_EQ(shell::SaveQuestion::ask(windows().find(WindowId::MapGsc), QStringLiteral("a <b>question</b>")),
                  c.want);
        EXPECT_TRUE(seen);
    }
}

} // namespace
