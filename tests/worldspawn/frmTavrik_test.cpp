/*
 * Drives the worldspawn settings window through its own controls and checks what a look-up leaves
 * behind. A name goes into Combo1, by pick or by typing, and Command1 looks it up: a hit fills the
 * hidden Label1, the editable Text1 and the shared settings record, while a miss only writes
 * lblMiss. The label keeps CR LF and the text box gives back bare LF, so the two are compared with
 * different forms of the same constant. The list is empty until it is first opened, which is why
 * the helpers open it before they search it.
 */
#include "WindowTest.h"

#include "shell/MessageBox.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Display texts as the hidden label holds them, CR LF between the lines and none after the last.
const QByteArray kBrecourt =
    "{\r\nNorthyaw -> 90\r\n_color -> 0.470588 0.560784 0.627451\r\nambient -> 0.00\r\n"
    "sundiffusecolor -> 0.909804 0.952941 1.000000\r\ndiffusefraction -> 0.35\r\n"
    "classname -> worldspawn\r\nsundirection -> -40 44 0\r\nsuncolor -> 1.000000 1.000000 1\r\n"
    "sunlight -> .8\r\nspawnflags ->8\r\n}";
// An empty value still has its line, and the space after the arrow belongs to the expected text.
const QByteArray k88Ridge =
    "{\r\nNorthyaw -> \r\n_color -> .5 .6 1\r\nambient -> 0.015\r\nsundiffusecolor -> .5 .6 1\r\n"
    "diffusefraction -> 0.3\r\nclassname -> worldspawn\r\nsundirection -> -12.79 -8.3504 0\r\n"
    "suncolor -> 1.000000 0.902 0.8274\r\nsunlight -> 1.8\r\n}";
// The line "origin ->" ends at the arrow, with no space, unlike the empty Northyaw line above it.
const QByteArray kDowntownAssault = "{\r\nNorthyaw -> \r\n_color -> 1 .96 .98\r\nambient -> .0\r\n"
                                    "sundiffusecolor -> .9 .9 .96\r\ndiffusefraction -> .40\r\n"
                                    "classname -> worldspawn\r\nsundirection -> -24 -127 0\r\nsuncolor -> 1 .96 .98\r\n"
                                    "sunlight -> 1.15\r\norigin ->\r\n}";
// The longest of the four displays, 13 lines with its braces, and the one with a line ahead of
// Northyaw.
const QByteArray kHill400Assault = "{\r\nscript_delay ->2\r\nNorthyaw -> \r\n_color -> \r\nambient -> \r\n"
                                   "sundiffusecolor -> 0.247059 0.282353 0.349020\r\ndiffusefraction -> .5\r\n"
                                   "classname -> worldspawn\r\nsundirection -> -45 200 0\r\n"
                                   "suncolor -> 0.545098 0.596078 0.631373\r\nsunlight -> 1\r\norigin ->\r\n}";

// QPlainTextEdit::toPlainText() separates lines with LF alone, so a display must lose its CRs
// before it is compared with the text box.
QString folded(const QByteArray& text)
{
    return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

class WorldspawnWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Drops a message left by an earlier test, so that an empty text at the end of a test
        // speaks for that test alone.
        shell::MessageBox::takeLastText();
        windows().show(WindowId::MapGsc);
        // Must come before open(), which uses the menu of the effects window reached through this
        // entry.
        trigger(WindowId::MapGsc, "mnuCod2");
        open();
    }

    // The user's way in: the effects window's "Worldspawn Settings".
    static void open() { trigger(WindowId::Cod2Efx, "mnuWs"); }

    // The controls are looked up at each call and not kept, so these helpers still work after a
    // test has closed the window and opened it again.
    static QComboBox* combo() { return control<QComboBox>(WindowId::Tavrik, "Combo1"); }
    static QPlainTextEdit* text() { return control<QPlainTextEdit>(WindowId::Tavrik, "Text1"); }
    static QString display() { return control<QLabel>(WindowId::Tavrik, "Label1")->text(); }
    static void settings() { control<QPushButton>(WindowId::Tavrik, "Command1")->click(); }
    static QString miss() { return control<QLabel>(WindowId::Tavrik, "lblMiss")->text(); }

    // Opens the list, as the user does before every pick.
    static void dropDown()
    {
        // showPopup() is what fills the list: the count is 0 before the first call and 42 after
        // it. Hiding it at once picks nothing.
        combo()->showPopup();
        combo()->hidePopup();
    }

    static QStringList listed()
    {
        QStringList items;
        for (int i = 0; i < combo()->count(); ++i)
            items << combo()->itemText(i);
        return items;
    }

    static void pick(const QString& entry)
    {
        combo()->showPopup();
        // Searched only after showPopup(), since a fresh window's list has no entries to find.
        const int index = combo()->findText(entry, Qt::MatchExactly);
        // A failed ASSERT leaves pick() alone, not the test that called it; the caller carries on
        // with the old text.
        ASSERT_GE(index, 0) << entry.toStdString();
        combo()->setCurrentIndex(index);
        combo()->hidePopup();
    }

    static void type(const QString& name)
    {
        // Key clicks insert at the cursor, so the old text is selected and deleted first. Real
        // keys are used instead of setting the text, so that the box's own handling of typing
        // takes part.
        combo()->lineEdit()->selectAll();
        QTest::keyClick(combo()->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(combo()->lineEdit(), name);
    }

    // Shows a map picked from the list, or typed when the list does not hold it.
    static void show(const QString& map)
    {
        // Without this the search below would fail on a fresh window and even a listed map would
        // be typed. With it "mp_brecourt" and the heading "--SP_LEVELS--" are picked, while
        // "sp_hill400_assault" and "MP_BRECOURT" are typed, the exact match being case-sensitive.
        dropDown();
        if (combo()->findText(map, Qt::MatchExactly) >= 0)
            pick(map);
        else
            type(map);
        settings();
    }
};

TEST_F(WorldspawnWindow, OpensWithTheLaidOutNameAnEmptyListAndNoDisplay)
{
    shell::Window* window = windows().find(WindowId::Tavrik);
    EXPECT_EQ(window->windowType(), Qt::Tool) << "a tool window, not in the task bar";
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
    EXPECT_EQ(combo()->currentText(), QStringLiteral("MP/SP_LEVELS"));
    EXPECT_EQ(combo()->count(), 0);
    EXPECT_EQ(text()->toPlainText(), QString()) << "\"Copy Window\" is never seen";
    EXPECT_EQ(display(), QString()) << "\"Freezed Window\" is never seen";

    // The window's own focus widget, unlike the application's, does not depend on the window being
    // the active one.
    QWidget* focus = window->focusWidget();
    EXPECT_EQ(focus, control<QPushButton>(WindowId::Tavrik, "Command1"));
    QStringList order;
    // Notes the name before pressing Tab, so three rounds record the starting control and the next
    // two; what the last Tab does is not checked.
    for (int i = 0; i < 3 && focus; ++i) {
        order << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = window->focusWidget();
    }
    EXPECT_EQ(order, QStringList({"Command1", "Combo1", "Text1"}));

    // The hidden label lies under the text box, out of the user's sight.
    QLabel* label = control<QLabel>(WindowId::Tavrik, "Label1");
    // Label and text box can be compared directly because both geometries are in the coordinates
    // of the same parent, the ones childAt() takes too.
    EXPECT_TRUE(text()->geometry().contains(label->geometry()));
    QWidget* onTop = window->client()->childAt(label->geometry().center());
    // childAt() gives the innermost widget, which over a text box is its viewport, hence the
    // second test.
    EXPECT_TRUE(onTop == text() || text()->isAncestorOf(onTop));
}

TEST_F(WorldspawnWindow, TheBackgroundPictureIsBuiltInAtTheTopLeft)
{
    const QImage picture(QStringLiteral(":/worldspawn/background.png"));
    // A picture absent from the resources loads as a null image of size 0 by 0 and stops the test
    // here.
    ASSERT_EQ(picture.size(), QSize(85, 21));
    const QImage ground =
        windows().find(WindowId::Tavrik)->client()->palette().brush(QPalette::Window).texture().toImage();
    ASSERT_FALSE(ground.isNull());
    EXPECT_EQ(ground.pixelColor(40, 10), picture.pixelColor(40, 10));
    // This point lies outside the 85 by 21 picture, so the brush's image must be larger than the
    // picture: pixelColor() beyond an image's edge gives an invalid colour, not black.
    EXPECT_EQ(ground.pixelColor(150, 100), QColor(Qt::black)) << "the window-text colour beyond the picture";

    // Where no control covers it, the picture is the window's own colour: it never shows around the controls.
    QWidget* client = windows().find(WindowId::Tavrik)->client();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!client->childAt(x, y)) {
                // Fatal, so a wrong picture reports its first bad pixel and not up to 1785 of
                // them.
                ASSERT_EQ(picture.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
            }
        }
    }
}

TEST_F(WorldspawnWindow, EveryOpeningOffersTheFortyTwoEntriesAndKeepsTheText)
{
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        dropDown();
        const QStringList items = listed();
        // 13 mp_ maps, a blank, the heading, a blank and 26 sp_ maps make 42. The 39 maps among
        // them are the table's 40 without sp_hill400_assault. A list added to instead of rebuilt
        // would have 84 entries at the second opening.
        ASSERT_EQ(items.size(), 42);
        EXPECT_EQ(items.mid(0, 2), QStringList({"mp_breakout", "mp_brecourt"}));
        EXPECT_EQ(items.mid(12, 4), QStringList({"mp_trainstation", "", "--SP_LEVELS--", ""}));
        EXPECT_EQ(items.mid(16, 1), QStringList({"sp_88ridge"}));
        EXPECT_EQ(items.last(), QStringLiteral("sp_trainyard"));
        EXPECT_FALSE(items.contains(QStringLiteral("sp_hill400_assault"))) << "reached by typing only";
        EXPECT_TRUE(items.contains(QStringLiteral("sp_hill400_defend")));
    }
    // Qt makes the first item added to an empty combo box the current one, which would put
    // "mp_breakout" here if filling the list did not keep the text.
    EXPECT_EQ(combo()->currentText(), QStringLiteral("MP/SP_LEVELS"));

    type(QStringLiteral("sp_tank"));
    dropDown();
    EXPECT_EQ(combo()->currentText(), QStringLiteral("sp_tank")) << "the typed text survives the rebuilt list";
    EXPECT_EQ(display(), QString()) << "opening the list shows nothing";
}

TEST_F(WorldspawnWindow, TheButtonShowsTheRowsDisplayAndCopiesItsRecord)
{
    struct Case {
        const char* map;
        const QByteArray& display;
    };
    // Long rows before short ones, so a leftover line of the previous row would show.
    // clang-format off
    const Case cases[] = {
        {"sp_hill400_assault", kHill400Assault},
        {"sp_88ridge", k88Ridge},
        {"mp_brecourt", kBrecourt},
        {"sp_downtown_assault", kDowntownAssault},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        show(QString::fromLatin1(c.map));
        EXPECT_EQ(display().toUtf8(), c.display);
        EXPECT_EQ(text()->toPlainText(), folded(c.display));
    }

    // find() gives a pointer that can be null, so it is checked before the record is read.
    ASSERT_NE(windows().records().settings.find(), nullptr);
    const worldspawn::SettingsClass& record = *windows().records().settings.find();
    // The record now belongs to sp_downtown_assault, the last case. Spawnflags "8" from
    // mp_brecourt and script_delay "2" from sp_hill400_assault must be gone.
    EXPECT_EQ(record.sundirection, "-24 -127 0");
    EXPECT_EQ(record.sunlight, "1.15");
    EXPECT_EQ(record.spawnflags, "") << "the whole record is replaced, fields of earlier rows included";
    EXPECT_EQ(record.script_delay, "");
    EXPECT_EQ(shell::MessageBox::takeLastText(), QString());
}

TEST_F(WorldspawnWindow, AMissChangesNothing)
{
    settings();
    EXPECT_EQ(text()->toPlainText(), QString()) << "\"MP/SP_LEVELS\" names no map";
    EXPECT_EQ(display(), QString());
    const worldspawn::SettingsClass* untouched = windows().records().settings.find();
    // Having no record yet and having one that is still blank both count as untouched.
    EXPECT_TRUE(!untouched || untouched->oChar.empty()) << "no row's values copied";

    EXPECT_EQ(miss(), QStringLiteral("MP/SP_LEVELS is not one of the 40 stock maps"));
    EXPECT_EQ(control<QLabel>(WindowId::Tavrik, "lblMiss")->accessibleName(), QStringLiteral("Look-up result"));

    show(QStringLiteral("mp_brecourt"));
    EXPECT_EQ(miss(), QString()) << "the next look-up clears the note";
    // Text that no row could produce: a miss that wrote the current display again would wipe it
    // out, which comparing with the display alone would not show.
    text()->setPlainText(QStringLiteral("edited by hand"));
    for (const char* name : {"mp_harbor", "--SP_LEVELS--", "MP_BRECOURT", " sp_88ridge", "sp_88ridge ", "sp_hill400"}) {
        SCOPED_TRACE(name);
        show(QString::fromLatin1(name));
        EXPECT_EQ(display().toUtf8(), kBrecourt);
        EXPECT_EQ(text()->toPlainText(), QStringLiteral("edited by hand"));
        EXPECT_EQ(windows().records().settings.find()->spawnflags, "8");
        // The note keeps the name's spaces, so " sp_88ridge" is reported with its leading space.
        EXPECT_EQ(miss(), QString::fromLatin1(name) + QStringLiteral(" is not one of the 40 stock maps"));
    }
    EXPECT_EQ(shell::MessageBox::takeLastText(), QString());

    // A look-up of the map already shown must not be skipped as unchanged, or the hand edit would
    // stay.
    show(QStringLiteral("mp_brecourt"));
    EXPECT_EQ(text()->toPlainText(), folded(kBrecourt)) << "the same map again brings the full text back";
    EXPECT_EQ(miss(), QString());
}

TEST_F(WorldspawnWindow, EffectsListKeepsTheStateAndACloseResetsIt)
{
    show(QStringLiteral("sp_88ridge"));
    // Kept only to compare addresses: the same object after reopening means its state was never
    // rebuilt. It is not used after the close below, when it may no longer point to a window.
    const shell::Window* window = windows().find(WindowId::Tavrik);

    trigger(WindowId::Tavrik, "mnuEffects");
    EXPECT_FALSE(shown(WindowId::Tavrik));
    EXPECT_TRUE(shown(WindowId::Cod2Efx));
    open();
    EXPECT_EQ(windows().find(WindowId::Tavrik), window) << "hidden, not closed";
    EXPECT_EQ(combo()->currentText(), QStringLiteral("sp_88ridge"));
    EXPECT_EQ(combo()->count(), 42);
    EXPECT_EQ(display().toUtf8(), k88Ridge);
    EXPECT_EQ(text()->toPlainText(), folded(k88Ridge));

    closeBox(WindowId::Tavrik);
    EXPECT_TRUE(shown(WindowId::Cod2Efx)) << "the other windows stay";
    open();
    // The same state the window has on its first opening: the laid-out name, no entries and no
    // display.
    EXPECT_EQ(combo()->currentText(), QStringLiteral("MP/SP_LEVELS"));
    EXPECT_EQ(combo()->count(), 0);
    EXPECT_EQ(display(), QString());
    EXPECT_EQ(text()->toPlainText(), QString());
}

} // namespace
