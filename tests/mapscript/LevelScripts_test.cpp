#include "LevelExample.h"
#include "WindowTest.h"
#include "effects/FxScript.h"
#include "effects/LevelEffects.h"
#include "effects/frmFx.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/ReplaceQuestion.h"
#include "shell/SaveQuestion.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTableView>

namespace {

// A CoD2-shaped level: the main script and its effects script, saved and opened as a pair.
class LevelScripts : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        windows().show(WindowId::MapGsc);
        QDir(scratch.path()).mkpath(QStringLiteral("maps/mp"));
    }

    QString mapsMp(const char* name) const { return scratch.filePath(QStringLiteral("maps/mp/") + name); }
    static effects::LevelEffects& level() { return windows().records().levelEffects.take(); }
    static QAction* fxScript() { return control<QAction>(WindowId::MapGsc, "mnuFxScript"); }
    static QTableView* placements() { return control<QTableView>(WindowId::Fx, "grdPlacements"); }
    static QLineEdit* box(const char* name) { return control<QLineEdit>(WindowId::MapGsc, name); }

    static void checkWork() { control<QPushButton>(WindowId::MapGsc, "Command1")->click(); }
    void save(const char* name) const
    {
        shell::FileDialog::setNextFileName(mapsMp(name));
        shell::MessageBox::setNextAnswer();
        trigger(WindowId::MapGsc, "mnuSave");
    }
    // The dunes pair written to the mod's maps/mp and the main script opened.
    void openDunes() const
    {
        writeFile(mapsMp("mp_dunes.gsc"), QByteArray::fromStdString(examples::dunesMainScript()));
        writeFile(mapsMp("mp_dunes_fx.gsc"), QByteArray::fromStdString(examples::dunesEffectsScript()));
        shell::FileDialog::setNextFileName(mapsMp("mp_dunes.gsc"));
        shell::MessageBox::setNextAnswer();
        trigger(WindowId::MapGsc, "mnuOpen");
        ASSERT_TRUE(readingEnded());
    }
    static QStringList checkLines()
    {
        QStringList lines;
        auto* list = control<QListWidget>(WindowId::MapGsc, "lstCheck");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
};

// The tables go to maps/mp/<map>_fx.gsc beside the main script, which calls it first and holds none
// of the form's effect lines; the form's two effects are the first load and placement there.
TEST_F(LevelScripts, TheTablesAreSavedToTheEffectsScriptWithTheMainScriptsCall)
{
    trigger(WindowId::MapGsc, "mnuFx");
    QApplication::clipboard()->setText(QStringLiteral("2027 692 21\n1650 -320 8\n"));
    control<QPushButton>(WindowId::Fx, "cmdPasteOrigins")->click();
    ASSERT_EQ(level().placements.size(), 4u);
    EXPECT_FALSE(fxScript()->isChecked());
    checkWork();
    EXPECT_TRUE(fxScript()->isChecked()) << "more effects than the form's two go to their own script";
    save("mp_town.gsc");

    const QByteArray main = readFile(mapsMp("mp_town.gsc"));
    EXPECT_TRUE(main.startsWith("main()\r\n{\r\n maps\\mp\\mp_town_fx::main();\r\n")) << main.toStdString();
    EXPECT_FALSE(main.contains("loadfx")) << main.toStdString();
    EXPECT_FALSE(main.contains("loopfx")) << main.toStdString();
    EXPECT_TRUE(main.contains(" maps\\mp\\_load::main();\r\n"));
    const QByteArray fx = readFile(mapsMp("mp_town_fx.gsc"));
    EXPECT_EQ(fx.toStdString(), effects::FxScript::compose(level()));
    EXPECT_TRUE(fx.contains("\tlevel._effect[\"fire\"] = loadfx(\"fx/fire/tinybon.efx\");\r\n"));
    EXPECT_TRUE(fx.contains("\tmaps\\mp\\_fx::loopfx(\"fire\", (16, 24, 0), 0.6);\r\n"));
    EXPECT_TRUE(fx.contains("\tmaps\\mp\\_fx::loopfx(\"fire\", (1650, -320, 8), 1, (1650, -320, 18));\r\n"));

    // Saved again, both files are edited in place: the same bytes.
    checkWork();
    save("mp_town.gsc");
    EXPECT_EQ(readFile(mapsMp("mp_town.gsc")), main);
    EXPECT_EQ(readFile(mapsMp("mp_town_fx.gsc")), fx);
}

// A new CoD2 level keeps its effects in their own script from the start, named after the map its row
// names; the main script calls it once, as the CoD2 form writes it.
TEST_F(LevelScripts, ANewCod2LevelSavesItsEffectsToTheScriptItCalls)
{
    trigger(WindowId::MapGsc, "mnuGameCoD2");
    // The choice is remembered for the next start, which the other tests make as CoD's.
    QSettings().remove(QStringLiteral("mainWindow/game"));
    EXPECT_TRUE(fxScript()->isChecked());
    control<QLineEdit>(WindowId::MapGsc, "txtFxMap")->setText(QStringLiteral("mp_sand"));
    checkWork();
    save("mp_sand.gsc");
    const QByteArray main = readFile(mapsMp("mp_sand.gsc"));
    EXPECT_TRUE(main.startsWith("main()\r\n{\r\n maps\\mp\\mp_sand_fx::main();\r\n \r\n")) << main.toStdString();
    EXPECT_EQ(main.count("_fx::main();"), 1) << main.toStdString();
    EXPECT_FALSE(main.contains("loadfx")) << main.toStdString();
    EXPECT_EQ(readFile(mapsMp("mp_sand_fx.gsc")).toStdString(), effects::FxScript::compose(level()));
    EXPECT_EQ(level().loads.size(), 2u) << "the form's two effects";
}

TEST_F(LevelScripts, ANewScriptOfTheFormsTwoEffectsWritesNoEffectsScript)
{
    checkWork();
    save("mp_plain.gsc");
    EXPECT_FALSE(QFile::exists(mapsMp("mp_plain_fx.gsc")));
    EXPECT_TRUE(
        readFile(mapsMp("mp_plain.gsc")).contains(" level._effect[\"fire\"]= loadfx(\"fx/fire/tinybon.efx\");"));
}

TEST_F(LevelScripts, TheOpenedPairSavedUnchangedIsTheSameBytes)
{
    openDunes();
    EXPECT_TRUE(fxScript()->isChecked()) << "the main script calls its effects script";
    EXPECT_EQ(level().loads.size(), 3u);
    EXPECT_EQ(level().placements.size(), 7u);
    EXPECT_EQ(box("txtAlias")->text(), QStringLiteral("[\"dust_wind\"]")) << "the first load is the form's";
    EXPECT_EQ(box("txtX")->text(), QStringLiteral("2027,"));
    checkWork();
    save("mp_dunes.gsc");
    EXPECT_EQ(readFile(mapsMp("mp_dunes.gsc")).toStdString(), examples::dunesMainScript());
    EXPECT_EQ(readFile(mapsMp("mp_dunes_fx.gsc")).toStdString(), examples::dunesEffectsScript());
}

// An effects script another program changed since Open is not written over without asking: Cancel
// leaves both files as they are, Replace writes both, and the main script is written last, once its
// effects script is.
TEST_F(LevelScripts, AnEffectsScriptChangedOutsideIsAskedAboutBeforeEitherFileIsWritten)
{
    openDunes();
    const QByteArray edited = QByteArray::fromStdString(examples::dunesEffectsScript()) + "// by hand\r\n";
    writeFile(mapsMp("mp_dunes_fx.gsc"), edited);
    box("txtX")->setText(QStringLiteral("2028,"));
    checkWork();

    shell::ReplaceQuestion::setAnswer(shell::ReplaceQuestion::Answer::Cancel);
    save("mp_dunes.gsc");
    const QStringList asked = shell::ReplaceQuestion::takeAskedTexts();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("mp_dunes_fx.gsc"))) << asked[0].toStdString();
    EXPECT_EQ(readFile(mapsMp("mp_dunes_fx.gsc")), edited);
    EXPECT_EQ(readFile(mapsMp("mp_dunes.gsc")).toStdString(), examples::dunesMainScript());

    shell::ReplaceQuestion::setAnswer(shell::ReplaceQuestion::Answer::Replace);
    save("mp_dunes.gsc");
    shell::ReplaceQuestion::setAnswer(std::nullopt);
    EXPECT_EQ(shell::ReplaceQuestion::takeAskedTexts().size(), 1);
    EXPECT_TRUE(readFile(mapsMp("mp_dunes_fx.gsc")).contains("2028,"));
    EXPECT_EQ(readFile(mapsMp("mp_dunes.gsc")).toStdString(), examples::dunesMainScript());

    // Written by the tool, it is known again: the next Save asks nothing.
    save("mp_dunes.gsc");
    EXPECT_TRUE(shell::ReplaceQuestion::takeAskedTexts().isEmpty());
}

// A changed origin changes its own line, a removed placement its own statement, and the form's first
// effect row its load: every other byte of both files stays.
TEST_F(LevelScripts, EditsOfTheOpenedEffectsScriptTouchTheirOwnStatementsOnly)
{
    openDunes();
    trigger(WindowId::MapGsc, "mnuFx");
    QAbstractItemModel* rows = placements()->model();
    rows->setData(rows->index(1, 1), QStringLiteral("1651 -320 8"));
    placements()->selectRow(3);
    control<QPushButton>(WindowId::Fx, "cmdRemovePlacement")->click();
    box("txtPath")->setText(QStringLiteral("(\"fx/dust/dust_wind_brown_thick.efx\");"));
    checkWork();
    save("mp_dunes.gsc");

    std::string expected = examples::dunesEffectsScript();
    const auto replace = [&expected](const std::string& from, const std::string& to) {
        const std::size_t at = expected.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        expected.replace(at, from.size(), to);
    };
    replace("(1650,-320,8), 0.3", "(1651, -320, 8), 0.3");
    replace("\tmaps\\mp\\_fx::loopfx(\"smoke\", (300,40,64), 1, (300,40,74));\r\n", "");
    replace("dust_wind_brown.efx", "dust_wind_brown_thick.efx");
    EXPECT_EQ(readFile(mapsMp("mp_dunes_fx.gsc")).toStdString(), expected);
    EXPECT_EQ(readFile(mapsMp("mp_dunes.gsc")).toStdString(), examples::dunesMainScript());
}

// Effects Script stays on where turning it off would lose effects or play them twice; with the form's
// two effects alone it goes off, and the form's script is the design's again.
TEST_F(LevelScripts, EffectsScriptStaysOnWhereOffWouldLoseOrRepeatEffects)
{
    openDunes();
    shell::MessageBox::setNextAnswer();
    fxScript()->trigger();
    EXPECT_TRUE(fxScript()->isChecked());
    EXPECT_TRUE(shell::MessageBox::takeLastText().startsWith(
        QStringLiteral("The opened script calls its effects script, mp_dunes_fx.gsc")));

    restart();
    windows().show(WindowId::MapGsc);
    level().placements.resize(3);
    fxScript()->setChecked(true);
    shell::MessageBox::setNextAnswer();
    fxScript()->trigger();
    EXPECT_TRUE(fxScript()->isChecked());
    EXPECT_TRUE(shell::MessageBox::takeLastText().startsWith(QStringLiteral("The level has 0 loads and 3 placements")));

    level().placements.resize(2);
    fxScript()->trigger();
    EXPECT_FALSE(fxScript()->isChecked());
    EXPECT_EQ(shell::MessageBox::takeLastText(), QString());
}

// A placement added in the level's effects window is a change Save has not written: the tool asks
// before it ends, and Save runs Check Work first so that the effects script holds it.
TEST_F(LevelScripts, AnEditOfTheEffectsIsUnsavedUntilSaveWritesIt)
{
    openDunes();
    trigger(WindowId::MapGsc, "mnuFx");
    EXPECT_TRUE(windows().find(WindowId::MapGsc)->maybeSave()) << "nothing changed yet";
    placements()->model()->setData(placements()->model()->index(6, 2), QStringLiteral("4"));
    shell::SaveQuestion::setAnswer(shell::SaveQuestion::Answer::Cancel);
    EXPECT_FALSE(windows().find(WindowId::MapGsc)->maybeSave()) << "the edit is not saved";
    save("mp_dunes.gsc");
    EXPECT_TRUE(readFile(mapsMp("mp_dunes_fx.gsc")).contains("(90,-1190,2), 4);"));
    EXPECT_TRUE(windows().find(WindowId::MapGsc)->maybeSave()) << "saved now";
}

// Check Work lists the effects script's problems with their lines there: an effect placed that no
// load gives, a load never placed, a file neither the game's nor the mod's, a placement at no origin.
TEST_F(LevelScripts, CheckWorkSaysWhatIsWrongInTheEffectsScript)
{
    openDunes();
    trigger(WindowId::MapGsc, "mnuFx");
    effects::LevelEffects changed = level();
    changed.loads[2].path = "fx/misc/no_such_flies.efx";
    changed.loads.push_back({"unused", "fx/dust/dust_wind_brown.efx"});
    changed.placements[2].alias = "sand";
    changed.placements[5].origin.clear();
    changed.placements[5].delay.clear();
    changed.placements[5].secondPoint.clear();
    level() = changed;
    static_cast<effects::frmFx*>(windows().find(WindowId::Fx))->showEffects();
    checkWork();
    const QString all = checkLines().join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("Effects script, line 12: the effect file \"fx/misc/no_such_flies.efx\"")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Effects script, line 13: the effect \"unused\" is loaded here, but "
                                            "nothing places it")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Effects script, line 21: the effect \"sand\" is played here, but no")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Effects script, line 25: the effect \"smoke\" is placed here at no "
                                            "origin")))
        << all.toStdString();
}

} // namespace
