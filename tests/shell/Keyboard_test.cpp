/*
 * Sends synthesized key presses to the tool's windows and checks what gets shown, focused, typed
 * or saved. A typical test calls start() to get past the welcome window, makes the window under
 * test active, then sends keys that go to whatever would receive them at that moment: an open
 * popup, the focused widget or the active window. Because each key depends on the focus left by
 * the one before, the steps within a test cannot be reordered freely. Saves are answered through
 * the file dialog's one-time preset path, so no modal dialog interrupts the keys.
 */
#include "WindowTest.h"

#include "shell/FileDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Every route and every button driven by keys alone, as a mapper without a mouse works.
class Keyboard : public WindowTest {
protected:
    // Shows a window through the route table and waits until it takes the keyboard.
    static shell::Window* active(WindowId id)
    {
        shell::Window* window = windows().find(id);
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions only compile in functions
        // that return void.
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(activate(window));
        return window;
    }

    static QWidget* focus() { return QApplication::focusWidget(); }

    // What a text box, pick list or script box holds.
    static QString textOf(QWidget* field)
    {
        if (auto* box = qobject_cast<QLineEdit*>(field))
            return box->text();
        if (auto* list = qobject_cast<QComboBox*>(field))
            return list->currentText();
        // The last kind is cast without a check, so callers must pass one of the three; for
        // another widget the cast gives null.
        return qobject_cast<QPlainTextEdit*>(field)->toPlainText();
    }

    // An access key presses its button the way a click looks: briefly down, then released.
    static bool waitForFile(const QString& path, qint64 size)
    {
        // A fresh QFileInfo on every poll avoids a cached size, and a file that does not exist yet
        // has size 0, so the wait goes on until the full size is there or two seconds have passed.
        return QTest::qWaitFor([&] { return QFileInfo(path).size() == size; }, 2000);
    }

    // The target is looked up anew on each call, so one press may open a menu and the next one
    // lands in it. The ASSERT leaves only this helper: the calling test runs on after a failure.
    static void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // An open menu comes first because it takes the keys while it is up, although the focus
        // widget can still be the field beneath it.
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = focus() ? focus() : QApplication::activeWindow();
        ASSERT_NE(target, nullptr) << "no window has the keyboard";
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    // Opens a menu of the active window's menu bar by keys: Alt and the menu's access key, or
    // Alt alone then arrows along the bar for a menu without one.
    static void openMenu(int rightSteps)
    {
        // The active window is cast without a check, so it must be a QMainWindow when this is
        // called.
        QMenuBar* bar = static_cast<QMainWindow*>(QApplication::activeWindow())->menuBar();
        // Alt pressed and released alone puts the bar in keyboard mode on its first menu; each
        // Right moves one menu on and Down opens the one reached. With rightSteps 0 that is the
        // first menu, with 1 the second.
        QTest::keyClick(bar, Qt::Key_Alt);
        for (int i = 0; i < rightSteps; ++i)
            QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Down);
    }

    // Brings a test to its usual starting point: the welcome window is accepted by pressing its
    // focused OK button with Space, and the main window then has the keyboard.
    static void start()
    {
        windows().show(WindowId::Dialog);
        active(WindowId::Dialog);
        ASSERT_EQ(focus(), control<QPushButton>(WindowId::Dialog, "OKButton"));
        key(Qt::Key_Space);
        active(WindowId::MapGsc);
    }
};

TEST_F(Keyboard, WelcomeWindowCancelsByTabAndSpace)
{
    // One Tab from the OK button must reach Cancel, and cancelling here ends the whole tool, not
    // just the window.
    windows().show(WindowId::Dialog);
    active(WindowId::Dialog);
    key(Qt::Key_Tab);
    EXPECT_EQ(focus(), control<QPushButton>(WindowId::Dialog, "CancelButton"));
    key(Qt::Key_Space);
    EXPECT_TRUE(windows().ended());
}

TEST_F(Keyboard, MainWindowShortcutsAndMenus)
{
    // One continuous session: each step starts from the windows the previous one left open, and
    // the key that ends the tool has to come last.
    start();
    EXPECT_TRUE(shown(WindowId::MapGsc));
    EXPECT_FALSE(shown(WindowId::Dialog));

    control<QPushButton>(WindowId::MapGsc, "Command1")->setFocus();
    key(Qt::Key_Space);
    EXPECT_TRUE(control<QLabel>(WindowId::MapGsc, "Label2")->text().startsWith(QStringLiteral("main()\r\n{")));

    const QString path = scratch.filePath(QStringLiteral("mp_keys.gsc"));
    // The preset path answers a single dialog, so it is set again before the second save.
    shell::FileDialog::setNextFileName(path);
    key(Qt::Key_S, Qt::ControlModifier);
    // Read at once, without waitForFile: a shortcut runs its action before the key call returns,
    // unlike a button's access key, which releases the button a little later.
    EXPECT_EQ(readFile(path).size(), 548);

    const QString again = scratch.filePath(QStringLiteral("mp_menu.gsc"));
    shell::FileDialog::setNextFileName(again);
    // Alt+F opens the menu as a popup, which is where the plain S that follows is sent.
    key(Qt::Key_F, Qt::AltModifier);
    key(Qt::Key_S);
    EXPECT_EQ(readFile(again).size(), 548) << "File > Save by its access keys";

    openMenu(1);
    key(Qt::Key_A);
    EXPECT_TRUE(shown(WindowId::Arena)) << "Config > Cod Arena Cfg by its access key";

    // The window just opened has taken the keyboard; without going back, the next shortcut would
    // be sent to it and not to the main window.
    active(WindowId::MapGsc);
    key(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_TRUE(shown(WindowId::Cod2Efx));

    active(WindowId::MapGsc);
    key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(shown(WindowId::Options));

    active(WindowId::MapGsc);
    key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(windows().ended());
}

// A field's own keys (Ctrl+E ends the line on X11) must not swallow the menus' keys; the editing keys
// edit in a text box, and run the menu entry bound to them anywhere else.
TEST_F(Keyboard, MenuKeysWorkWhileAFieldHasTheFocus)
{
    start();
    control<QLineEdit>(WindowId::MapGsc, "txtMain")->setFocus();
    key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(windows().ended()) << "Ctrl+E ends the tool from a text box";
}

TEST_F(Keyboard, EditingKeysEditInATextBoxAndRunTheMenuElsewhere)
{
    start();
    key(Qt::Key_F2, Qt::ControlModifier);
    active(WindowId::Cod2Efx);
    struct Step {
        QKeyCombination keys;
        QString text;      // the box's text after the keys
        QString clipboard; // and the clipboard's
    };
    // From "smoke" typed into the box, all of it selected.
    // clang-format off
    const Step steps[] = {
        {Qt::CTRL | Qt::Key_C, "smoke", "smoke"},
        {Qt::CTRL | Qt::Key_X, "", "smoke"},
        {Qt::CTRL | Qt::Key_V, "smoke", "smoke"},
        {Qt::CTRL | Qt::Key_Z, "", "smoke"},
        {Qt::CTRL | Qt::Key_Y, "smoke", "smoke"},
        {Qt::CTRL | Qt::Key_A, "smoke", "smoke"},
        {Qt::SHIFT | Qt::Key_Delete, "", "smoke"},
        {Qt::SHIFT | Qt::Key_Insert, "smoke", "smoke"},
    };
    // clang-format on
    auto* find = control<QLineEdit>(WindowId::Cod2Efx, "txtFind");
    auto* listing = control<QPlainTextEdit>(WindowId::Cod2Efx, "Text1");
    const std::function<QString()> textOf[] = {[find] { return find->text(); },
                                               [listing] { return listing->toPlainText(); }};
    // Both a single-line and a multi-line box go through the same steps, as they are separate Qt
    // classes with their own key handling.
    for (QWidget* box : {static_cast<QWidget*>(find), static_cast<QWidget*>(listing)}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // The comparison serves as the index: false is 0 and reads the find box, true is 1 and
        // reads the listing.
        const std::function<QString()>& text = textOf[box == listing];
        // The first box leaves "smoke" on the clipboard, which would let the second box's copy
        // step pass without copying anything.
        QApplication::clipboard()->clear();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("smoke"));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // The steps build on each other. Cut empties the box, paste refills it, undo takes the
        // paste back and redo restores it; Ctrl+A then selects the text again so that Shift+Delete
        // has something to cut for Shift+Insert to paste.
        for (const Step& step : steps) {
            SCOPED_TRACE(QKeySequence(step.keys).toString().toStdString());
            QTest::keyClick(box, step.keys.key(), step.keys.keyboardModifiers());
            ASSERT_TRUE(shown(WindowId::Cod2Efx)) << "the keys edit; they do not leave the window";
            EXPECT_EQ(text(), step.text);
            EXPECT_EQ(QApplication::clipboard()->text(), step.clipboard);
        }
        // Makes the listing's own round start from an empty box, whatever the find box's round
        // left in it.
        listing->clear();
    }

    auto* list = control<QListWidget>(WindowId::Cod2Efx, "List1");
    list->setFocus();
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(shown(WindowId::Cod2Efx)) << "Ctrl+X outside a text box is Settings > Exit";
    EXPECT_TRUE(shown(WindowId::MapGsc));
}

TEST_F(Keyboard, EscapeDoesWhatCancelOrTheCloseBoxDoes)
{
    struct Case {
        WindowId id;
        const char* focus; // a control of the window, or none
        bool ends;
        bool closes;
    };
    // clang-format off
    const Case cases[] = {
        {WindowId::Dialog, nullptr, true, true},
        {WindowId::Arena, "txtMap", false, true},
        {WindowId::Arena, "cboGt", false, true},
        {WindowId::Arena, "Command1", false, true},
        {WindowId::Cod2Efx, "txtFind", false, true},
        {WindowId::Cod2Efx, "List1", false, true},
        {WindowId::Cod2Efx, "Text1", false, true},
        {WindowId::Tavrik, "Combo1", false, true},
        {WindowId::Tavrik, "Text1", false, true},
        {WindowId::Options, nullptr, false, true},
        {WindowId::MapGsc, "txtMain", false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        // Escape may have ended the tool or discarded a window in the case before, so each one
        // starts afresh.
        restart();
        // The main window is up beneath the others, since it has to be still shown after they
        // close. The welcome window is tested on its own.
        if (c.id != WindowId::Dialog)
            windows().show(WindowId::MapGsc);
        windows().show(c.id);
        active(c.id);
        if (c.focus)
            control<QWidget>(c.id, c.focus)->setFocus();
        key(Qt::Key_Escape);
        // Closed windows are deleted by a posted event, which is delivered here so that find() no
        // longer returns them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(windows().ended(), c.ends);
        // Closing discards a window only while the tool goes on. For the welcome window, closes
        // and ends are both true, so the expected value is false: it must still be found.
        EXPECT_EQ(windows().find(c.id) == nullptr, c.closes && !c.ends) << "discarded, as its close box does";
        if (!c.ends) {
            EXPECT_TRUE(shown(WindowId::MapGsc));
        }
    }
}

// An open list takes the first Escape for itself; the next one does what the close box does. The key
// goes where X11 and Windows deliver it: to the window that has the keyboard, not to its list, which
// never takes the keyboard from it.
TEST_F(Keyboard, EscapeInAnOpenListClosesTheListFirst)
{
    // The Escape key is pressed twice per case: once with the list down, once with it closed
    // again. In the main window the second press changes nothing.
    struct Case {
        WindowId id;
        const char* list;
        const char* route; // the main window's menu entry that opens the window
        bool closes;       // on the second Escape
    };
    const Case cases[] = {{WindowId::Arena, "cboGt", "mnuArena", true},
                          {WindowId::Tavrik, "Combo1", nullptr, true},
                          {WindowId::MapGsc, "cboWeather", nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        restart();
        windows().show(WindowId::MapGsc);
        if (c.route)
            trigger(WindowId::MapGsc, c.route);
        windows().show(c.id);
        shell::Window* window = active(c.id);
        auto* list = control<QComboBox>(c.id, c.list);
        list->setFocus();
        list->showPopup();
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
        // Sent to the QWindow and not through key(), which would pick the popup as its target.
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
        // Comparing the pointer shows that it is the same window and not a new one; a failure must
        // stop here because the window is used again below.
        ASSERT_EQ(windows().find(c.id), window) << "the first Escape closes the list only";
        EXPECT_TRUE(shown(c.id));

        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(windows().find(c.id) == nullptr, c.closes) << "the next one does what the close box does";
        EXPECT_TRUE(shown(WindowId::MapGsc));
    }
}

TEST_F(Keyboard, EnterInAnEntryPressesTheWindowsButton)
{
    start();
    trigger(WindowId::MapGsc, "mnuArena");
    active(WindowId::Arena);
    auto* shownText = control<QLabel>(WindowId::Arena, "Label1");
    for (const char* entry : {"txtMap", "txtGame", "cboGt"}) {
        SCOPED_TRACE(entry);
        // The "x" typed into txtMap in the first round stays there, so the expected text begins
        // the same way in the later rounds, when the typing goes into another entry.
        control<QWidget>(WindowId::Arena, entry)->setFocus();
        QTest::keyClicks(focus(), QStringLiteral("x"));
        // Emptied each time, so that text from an earlier round cannot pass for this round's
        // press.
        shownText->clear();
        key(Qt::Key_Return);
        EXPECT_TRUE(shownText->text().startsWith(QStringLiteral("{\r\nmap \"x"))) << "Show Arena was pressed";
    }
    // By default an editable QComboBox inserts the typed text as a new item on Enter, hence the
    // count.
    EXPECT_EQ(control<QComboBox>(WindowId::Arena, "cboGt")->count(), 10) << "Enter adds nothing to the list";

    trigger(WindowId::MapGsc, "mnuCod2");
    trigger(WindowId::Cod2Efx, "mnuWs");
    active(WindowId::Tavrik);
    auto* map = control<QComboBox>(WindowId::Tavrik, "Combo1");
    map->setFocus();
    // Selected first, so that the typed name replaces what the entry holds.
    map->lineEdit()->selectAll();
    QTest::keyClicks(map, QStringLiteral("mp_brecourt"));
    // The keypad's Enter, where the entries above used Return: Qt reports them as two different
    // keys.
    key(Qt::Key_Enter);
    EXPECT_TRUE(control<QPlainTextEdit>(WindowId::Tavrik, "Text1")
                    ->toPlainText()
                    .startsWith(QStringLiteral("{\nNorthyaw -> 90")))
        << "MP/SPSettings was pressed";
    EXPECT_EQ(map->count(), 0) << "the list was never dropped down, and Enter adds nothing to it";
}

TEST_F(Keyboard, AltWithALetterOpensItsMenuAndNeverTypes)
{
    start();
    auto* head = control<QLineEdit>(WindowId::MapGsc, "txtMain");
    head->setFocus();
    key(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), control<QMenu>(WindowId::MapGsc, "mnuConfig"));
    // The Config menu is still open, so this key goes to the popup, which has to hand it on to the
    // menu bar.
    key(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), control<QMenu>(WindowId::MapGsc, "mnuOptions"))
        << "Alt+O moves along the menu bar";
    key(Qt::Key_Return);
    EXPECT_TRUE(shown(WindowId::Options)) << "Options > CodOptions by its keys";
    EXPECT_EQ(head->text(), QStringLiteral("main()"));

    // Letters that open nothing, in every kind of field.
    trigger(WindowId::MapGsc, "mnuArena");
    trigger(WindowId::MapGsc, "mnuCod2");
    struct Field {
        WindowId id;
        const char* name;
    };
    for (const Field& f :
         {Field{WindowId::MapGsc, "txtMain"}, Field{WindowId::MapGsc, "cboAmbient"}, Field{WindowId::MapGsc, "Text12"},
          Field{WindowId::Arena, "txtMap"}, Field{WindowId::Cod2Efx, "txtFind"}}) {
        SCOPED_TRACE(f.name);
        active(f.id);
        auto* field = control<QWidget>(f.id, f.name);
        field->setFocus();
        const QString before = textOf(field);
        for (Qt::Key letter : {Qt::Key_Q, Qt::Key_Z, Qt::Key_1})
            key(letter, Qt::AltModifier);
        key(Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_EQ(textOf(field), before);
        // Shows that the field does accept typing, without which the unchanged text above would
        // prove nothing. The caret has to be at the end for the letter to be appended.
        key(Qt::Key_Q);
        EXPECT_EQ(textOf(field), before + QLatin1Char('q')) << "a plain letter still types";
    }
}

// The main window owns the others, and its menu keys still work in it alone.
TEST_F(Keyboard, MainWindowKeysStayInTheMainWindow)
{
    start();
    control<QPushButton>(WindowId::MapGsc, "Command1")->click();
    key(Qt::Key_F2, Qt::ControlModifier);
    active(WindowId::Cod2Efx);
    key(Qt::Key_W, Qt::ControlModifier);
    for (WindowId id : {WindowId::Cod2Efx, WindowId::Tavrik}) {
        SCOPED_TRACE(static_cast<int>(id));
        active(id);
        // If Ctrl+S did reach the main window, this path would answer its dialog, and the file
        // would show up in the otherwise empty scratch folder.
        shell::FileDialog::setNextFileName(scratch.filePath(QStringLiteral("leaked.gsc")));
        for (Qt::Key letter : {Qt::Key_S, Qt::Key_E, Qt::Key_O})
            key(letter, Qt::ControlModifier);
        EXPECT_FALSE(windows().ended());
        EXPECT_FALSE(shown(WindowId::Options));
        EXPECT_TRUE(entries(scratch.path()).isEmpty()) << "Ctrl+S saved from another window";
    }
    // No dialog should have used the preset path, so it is replaced to keep it from answering one
    // in a later test.
    shell::FileDialog::setNextFileName(QString());
}

TEST_F(Keyboard, EnterPressesTheFocusedButton)
{
    start();
    control<QPushButton>(WindowId::MapGsc, "Command1")->setFocus();
    // Return, where the other tests press a focused button with Space; in Qt a plain push button
    // does not react to Return by itself unless it is a default or auto-default one.
    key(Qt::Key_Return);
    EXPECT_FALSE(control<QLabel>(WindowId::MapGsc, "Label2")->text().isEmpty());
}

TEST_F(Keyboard, ArenaWindowFromFirstEntryToSave)
{
    start();
    trigger(WindowId::MapGsc, "mnuArena");
    active(WindowId::Arena);
    // The window must open with its first entry focused, as the typing that follows relies on the
    // focus and on Tab alone.
    ASSERT_EQ(focus(), control<QLineEdit>(WindowId::Arena, "txtMap"));
    QTest::keyClicks(focus(), QStringLiteral("mp_toujane"));
    key(Qt::Key_Tab);
    QTest::keyClicks(focus(), QStringLiteral("Toujane"));
    key(Qt::Key_Tab);
    ASSERT_EQ(focus(), control<QComboBox>(WindowId::Arena, "cboGt"));
    QTest::keyClicks(focus(), QStringLiteral("tdm dm"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focus(), control<QPushButton>(WindowId::Arena, "Command1")) << "Save comes before Show Arena";
    key(Qt::Key_Tab);
    ASSERT_EQ(focus(), control<QPushButton>(WindowId::Arena, "Command2"));
    key(Qt::Key_Space);
    EXPECT_TRUE(control<QLabel>(WindowId::Arena, "Label1")->text().contains(QStringLiteral("longname \"Toujane\"")));

    const QString path = scratch.filePath(QStringLiteral("mp_toujane.arena"));
    shell::FileDialog::setNextFileName(path);
    key(Qt::Key_S, Qt::AltModifier);
    // The click completes after the key call has returned, so the file is waited for. The size
    // depends on the three values typed above and changes with them.
    EXPECT_TRUE(waitForFile(path, 63)) << "Save by its access key";
}

TEST_F(Keyboard, EffectsAndWorldspawnWindows)
{
    start();
    key(Qt::Key_F2, Qt::ControlModifier);
    active(WindowId::Cod2Efx);
    auto* list = control<QListWidget>(WindowId::Cod2Efx, "List1");
    ASSERT_EQ(focus(), list);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    ASSERT_FALSE(list->selectedItems().isEmpty());
    EXPECT_FALSE(control<QPlainTextEdit>(WindowId::Cod2Efx, "Text1")->toPlainText().isEmpty());

    key(Qt::Key_W, Qt::ControlModifier);
    active(WindowId::Tavrik);
    ASSERT_EQ(focus(), control<QPushButton>(WindowId::Tavrik, "Command1"));
    key(Qt::Key_Tab);
    ASSERT_EQ(focus(), control<QComboBox>(WindowId::Tavrik, "Combo1"));
    // The focus is on the combo box, but the selection belongs to the line edit inside it;
    // selecting all makes the typed name replace the old one.
    focus()->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(focus(), QStringLiteral("mp_brecourt"));
    // Back from the list to the button before it, which Space then presses to fill the text box.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    key(Qt::Key_Space);
    EXPECT_TRUE(control<QPlainTextEdit>(WindowId::Tavrik, "Text1")
                    ->toPlainText()
                    .startsWith(QStringLiteral("{\nNorthyaw -> 90")));

    key(Qt::Key_E, Qt::AltModifier);
    EXPECT_FALSE(shown(WindowId::Tavrik)) << "Effects List by its access key";
    active(WindowId::Cod2Efx);
    // Leaves the window only if the focus is outside its text boxes, where the same keys would cut
    // text.
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(shown(WindowId::Cod2Efx));
    EXPECT_TRUE(shown(WindowId::MapGsc));
}

TEST_F(Keyboard, OptionsWindowTogglesAndReturn)
{
    start();
    key(Qt::Key_O, Qt::ControlModifier);
    active(WindowId::Options);
    // Each toggle in tab order, pressed with Space.
    for (const char* toggle : {"Option2", "Option3", "Option1", "Option4"}) {
        // Checked before each press, so a changed tab order fails here and not as a wrong toggle
        // later.
        ASSERT_EQ(focus(), control<QPushButton>(WindowId::Options, toggle));
        key(Qt::Key_Space);
        EXPECT_TRUE(control<QPushButton>(WindowId::Options, toggle)->isChecked()) << toggle;
        key(Qt::Key_Tab);
    }
    EXPECT_FALSE(control<QComboBox>(WindowId::MapGsc, "cboAmbient")->isEnabled()) << "Disabled MapGsc came last";
    // Option3 was pressed and checked earlier in the loop, so one of the later toggles must have
    // released it.
    EXPECT_FALSE(control<QPushButton>(WindowId::Options, "Option3")->isChecked());

    QMenuBar* bar = windows().find(WindowId::Options)->menuBar();
    // Alt alone selects the bar's first entry and Return runs it directly, with no Down to open a
    // menu first.
    QTest::keyClick(bar, Qt::Key_Alt);
    QTest::keyClick(bar, Qt::Key_Return);
    EXPECT_FALSE(shown(WindowId::Options)) << "Main Map Config from the menu bar by keys";
    EXPECT_TRUE(shown(WindowId::MapGsc));
}

} // namespace
