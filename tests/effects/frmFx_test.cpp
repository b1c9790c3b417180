/*
 * Drives the effects window through its buttons, keys and tables, and checks both what the tables
 * show and what the level's record holds. Every test starts from the main script window, whose
 * menu opens the effects window and the effects catalogue. The record is the shared state: the
 * window's actions change it, and a test that sets it directly has to make the window show it
 * again. The effects window must therefore be open before a test sets the level.
 */
#include "WindowTest.h"

#include "effects/LevelEffects.h"
#include "effects/frmFx.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>

namespace {

class LevelEffectsWindow : public WindowTest {
protected:
    // The base class is set up first, since windows() is used right after it. The window shown
    // here is the one whose menu entries the tests trigger.
    void SetUp() override
    {
        WindowTest::SetUp();
        windows().show(WindowId::MapGsc);
    }

    // The tables are looked up at each call instead of being stored, so no pointer is held while a
    // window is closed and shown again.
    static QTableView* loads() { return control<QTableView>(WindowId::Fx, "grdLoads"); }
    static QTableView* placements() { return control<QTableView>(WindowId::Fx, "grdPlacements"); }
    // Reads the model's display text, so the tests compare what a user sees and not the stored
    // values.
    static QString cell(QTableView* table, int row, int column)
    {
        return table->model()->data(table->model()->index(row, column)).toString();
    }
    static QStringList row(QTableView* table, int r)
    {
        QStringList cells;
        for (int c = 0; c < table->model()->columnCount(); ++c)
            cells << cell(table, r, c);
        return cells;
    }
    static QStringList column(QTableView* table, int c)
    {
        QStringList cells;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            cells << cell(table, r, c);
        return cells;
    }
    // Gives a reference to the live record, so a test can change the level behind the window's
    // back as well as inspect it.
    static effects::LevelEffects& record() { return windows().records().levelEffects.take(); }
    static QString status() { return control<QLabel>(WindowId::Fx, "lblStatus")->text(); }
    // The level's effects set from outside the window, which shows them anew.
    static void setLevel(effects::LevelEffects level)
    {
        record() = std::move(level);
        // The cast is unchecked and its result is used at once, so the effects window has to exist
        // by now; the tests trigger mnuFx before they call this.
        static_cast<effects::frmFx*>(windows().find(WindowId::Fx))->showEffects();
    }

    // The catalogue with the category's listing shown and the cursor on the effect's line.
    static QPlainTextEdit* onEffectLine(const QString& category, const QString& effect)
    {
        trigger(WindowId::MapGsc, "mnuCod2");
        auto* list = control<QListWidget>(WindowId::Cod2Efx, "List1");
        // Picking the category fills the listing, so it must come before the search for the line.
        // With no such category, value(0) gives a null item instead of failing here.
        list->setCurrentItem(list->findItems(category, Qt::MatchExactly).value(0));
        auto* listing = control<QPlainTextEdit>(WindowId::Cod2Efx, "Text1");
        for (QTextBlock line = listing->document()->begin(); line.isValid(); line = line.next())
            if (line.text() == effect)
                listing->setTextCursor(QTextCursor(line));
        // If no line matched, the cursor stayed elsewhere and this reports it. The whole line has
        // to equal the effect's name.
        EXPECT_EQ(listing->textCursor().block().text(), effect);
        return listing;
    }

    // Enter in a cell's editor: the table takes the text once the events queued meanwhile have run.
    static void enter()
    {
        // While a cell is edited the focus is on its editor and not on the table, so the key goes
        // to the widget that has the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    static void key(QTableView* table, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(table, static_cast<Qt::Key>(key), modifiers);
    }
};

// The button, Enter and a double-click each take the effect of the line into the level, with the
// path the game's own scripts load it from, or the folder the mapper gives for one they do not.
TEST_F(LevelEffectsWindow, AnEffectTakenFromTheCatalogueIsALoadWithItsFullPath)
{
    onEffectLine(QStringLiteral("Dust_Atmosphere_Effects"), QStringLiteral("dust_wind_brown.efx"));
    control<QPushButton>(WindowId::Cod2Efx, "cmdUseEffect")->click();
    ASSERT_TRUE(shown(WindowId::Fx));
    EXPECT_TRUE(shown(WindowId::Cod2Efx)) << "the catalogue stays beside it";
    // After the main window's two effect rows, which are the level's first loads.
    EXPECT_EQ(row(loads(), 0), (QStringList{"fire", "fx/fire/tinybon.efx"}));
    EXPECT_EQ(row(loads(), 1), (QStringList{"smoke", "fx/smoke/ash_smoke.efx"}));
    // The alias is the file's name without its extension, and the path is the full one although
    // the catalogue line holds just the name.
    EXPECT_EQ(row(loads(), 2), (QStringList{"dust_wind_brown", "fx/dust/dust_wind_brown.efx"}));

    QTest::keyClick(onEffectLine(QStringLiteral("Dust_Atmosphere_Effects"), QStringLiteral("dust_door_ambush.efx")),
                    Qt::Key_Return);
    EXPECT_EQ(row(loads(), 3), (QStringList{"dust_door_ambush", "fx/dust/dust_door_ambush.efx"}));

    // The folder must be filled in before the effect is taken, because it supplies the path for
    // the next one. In the alias the blank of "20 mm" becomes an underscore, while the path keeps
    // it.
    control<QLineEdit>(WindowId::Fx, "txtFolder")->setText(QStringLiteral("fx/mine/"));
    QPlainTextEdit* listing = onEffectLine(QStringLiteral("Mm_Effects"), QStringLiteral("20 mm_wallexplode.efx"));
    const QRect line = listing->cursorRect(listing->textCursor());
    // The cursor's rectangle is a thin strip at the start of the line, in the viewport's
    // coordinates. The click therefore goes to the viewport, 20 pixels further right, to land on
    // the text.
    QTest::mouseDClick(listing->viewport(), Qt::LeftButton, {}, line.center() + QPoint(20, 0));
    EXPECT_EQ(row(loads(), 4), (QStringList{"20_mm_wallexplode", "fx/mine/20 mm_wallexplode.efx"}));

    // Taken again, it is the load the level has, picked, not a second one.
    onEffectLine(QStringLiteral("Dust_Atmosphere_Effects"), QStringLiteral("dust_wind_brown.efx"));
    control<QPushButton>(WindowId::Cod2Efx, "cmdUseEffect")->click();
    // Two rows from the main window and three taken effects make five, so the repeated one added
    // nothing.
    EXPECT_EQ(loads()->model()->rowCount(), 5);
    EXPECT_EQ(loads()->currentIndex().row(), 2);
    EXPECT_EQ(record().loads.size(), 5u);

    // A load's path picked from the catalogue replaces its own.
    loads()->setCurrentIndex(loads()->model()->index(3, 0));
    // Asking for a path first makes the next effect taken replace the path of the current load
    // instead of adding a load. The alias stays as it was, as placements refer to it.
    control<QPushButton>(WindowId::Fx, "cmdPickPath")->click();
    onEffectLine(QStringLiteral("Dust_Atmosphere_Effects"), QStringLiteral("dust_wind_night.efx"));
    control<QPushButton>(WindowId::Cod2Efx, "cmdUseEffect")->click();
    EXPECT_EQ(row(loads(), 3), (QStringList{"dust_door_ambush", "fx/dust/dust_wind_night.efx"}));
    EXPECT_EQ(loads()->model()->rowCount(), 5);
}

TEST_F(LevelEffectsWindow, AnOriginPastedInEachShapeAndAListOfFive)
{
    trigger(WindowId::MapGsc, "mnuFx");
    // One load and no placements, so the rows added below can take their alias from a single
    // candidate.
    setLevel({{{"dust", "fx/dust/dust.efx"}}, {}, {}});
    windows().find(WindowId::Fx)->findChild<QPushButton*>(QStringLiteral("cmdAddPlacement"))->click();
    placements()->setFocus();
    for (const char* shape : {"2027 692 21", "(2027, 692, 21)", "2027,692,21"}) {
        placements()->setCurrentIndex(placements()->model()->index(0, 1));
        QApplication::clipboard()->setText(QString::fromLatin1(shape));
        key(placements(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(cell(placements(), 0, 1), QStringLiteral("(2027, 692, 21)")) << shape;
        // Emptied directly in the record, so that the next shape cannot pass on the result of the
        // one before.
        record().placements[0].origin.clear();
    }

    // Five origins among mixed line endings, a blank line and a closing line break; neither of the
    // last two may become a row.
    QApplication::clipboard()->setText(QStringLiteral("1 2 3\r\n(4, 5, 6)\n7,8,9\n\n10 11 12.5\n-1 -2 -3\n"));
    loads()->setCurrentIndex(loads()->model()->index(0, 0));
    placements()->setCurrentIndex(placements()->model()->index(0, 0));
    control<QPushButton>(WindowId::Fx, "cmdPasteOrigins")->click();
    ASSERT_EQ(placements()->model()->rowCount(), 6);
    // Row 0 is the one added by the button, so mid(1) leaves the five pasted rows.
    EXPECT_EQ(column(placements(), 1).mid(1),
              (QStringList{"(1, 2, 3)", "(4, 5, 6)", "(7, 8, 9)", "(10, 11, 12.5)", "(-1, -2, -3)"}));
    // Pasted rows get a second point ten units above the origin: 12.5 gives 22.5 and -3 gives 7.
    EXPECT_EQ(column(placements(), 3).mid(1),
              (QStringList{"(1, 2, 13)", "(4, 5, 16)", "(7, 8, 19)", "(10, 11, 22.5)", "(-1, -2, 7)"}));
    EXPECT_EQ(column(placements(), 0), QStringList(6, QStringLiteral("dust")));

    QApplication::clipboard()->setText(QStringLiteral("1 2 3\n1 2\n"));
    control<QPushButton>(WindowId::Fx, "cmdPasteOrigins")->click();
    // The first line is a good origin, yet no row is added: one bad line refuses the whole paste.
    EXPECT_EQ(placements()->model()->rowCount(), 6);
    EXPECT_TRUE(status().startsWith(QStringLiteral("Line 2 of the pasted text holds no origin")))
        << status().toStdString();
}

// Rows are added, copied, moved and removed from the keyboard, and edited in place; an origin typed in
// the level editor's shape is written as the script writes a point.
TEST_F(LevelEffectsWindow, TheKeyboardAddsCopiesMovesRemovesAndEditsRows)
{
    trigger(WindowId::MapGsc, "mnuFx");
    setLevel({});
    // Key presses reach the focused widget only in an active window, so the test stops if
    // activation fails.
    ASSERT_TRUE(activate(windows().find(WindowId::Fx)));
    loads()->setFocus();
    key(loads(), Qt::Key_Insert);
    // Insert adds the row and opens its first cell for editing, so the text goes to the editor.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("fire"));
    enter();
    // Typing into the next cell edits it.
    key(loads(), Qt::Key_Right);
    // The first letter is sent to the table, which opens the editor with it. The rest goes to the
    // editor, and together they make "fx/fire/barrel_fire.efx".
    QTest::keyClick(loads(), Qt::Key_F);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x/fire/barrel_fire.efx"));
    enter();
    EXPECT_EQ(row(loads(), 0), (QStringList{"fire", "fx/fire/barrel_fire.efx"}));

    placements()->setFocus();
    key(placements(), Qt::Key_Insert);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5 6 7"));
    enter();
    // A new placement takes the load's alias, a delay of 1 and looping play. Its second point
    // stays empty, unlike that of a pasted list, and editing starts in the origin cell.
    EXPECT_EQ(row(placements(), 0), (QStringList{"fire", "(5, 6, 7)", "1", "", "loop"}));
    key(placements(), Qt::Key_D, Qt::ControlModifier);
    key(placements(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(placements()->model()->rowCount(), 3);
    placements()->model()->setData(placements()->model()->index(2, 1), QStringLiteral("1,1,1"));
    placements()->model()->setData(placements()->model()->index(2, 4), QStringLiteral("once"));
    placements()->setCurrentIndex(placements()->model()->index(2, 1));
    key(placements(), Qt::Key_Up, Qt::ControlModifier);
    key(placements(), Qt::Key_Up, Qt::ControlModifier);
    // Two steps bring the row from 2 to 0; the third finds it at the top and must leave the order
    // alone.
    key(placements(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(column(placements(), 1), (QStringList{"(1, 1, 1)", "(5, 6, 7)", "(5, 6, 7)"}));
    EXPECT_EQ(placements()->currentIndex().row(), 0);
    EXPECT_EQ(record().placements[0].plays, effects::Plays::Once);
    key(placements(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(column(placements(), 1), (QStringList{"(5, 6, 7)", "(1, 1, 1)", "(5, 6, 7)"}));
    // Deletes the row that was just moved down, which shows that the current row follows a move.
    key(placements(), Qt::Key_Delete);
    EXPECT_EQ(column(placements(), 1), (QStringList{"(5, 6, 7)", "(5, 6, 7)"}));
    EXPECT_EQ(record().placements.size(), 2u);
    // The play column takes its known words and refuses others, leaving the row unchanged.
    EXPECT_FALSE(placements()->model()->setData(placements()->model()->index(0, 4), QStringLiteral("twice")));
}

TEST_F(LevelEffectsWindow, FindGoesFromRowToRowInBothTables)
{
    effects::LevelEffects level;
    level.loads = {{"dust", "fx/dust/dust.efx"}, {"fire", "fx/fire/fire.efx"}};
    // Even numbers are "fire", which gives 5000 placements; with the one load, 5001 rows match
    // "FIRE", whatever the letter case. The load holds the word in both of its cells but counts
    // once.
    for (int i = 0; i < 10000; ++i)
        level.placements.push_back({i % 2 ? "dust" : "fire", "(" + std::to_string(i) + ", 0, 0)", "1", ""});
    trigger(WindowId::MapGsc, "mnuFx");
    setLevel(level);
    ASSERT_EQ(placements()->model()->rowCount(), 10000);
    auto* find = control<QLineEdit>(WindowId::Fx, "txtFind");
    find->setText(QStringLiteral("FIRE"));
    EXPECT_EQ(control<QLabel>(WindowId::Fx, "lblFind")->text(), QStringLiteral("1 of 5001, in the loads"));
    EXPECT_EQ(loads()->currentIndex().row(), 1);
    // The loads have no further match, so the search passes on to the placements, where row 0 is
    // the first "fire".
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(placements()->currentIndex().row(), 0);
    find->setText(QStringLiteral("(9999,"));
    EXPECT_EQ(placements()->currentIndex().row(), 9999);
    find->setText(QStringLiteral("smoke"));
    EXPECT_EQ(control<QLabel>(WindowId::Fx, "lblFind")->text(), QStringLiteral("No row holds this"));
}

// The level's effects outlive their window: closed and shown again, it shows the same rows.
TEST_F(LevelEffectsWindow, ClosedAndShownAgainItShowsTheSameRows)
{
    trigger(WindowId::MapGsc, "mnuFx");
    // Clears the rows the level started with, so that the added load is row 0.
    setLevel({});
    control<QPushButton>(WindowId::Fx, "cmdAddLoad")->click();
    loads()->model()->setData(loads()->model()->index(0, 0), QStringLiteral("kept"));
    closeBox(WindowId::Fx);
    EXPECT_FALSE(shown(WindowId::Fx));
    EXPECT_TRUE(shown(WindowId::MapGsc));
    trigger(WindowId::MapGsc, "mnuFx");
    EXPECT_EQ(row(loads(), 0), (QStringList{"kept", ""}));
}

} // namespace
