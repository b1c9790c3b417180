// The Game menu: the game the main window composes and checks for, CoD2's own rows and pick lists, and
// the game an opened script names.
#include "WindowTest.h"

#include "MapScriptExample.h"
#include "mapscript/Cod2Level.h"
#include "shell/FieldBox.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>

namespace {

// Each test drives the shown MapGsc window the way a mapper would, finding its controls by object
// name, triggering menu entries and reading back what the window holds. The chosen game is the
// state that outlives a window, because it is kept in QSettings, so the fixture clears it after
// each test.
class GameMenu : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        windows().show(WindowId::MapGsc);
    }
    // GoogleTest runs this even when an ASSERT has ended the test early, so a game chosen before
    // the failure does not leak into the next test.
    void TearDown() override
    {
        // The next test starts as a first run does: with CoD.
        QSettings().remove(QStringLiteral("mainWindow/game"));
        WindowTest::TearDown();
    }

    static QAction* entry(const char* name) { return control<QAction>(WindowId::MapGsc, name); }
    static QWidget* widget(const char* name) { return control<QWidget>(WindowId::MapGsc, name); }
    // Label2 holds the script as last composed, so the tests call this after Check Work, not
    // straight after changing a row.
    static QString composed() { return control<QLabel>(WindowId::MapGsc, "Label2")->text(); }
    // The failure here is not fatal: a caller that must not go on without a finished reading
    // clicks Command1 itself and uses ASSERT_TRUE.
    static void checkWork()
    {
        control<QPushButton>(WindowId::MapGsc, "Command1")->click();
        EXPECT_TRUE(readingEnded());
    }
    // Returns the pick list in its order, not the text in the edit field, so a setEditText() on
    // the same box does not show up here.
    static QStringList items(const char* name)
    {
        auto* list = control<QComboBox>(WindowId::MapGsc, name);
        QStringList all;
        for (int i = 0; i < list->count(); ++i)
            all << list->itemText(i);
        return all;
    }
    QString path(const char* name) const { return scratch.filePath(QString::fromLatin1(name)); }
};

TEST_F(GameMenu, CodAtFirstThenTheMappersChoiceRemembered)
{
    EXPECT_TRUE(entry("mnuGameCoD")->isChecked());
    EXPECT_FALSE(entry("mnuGameUO")->isChecked());
    EXPECT_FALSE(entry("mnuGameCoD2")->isChecked());
    checkWork();
    // The script composed for CoD before anything is changed is the baseline for both comparisons
    // at the end.
    const QString design = composed();

    entry("mnuGameCoD2")->trigger();
    EXPECT_TRUE(entry("mnuGameCoD2")->isChecked());
    EXPECT_FALSE(entry("mnuGameCoD")->isChecked()) << "one game at a time";
    // Controls are looked up again by name on each use, so no pointer from before the restart is
    // kept; the window has to be shown again first.
    restart();
    windows().show(WindowId::MapGsc);
    EXPECT_TRUE(entry("mnuGameCoD2")->isChecked()) << "the next start takes the mapper's choice";

    // UO is chosen while CoD2 is on, so the comparison also shows that nothing of CoD2's script
    // stays behind.
    entry("mnuGameUO")->trigger();
    checkWork();
    EXPECT_EQ(composed(), design) << "UO composes the design's script, byte for byte";
    entry("mnuGameCoD")->trigger();
    checkWork();
    EXPECT_EQ(composed(), design);
}

// CoD2's rows and pick lists, and what Check Work composes of them; back with CoD, the design's.
TEST_F(GameMenu, Cod2ComposesWhatACod2LevelHolds)
{
    // isVisible() is true only while the parent window is shown too, so these checks rest on
    // SetUp() having shown it.
    EXPECT_FALSE(widget("txtExpFogDensity")->isVisible());
    EXPECT_TRUE(widget("cboSoldierV")->isVisible());
    // Taken before the switch, because choosing CoD2 refills this list.
    const QStringList divisions = items("cboDivision");
    entry("mnuGameCoD2")->trigger();
    EXPECT_TRUE(widget("txtExpFogDensity")->isVisible());
    EXPECT_TRUE(widget("txtFxMap")->isVisible());
    for (const char* codOnly : {"cboSoldierV", "cboWeather", "cboG_Sold_Var", "cboG_Weather", "txtLayoutImage"})
        EXPECT_FALSE(widget(codOnly)->isVisible()) << codOnly << ": CoD2 reads no variation or layout image";
    // The parentheses around the list are needed: braces do not keep the preprocessor from
    // splitting macro arguments at the commas.
    EXPECT_EQ(items("CboAllies"), (QStringList{"american", "british", "russian"}));
    EXPECT_EQ(items("cboG_Division"), (QStringList{"normandy", "africa", "winterlight", "winterdark"}));

    // The team's text decides which types cboDivision offers. Russian is set last because
    // "padded", chosen below, is one of its types.
    control<QComboBox>(WindowId::MapGsc, "CboAllies")->setEditText(QStringLiteral("british"));
    EXPECT_EQ(items("cboDivision"), (QStringList{"normandy", "africa"}));
    control<QComboBox>(WindowId::MapGsc, "CboAllies")->setEditText(QStringLiteral("russian"));
    EXPECT_EQ(items("cboDivision"), (QStringList{"coats", "padded"}));
    // The soldier row gives the key and the division row the value, which makes
    // game["russian_soldiertype"] = "padded" in the script.
    control<QComboBox>(WindowId::MapGsc, "cboSoldier")->setEditText(QStringLiteral("russian_soldiertype"));
    control<QComboBox>(WindowId::MapGsc, "cboDivision")->setEditText(QStringLiteral("padded"));
    control<QLineEdit>(WindowId::MapGsc, "txtFxMap")->setText(QStringLiteral("mp_dunes"));
    checkWork();
    const QString script = composed();
    EXPECT_TRUE(script.startsWith(QStringLiteral("main()\r\n{\r\n maps\\mp\\mp_dunes_fx::main();\r\n")))
        << script.toStdString();
    // One string spans both fog calls, so their order and adjacency are checked as well as their
    // values.
    EXPECT_TRUE(script.contains(QStringLiteral("\r\n setCullFog(0, 6000, .32, .33, .40, 0);\r\n setExpFog(0.0001, "
                                               ".32, .33, .40, 0);\r\n")));
    EXPECT_TRUE(script.contains(QStringLiteral(" game[\"russian_soldiertype\"] = \"padded\";\r\n")));
    EXPECT_FALSE(script.contains(QStringLiteral("variation")));
    EXPECT_FALSE(script.contains(QStringLiteral("layoutimage")));
    EXPECT_EQ(control<QLabel>(WindowId::MapGsc, "lblGame")->text(), QStringLiteral("For CoD2"));
    // The effects script its call names is the one Save writes beside it: no missing script.
    ASSERT_TRUE(entry("mnuFxScript")->isChecked());
    auto* problems = control<QListWidget>(WindowId::MapGsc, "lstCheck");
    // With an empty list the loop below would pass without checking anything.
    ASSERT_GT(problems->count(), 0);
    for (int i = 0; i < problems->count(); ++i)
        EXPECT_FALSE(problems->item(i)->text().contains(QStringLiteral("mp_dunes_fx")))
            << problems->item(i)->text().toStdString();

    entry("mnuGameCoD")->trigger();
    EXPECT_EQ(items("cboDivision"), divisions) << "CoD's own pick lists again";
    EXPECT_TRUE(widget("cboSoldierV")->isVisible());
}

// A CoD2 level opened while CoD is chosen is shown and checked for CoD2, its rows from its own lines.
TEST_F(GameMenu, AnOpenedScriptThatNamesItsGameIsCheckedForIt)
{
    // Plain \n line ends and tabs differ from the \r\n and spaces the form composes, so the final
    // byte comparison would show any line written anew in the form's style.
    const QByteArray level = "#include maps\\mp\\_utility;\n\nmain()\n{\n\tmaps\\mp\\mp_dunes_fx::main();\n"
                             "\tmaps\\mp\\_load::main();\n\tsetExpFog(0.0002, 0.5, 0.6, 0.7, 0);\n"
                             "\tx = getnode(\"a\", \"targetname\");\n\thelperr();\n"
                             "\tgame[\"allies\"] = \"british\";\n\tgame[\"british_soldiertype\"] = \"africa\";\n}\n";
    writeFile(path("mp_dunes.gsc"), level);
    // The file name and the answer are set before the trigger, since mnuOpen asks for them while
    // it runs.
    shell::FileDialog::setNextFileName(path("mp_dunes.gsc"));
    shell::MessageBox::setNextAnswer();
    trigger(WindowId::MapGsc, "mnuOpen");
    ASSERT_TRUE(readingEnded());
    EXPECT_TRUE(entry("mnuGameCoD2")->isChecked());
    auto* game = control<QLabel>(WindowId::MapGsc, "lblGame");
    EXPECT_EQ(game->text(), QStringLiteral("For CoD2"));
    EXPECT_EQ(game->accessibleDescription(),
              QStringLiteral("Composed and checked for CoD2, taken from the opened script, from the #include on "
                             "line 1 (only CoD2 reads #include)."));
    // The row keeps the argument with its comma, "0.0002,", while the last argument, 0, has none.
    // An edit of the density must therefore bring its own comma, as "0.0005," does below.
    EXPECT_EQ(control<QLineEdit>(WindowId::MapGsc, "txtExpFogDensity")->text(), QStringLiteral("0.0002,"));
    EXPECT_EQ(control<QLineEdit>(WindowId::MapGsc, "txtExpFogTransition")->text(), QStringLiteral("0"));
    // The row holds the map's name alone: maps\mp\mp_dunes_fx::main() gives mp_dunes.
    EXPECT_EQ(control<QLineEdit>(WindowId::MapGsc, "txtFxMap")->text(), QStringLiteral("mp_dunes"));
    EXPECT_FALSE(control<QLineEdit>(WindowId::MapGsc, "txtFxMap")->isReadOnly()) << "the file has its place";
    EXPECT_EQ(control<QComboBox>(WindowId::MapGsc, "cboSoldier")->currentText(), QStringLiteral("british_soldiertype"));
    EXPECT_EQ(control<QComboBox>(WindowId::MapGsc, "cboDivision")->currentText(), QStringLiteral("africa"));
    EXPECT_EQ(items("cboDivision"), (QStringList{"normandy", "africa"})) << "the british team's types";
    auto* list = control<QListWidget>(WindowId::MapGsc, "lstCheck");
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    // CoD2's getnode is its built-in, not CoD's GetNode(); the misspelt call is found.
    EXPECT_EQ(rows.join(QLatin1Char('\n')).count(QStringLiteral("helperr")), 1) << rows.join('\n').toStdString();
    EXPECT_FALSE(rows.join(QLatin1Char('\n')).contains(QStringLiteral("getnode")));
    EXPECT_FALSE(QSettings().contains(QStringLiteral("mainWindow/game"))) << "the mapper's own choice stays";

    // The rows' changes go in place, the rest of the file as it was.
    control<QLineEdit>(WindowId::MapGsc, "txtExpFogDensity")->setText(QStringLiteral("0.0005,"));
    control<QLineEdit>(WindowId::MapGsc, "txtFxMap")->setText(QStringLiteral("mp_dunes2"));
    control<QPushButton>(WindowId::MapGsc, "Command1")->click();
    ASSERT_TRUE(readingEnded());
    // The expected text is the opened file with two replacements, each matching once: mp_dunes_fx
    // becomes mp_dunes2_fx and the density 0.0002 becomes 0.0005. The misspelt call, the tabs and
    // the line ends must come through unchanged.
    QByteArray edited = level;
    edited.replace("mp_dunes_fx", "mp_dunes2_fx").replace("setExpFog(0.0002,", "setExpFog(0.0005,");
    EXPECT_EQ(composed().toUtf8(), edited);
}

} // namespace
