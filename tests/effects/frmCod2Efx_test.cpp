/*
 * Drives the effects window with mouse clicks, key presses and menu entries, then checks which
 * category is selected, what text is listed and what the find box reports. The base fixture shows
 * the main window and opens the effects window from its menu before a test starts; the second
 * fixture adds helpers for the find box. The helpers look their widget up again on every call, so
 * they stay usable after a test closes the window or restarts the program. A picked category and
 * the text shown for it are checked separately, because text can be typed over while the pick
 * stays.
 */
#include "WindowTest.h"

#include "effects/EffectsCatalogue.h"
#include "shell/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

namespace {

// The helpers are static so that lambdas without a capture, such as those in the table of ways
// back, can call them.
class EffectsWindow : public WindowTest {
protected:
    // The order matters: the base fixture comes first, and the main window must be there before
    // open() can use its menu.
    void SetUp() override
    {
        WindowTest::SetUp();
        windows().show(WindowId::MapGsc);
        open();
    }

    // The user's way in: the main window's "CoD 2 Config".
    static void open() { trigger(WindowId::MapGsc, "mnuCod2"); }

    static QListWidget* list() { return control<QListWidget>(WindowId::Cod2Efx, "List1"); }
    static QString listing() { return control<QPlainTextEdit>(WindowId::Cod2Efx, "Text1")->toPlainText(); }
    // Gives an empty string when nothing is selected. It asks for the selection, not the current
    // item, since a list can have a current item that is not selected.
    static QString picked()
    {
        const QList<QListWidgetItem*> items = list()->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }

    static QStringList names()
    {
        QStringList all;
        for (int i = 0; i < list()->count(); ++i)
            all << list()->item(i)->text();
        return all;
    }

    // A mouse click on the entry, as the user picks it.
    static void click(const QString& category)
    {
        // A failed assertion leaves this helper only; the calling test runs on and fails at its
        // later checks too.
        const QList<QListWidgetItem*> found = list()->findItems(category, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << category.toStdString();
        // The click point is in viewport coordinates, so an entry scrolled out of view would have
        // a rectangle outside the viewport and the click would miss it.
        list()->scrollToItem(found.first());
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(found.first()).center());
    }
};

TEST_F(EffectsWindow, OpensWithTheSixtySixCategoriesSortedNoneSelectedAndNoListing)
{
    const QStringList shown = names();
    // An assertion, because first() and last() below need a list that is not empty.
    ASSERT_EQ(shown.size(), 66);
    EXPECT_EQ(shown.first(), QStringLiteral("American_Effects"));
    EXPECT_EQ(shown.last(), QStringLiteral("Wine_Effects"));
    // The names first differ after "Weapon", where '_' (95) meets 's' (115). Folding to upper case
    // instead would compare 95 with 'S' (83) and turn the order round.
    EXPECT_LT(shown.indexOf(QStringLiteral("Weapon_Fire_Effects")), shown.indexOf(QStringLiteral("Weapons_Effects")))
        << "the underscore orders before every letter";
    // Strictly less, so two names that are equal or differ only in case fail as well as a wrong
    // order.
    for (qsizetype i = 1; i < shown.size(); ++i)
        EXPECT_LT(shown[i - 1].compare(shown[i], Qt::CaseInsensitive), 0) << shown[i].toStdString();
    // The count and the order alone would pass with a wrong name in the list; comparing with the
    // catalogue, sorted by the same rule, rules that out.
    QStringList catalogue;
    for (const std::string& name : effects::EffectsCatalogue::CategoryNames())
        catalogue << QString::fromStdString(name);
    catalogue.sort(Qt::CaseInsensitive);
    EXPECT_EQ(shown, catalogue) << "every category, each once";

    EXPECT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_EQ(listing(), QString()) << "the laid-out text is never seen";
    EXPECT_EQ(list()->size(), shell::twipsSize(2655, 2655));
    // focusWidget() gives the window's focus choice even while the window is inactive, so no
    // activation is needed here.
    EXPECT_EQ(windows().find(WindowId::Cod2Efx)->focusWidget(), list());
}

TEST_F(EffectsWindow, AClickShowsTheCategorysListingAndKeepsTheSelection)
{
    // The cases run in one window, so each listing must replace the one before. The expected texts
    // have a line break between names and none at the end.
    struct Case {
        const char* category;
        const char* listing;
    };
    // clang-format off
    const Case cases[] = {
        {"Ammo_Effects", "ammo_supply_exp.efx"},
        {"Mm_Effects", "20mm_metalhit.efx\n20 mm_wallexplode.efx"},
        {"Fire_Effects",
         "fireheavysmoke.efx\nfire_airplane_emitter.efx\nfire_airplane_trail.efx\nfire_smoke_trail.efx\n"
         "flame_small_em.efx"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        click(QString::fromLatin1(c.category));
        EXPECT_EQ(listing(), QString::fromLatin1(c.listing));
        EXPECT_EQ(picked(), QString::fromLatin1(c.category));
    }
}

TEST_F(EffectsWindow, TypedTextStaysUntilTheNextClickAndAboutChangesNothing)
{
    click(QStringLiteral("Ammo_Effects"));
    control<QPlainTextEdit>(WindowId::Cod2Efx, "Text1")->setPlainText(QStringLiteral("my notes"));
    trigger(WindowId::Cod2Efx, "mnuAbout");
    EXPECT_EQ(listing(), QStringLiteral("my notes"));
    EXPECT_EQ(picked(), QStringLiteral("Ammo_Effects"));
    EXPECT_TRUE(shown(WindowId::Cod2Efx));

    click(QStringLiteral("Mm_Effects"));
    EXPECT_EQ(listing(), QStringLiteral("20mm_metalhit.efx\n20 mm_wallexplode.efx")) << "replaced whole";
}

TEST_F(EffectsWindow, ArrowKeysPickWhileFocusAlonePicksNothing)
{
    shell::Window* window = windows().find(WindowId::Cod2Efx);
    // hasFocus() is true only in the active window, and the keys below are meant for a list that
    // has the focus.
    ASSERT_TRUE(activate(window));
    ASSERT_TRUE(list()->hasFocus());
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_EQ(listing(), QString()) << "the focus mark alone is no pick";

    // Nothing is selected yet, so Down must land on the first row. A plain step from a focus mark
    // already on that row would select Ammo_Effects and skip American_Effects.
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(picked(), QStringLiteral("American_Effects")) << "the first arrow picks the first entry";
    EXPECT_EQ(listing(), QStringLiteral("american_smoke_grenade.efx\namerican_smoke_grenade_night.efx"));
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(picked(), QStringLiteral("Ammo_Effects"));
    EXPECT_EQ(listing(), QStringLiteral("ammo_supply_exp.efx"));
    QTest::keyClick(list(), Qt::Key_Up);
    EXPECT_EQ(picked(), QStringLiteral("American_Effects"));
    EXPECT_EQ(listing(), QStringLiteral("american_smoke_grenade.efx\namerican_smoke_grenade_night.efx"));
}

TEST_F(EffectsWindow, ExitKeepsTheSelectionAndListingForEitherWayBack)
{
    struct Case {
        const char* way;
        std::function<void()> back;
    };
    // clang-format off
    const Case cases[] = {
        {"CoD 2 Config", [] { open(); }},
        {"the worldspawn window's Effects List", [] { trigger(WindowId::Tavrik, "mnuEffects"); }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // A fresh start for each way back, or the second case would begin with the selection the
        // first one left.
        restart();
        windows().show(WindowId::MapGsc);
        open();
        // Done in both cases, since the second way back goes through the worldspawn window's own
        // menu.
        trigger(WindowId::Cod2Efx, "mnuWs");
        EXPECT_TRUE(shown(WindowId::Cod2Efx)) << "stays beside the worldspawn window";
        click(QStringLiteral("Fire_Effects"));
        const QString before = listing();
        const shell::Window* window = windows().find(WindowId::Cod2Efx);

        trigger(WindowId::Cod2Efx, "mnuExit");
        EXPECT_FALSE(shown(WindowId::Cod2Efx));
        EXPECT_TRUE(shown(WindowId::MapGsc));
        c.back();

        EXPECT_TRUE(shown(WindowId::Cod2Efx));
        EXPECT_EQ(windows().find(WindowId::Cod2Efx), window) << "hidden, not closed";
        EXPECT_EQ(picked(), QStringLiteral("Fire_Effects"));
        EXPECT_EQ(listing(), before);
        EXPECT_EQ(list()->count(), 66);
    }
}

TEST_F(EffectsWindow, ACloseStartsItAfresh)
{
    click(QStringLiteral("Fire_Effects"));
    // Unlike Exit, which hides the window with its state, closing discards the selection and the
    // listing. The main window is still open, so the program must not end.
    closeBox(WindowId::Cod2Efx);
    EXPECT_FALSE(windows().ended());
    open();
    // 132 would be the 66 categories filled in twice.
    EXPECT_EQ(list()->count(), 66) << "not 132";
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_EQ(listing(), QString());
}

TEST_F(EffectsWindow, MenusAndTheirShortcuts)
{
    shell::Window* window = windows().find(WindowId::Cod2Efx);
    QStringList bar;
    for (QAction* action : window->menuBar()->actions())
        bar << action->text();
    EXPECT_EQ(bar, QStringList({"&Settings", "&About"}));
    QStringList settings;
    // Text and shortcut are joined with a space, so one comparison covers the entries, their order
    // and their keys.
    for (QAction* action : control<QMenu>(WindowId::Cod2Efx, "mnuSettings")->actions())
        settings << action->text() + " " + action->shortcut().toString();
    EXPECT_EQ(settings, QStringList({"Worldspawn Settings Ctrl+W", "&Exit Ctrl+X"}));
    EXPECT_TRUE(control<QAction>(WindowId::Cod2Efx, "mnuAbout")->menu() == nullptr) << "no entries under About";

    ASSERT_TRUE(activate(window));
    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(shown(WindowId::Tavrik));
    EXPECT_TRUE(shown(WindowId::Cod2Efx));
    // Ctrl+W has just shown another window, which may have become the active one; a window's
    // shortcuts need it to be active.
    ASSERT_TRUE(activate(window));
    QTest::keyClick(window, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(shown(WindowId::Cod2Efx));
    EXPECT_TRUE(shown(WindowId::MapGsc));
}

} // namespace

namespace {

class FindEffect : public EffectsWindow {
protected:
    static QLineEdit* box() { return control<QLineEdit>(WindowId::Cod2Efx, "txtFind"); }
    static QString note() { return control<QLabel>(WindowId::Cod2Efx, "lblFind")->text(); }
    // Empty when nothing is selected. Qt gives a line break inside a selection as U+2029, so a
    // selection running over two lines would not equal a single file name.
    static QString selectedLine()
    {
        return control<QPlainTextEdit>(WindowId::Cod2Efx, "Text1")->textCursor().selectedText();
    }
    // Clears the box first, so the text does not join an earlier search. The keys arrive one by
    // one, so the window meets every prefix on the way, and the checks see the state after the
    // last.
    static void type(const QString& text)
    {
        box()->clear();
        QTest::keyClicks(box(), text);
    }
    static void enter() { QTest::keyClick(box(), Qt::Key_Return); }
};

TEST_F(FindEffect, TypingPicksTheFirstCategoryHoldingTheNameAndSelectsItsLine)
{
    EXPECT_EQ(box()->accessibleName(), QStringLiteral("Find effect"));
    // Typed in mixed case while the file name is in lower case: the search ignores case.
    type(QStringLiteral("FLAME_small"));
    EXPECT_EQ(picked(), QStringLiteral("Fire_Effects"));
    EXPECT_EQ(listing().split(QLatin1Char('\n')).size(), 5) << "the listing, as a click shows it";
    EXPECT_EQ(selectedLine(), QStringLiteral("flame_small_em.efx"));
    EXPECT_EQ(note(), QStringLiteral("1 of 1"));

    // The space counts: "20mm_metalhit.efx" stands first in this category but does not hold "20
    // mm", so the second line is selected.
    type(QStringLiteral("20 mm"));
    EXPECT_EQ(picked(), QStringLiteral("Mm_Effects"));
    EXPECT_EQ(selectedLine(), QStringLiteral("20 mm_wallexplode.efx"));
}

TEST_F(FindEffect, EnterMovesToTheNextMatchInTheListsOrderAndWrapsRound)
{
    // The catalogue holds these in another order: Smoke, Flak, Weapons, Heavy, Tank.
    const QStringList walk = {
        "Flak_Effects flak_veirling_flash_view.efx 1 of 10",
        "Heavy_Effects heavy_view.efx 2 of 10",
        "Smoke_Effects smoke_panzerscrheck_view.efx 3 of 10",
        "Tank_Effects tank_explosion_libya_view.efx 4 of 10",
        "Weapons_Effects german_mg_view.efx 5 of 10",
        "Weapons_Effects pistolflash_view.efx 6 of 10",
        "Weapons_Effects russian_mg_view.efx 7 of 10",
        "Weapons_Effects thompson_view.efx 8 of 10",
        "Weapons_Effects mg42hv_view.efx 9 of 10",
        "Weapons_Effects mg42hv_view2.efx 10 of 10",
        "Flak_Effects flak_veirling_flash_view.efx 1 of 10",
    };
    type(QStringLiteral("_view"));
    QStringList seen;
    // The first round reads the state typing left, and the next ten press Enter first: nine reach
    // matches 2 to 10, and the tenth wraps to match 1. Within Weapons_Effects the walk keeps the
    // listing's order, with thompson before mg42hv.
    for (qsizetype i = 0; i < walk.size(); ++i) {
        if (i > 0)
            enter();
        seen << picked() + QLatin1Char(' ') + selectedLine() + QLatin1Char(' ') + note();
    }
    EXPECT_EQ(seen, walk);

    type(QStringLiteral("grenade_smoke"));
    EXPECT_EQ(selectedLine(), QStringLiteral("grenade_smoke.efx"));
    // The typed text holds no file name, so Enter can select the second match only after putting
    // the listing back.
    control<QPlainTextEdit>(WindowId::Cod2Efx, "Text1")->setPlainText(QStringLiteral("typed over"));
    enter();
    EXPECT_EQ(selectedLine(), QStringLiteral("grenade_smoke_night.efx")) << "the listing shown again, as a click would";
    EXPECT_EQ(note(), QStringLiteral("2 of 2"));
}

TEST_F(FindEffect, TheFoundLineStaysInTheActiveSelectionColours)
{
    // While the user types in the find box the listing lacks the focus, and Qt then draws its
    // selection in the inactive colours. Those must equal the active ones for the found line to
    // stay plain to see.
    const QPalette colours = control<QPlainTextEdit>(WindowId::Cod2Efx, "Text1")->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        SCOPED_TRACE(role);
        EXPECT_EQ(colours.color(QPalette::Inactive, role), colours.color(QPalette::Active, role));
    }
    EXPECT_NE(colours.color(QPalette::Active, QPalette::Highlight), colours.color(QPalette::Active, QPalette::Base))
        << "the selection stands out from the listing's ground";
}

TEST_F(FindEffect, NoMatchChangesNothingAndSaysSo)
{
    click(QStringLiteral("Ammo_Effects"));
    // Set in one step, because typing would pass through short prefixes such as "n" that can match
    // and move the pick.
    box()->setText(QStringLiteral("no_such_effect"));
    EXPECT_EQ(picked(), QStringLiteral("Ammo_Effects"));
    EXPECT_EQ(listing(), QStringLiteral("ammo_supply_exp.efx"));
    EXPECT_FALSE(note().isEmpty());
    EXPECT_EQ(box()->palette().color(QPalette::Text), QColor(255, 0, 0));
    enter();
    EXPECT_EQ(picked(), QStringLiteral("Ammo_Effects"));

    type(QStringLiteral("fireheavy"));
    EXPECT_EQ(selectedLine(), QStringLiteral("fireheavysmoke.efx"));
    // Added without clearing, so the search goes from a match to none: the line's selection is
    // dropped, while the category stays picked.
    QTest::keyClicks(box(), QStringLiteral("zz"));
    EXPECT_EQ(selectedLine(), QString()) << "no line left selected, as if it were a match";
    EXPECT_EQ(picked(), QStringLiteral("Fire_Effects"));
    EXPECT_EQ(note(), QStringLiteral("No effect file holds this"));

    type(QStringLiteral("ammo"));
    EXPECT_EQ(note(), QStringLiteral("1 of 2")) << "a match replaces the note";
    EXPECT_NE(box()->palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST_F(FindEffect, CtrlFGoesToTheBoxAndTheDrawnWindowKeepsItsLayout)
{
    shell::Window* window = windows().find(WindowId::Cod2Efx);
    ASSERT_TRUE(activate(window));
    EXPECT_TRUE(list()->hasFocus()) << "the window still opens with the focus in the list";
    // Sent to the list, which has the focus, to show that the shortcut works from there and not
    // only from the box.
    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(box()->hasFocus());

    EXPECT_EQ(window->client()->size(), QSize(438, 208));
    EXPECT_EQ(list()->pos(), QPoint(16, 16)) << "the list where it was drawn within the client area";
    EXPECT_GE(window->client()->y(), box()->parentWidget()->height()) << "the box's strip is above the client area";
    // What is left after the client area and the menu bar is the strip's share of the height. A
    // box 20 pixels high, for example, allows at most 30.
    EXPECT_LE(window->height() - window->client()->height() - window->menuBar()->height(), box()->height() + 10)
        << "the window grows only by the box's strip";
}

} // namespace
